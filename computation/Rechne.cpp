#include "computation/Rechnung.h"
#include "platform/Farben.h"
#include "platform/Oberflaeche.h"
#include "window/Zirkaden.h"

// Laufzeitfehler beenden den Befehl; was bis dahin geändert wurde, bleibt geändert.
void TZirkade::RechneClick(QObject*) {
  using namespace plattform;

  const rechnen::Rechnung rechnung =
      rechnen::Rechnen(EditZaehler->text(), EditNenner->text(), RestStelle, [this] {
        Ausgabe->Leeren();
        Ausgabe->SetzeSchreibfarbe(clBlack);
      });
  if (!rechnung.benutzerfehler.isEmpty()) {
    Meldung(rechnung.benutzerfehler, Meldungsart::Fehler, {Knopf::OK});
    return;
  }

  LabelErg->SetzeCaption(rechnung.beschriftung);
  for (const QString& absatz : rechnung.absaetze) Ausgabe->ZeileAnhaengen(absatz);
  if (rechnung.blauLaenge > 0) {
    Ausgabe->Markiere(rechnung.blauAb, rechnung.blauLaenge);
    Ausgabe->SetzeAuswahlfarbe(clBlue);
    Ausgabe->SetzeCursor(0);
  }
}

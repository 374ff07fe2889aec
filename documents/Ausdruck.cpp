#include "documents/Seitenbild.h"
#include "platform/Drucker.h"
#include "window/Zirkaden.h"

void TZirkade::DruckenClick(QObject*) {
  if (Ausgabe->Zeilenzahl() == 0) {
    plattform::Meldung(QStringLiteral("Es gibt NICHTS zu drucken!"), plattform::Meldungsart::Fehler,
                       {plattform::Knopf::OK});
    return;
  }
  const std::unique_ptr<plattform::Drucker> drucker =
      plattform::AktuelleOberflaeche().Standarddrucker();
  plattform::Druckauftrag auftrag(*drucker);

  const plattform::Schriftangaben schrift = Ausgabe->AngabenDerSchrift();
  drucker->SetzeSchrift(schrift);
  const int32_t zeilenzahl = Ausgabe->Zeilenzahl();
  const ausdruck::Seite seite = ausdruck::Seitenbild(
      zeilenzahl, [this](int32_t i) { return Ausgabe->Zeile(i); }, LabelErg->Caption(),
      schrift.punkte, drucker->Seitenhoehe());
  for (const ausdruck::Textstelle& stelle : seite.stellen)
    drucker->SchreibeText(stelle.x, stelle.y, stelle.text);

  auftrag.Beenden();
  // Erst nach dem Abschicken: ein abgelehnter Auftrag meldet nur den Fehler.
  if (seite.gesetzteZeilen < zeilenzahl)
    plattform::Meldung(QStringLiteral("Das Ergebnis ist länger als die Seite: gedruckt sind %1 "
                                      "von %2 Zeilen und darunter die Beschriftung.")
                           .arg(seite.gesetzteZeilen)
                           .arg(zeilenzahl),
                       plattform::Meldungsart::Information, {plattform::Knopf::OK});
}

#include "computation/Langdivision.h"
#include "platform/Arithmetik.h"
#include "platform/Farben.h"
#include "platform/Oberflaeche.h"
#include "window/Zirkaden.h"

namespace {

QString Zahl(int32_t wert) { return QString::number(wert); }

}  // namespace

// Laufzeitfehler beenden den Befehl; was bis dahin geändert wurde, bleibt geändert.
void TZirkade::RechneClick(QObject*) {
  using namespace plattform;

  if (EditZaehler->text().isEmpty()) {
    Meldung(QStringLiteral("Der Zähler ist undefiniert!"), Meldungsart::Fehler, {Knopf::OK});
    return;
  }
  if (EditNenner->text().isEmpty()) {
    Meldung(QStringLiteral("Der Nenner ist undefiniert!"), Meldungsart::Fehler, {Knopf::OK});
    return;
  }

  const int32_t Z = StrToInt(EditZaehler->text());
  const int32_t N = StrToInt(EditNenner->text());

  // Ein Nenner aus einer Datei kann jede 32-Bit-Zahl sein; mehr Einträge braucht keine Rechnung.
  RestStelle.SetzeLaengeUndNulle(rechnen::Tabellenlaenge(N));

  Ausgabe->Leeren();
  Ausgabe->SetzeSchreibfarbe(clBlack);

  const rechnen::Entwicklung ergebnis = rechnen::Langdivision(Z, N, RestStelle);
  const QString Ergebniszeile = QString::fromLatin1(ergebnis.Ergebniszeile);

  switch (ergebnis.Ausgang) {
    case rechnen::Ausgangsart::Abbrechend:
      LabelErg->SetzeCaption(QStringLiteral("abbrechender Dezimalbruch der Länge ") +
                             Zahl(ergebnis.Laenge));
      Ausgabe->ZeileAnhaengen(Ergebniszeile);
      Ausgabe->ZeileAnhaengen(LabelErg->Caption());
      break;

    case rechnen::Ausgangsart::Periodisch: {
      const QString laenge = QStringLiteral("Zirkadenlänge = ") + Zahl(ergebnis.L);
      const QString lage = QStringLiteral("Zirkade von der ") + Zahl(ergebnis.s) +
                           QStringLiteral("-ten bis zur ") + Zahl(ergebnis.e) +
                           QStringLiteral("-ten Stelle");
      Ausgabe->ZeileAnhaengen(Ergebniszeile);
      LabelErg->SetzeCaption(laenge + u'\r' + lage);
      Ausgabe->ZeileAnhaengen(laenge);
      Ausgabe->ZeileAnhaengen(lage);
      Ausgabe->Markiere(Plus(ergebnis.P, Minus(ergebnis.s, 1)), ergebnis.L);
      Ausgabe->SetzeAuswahlfarbe(clBlue);
      Ausgabe->SetzeCursor(0);
      break;
    }

    case rechnen::Ausgangsart::SchrankeErreicht:
      LabelErg->SetzeCaption(
          QStringLiteral("Noch keine Zirkade entdeckt! Das Ergebnis hat mehr als ") +
          Zahl(rechnen::Schranke) + QStringLiteral(" Ziffern!!!"));
      Ausgabe->ZeileAnhaengen(Ergebniszeile);
      break;
  }
}

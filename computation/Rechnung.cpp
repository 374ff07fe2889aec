/*
 * Turns two field texts into everything a calculation shows, without needing a window. Rechnen
 * checks and converts the texts, sizes the table of remainders, runs the long division and puts
 * its outcome into words. The caller owns the table and lends it for the call; the division
 * expects it zeroed and leaves digit positions in it. ZeilenWieGespeichert then builds the lines
 * of the saved file from such a result.
 */
#include "computation/Rechnung.h"

#include "computation/Langdivision.h"
#include "platform/AusgabeInhalt.h"

namespace rechnen {

namespace {

QString Zahl(int32_t wert) { return QString::number(wert); }

}  // namespace

Rechnung Rechnen(const QString& zaehlertext, const QString& nennertext,
                 plattform::Ganzzahltabelle& tabelle, const std::function<void()>& vorDerDivision) {
  using plattform::Minus;
  using plattform::Plus;

  Rechnung rechnung;
  // Both early returns come before the table and the callback, so an empty field leaves the table
  // and the caller's display untouched.
  if (zaehlertext.isEmpty()) {
    rechnung.benutzerfehler = QStringLiteral("Der Zähler ist undefiniert!");
    return rechnung;
  }
  if (nennertext.isEmpty()) {
    rechnung.benutzerfehler = QStringLiteral("Der Nenner ist undefiniert!");
    return rechnung;
  }

  const int32_t Z = plattform::StrToInt(zaehlertext);
  const int32_t N = plattform::StrToInt(nennertext);

  // Ein Nenner aus einer Datei kann jede 32-Bit-Zahl sein; mehr Einträge braucht keine Rechnung.
  tabelle.SetzeLaengeUndNulle(Tabellenlaenge(N));

  // By now both texts are converted and the table is ready. If either step fails, the callback has
  // not run and the previous output stays.
  if (vorDerDivision) vorDerDivision();

  // Die Ziffernkette lebt nur bis hier; danach hält allein der QString die Ergebniszeile, und
  // Fenster wie Befehlszeile teilen ihn, statt ihn zu kopieren.
  const Entwicklung ergebnis = Langdivision(Z, N, tabelle);
  rechnung.absaetze.push_back(QString::fromLatin1(ergebnis.Ergebniszeile));

  switch (ergebnis.Ausgang) {
    case Ausgangsart::Abbrechend:
      rechnung.beschriftung =
          QStringLiteral("abbrechender Dezimalbruch der Länge ") + Zahl(ergebnis.Laenge);
      rechnung.absaetze.push_back(rechnung.beschriftung);
      break;

    case Ausgangsart::Periodisch: {
      const QString laenge = QStringLiteral("Zirkadenlänge = ") + Zahl(ergebnis.L);
      const QString lage = QStringLiteral("Zirkade von der ") + Zahl(ergebnis.s) +
                           QStringLiteral("-ten bis zur ") + Zahl(ergebnis.e) +
                           QStringLiteral("-ten Stelle");
      rechnung.beschriftung = laenge + u'\r' + lage;
      rechnung.absaetze.push_back(laenge);
      rechnung.absaetze.push_back(lage);
      // Turns the 1-based digit position into a character index. For 1 : 7 the head "1:7=0," gives
      // P = 6, and with s = 1 and L = 6 the blue part covers characters 6 to 11.
      rechnung.blauAb = Plus(ergebnis.P, Minus(ergebnis.s, 1));
      rechnung.blauLaenge = ergebnis.L;
      break;
    }

    case Ausgangsart::SchrankeErreicht:
      rechnung.beschriftung =
          QStringLiteral("Noch keine Zirkade entdeckt! Das Ergebnis hat mehr als ") +
          Zahl(Schranke) + QStringLiteral(" Ziffern!!!");
      break;
  }
  return rechnung;
}

// The caption's text usually appears twice, as paragraphs and again at the end. A periodic result
// gives 3 + 2 = 5 lines, a terminating one 2 + 1 = 3, and one that reached the limit 1 + 1 = 2.
std::vector<QString> ZeilenWieGespeichert(const Rechnung& rechnung) {
  std::vector<QString> zeilen = rechnung.absaetze;
  // Geteilt wie beim Anhängen ans Ausgabefeld: jedes Zeilenende beginnt einen Absatz.
  const QString& beschriftung = rechnung.beschriftung;
  const qsizetype rest = plattform::AnZeilenendenTeilen(
      beschriftung,
      [&](qsizetype von, qsizetype bis) { zeilen.push_back(beschriftung.mid(von, bis - von)); });
  // The callback receives only pieces closed by a line end; what follows the last one is added
  // here. For a periodic result that is the line with the position of the Zirkade.
  zeilen.push_back(beschriftung.mid(rest));
  return zeilen;
}

}  // namespace rechnen

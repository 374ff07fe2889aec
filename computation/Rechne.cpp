// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechne.h"

#include "Ausgangstexte.h"
#include "Farben.h"
#include "Langdivision.h"

namespace rechnen {

using plattform::Minus;
using plattform::Plus;

// Tests for emptiness only. Text that is present but not a number passes here and fails in
// BruchDerFelder.
std::optional<QString> FehlendeZahl(const QString& zaehler, const QString& nenner) {
  if (zaehler.isEmpty()) return QStringLiteral("Der Zähler ist undefiniert!");
  if (nenner.isEmpty()) return QStringLiteral("Der Nenner ist undefiniert!");
  return std::nullopt;
}

Bruch BruchDerFelder(const QString& zaehler, const QString& nenner) {
  // Two separate statements fix the order: if both texts are invalid, the error concerns the
  // numerator.
  const int32_t Z = plattform::StrToInt(zaehler);
  const int32_t N = plattform::StrToInt(nenner);
  return {Z, N};
}

void TabelleVorbereiten(plattform::Ganzzahltabelle& RestStelle, int32_t N) {
  // Ein Nenner aus einer Datei kann jede 32-Bit-Zahl sein; mehr Einträge braucht keine Rechnung.
  RestStelle.SetzeLaengeUndNulle(Tabellenlaenge(N));
}

void AusgabeVorbereiten(plattform::Ausgabefeld& ausgabe) {
  ausgabe.Leeren();
  ausgabe.SetzeSchreibfarbe(plattform::clBlack);
}

Rechenergebnis Rechne(const Bruch& bruch, plattform::Ganzzahltabelle& RestStelle) {
  const Entwicklung entwicklung = Langdivision(bruch.Z, bruch.N, RestStelle);
  Rechenergebnis ergebnis;
  ergebnis.Zeilen.push_back(QString::fromLatin1(entwicklung.Ergebniszeile));
  switch (entwicklung.Ausgang) {
    case Ausgangsart::Abbrechend:
      ergebnis.Caption = AbbrechendText(entwicklung.Laenge);
      ergebnis.Zeilen.push_back(ergebnis.Caption);
      break;
    case Ausgangsart::Periodisch: {
      const QString laenge = ZirkadenlaengeText(entwicklung.L);
      const QString lage = ZirkadenlageText(entwicklung.s, entwicklung.e);
      ergebnis.Caption = laenge + u'\r' + lage;
      ergebnis.Zeilen.push_back(laenge);
      ergebnis.Zeilen.push_back(lage);
      // P is the length of the head and s counts digits from 1, hence the minus 1. For 1 : 6 the
      // line is "1:6=0,16" with P = 6, s = 2 and L = 1, so blue starts at 6 + 1 = 7, the digit 6.
      ergebnis.BlauAnfang = Plus(entwicklung.P, Minus(entwicklung.s, 1));
      ergebnis.BlauLaenge = entwicklung.L;
      break;
    }
    case Ausgangsart::SchrankeErreicht:
      // Unlike the other two outcomes, this text goes only into the caption; Zeilen keeps just the
      // result line.
      ergebnis.Caption = SchrankeText();
      break;
  }
  return ergebnis;
}

void ErgebnisSchreiben(const Rechenergebnis& ergebnis, plattform::Ausgabefeld& ausgabe) {
  // BlauAnfang counts from the start of the result line, so that line must be the first in the
  // field. AusgabeVorbereiten therefore has to run before this, or the wrong characters turn blue.
  for (const QString& zeile : ergebnis.Zeilen) ausgabe.ZeileAnhaengen(zeile);
  if (ergebnis.BlauLaenge == 0) return;
  ausgabe.Markiere(ergebnis.BlauAnfang, ergebnis.BlauLaenge);
  // The colour applies to the selection, so Markiere must come first and the cursor may move only
  // afterwards.
  ausgabe.SetzeAuswahlfarbe(plattform::clBlue);
  ausgabe.SetzeCursor(0);
}

}  // namespace rechnen

// SPDX-License-Identifier: GPL-3.0-or-later
// Die Schritte des Befehls Rechnen ohne Fenster, wie eine Rechnung ohne Widgets sie ruft.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "Arithmetik.h"
#include "Ausgabedokument.h"
#include "Ausgangstexte.h"
#include "Farben.h"
#include "Laufzeitfehler.h"
#include "Rechne.h"

using namespace rechnen;

namespace {

// Runs the steps in the order they depend on each other: both texts become a Bruch, its N sizes
// the remainder table, then the division uses that table. The table is local, so no entry from an
// earlier call can leak into the next result.
Rechenergebnis Rechnen(const QString& zaehler, const QString& nenner) {
  plattform::Ganzzahltabelle RestStelle;
  const Bruch bruch = BruchDerFelder(zaehler, nenner);
  TabelleVorbereiten(RestStelle, bruch.N);
  return Rechne(bruch, RestStelle);
}

}  // namespace

// With both texts empty the numerator's message wins, so only one complaint appears at a time.
// nullopt means that neither text is missing.
TEST(RechnenOhneFenster, LeereFelderDerZaehlerZuerst) {
  EXPECT_EQ(FehlendeZahl({}, {}), QStringLiteral("Der Zähler ist undefiniert!"));
  EXPECT_EQ(FehlendeZahl(QStringLiteral("1"), {}), QStringLiteral("Der Nenner ist undefiniert!"));
  EXPECT_EQ(FehlendeZahl(QStringLiteral("1"), QStringLiteral("7")), std::nullopt);
}

TEST(RechnenOhneFenster, PeriodischMitBlauerZirkade) {
  const Rechenergebnis ergebnis = Rechnen(QStringLiteral("22"), QStringLiteral("7"));
  EXPECT_EQ(ergebnis.Zeilen, (std::vector<QString>{QStringLiteral("22:7=3,142857"),
                                                   QStringLiteral("Zirkadenlänge = 6"),
                                                   QStringLiteral("Zirkade von der 1-ten bis zur "
                                                                  "6-ten Stelle")}));
  EXPECT_EQ(ergebnis.Caption, ergebnis.Zeilen[1] + u'\r' + ergebnis.Zeilen[2]);
  // The blue range counts characters of the first line from 0: "22:7=3," fills 0 to 6, so the
  // repeating digits start at 7.
  EXPECT_EQ(ergebnis.BlauAnfang, 7);
  EXPECT_EQ(ergebnis.BlauLaenge, 6);
}

TEST(RechnenOhneFenster, AbbrechendUndSchranke) {
  const Rechenergebnis ergebnis = Rechnen(QStringLiteral("4"), QStringLiteral("2"));
  // A whole quotient still gets a 0 after the comma, but that 0 is no decimal place, hence length
  // 0.
  EXPECT_EQ(ergebnis.Zeilen, (std::vector<QString>{QStringLiteral("4:2=2,0"), AbbrechendText(0)}));
  EXPECT_EQ(ergebnis.Caption, QStringLiteral("abbrechender Dezimalbruch der Länge 0"));
  EXPECT_EQ(ergebnis.BlauLaenge, 0);
  EXPECT_TRUE(IstEinzeiligeBeschriftung(ergebnis.Caption));
  EXPECT_TRUE(IstEinzeiligeBeschriftung(SchrankeText()));
  EXPECT_EQ(SchrankeText(), QStringLiteral("Noch keine Zirkade entdeckt! Das Ergebnis hat mehr "
                                           "als 999999 Ziffern!!!"));
  // This text is followed by a second caption line, so it must not count as a single-line caption.
  EXPECT_FALSE(IstEinzeiligeBeschriftung(ZirkadenlaengeText(6)));
}

TEST(RechnenOhneFenster, FehlerDerSchritteSindLaufzeitfehler) {
  plattform::Ganzzahltabelle RestStelle;
  EXPECT_THROW(BruchDerFelder(QStringLiteral("1a"), QStringLiteral("7")),
               plattform::Laufzeitfehler);
  EXPECT_THROW(TabelleVorbereiten(RestStelle, -1), plattform::Laufzeitfehler);
  // Length 0 is accepted here, unlike -1 above, so a zero denominator fails only in Rechne.
  TabelleVorbereiten(RestStelle, 0);
  EXPECT_THROW(Rechne({1, 0}, RestStelle), plattform::Laufzeitfehler);
}

TEST(RechnenOhneFenster, SchreibenFaerbtNurDieZirkade) {
  plattform::Ausgabedokument ausgabe;
  ausgabe.ZeileAnhaengen(QStringLiteral("alt"));
  AusgabeVorbereiten(ausgabe);
  EXPECT_EQ(ausgabe.Zeilenzahl(), 0);
  ErgebnisSchreiben(Rechnen(QStringLiteral("1"), QStringLiteral("6")), ausgabe);
  ASSERT_EQ(ausgabe.Zeilenzahl(), 3);
  const plattform::Absatz& zeile = ausgabe.Inhalt().Absaetze()[0];
  EXPECT_EQ(zeile.text, QStringLiteral("1:6=0,16"));
  // In "1:6=0,16" the 1 at index 6 comes before the repeating part and stays black; only the 6 at
  // index 7 is blue.
  for (qsizetype i = 0; i < zeile.text.size(); ++i)
    EXPECT_EQ(zeile.FarbeBei(i), i == 7 ? plattform::clBlue : plattform::clBlack) << i;
  EXPECT_EQ(ausgabe.CursorPosition(), 0);
  EXPECT_EQ(ausgabe.AuswahlLaenge(), 0);
}

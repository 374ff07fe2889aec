// SPDX-License-Identifier: GPL-3.0-or-later
#include "Langdivision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "Arithmetik.h"

using namespace rechnen;
using plattform::Ganzzahltabelle;

namespace {

Entwicklung Teile(int32_t Z, int32_t N, Ganzzahltabelle& tabelle, int32_t schranke = Schranke) {
  tabelle.SetzeLaengeUndNulle(Tabellenlaenge(N));
  return Langdivision(Z, N, tabelle, schranke);
}

TEST(Langdivision, MerktSichJedenRestMitDerStelleSeinerZiffer) {
  Ganzzahltabelle tabelle;
  const Entwicklung ergebnis = Teile(1, 7, tabelle);
  EXPECT_EQ(ergebnis.Ergebniszeile, "1:7=0,142857");
  EXPECT_EQ(ergebnis.P, 6);
  EXPECT_EQ(ergebnis.Ausgang, Ausgangsart::Periodisch);
  EXPECT_EQ(ergebnis.s, 1);
  EXPECT_EQ(ergebnis.e, 6);
  EXPECT_EQ(ergebnis.L, 6);
  // Reste 1, 3, 2, 6, 4, 5 an den Stellen 1 bis 6; Rest 0 kommt nie vor.
  const int32_t erwartet[] = {0, 1, 3, 2, 5, 6, 4};
  for (int32_t r = 0; r < 7; ++r) EXPECT_EQ(tabelle.Lies(r), erwartet[r]) << "Rest " << r;
}

TEST(Langdivision, GibtAnDerSchrankeAuf) {
  const struct {
    int32_t Z, N, schranke;
    const char* zeile;
    Ausgangsart ausgang;
  } faelle[] = {
      // Der Rest 100 ist größer als die Schranke.
      {1, 109, 10, "1:109=0,00", Ausgangsart::SchrankeErreicht},
      // Höchstens eine Ziffer weniger als die Schranke, auch wenn die nächste Runde fertig wäre.
      {1, 7, 7, "1:7=0,142857", Ausgangsart::SchrankeErreicht},
      {1, 7, 8, "1:7=0,142857", Ausgangsart::Periodisch},
      {1, 8, 4, "1:8=0,125", Ausgangsart::SchrankeErreicht},
      {1, 8, 5, "1:8=0,125", Ausgangsart::Abbrechend},
      // Die erste Ziffer kommt vor der ersten Probe der Schranke.
      {1, 7, 1, "1:7=0,1", Ausgangsart::SchrankeErreicht},
      {1, 7, 0, "1:7=0,", Ausgangsart::SchrankeErreicht},
  };
  for (const auto& fall : faelle) {
    Ganzzahltabelle tabelle;
    const Entwicklung ergebnis = Teile(fall.Z, fall.N, tabelle, fall.schranke);
    EXPECT_EQ(ergebnis.Ergebniszeile, fall.zeile) << fall.N << " " << fall.schranke;
    EXPECT_EQ(ergebnis.Ausgang, fall.ausgang) << fall.N << " " << fall.schranke;
  }
}

TEST(Langdivision, LaengsteZirkadeDesProgramms) {
  Ganzzahltabelle tabelle;
  const Entwicklung ergebnis = Teile(1, 999983, tabelle);
  EXPECT_EQ(ergebnis.Ausgang, Ausgangsart::Periodisch);
  EXPECT_EQ(ergebnis.s, 1);
  EXPECT_EQ(ergebnis.e, 999982);
  EXPECT_EQ(ergebnis.L, 999982);
  EXPECT_EQ(ergebnis.P, 11);
  ASSERT_EQ(ergebnis.Ergebniszeile.size(), 11u + 999982u);
  EXPECT_EQ(ergebnis.Ergebniszeile.substr(0, 51),
            "1:999983=0,0000010000170002890049130835224198811379");
  // Zirkade mal 999983 ist 10^999982 - 1, also endet sie auf 3.
  EXPECT_EQ(ergebnis.Ergebniszeile.back(), '3');
}

TEST(Langdivision, FehlerSindLaufzeitfehler) {
  Ganzzahltabelle tabelle;
  try {
    Teile(1, 0, tabelle);
    ADD_FAILURE() << "Division durch Null erwartet";
  } catch (const plattform::Laufzeitfehler& fehler) {
    EXPECT_EQ(fehler.Text(), plattform::fehlertext::DivisionDurchNull());
  }
  try {
    Teile(-1, 6, tabelle);
    ADD_FAILURE() << "Bereichsprüfung erwartet";
  } catch (const plattform::Laufzeitfehler& fehler) {
    EXPECT_EQ(fehler.Text(), plattform::fehlertext::Bereichspruefung());
  }
}

// Eine Schranke, deren Zehnfaches überliefe, nimmt den Weg mit allen Prüfungen Ziffer für Ziffer;
// für Nenner weit darunter rechnet er dasselbe. Beide Wege müssen gleich ausgehen und dieselbe
// Tabelle hinterlassen.
TEST(Langdivision, SchleifeOhneProbeJeZifferRechnetWieDieGepruefte) {
  const auto vergleiche = [](int32_t Z, int32_t N) {
    Ganzzahltabelle schnell;
    Ganzzahltabelle geprueft;
    const Entwicklung a = Teile(Z, N, schnell);
    const Entwicklung b = Teile(Z, N, geprueft, INT32_MAX);
    const std::string wo = std::to_string(Z) + ":" + std::to_string(N);
    ASSERT_EQ(a.Ergebniszeile, b.Ergebniszeile) << wo;
    ASSERT_EQ(a.Ausgang, b.Ausgang) << wo;
    ASSERT_EQ(std::tie(a.P, a.Laenge, a.s, a.e, a.L), std::tie(b.P, b.Laenge, b.s, b.e, b.L)) << wo;
    for (int32_t i = 0; i < schnell.Laenge(); ++i)
      ASSERT_EQ(schnell.Lies(i), geprueft.Lies(i)) << wo;
  };
  for (int32_t N = 1; N <= 1500; ++N)
    for (int32_t Z : {0, 1, 7, 123456}) vergleiche(Z, N);
  for (int32_t N : {65536, 99991, 999983}) vergleiche(1, N);
}

// Die Ränder der Prüfungen, die der Regelfall nur einmal je Lauf macht: jeder Fehler kommt an
// derselben Stelle, und die Tabelle hat Tabellenlaenge(N) Einträge.
TEST(Langdivision, RaenderDerPruefungen) {
  const struct {
    int32_t Z, N;
    std::string zeile;  // leer: Fehler
    Ausgangsart ausgang;
    QString fehler;
    int32_t tabelle;  // Länge danach; -1: unverändert leer
  } faelle[] = {
      {-1, 7, "", {}, plattform::fehlertext::Bereichspruefung(), 7},
      {-14, 7, "-14:7=-2,0", Ausgangsart::Abbrechend, {}, 7},
      {1, -1, "", {}, plattform::fehlertext::Bereichspruefung(), -1},
      {1, 0, "", {}, plattform::fehlertext::DivisionDurchNull(), 0},
      {1, INT32_MIN, "", {}, plattform::fehlertext::Bereichspruefung(), -1},
      // Der größte sechsstellige Nenner.
      {1, 999999, "1:999999=0,000001", Ausgangsart::Periodisch, {}, 999999},
      // Der Rest 999999 gilt noch, 1000000 nicht mehr.
      {999999, 1000000, "999999:1000000=0,999999", Ausgangsart::Abbrechend, {}, 1000000},
      {1000000, 1000001, "1000000:1000001=0,", Ausgangsart::SchrankeErreicht, {}, 1000000},
      {1, 1000001, "1:1000001=0,000000", Ausgangsart::SchrankeErreicht, {}, 1000000},
      // Zehnstellig, wie aus einer Datei.
      {1, 2000000000, "1:2000000000=0,000000", Ausgangsart::SchrankeErreicht, {}, 1000000},
      {2147483647, 2147483647, "2147483647:2147483647=1,0", Ausgangsart::Abbrechend, {}, 1000000},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(std::to_string(fall.Z) + ":" + std::to_string(fall.N));
    Ganzzahltabelle tabelle;
    try {
      const Entwicklung ergebnis = Teile(fall.Z, fall.N, tabelle);
      EXPECT_TRUE(fall.fehler.isEmpty());
      EXPECT_EQ(ergebnis.Ergebniszeile, fall.zeile);
      EXPECT_EQ(ergebnis.Ausgang, fall.ausgang);
    } catch (const plattform::Laufzeitfehler& fehler) {
      EXPECT_EQ(fehler.Text(), fall.fehler);
    }
    EXPECT_EQ(tabelle.Laenge(), std::max(fall.tabelle, 0));
  }
}

TEST(Ganzzahltabelle, OhneSpeicherEinLaufzeitfehlerUndDieTabelleBleibt) {
  Ganzzahltabelle tabelle;
  tabelle.SetzeLaengeUndNulle(3);
  tabelle.Schreibe(2, 5);
  tabelle.SetzeSpeichergrenze(1000);
  try {
    tabelle.SetzeLaengeUndNulle(1001);
    ADD_FAILURE() << "Speichermangel erwartet";
  } catch (const plattform::Laufzeitfehler& fehler) {
    EXPECT_EQ(fehler.Text(), QStringLiteral("Zu wenig Arbeitsspeicher"));
  }
  ASSERT_EQ(tabelle.Laenge(), 3);
  EXPECT_EQ(tabelle.Lies(2), 5);
  tabelle.SetzeLaengeUndNulle(1000);
  EXPECT_EQ(tabelle.Lies(999), 0);
}

}  // namespace

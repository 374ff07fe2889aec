#include "Langdivision.h"

#include <gtest/gtest.h>

#include "Arithmetik.h"

using namespace rechnen;
using plattform::Ganzzahltabelle;

namespace {

Entwicklung Teile(int32_t Z, int32_t N, Ganzzahltabelle& tabelle, int32_t schranke = Schranke) {
  tabelle.SetzeLaengeUndNulle(N);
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

}  // namespace

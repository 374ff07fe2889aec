// SPDX-License-Identifier: GPL-3.0-or-later
#include "Seitenbild.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "Laufzeitfehler.h"

using ausdruck::Seitenbild;
using ausdruck::Textstelle;

namespace ausdruck {
void PrintTo(const Textstelle& stelle, std::ostream* aus) {
  *aus << "(" << stelle.x << ", " << stelle.y << ", \"" << stelle.text.toStdString() << "\")";
}
}  // namespace ausdruck

namespace {

// A4 bei 600 dpi, bedruckbarer Bereich.
constexpr int SeiteBei600 = 6600;

struct Zeilen {
  QStringList texte;
  mutable int gefragt = 0;
  std::function<QString(int32_t)> Quelle() const {
    return [this](int32_t i) {
      ++gefragt;
      return texte.value(i);
    };
  }
};

}  // namespace

struct SeitenFall {
  const char* name;
  QStringList zeilen;
  QString caption;
  int punkte;
  std::vector<Textstelle> erwartet;
  friend void PrintTo(const SeitenFall& fall, std::ostream* aus) { *aus << fall.name; }
};

class SeitenbildFall : public ::testing::TestWithParam<SeitenFall> {};

TEST_P(SeitenbildFall, SetztUeberschriftZeilenLeerzeileUndBeschriftung) {
  const SeitenFall& fall = GetParam();
  const Zeilen zeilen{fall.zeilen};
  EXPECT_EQ(Seitenbild(static_cast<int32_t>(fall.zeilen.size()), zeilen.Quelle(), fall.caption,
                       fall.punkte, SeiteBei600)
                .stellen,
            fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Ergebnisse, SeitenbildFall,
    ::testing::Values(
        SeitenFall{
            "Periodisch",
            {"1:7=0,142857", "Zirkadenlänge = 6", "Zirkade von der 1-ten bis zur 6-ten Stelle"},
            "Zirkadenlänge = 6\rZirkade von der 1-ten bis zur 6-ten Stelle",
            8,
            {{150, 90, "Dezimalbruch"},
             {100, 200, "1:7=0,142857"},
             {100, 280, "Zirkadenlänge = 6"},
             {100, 360, "Zirkade von der 1-ten bis zur 6-ten Stelle"},
             {100, 520, "Zirkadenlänge = 6 Zirkade von der 1-ten bis zur 6-ten Stelle"}}},
        SeitenFall{"Abbrechend",
                   {"1:8=0,125", "abbrechender Dezimalbruch der Länge 3"},
                   "abbrechender Dezimalbruch der Länge 3",
                   8,
                   {{150, 90, "Dezimalbruch"},
                    {100, 200, "1:8=0,125"},
                    {100, 280, "abbrechender Dezimalbruch der Länge 3"},
                    {100, 440, "abbrechender Dezimalbruch der Länge 3"}}},
        SeitenFall{"EineZeile",
                   {"1:3=0,3"},
                   "Ergebnis",
                   8,
                   {{150, 90, "Dezimalbruch"}, {100, 200, "1:3=0,3"}, {100, 360, "Ergebnis"}}},
        // Nur das erste CR wird zum Leerzeichen; der Abstand folgt der Schriftgröße.
        SeitenFall{
            "NurErstesCrGrosseSchrift",
            {"a", "b"},
            "a\rb\rc",
            12,
            {{150, 90, "Dezimalbruch"}, {100, 200, "a"}, {100, 320, "b"}, {100, 560, "a b\rc"}}}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST(Seitenbild, WasNichtPasstWeichtDerBeschriftung) {
  Zeilen zeilen;
  for (int i = 0; i < 100; ++i) zeilen.texte << QString::number(i);
  // Die Beschriftung braucht Leerzeile und eigene Zeile unter der letzten: bei 4 Zeilen steht
  // sie bei 600 und endet bei 680, bei 5 endete sie erst bei 760.
  const auto seite = Seitenbild(100, zeilen.Quelle(), "a\rb", 8, 700);
  EXPECT_EQ(seite.gesetzteZeilen, 4);
  ASSERT_EQ(seite.stellen.size(), 1u + 4u + 1u);
  EXPECT_EQ(seite.stellen[4], (Textstelle{100, 440, "3"}));
  EXPECT_EQ(seite.stellen.back(), (Textstelle{100, 600, "a b"}));
  EXPECT_EQ(zeilen.gefragt, 4);
}

TEST(Seitenbild, DieBeschriftungBrauchtIhreGanzeZeileAufDerSeite) {
  const Zeilen zeilen{{"1:8=0,125", "abbrechender Dezimalbruch der Länge 3"}};
  // Die Beschriftung stünde bei 440 und reicht bis 520.
  const auto passt = Seitenbild(2, zeilen.Quelle(), "x", 8, 520);
  EXPECT_EQ(passt.gesetzteZeilen, 2);
  EXPECT_EQ(passt.stellen.back(), (Textstelle{100, 440, "x"}));
  const auto knapp = Seitenbild(2, zeilen.Quelle(), "x", 8, 519);
  EXPECT_EQ(knapp.gesetzteZeilen, 1);
  EXPECT_EQ(knapp.stellen.back(), (Textstelle{100, 360, "x"}));
  // Fasst die Seite keine Zeile, steht die Beschriftung allein unter der Überschrift, wenn ihre
  // Zeile (280 bis 360) ganz auf der Seite liegt; endet die Seite eine Einheit früher, fehlt sie.
  const auto keine = Seitenbild(2, zeilen.Quelle(), "x", 8, 360);
  EXPECT_EQ(keine.gesetzteZeilen, 0);
  EXPECT_TRUE(keine.beschriftungGesetzt);
  EXPECT_EQ(keine.stellen.back(), (Textstelle{100, 280, "x"}));
  const auto zuKlein = Seitenbild(2, zeilen.Quelle(), "x", 8, 359);
  EXPECT_FALSE(zuKlein.beschriftungGesetzt);
  EXPECT_EQ(zuKlein.stellen, (std::vector<Textstelle>{{150, 90, "Dezimalbruch"}}));
}

// Die Unterkante der Seite: eine Zeile, die genau an ihr endet, steht darauf, eine Zeile, die
// an ihr beginnt, nicht, auch wenn sie keine Höhe hat.
struct Unterkante {
  int punkte;
  int seitenhoehe;
  bool gesetzt;
  friend void PrintTo(const Unterkante& fall, std::ostream* aus) {
    *aus << fall.punkte << " Punkt, Seite " << fall.seitenhoehe
         << (fall.gesetzt ? ", passt" : ", zu klein");
  }
};

class SeitenbildUnterkante : public ::testing::TestWithParam<Unterkante> {};

TEST_P(SeitenbildUnterkante, DieBeschriftungStehtGanzAufDerSeiteOderGarNicht) {
  const Unterkante fall = GetParam();
  const Zeilen zeilen{{"1"}};
  const auto seite = Seitenbild(0, zeilen.Quelle(), "x", fall.punkte, fall.seitenhoehe);
  EXPECT_EQ(seite.beschriftungGesetzt, fall.gesetzt);
  EXPECT_EQ(seite.stellen.size(), fall.gesetzt ? 2u : 1u);
}

// Ohne Zeilen steht die Beschriftung bei 200 + h und endet bei 200 + 2 h.
INSTANTIATE_TEST_SUITE_P(Grenzen, SeitenbildUnterkante,
                         ::testing::Values(Unterkante{8, 360, true}, Unterkante{8, 359, false},
                                           Unterkante{12, 440, true}, Unterkante{12, 439, false},
                                           Unterkante{0, 201, true}, Unterkante{0, 200, false}));

TEST(Seitenbild, HoertVorDer16BitGrenzeAufUndBehaeltDieBeschriftung) {
  // Wie 1:999983 im Ausgabefeld: rund 13000 angezeigte Zeilen, eine Seite höher als 65535.
  Zeilen zeilen;
  const auto seite = Seitenbild(13000, zeilen.Quelle(), "x", 8, 100000);
  // 200 + 816 * 80 = 65480 ist die letzte Position in 16 Bit: dort steht die Beschriftung.
  EXPECT_EQ(seite.gesetzteZeilen, 815);
  ASSERT_EQ(seite.stellen.size(), 1u + 815u + 1u);
  EXPECT_EQ(seite.stellen.back(), (Textstelle{100, 65480, "x"}));
  EXPECT_EQ(zeilen.gefragt, 815);
}

TEST(Seitenbild, DerZeilenzaehlerZaehltHoechstens65536Zeilen) {
  // Eine Schrift, die auf 0 Punkte gerundet ist, setzt alle Zeilen auf dieselbe Höhe.
  Zeilen zeilen;
  const auto seite = Seitenbild(100000, zeilen.Quelle(), "x", 0, 6600);
  EXPECT_EQ(zeilen.gefragt, 65536);
  EXPECT_EQ(seite.gesetzteZeilen, 65536);
  EXPECT_EQ(seite.stellen.size(), 1u + 65536u + 1u);
}

TEST(Seitenbild, ZeilenabstandJenseits16BitIstEinUeberlauf) {
  const Zeilen zeilen{{"1"}};
  // 65530 passt noch in 16 Bit; nur fasst die Seite dann nichts außer der Überschrift.
  EXPECT_EQ(Seitenbild(1, zeilen.Quelle(), "x", 6553, 6600).stellen.size(), 1u);
  try {
    Seitenbild(1, zeilen.Quelle(), "x", 6554, 6600);
    FAIL() << "kein Fehler";
  } catch (const plattform::Laufzeitfehler& fehler) {
    EXPECT_EQ(fehler.Text(), "Integerüberlauf");
  }
}

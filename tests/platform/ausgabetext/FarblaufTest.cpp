// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "AusgabeInhalt.h"

using namespace plattform;

// Die Suche von einem nahen Lauf aus findet denselben Lauf wie die Halbierung, gleich wo sie
// beginnt: auch hinter dem Ziel, hinter dem letzten Lauf oder bei Läufen von einem Zeichen.
TEST(Farblauf, SucheVonNahemLaufGleichDerHalbierung) {
  const std::vector<std::vector<qsizetype>> anfaenge{
      {0}, {0, 3, 4, 10}, {0, 1, 2, 3, 4, 5}, {0, 7}, {0, 2, 9, 10, 11, 30}};
  for (const auto& lauf : anfaenge) {
    Absatz absatz(QString(40, u'x'), clBlack);
    absatz.farben.clear();
    for (size_t i = 0; i < lauf.size(); ++i)
      absatz.farben.push_back({lauf[i], i % 2 == 0 ? clBlack : clBlue});
    for (qsizetype index = 0; index <= 40; ++index)
      for (size_t nahe = 0; nahe < lauf.size() + 2; ++nahe)
        ASSERT_EQ(absatz.LaufBei(index, nahe), absatz.LaufBei(index))
            << "Läufe " << lauf.size() << ", Stelle " << index << ", von " << nahe;
    EXPECT_EQ(absatz.LaufBei(0), 0u);
    EXPECT_EQ(absatz.LaufBei(40), lauf.size() - 1);
  }
  const Absatz blau(QStringLiteral("0123"), clBlue);
  EXPECT_EQ(blau.farben[blau.LaufBei(2, 0)].farbe, clBlue);
}

// Färben lässt die Farbe hinter dem Bereich, wie sie war, bis zum letzten Zeichen, und
// legt gleichfarbige Nachbarn zusammen.
TEST(Farblauf, FaerbenBehaeltDieFarbeDahinter) {
  struct Fall {
    qsizetype von, bis;
    std::vector<Farblauf> erwartet;
  };
  const std::vector<Fall> faelle{
      {0, 3, {{0, clBlue}, {3, clBlack}}},  // alles bis auf das letzte Zeichen
      {1, 4, {{0, clBlack}, {1, clBlue}}},  // bis zum Ende
      {1, 2, {{0, clBlack}, {1, clBlue}, {2, clBlack}}},
      {0, 4, {{0, clBlue}}},
      {2, 2, {{0, clBlack}}},  // leer: nichts
  };
  for (const Fall& fall : faelle) {
    Absatz absatz(QStringLiteral("0123"), clBlack);
    absatz.Faerben(fall.von, fall.bis, clBlue);
    EXPECT_EQ(absatz.farben, fall.erwartet) << fall.von << ".." << fall.bis;
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>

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

// Ein Stück des Inhalts als Absätze mit ihren Farben, wie die Zwischenablage es bekommt: das
// Stück über Absatzgrenzen, an ihnen, nur ein Trennzeichen, über das Ende hinaus.
TEST(Ausschnitt, AbsaetzeMitIhrenFarbenWieDerText) {
  AusgabeInhalt inhalt;
  inhalt.AbsatzAnhaengen(QStringLiteral("1:7=0,142857"), clBlack);
  inhalt.Faerben(6, 6, clBlue);
  inhalt.AbsatzAnhaengen(QString(), clRed);
  inhalt.AbsatzAnhaengen(QStringLiteral("Zirkade"), clGreen);
  const auto stueck = [](const char* text, std::vector<Farblauf> farben) {
    Absatz absatz(QString::fromUtf8(text), clBlack);
    absatz.farben = std::move(farben);
    return absatz;
  };
  const struct {
    qsizetype anfang, laenge;
    std::vector<Absatz> absaetze;
  } faelle[] = {
      {0, 0, {}},
      {4, 5, {stueck("0,142", {{0, clBlack}, {2, clBlue}})}},
      {7, 3, {stueck("428", {{0, clBlue}})}},
      {10, 3, {stueck("57", {{0, clBlue}}), stueck("", {{0, clRed}})}},  // samt Trennzeichen
      {12, 1, {stueck("", {{0, clBlue}}), stueck("", {{0, clRed}})}},    // nur das Trennzeichen
      {11, 5, {stueck("7", {{0, clBlue}}), stueck("", {{0, clRed}}), stueck("Zi", {{0, clGreen}})}},
      {13, 1, {stueck("", {{0, clRed}}), stueck("", {{0, clGreen}})}},
      {14, 100, {stueck("Zirkade", {{0, clGreen}})}},
      {-5, 7, {stueck("1:", {{0, clBlack}})}},
  };
  for (const auto& fall : faelle) {
    const std::vector<Absatz> teil = inhalt.Ausschnitt(fall.anfang, fall.laenge);
    EXPECT_EQ(teil, fall.absaetze) << fall.anfang << " +" << fall.laenge;
    QStringList texte;
    for (const Absatz& absatz : teil) texte << absatz.text;
    EXPECT_EQ(texte.join(u'\n'), inhalt.Text(fall.anfang, fall.laenge)) << fall.anfang;
  }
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

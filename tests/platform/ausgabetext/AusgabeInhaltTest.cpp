// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Absatztexte.h"
#include "AusgabeInhalt.h"

using namespace plattform;

TEST(AusgabeInhalt, FaerbenUeberAbsatzgrenzen) {
  AusgabeInhalt inhalt;
  inhalt.AbsatzAnhaengen(QStringLiteral("abc"), clBlack);
  inhalt.AbsatzAnhaengen(QStringLiteral("def"), clBlack);
  inhalt.AbsatzAnhaengen(QStringLiteral("ghi"), clBlack);
  // Three paragraphs of 3 characters plus 2 separators; the last one has none after it.
  EXPECT_EQ(inhalt.Laenge(), 11);

  inhalt.Faerben(1, 4, clBlue);  // "bc", Trennzeichen, "d"
  EXPECT_EQ(inhalt.Absaetze()[0].farben, (std::vector<Farblauf>{{0, clBlack}, {1, clBlue}}));
  EXPECT_EQ(inhalt.Absaetze()[1].farben, (std::vector<Farblauf>{{0, clBlue}, {1, clBlack}}));
  // The range runs from -5 up to but excluding 1, so clipping at the start must shorten the length
  // as well.
  inhalt.Faerben(-5, 6, clRed);  // nur "a"; überlaufende Längen werden gekappt
  // "ghi" starts at 8, so 9 is its "h"; adding the maximum length to 9 would overflow if the end
  // were computed before clipping.
  inhalt.Faerben(9, std::numeric_limits<qsizetype>::max(), clGreen);
  EXPECT_EQ(inhalt.Absaetze()[0].farben, (std::vector<Farblauf>{{0, clRed}, {1, clBlue}}));
  EXPECT_EQ(inhalt.Absaetze()[2].farben, (std::vector<Farblauf>{{0, clBlack}, {1, clGreen}}));
  EXPECT_EQ(inhalt.Text(2, 7), QStringLiteral("c\ndef\ng"));

  inhalt.AbsaetzeAbschneiden(1);
  EXPECT_EQ(Texte(inhalt), std::vector<QString>{"abc"});
  EXPECT_EQ(inhalt.Absaetze()[0].farben, (std::vector<Farblauf>{{0, clRed}, {1, clBlue}}));
}

TEST(AusgabeInhalt, ErsetzenOrdnetUngueltigeFarblaeufe) {
  Absatz leer;
  leer.farben.clear();
  Absatz wirr;
  wirr.text = QStringLiteral("abcd");
  // Runs out of order, with a duplicate start and one beyond the 4 characters. Sorted, the later
  // entry wins at 1, the blue at 3 merges into the blue at 2, 9 is dropped, and the first
  // remaining run is pulled from 1 to 0.
  wirr.farben = {{3, clBlue}, {2, clBlue}, {1, clRed}, {1, clGreen}, {9, clRed}};
  AusgabeInhalt inhalt;
  inhalt.Ersetzen({leer, wirr});
  // Even an empty paragraph ends up with one run starting at 0.
  EXPECT_EQ(inhalt.Absaetze()[0].farben, (std::vector<Farblauf>{{0, clBlack}}));
  EXPECT_EQ(inhalt.Absaetze()[1].farben, (std::vector<Farblauf>{{0, clGreen}, {2, clBlue}}));
  EXPECT_EQ(inhalt.Absaetze()[1].FarbeBei(3), clBlue);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QString>
#include <cstdint>

#include "Anzeigezeilen.h"
#include "AusgabeInhalt.h"
#include "Farben.h"
#include "Zeichenbreiten.h"

using namespace plattform;

// Zwei Absätze, jedes Zeichen eine Einheit breit, auf drei Einheiten umbrochen:
// "abcdefg" gibt die Zeilen 0 "abc", 1 "def", 2 "g"; "hi" ist Zeile 3. Positionen zählen das
// Trennzeichen zwischen den Absätzen mit (7), "h" steht bei 8.
//
// An einem Umbruch ist dieselbe Position zweierlei: der Anfang der nächsten Zeile oder, mit
// `amEnde`, das Ende der Zeile davor (die Schreibmarke nach Ende oder nach einem Klick hinter die
// Zeile). Der Anfang eines Absatzes hat keine Zeile davor, die er beenden könnte.
TEST(Anzeigezeilen, AmEndeWaehltBeimUmbruchDieZeileDavor) {
  AusgabeInhalt inhalt;
  inhalt.AbsatzAnhaengen(QStringLiteral("abcdefg"), clBlack);
  inhalt.AbsatzAnhaengen(QStringLiteral("hi"), clBlack);
  Anzeigezeilen zeilen(inhalt);
  zeilen.SetzeBreiten(Zeichenbreiten::Fest(1));
  zeilen.AllesUmbrechen(3);
  ASSERT_EQ(zeilen.Zahl(), 4);

  const struct {
    qsizetype position;
    int64_t zeile, zeileAmEnde;
  } faelle[] = {
      {0, 0, 0},   // Anfang des Felds
      {2, 0, 0},   // mitten in der Zeile
      {3, 1, 0},   // Umbruch: "d" oder hinter "c"
      {5, 1, 1},   //
      {6, 2, 1},   // Umbruch vor "g"
      {7, 2, 2},   // das Absatzende hinter "g"
      {8, 3, 3},   // Anfang des zweiten Absatzes: keine Zeile davor in ihm
      {10, 3, 3},  // Ende des Felds
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.position);
    EXPECT_EQ(zeilen.ZeileDerPosition(fall.position, false), fall.zeile);
    EXPECT_EQ(zeilen.ZeileDerPosition(fall.position, true), fall.zeileAmEnde);
  }
}

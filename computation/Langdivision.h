// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "Arithmetik.h"

// Die schriftliche Division eines Bruchs mit Erkennung der Zirkade, ganz ohne Widgets.
namespace rechnen {

// Größter angenommener Rest und zugleich die Ziffernstelle, an der das Programm aufgibt.
inline constexpr int32_t Schranke = 999999;

// Länge der Tabelle der Reste für den Nenner N. Reste über der Schranke werden nie nachgeschlagen,
// also gibt eine Tabelle von Schranke + 1 Einträgen bei jedem größeren Nenner dieselben Ergebnisse
// und Fehler wie eine von N Einträgen. Ein negativer Nenner bleibt und scheitert an der Tabelle.
constexpr int32_t Tabellenlaenge(int32_t N) { return N < Schranke + 1 ? N : Schranke + 1; }

enum class Ausgangsart {
  Abbrechend,        // ein Rest wurde 0
  Periodisch,        // ein Rest kam wieder
  SchrankeErreicht,  // zu großer Rest oder zu viele Ziffern
};

struct Entwicklung {
  // "Z:N=ganz," und die Ziffern dahinter, nur ASCII.
  std::string Ergebniszeile;
  // Länge des Kopfs bis einschließlich des Kommas.
  int32_t P = 0;
  Ausgangsart Ausgang = Ausgangsart::SchrankeErreicht;
  // Abbrechend: Zahl der Ziffern nach dem Komma.
  int32_t Laenge = 0;
  // Periodisch: erste und letzte Stelle der Zirkade und ihre Länge.
  int32_t s = 0;
  int32_t e = 0;
  int32_t L = 0;
};

// Teilt Z durch N Ziffer für Ziffer. RestStelle hat Tabellenlaenge(N) Einträge (oder mehr),
// alle 0; danach steht bei jedem
// gesehenen Rest die Stelle der Ziffer, die er erzeugt hat. Jeder Fehler (Division durch Null,
// Index außerhalb, Überlauf) ist ein Laufzeitfehler.
Entwicklung Langdivision(int32_t Z, int32_t N, plattform::Ganzzahltabelle& RestStelle,
                         int32_t schranke = Schranke);

}  // namespace rechnen

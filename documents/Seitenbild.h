// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// Was auf die eine Druckseite kommt, ohne Drucker berechnet.
namespace ausdruck {

// Ein Text mit seiner linken oberen Ecke in Geräteeinheiten des bedruckbaren Bereichs.
struct Textstelle {
  int x = 0;
  int y = 0;
  QString text;
  friend bool operator==(const Textstelle&, const Textstelle&) = default;
};

struct Seite {
  std::vector<Textstelle> stellen;
  // Wie viele Zeilen des Ausgabefelds auf der Seite stehen.
  int32_t gesetzteZeilen = 0;
  // Ob die Beschriftung darauf steht; nur auf einer Seite, die sie nicht fasst, fehlt sie.
  bool beschriftungGesetzt = false;
};

// Die Überschrift, die Zeilen des Ausgabefelds in ihrer Reihenfolge, eine Leerzeile und die
// Beschriftung auf einer Zeile. Der Zeilenabstand ist die Schriftgröße in Punkten mal 10.
// Position, Abstand und Zeilenzähler sind 16 Bit breit. Passen nicht alle Zeilen, kommen nur
// so viele, dass Leerzeile und Beschriftung (eine Zeilenhöhe) noch auf der Seite und in 16 Bit
// liegen: die Beschriftung ist das Ergebnis und geht nie verloren, außer auf einer Seite, die
// nicht einmal sie unter der Überschrift fasst. `zeile` wird nur für die gesetzten Zeilen
// gefragt.
Seite Seitenbild(int32_t zeilenzahl, const std::function<QString(int32_t)>& zeile,
                 const QString& caption, int schriftPunkte, int seitenhoehe);

}  // namespace ausdruck

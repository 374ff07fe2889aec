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

// Die Überschrift, die Zeilen des Ausgabefelds in ihrer Reihenfolge, eine Leerzeile und die
// Beschriftung auf einer Zeile. Der Zeilenabstand ist die Schriftgröße in Punkten mal 10.
// Position, Abstand und Zeilenzähler sind 16 Bit breit: eine Zeile, deren obere Kante unter
// dem Seitenende oder jenseits von 65535 läge, kommt nicht aufs Papier, und mit ihr keine
// weitere; `zeile` wird nur für die gesetzten Zeilen gefragt.
std::vector<Textstelle> Seitenbild(int32_t zeilenzahl, const std::function<QString(int32_t)>& zeile,
                                   const QString& caption, int schriftPunkte, int seitenhoehe);

}  // namespace ausdruck

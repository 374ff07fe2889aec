// SPDX-License-Identifier: GPL-3.0-or-later
#include "Seitenbild.h"

#include <algorithm>
#include <limits>

#include "Laufzeitfehler.h"

namespace ausdruck {

namespace {

using Wert16 = uint16_t;
constexpr int64_t Grenze16 = std::numeric_limits<Wert16>::max();
constexpr int64_t ErsteZeile = 200;

}  // namespace

Seite Seitenbild(int32_t zeilenzahl, const std::function<QString(int32_t)>& zeile,
                 const QString& caption, int schriftPunkte, int seitenhoehe) {
  Seite seite;
  seite.stellen.push_back({150, 90, QStringLiteral("Dezimalbruch")});

  if (schriftPunkte < 0 || schriftPunkte > Grenze16 / 10) plattform::WirfIntegerueberlauf();
  const auto h = static_cast<Wert16>(schriftPunkte * 10);

  // Die Beschriftung steht zwei Schritte unter der letzten Zeile; ihre Oberkante muss in 16 Bit
  // liegen und ihre ganze Zeile auf der Seite. Der Zeilenzähler zählt höchstens 65536 Zeilen.
  int64_t passen = std::min<int64_t>(std::max(zeilenzahl, 0), Grenze16 + 1);
  if (h > 0) {
    const int64_t unterkante = std::min<int64_t>(seitenhoehe - h, Grenze16);
    passen = std::clamp<int64_t>((unterkante - ErsteZeile) / h - 1, 0, passen);
  }
  int64_t y = ErsteZeile;
  for (int32_t i = 0; i < passen; ++i, y += h) seite.stellen.push_back({100, int(y), zeile(i)});
  seite.gesetzteZeilen = static_cast<int32_t>(passen);

  y += h;
  QString einzeilig = caption;
  if (const qsizetype cr = einzeilig.indexOf(u'\r'); cr >= 0) einzeilig[cr] = u' ';
  // Die ganze Zeile der Beschriftung muss auf der Seite stehen; eine Zeile der Höhe 0 an der
  // Unterkante stünde schon darunter.
  const int64_t unterkante = y + std::max<int64_t>(h, 1);
  seite.beschriftungGesetzt = y <= Grenze16 && unterkante <= seitenhoehe;
  if (seite.beschriftungGesetzt) seite.stellen.push_back({100, int(y), einzeilig});
  return seite;
}

}  // namespace ausdruck

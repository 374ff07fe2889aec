// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

#include "Arithmetik.h"

// Rechnen mit der 128-Bit-Ganzzahl, die Arithmetik.h als einzige Stelle des Programms benennt.
// 10^36 < 2^128: jede Eingabe bis 36 Ziffern passt samt Zwischenergebnissen.
namespace ueben {

using plattform::Ganz128;

// Höchstens so viele Ziffern rechnet der Rückweg genau.
inline constexpr int kHoechstensZiffern = 36;

// 10 hoch k für 0 <= k <= 38.
inline Ganz128 ZehnHoch(int k) {
  Ganz128 ergebnis = 1;
  for (int i = 0; i < k; ++i) ergebnis *= 10;
  return ergebnis;
}

inline Ganz128 Ggt(Ganz128 a, Ganz128 b) {
  while (b != 0) {
    const Ganz128 rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

// Dezimaltext ohne führende Nullen.
inline QString Dezimaltext(Ganz128 wert) {
  char ziffern[40];
  int n = 0;
  do {
    ziffern[n++] = static_cast<char>('0' + static_cast<int>(wert % 10));
    wert /= 10;
  } while (wert != 0);
  QString text;
  text.reserve(n);
  while (n > 0) text += QChar(ziffern[--n]);
  return text;
}

// Ziffernfolge als Zahl; der Aufrufer sorgt für höchstens 38 Ziffern.
inline Ganz128 AusZiffern(const QString& ziffern) {
  Ganz128 wert = 0;
  for (const QChar zeichen : ziffern)
    wert = wert * 10 + static_cast<unsigned>(zeichen.unicode() - u'0');
  return wert;
}

// Passt der Wert in 64 Bit?
inline bool PasstIn64(Ganz128 wert) { return wert <= UINT64_MAX; }

}  // namespace ueben

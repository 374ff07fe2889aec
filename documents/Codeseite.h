// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

// Einbytige Codepages: Windows-1252, in dem Ergebnisdateien geschrieben werden, und die
// anderen, die fremde RTF-Dateien nennen können.
namespace dokumente {

// Windows-1252 ab 0x80 bis 0x9F; 0 heißt unbelegt (dort gilt das Byte als Zeichen selbst).
inline constexpr std::array<char16_t, 32> kCp1252Hoch = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Im Kopf, weil Klartext und Schreiber es je Zeichen rufen.
inline char16_t Cp1252Zeichen(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0 && kCp1252Hoch[byte - 0x80] != 0) return kCp1252Hoch[byte - 0x80];
  return byte;
}

// Das Byte in Windows-1252 eines Zeichens ab 0x100 oder von 0x80 bis 0x9F, oder -1.
int Cp1252ByteAusserLatin1(char16_t zeichen);

// Das Byte in Windows-1252, oder -1, wenn das Zeichen dort fehlt.
inline int Cp1252Byte(char16_t zeichen) {
  if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return zeichen;
  return Cp1252ByteAusserLatin1(zeichen);
}

// Das Zeichen jedes Bytes einer Codepage.
using Zeichentabelle = std::array<char16_t, 256>;

// Die Tabelle der Codepage; eine, die wir nicht lesen, gilt als Windows-1252. Jede wird nur
// einmal gebaut.
const Zeichentabelle& TabelleDerCodepage(int codepage);

// Die Codepage eines \fcharset, oder `standard`, wenn der Satz keine einbytige nennt.
int CodepageDesZeichensatzes(int zeichensatz, int standard);

}  // namespace dokumente

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arithmetik.h"

#include <new>

namespace plattform {

// Parses decimal text into a 32-bit number and manages the memory of the checked number table.
// Both parts report bad input as a Laufzeitfehler, so callers get either a valid result or an
// exception.
int32_t StrToInt(const QString& text) {
  const auto ungueltig = [&text]() -> Laufzeitfehler {
    return Laufzeitfehler(fehlertext::KeinGueltigerIntegerwert(text));
  };
  qsizetype i = 0;
  bool negativ = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negativ = text[i] == u'-';
    ++i;
  }
  if (i == text.size()) throw ungueltig();
  // Als Betrag mit negativem Vorzeichen sammeln, damit auch -2147483648 passt.
  int64_t wert = 0;
  for (; i < text.size(); ++i) {
    const char16_t zeichen = text[i].unicode();
    if (zeichen < u'0' || zeichen > u'9') throw ungueltig();
    wert = wert * 10 + (zeichen - u'0');
    // Checking after each digit keeps the int64_t from overflowing on long input. 2147483648 still
    // passes here, because with a minus sign it is valid; without one the check after the loop
    // rejects it.
    if (wert > int64_t{INT32_MAX} + 1) throw ungueltig();
  }
  if (negativ) wert = -wert;
  if (wert > INT32_MAX) throw ungueltig();
  return static_cast<int32_t>(wert);
}

void Ganzzahltabelle::SetzeLaengeUndNulle(int32_t laenge) {
  if (laenge < 0) WirfBereichspruefung();
  try {
    if (laenge > speichergrenze_) throw std::bad_alloc();
    werte_.assign(static_cast<size_t>(laenge), 0);
  } catch (const std::bad_alloc&) {
    throw Laufzeitfehler(fehlertext::ZuWenigArbeitsspeicher());
  }
}

void Ganzzahltabelle::Freigeben() {
  werte_.clear();
  // clear() alone would keep the capacity.
  werte_.shrink_to_fit();
}

}  // namespace plattform

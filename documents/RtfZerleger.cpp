// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfZerleger.h"

namespace dokumente {

bool RtfZerleger::GruppeUeberspringen() {
  std::size_t tiefe = 0;
  // Starts just behind the group's own '{', so `tiefe` counts only inner groups: for `a{b}c}` it
  // runs 0, 1, 0, and the last '}' returns true.
  while (pos_ < groesse_) {
    const unsigned char c = daten_[pos_];
    if (c == '{') {
      ++pos_;
      ++tiefe;
    } else if (c == '}') {
      ++pos_;
      if (tiefe == 0) return true;
      --tiefe;
    } else if (c == '\\') {
      if (pos_ + 1 < groesse_ && IstBuchstabe(daten_[pos_ + 1])) {
        Steuerwort();  // wegen \bin
      } else {
        // A backslash as the last byte would otherwise push pos_ past groesse_.
        pos_ = std::min(pos_ + 2, groesse_);  // maskiertes Zeichen, auch \{ und \}
      }
    } else {
      ++pos_;
    }
  }
  return false;
}

}  // namespace dokumente

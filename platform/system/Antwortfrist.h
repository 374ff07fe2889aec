// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace plattform {

// Wie lange ein Schritt mit CUPS ohne Antwort des Druckdienstes wartet. libcups wartet in
// Scheiben und fragt nach jeder, ob es weiter warten soll; vorher wartet es aber schon ohne
// zu fragen (eine Sekunde auf "100 Continue", dann eine Scheibe). Die Frist zählt deshalb ab
// dem Beginn des Schritts, und eine weitere Scheibe gibt es nur, wenn sie ganz hineinpasst.
class Antwortfrist {
 public:
  using Uhr = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds Gesamt{5000};
  static constexpr std::chrono::milliseconds Scheibe{250};
  // So lange wartet libcups zu Beginn eines Schritts, ohne zu fragen.
  static constexpr std::chrono::milliseconds OhneNachfrage{1000};
  static_assert(OhneNachfrage + Scheibe <= Gesamt);

  void Beginne(Uhr::time_point jetzt) { ende_ = jetzt + Gesamt; }
  // Nach einer Scheibe ohne Antwort: ob noch eine ganze in die Frist passt.
  bool NochEineScheibe(Uhr::time_point jetzt) const { return jetzt + Scheibe <= ende_; }

 private:
  Uhr::time_point ende_{};
};

}  // namespace plattform

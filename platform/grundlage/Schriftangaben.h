// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace plattform {

// Die Schrift des Ausgabefelds, wie Ergebnisdatei und Drucker sie bekommen: Name, Größe in
// ganzen Punkten und Stil.
struct Schriftangaben {
  QString name;
  int punkte = 0;
  bool fett = false;
  bool kursiv = false;
  bool unterstrichen = false;
  bool durchgestrichen = false;
  friend bool operator==(const Schriftangaben&, const Schriftangaben&) = default;
};

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "Drucker.h"

// Die Naht, über die ein Befehl seinen Drucker findet, getrennt von der Oberfläche, die einen
// Menschen fragt. Ohne eingesetzte Wahl gilt der Standarddrucker von CUPS (CupsDrucker.h);
// Tests setzen eine eigene ein.
namespace plattform {

class Druckerwahl {
 public:
  virtual ~Druckerwahl() = default;
  // Der Standarddrucker; ein Laufzeitfehler, wenn es keinen gibt oder der Druckdienst nicht
  // so antwortet, dass gedruckt werden kann.
  virtual std::unique_ptr<Drucker> Standarddrucker() = 0;
};

// Die eingesetzte Wahl, ohne eine die über CUPS.
Druckerwahl& AktuelleDruckerwahl();
// Setzt eine andere Wahl ein (nullptr: wieder CUPS). Gehört dem Aufrufer.
void SetzeDruckerwahl(Druckerwahl* wahl);

}  // namespace plattform

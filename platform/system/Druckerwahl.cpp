// SPDX-License-Identifier: GPL-3.0-or-later
#include "Druckerwahl.h"

#include "CupsDrucker.h"

namespace plattform {

namespace {
// Not owned: the object must outlive its use here, until another choice or nullptr replaces it.
Druckerwahl* eingesetzt = nullptr;

class CupsWahl : public Druckerwahl {
 public:
  std::unique_ptr<Drucker> Standarddrucker() override { return CupsDrucker::Standarddrucker(); }
};
}  // namespace

Druckerwahl& AktuelleDruckerwahl() {
  // Created on the first call and kept until the program ends.
  static CupsWahl cups;
  return eingesetzt != nullptr ? *eingesetzt : cups;
}

void SetzeDruckerwahl(Druckerwahl* wahl) { eingesetzt = wahl; }

}  // namespace plattform

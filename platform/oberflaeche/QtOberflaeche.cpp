// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtOberflaeche.h"

#include "Drucker.h"
#include "QtDrucker.h"

namespace plattform {

void QtOberflaecheEinrichten() {
  static QtOberflaeche qt;
  SetzeStandardoberflaeche(&qt);
}

std::unique_ptr<Drucker> QtOberflaeche::Standarddrucker() { return QtDrucker::Standarddrucker(); }

}  // namespace plattform

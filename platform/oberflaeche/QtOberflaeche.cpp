// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtOberflaeche.h"

namespace plattform {

void QtOberflaecheEinrichten() {
  static QtOberflaeche qt;
  SetzeStandardoberflaeche(&qt);
}

}  // namespace plattform

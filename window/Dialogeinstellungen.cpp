// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogeinstellungen.h"

namespace fenster {

// Opening and saving take their file type from the same function, so a changed filter reaches both
// dialogs alike.
plattform::Dateityp Ergebnisdateien() {
  return {QStringLiteral("Zirkaden-Dateien"), {QStringLiteral("*.Zrk")}};
}

plattform::Dateidialog Oeffnendialog() { return {Ergebnisdateien(), {}, false}; }

plattform::Dateidialog Speicherdialog() { return {Ergebnisdateien(), QStringLiteral("Zrk"), true}; }

}  // namespace fenster

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Oberflaeche.h"

// Die Einstellungen der Dateidialoge, die das Hauptfenster zeigt.
namespace fenster {

// Der eine Dateityp beider Dialoge: "Zirkaden-Dateien (*.Zrk)".
plattform::Dateityp Ergebnisdateien();

// Öffnen: nur der Dateityp.
plattform::Dateidialog Oeffnendialog();

// Speichern: der Dateityp, die Endung "Zrk" und die Frage vor dem Überschreiben.
plattform::Dateidialog Speicherdialog();

}  // namespace fenster

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "Zeichenbreiten.h"

namespace plattform {

// Bricht einen Absatz in einem Durchgang auf `breite` um, wie ein Rich-Text-Feld: nach dem
// letzten Leerzeichen, das noch passt; Leerzeichen am Zeilenende dürfen über den Rand ragen.
// Ein Wort, das allein breiter ist als die Zeile, wird an beliebiger Stelle getrennt.
// Ergebnis: die Anfänge der Anzeigezeilen im Absatz, der erste 0, nie leer.
std::vector<qsizetype> Umbrechen(const QString& text, const Zeichenbreiten& breiten, qreal breite);

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

#include "AusgabeInhalt.h"
#include "Farben.h"

namespace dokumente {

// Liest reinen Text: UTF-16 und UTF-8 mit BOM (falsche Bytes werden U+FFFD), UTF-8 ohne BOM,
// wenn er gültig ist, sonst Windows-1252. CR LF, LF und CR beenden je eine Zeile; NUL-Zeichen
// fallen weg.
// Jede Zeile ist ein Absatz in `grundfarbe`. Wirft den Ladefehler über den Grenzen aus
// Ladegrenzen.h.
std::vector<plattform::Absatz> KlartextLesen(QByteArrayView daten, plattform::Farbe grundfarbe);
// Ebenso, und gibt den Speicher der Bytes zurück, während sie gelesen werden.
std::vector<plattform::Absatz> KlartextVerbrauchen(QByteArray&& daten, plattform::Farbe grundfarbe);

}  // namespace dokumente

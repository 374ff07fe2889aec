// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "Zeichenbreiten.h"

namespace plattform {

// So viele Zeichen hat eine Anzeigezeile höchstens; so viele passen auf keinen Bildschirm.
inline constexpr qsizetype kZeichenJeZeile = 4096;

// Bricht einen Absatz in einem Durchgang auf `breite` um, wie ein Rich-Text-Feld: nach dem
// letzten Leerzeichen, das noch passt; Leerzeichen am Zeilenende dürfen über den Rand ragen.
// Ein Wort, das allein breiter ist als die Zeile, wird an beliebiger Stelle getrennt.
// Eine Zeile, die kZeichenJeZeile Zeichen erreicht, bricht dort um, welche Breite sie auch hat:
// Zeichen ohne Breite (kombinierende, Verbinder) brächten sie sonst nie an den Rand, und was
// dahinter steht, käme auf keine Zeile, die man malen oder drucken kann. Ein Surrogatpaar bleibt
// ganz, eine Zeile hat also höchstens ein Zeichen mehr.
// Ergebnis: die Anfänge der Anzeigezeilen im Absatz, der erste 0, nie leer.
std::vector<qsizetype> Umbrechen(const QString& text, const Zeichenbreiten& breiten, qreal breite);
// Ebenso, die Anfänge an `anfaenge` angehängt (ohne eine eigene Liste je Absatz).
void UmbrechenNach(const QString& text, const Zeichenbreiten& breiten, qreal breite,
                   std::vector<qsizetype>& anfaenge);

}  // namespace plattform

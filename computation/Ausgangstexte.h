// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// Die Texte, mit denen die Rechnung ihr Ergebnis nennt, an einer Stelle: Rechnen schreibt sie,
// Öffnen erkennt an ihnen die einzeilige Beschriftung einer Ergebnisdatei.
namespace rechnen {

// Der Text der Ergebnis-Beschriftung, bevor etwas gerechnet wurde.
QString AnfangsCaption();

// Die Anfänge der beiden einzeiligen Ausgänge.
inline constexpr QStringView kAbbrechendAnfang = u"abbrechender Dezimalbruch der Länge ";
inline constexpr QStringView kKeineZirkadeAnfang = u"Noch keine Zirkade entdeckt!";

// "abbrechender Dezimalbruch der Länge 3"
QString AbbrechendText(int32_t laenge);
// "Zirkadenlänge = 6"
QString ZirkadenlaengeText(int32_t L);
// "Zirkade von der 1-ten bis zur 6-ten Stelle"
QString ZirkadenlageText(int32_t s, int32_t e);
// "Noch keine Zirkade entdeckt! Das Ergebnis hat mehr als 999999 Ziffern!!!"
QString SchrankeText();

// Ist das der Text einer einzeiligen Beschriftung (abbrechend oder Schranke erreicht)?
bool IstEinzeiligeBeschriftung(const QString& zeile);

}  // namespace rechnen

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ausgangstexte.h"

#include "Langdivision.h"

namespace rechnen {

namespace {
QString Zahl(int32_t wert) { return QString::number(wert); }
}  // namespace

QString AnfangsCaption() { return QStringLiteral("Ergebnis"); }

// The prefix already ends in a space, so the number follows directly.
QString AbbrechendText(int32_t laenge) { return kAbbrechendAnfang.toString() + Zahl(laenge); }

QString ZirkadenlaengeText(int32_t L) { return QStringLiteral("Zirkadenlänge = ") + Zahl(L); }

QString ZirkadenlageText(int32_t s, int32_t e) {
  return QStringLiteral("Zirkade von der ") + Zahl(s) + QStringLiteral("-ten bis zur ") + Zahl(e) +
         QStringLiteral("-ten Stelle");
}

QString SchrankeText() {
  return kKeineZirkadeAnfang.toString() + QStringLiteral(" Das Ergebnis hat mehr als ") +
         Zahl(Schranke) + QStringLiteral(" Ziffern!!!");
}

// Compares only the beginnings, because a number follows in both texts. The first line of a
// periodic caption starts with "Zirkadenlänge" and the initial caption is "Ergebnis", so both give
// false.
bool IstEinzeiligeBeschriftung(const QString& zeile) {
  return zeile.startsWith(kAbbrechendAnfang) || zeile.startsWith(kKeineZirkadeAnfang);
}

}  // namespace rechnen

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "Aufgabenblatt.h"
#include "Schreibweise.h"

// Das Aufgabenblatt und das Lösungsblatt als Seiten. Gesetzt wird in Zehntelmillimetern mit
// festen Zeilenhöhen, so hängt die Zahl der Seiten nicht von der Schrift ab; gemalt wird jede
// Seite in einen beliebigen QPainter (PDF, Drucker, Vorschau). Ohne Widget.
namespace ueben {

enum class Blattteil { Aufgaben, Loesungen };

struct Blattseite {
  Blattteil teil = Blattteil::Aufgaben;
  int nummer = 1;  // innerhalb des Teils, ab 1
  int von = 0;     // die Aufgaben [von, bis)
  int bis = 0;
};

struct Blattsatz {
  QSizeF bereich;  // in Zehntelmillimetern
  std::vector<Blattseite> seiten;
  int aufgabenseiten = 0;
  int loesungsseiten = 0;
};

// Bis zu so vielen Schritten steht auf dem Lösungsblatt die schriftliche Division.
inline constexpr int64_t kDivisionHoechstensSchritte = 6;

// Verteilt die Aufgaben auf Seiten des Bereichs (Zehntelmillimeter, etwa 1900 × 2770 für A4 mit
// 10 mm Rand): erst die Aufgaben, dann die Lösungen, jeder Teil mit wenigstens einer Seite.
Blattsatz BlattSetzen(const Aufgabenblatt& blatt, QSizeF bereich);

// Malt Seite `seite` (ab 0) des Satzes in das Rechteck `ziel` des Malers, maßstabsgerecht.
void BlattseiteMalen(QPainter& maler, const QRectF& ziel, const Aufgabenblatt& blatt,
                     const Blattsatz& satz, int seite);

// Die Fußzeile einer Seite: "Aufgaben – Seite 1 von 3", "Lösungen – Seite 2 von 2".
QString Fusszeile(const Blattsatz& satz, int seite);

// Eine Zeile in der Schrift des Malers mit dem Strich über den Spalten `balken` (über den
// Ziffern der Periode, nie über dem Komma) und einer Linie auf der Grundlinie unter `linie`.
void ZeileMitStrichMalen(QPainter& maler, QPointF grundlinie, const QString& text,
                         const rechenweg::Spanne& balken, const rechenweg::Spanne& linie = {});

// Beide Blätter als ein PDF auf A4 mit 10 mm Rand; leer, wenn Qt es nicht malen konnte.
QByteArray BlattAlsPdf(const Aufgabenblatt& blatt);

}  // namespace ueben

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <cstdint>

class QPainter;

namespace plattform {

class Ausgabedokument;

// Wie die Anzeigezeilen aussehen: Schrift und Maße der Zeilen, Farben von Grund und Auswahl.
struct Malweise {
  // Die Schrift, deren Breiten das Dokument umbricht (Zeichenschrift).
  QFont schrift;
  int zeilenhoehe = 1;
  qreal oberlaenge = 0;
  // Abstand des Texts vom linken Rand.
  qreal innenrand = 0;
  QColor grund = Qt::white;
  QColor hinterlegt = Qt::darkBlue;
  QColor hervorgehoben = Qt::white;
  // Die Schreibmarke zeigen, solange nichts ausgewählt ist.
  bool schreibmarke = false;
  // So viel größer wird gemalt (ab 1); Schrift, Maße und Zeilen bleiben die der Grundgröße.
  qreal massstab = 1;
};

// Was ein Bild an Farbläufen durchgegangen ist und an Zeichen gemessen hat; Tests zeigen damit,
// dass nur angefasst wird, was zu sehen ist.
struct Malaufwand {
  int64_t laeufe = 0;
  int64_t zeichen = 0;
};

// Malt die Anzeigezeilen, die in `flaeche` liegen, mit der Zeile `ersteZeile` oben bei y = 0,
// auf jeden Maler (Widget, Bild, Drucker). `flaeche` zählt in Punkten des Malers, also schon
// vergrößert; rechts davon wird nichts gemessen.
Malaufwand AnzeigezeilenMalen(QPainter& maler, const Ausgabedokument& dokument, int64_t ersteZeile,
                              const QRect& flaeche, const Malweise& weise);

}  // namespace plattform

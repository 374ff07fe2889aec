// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

#include "Ausgabefeld.h"
#include "Drucker.h"

// Der Ausdruck eines Ergebnisses auf einer Seite, über die Schnittstelle des Druckers.
namespace ausdruck {

// Wie viele der Zeilen des Ausgabefelds aufs Papier kamen.
struct Gedruckt {
  int32_t gesetzteZeilen = 0;
  int32_t zeilenzahl = 0;
};

// Ein Auftrag: die Schrift des Ausgabefelds, die Überschrift, seine Zeilen und die Beschriftung
// auf einer Zeile. Jeder Fehler bricht den Auftrag ab, damit der nächste Druck beginnen kann.
// Fasst das Papier nicht einmal die Beschriftung, ist das ein Laufzeitfehler (PapierZuKlein)
// und nichts wird gedruckt.
Gedruckt ErgebnisDrucken(const plattform::Ausgabefeld& ausgabe, const QString& caption,
                         plattform::Drucker& drucker);

// Der Hinweis, wenn nicht alle Zeilen auf die Seite passten.
QString SeiteZuKurz(const Gedruckt& gedruckt);
// Der Laufzeitfehler für ein Papier, das nicht einmal die Beschriftung fasst.
QString PapierZuKlein(const QString& papier);

}  // namespace ausdruck

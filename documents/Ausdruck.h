// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Ausgabefeld.h"
#include "Drucker.h"
#include "PdfDrucker.h"
#include "Schriftangaben.h"
#include "Seitenbild.h"

// Der Ausdruck eines Ergebnisses auf einer Seite, und beliebig vieler Seiten, über die
// Schnittstelle des Druckers (ein Drucker über CUPS oder eine PDF-Datei).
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

// Ein Auftrag aus mehreren Seiten in einer Schrift, jede Seite ihre Texte in Geräteeinheiten
// (die Seite oben links bei 0, 0). Wie ErgebnisDrucken bricht jeder Fehler den Auftrag ab; eine
// PDF-Datei entsteht erst mit der letzten Seite, ein Drucker bekommt alle in einem Auftrag.
void SeitenDrucken(const std::vector<std::vector<Textstelle>>& seiten,
                   const plattform::Schriftangaben& schrift, plattform::Drucker& drucker);

// Ein Auftrag aus `seitenzahl` gemalten Seiten (Arbeitsblätter, Rechenweg): `seiteMalen` malt
// Seite `seite` (ab 0) in die Fläche des bedruckbaren Bereichs, in Geräteeinheiten. Fehler
// brechen den Auftrag ab wie bei SeitenDrucken.
using Seitenmaler = std::function<void(int seite, QPainter& maler, const QRectF& flaeche)>;
void GemalteSeitenDrucken(int seitenzahl, const Seitenmaler& seiteMalen,
                          plattform::Drucker& drucker);

// Ein PDF-Drucker (A4, 600 Einheiten je Zoll), der die Datei schreibt wie Speichern die
// Ergebnisdatei (dokumente::DateiSicherSchreiben), mit denselben Meldungen; für "Als PDF
// speichern".
std::unique_ptr<plattform::PdfDateiDrucker> PdfDateiWieSpeichern(const QString& datei);

// Der Hinweis, wenn nicht alle Zeilen auf die Seite passten.
QString SeiteZuKurz(const Gedruckt& gedruckt);
// Der Laufzeitfehler für ein Papier, das nicht einmal die Beschriftung fasst.
QString PapierZuKlein(const QString& papier);

}  // namespace ausdruck

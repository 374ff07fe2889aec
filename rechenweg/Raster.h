// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "Division.h"
#include "Schreibweise.h"

// Die schriftliche Division als Raster wie auf Karopapier: eine Ziffer je Spalte, jede Zeile ein
// Text fester Spalten. Das Fenster malt es (den Strich als Linie), der reine Text ist es schon.
namespace rechenweg {

enum class Zeilenart {
  Kopf,          // Z : N = Quotient
  Teildividend,  // der erste Teildividend unter dem Kopf oder nach der Falte
  Produkt,       // -28
  Strich,        // der Strich unter dem Produkt, im Text als '-'
  Differenz,     // die Differenz mit der heruntergeholten Ziffer daneben
  Falte,         // "… 499988 Schritte …"
  Satz,          // der Schlusssatz
};

struct Rasterzeile {
  Zeilenart Art = Zeilenart::Satz;
  QString Text;
  int64_t Schritt = 0;  // der Schritt, zu dem die Zeile gehört; 0 davor
  Spanne Strich;        // Art Strich: die Spalten der Linie
  Spanne Balken;        // Art Kopf: die Periode im Quotienten, sobald sie fertig ist
  Spanne Markiert;      // der wiederkehrende Rest und sein erstes Auftreten
};

struct Rastereinstellungen {
  bool Minuszeichen = true;  // ein Minus vor jedem Produkt
  bool Kurzform = false;     // nur die Reste mit der heruntergeholten Ziffer, ohne Produkte
  // Längere Quotienten im Kopf zeigen Anfang, "…" und Ende.
  int QuotientHoechstens = 60;
};

// Welche Schritte das Raster zeigt: Von bis Bis (Bis = 0: noch keiner). Ab Von > 1 stehen die
// früheren als eine Faltenzeile, und die Spalten beginnen links mit dem Teildividenden von Von,
// damit die Treppe nicht aus dem Bild läuft.
struct Ausschnitt {
  int64_t Von = 1;
  int64_t Bis = 0;
  bool MitKopf = true;
  bool MitFalte = true;
  bool MitSchluss = true;  // der Schlusssatz, wenn Bis der letzte Schritt ist
};

struct Raster {
  std::vector<Rasterzeile> Zeilen;
  int64_t Breite = 0;  // die längste Zeile in Spalten
};

Raster Rasteraufbau(const Division& division, const Rastereinstellungen& einstellungen,
                    const Ausschnitt& ausschnitt);

// Der Quotient im Kopf nach so vielen Schritten, etwa "0,14" oder "3,"; mit mehr als
// `hoechstens` Nachkommastellen nur Anfang, "…" und Ende.
struct Quotiententext {
  QString Text;
  int64_t Periodenanfang = -1;  // Index der ersten gezeigten Periodenziffer (oder des "…")
};
Quotiententext Quotient(const Division& division, int64_t schritte, int64_t hoechstens);

// Was von den ersten Schritten gefaltet ist: "… 499988 Schritte …".
QString Faltentext(int64_t schritte);

}  // namespace rechenweg

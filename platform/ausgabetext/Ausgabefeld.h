// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "AusgabeInhalt.h"
#include "Farben.h"
#include "Schriftangaben.h"

namespace plattform {

// Was die Befehle vom Ausgabefeld brauchen, ohne das Widget zu kennen: Rechnen, Speichern,
// Öffnen und Drucken arbeiten darauf. Das Fenster reicht sein TAusgabe herein, alles ohne
// Fenster ein Ausgabedokument. "Zeilen" sind die angezeigten Zeilen nach dem Umbruch, eine leere
// letzte Zeile zählt nicht.
class Ausgabefeld {
 public:
  virtual ~Ausgabefeld() = default;

  virtual void Leeren() = 0;
  // Farbe des ab jetzt geschriebenen Texts.
  virtual void SetzeSchreibfarbe(Farbe farbe) = 0;
  // Die Farbe von Text, der ohne eigene Farbe geladen wird.
  virtual Farbe Grundfarbe() const = 0;
  // Hängt eine Zeile an; ein CR, LF oder CR LF darin beginnt einen neuen Absatz.
  virtual void ZeileAnhaengen(const QString& text) = 0;
  // Ebenso in `farbe`, ohne die Schreibfarbe zu ändern.
  virtual void ZeileAnhaengen(const QString& text, Farbe farbe) = 0;

  virtual int32_t Zeilenzahl() const = 0;
  // Text der angezeigten Zeile; außerhalb des Bereichs der leere Text.
  virtual QString Zeile(int32_t index) const = 0;
  // Behält die ersten `anzahl` Absätze und löscht alle dahinter samt dem Trennzeichen davor.
  virtual void AbsaetzeAbschneiden(size_t anzahl) = 0;

  // Auswahl nach Zeichenposition und Länge, ab 0 am Anfang der ersten Zeile.
  virtual void Markiere(qsizetype anfang, qsizetype laenge) = 0;
  virtual void SetzeAuswahlfarbe(Farbe farbe) = 0;
  // Setzt die Schreibmarke; nichts bleibt ausgewählt.
  virtual void SetzeCursor(qsizetype position) = 0;

  // Der ganze Inhalt, für Speichern und Öffnen.
  virtual const AusgabeInhalt& Inhalt() const = 0;
  virtual void ErsetzeInhalt(std::vector<Absatz> absaetze) = 0;
  // Name, Punkte und Stil der Schrift, für Datei und Drucker.
  virtual Schriftangaben AngabenDerSchrift() const = 0;

 protected:
  Ausgabefeld() = default;
  Ausgabefeld(const Ausgabefeld&) = default;
  Ausgabefeld& operator=(const Ausgabefeld&) = default;
};

}  // namespace plattform

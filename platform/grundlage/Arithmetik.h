// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "Laufzeitfehler.h"

// Geprüfte Ganzzahlarithmetik: jeder Überlauf und jeder Index außerhalb ist ein Laufzeitfehler.
// Inline, weil die Langdivision sie in ihrer innersten Schleife braucht.
namespace plattform {

// Ganzzahl mit 128 Bit ohne Vorzeichen. Sie ist eine Erweiterung von GCC und Clang, kein
// Standard-C++; __extension__ sagt das dem Compiler, und nur dieser Name wird benutzt.
__extension__ typedef unsigned __int128 Ganz128;

// Die oberen 64 Bit des vollen Produkts; die Langdivision teilt damit über einen Kehrwert.
inline uint64_t ObereHaelfteDesProdukts(uint64_t a, uint64_t b) {
  return static_cast<uint64_t>((static_cast<Ganz128>(a) * b) >> 64);
}

inline int32_t Plus(int32_t a, int32_t b) {
  int32_t ergebnis;
  if (__builtin_add_overflow(a, b, &ergebnis)) WirfIntegerueberlauf();
  return ergebnis;
}

inline int32_t Minus(int32_t a, int32_t b) {
  int32_t ergebnis;
  if (__builtin_sub_overflow(a, b, &ergebnis)) WirfIntegerueberlauf();
  return ergebnis;
}

inline int32_t Mal(int32_t a, int32_t b) {
  int32_t ergebnis;
  if (__builtin_mul_overflow(a, b, &ergebnis)) WirfIntegerueberlauf();
  return ergebnis;
}

// Ganzzahlige Division, die gegen Null abschneidet.
inline int32_t Div(int32_t a, int32_t b) {
  if (b == 0) WirfDivisionDurchNull();
  if (b == -1) return Minus(0, a);  // INT32_MIN div -1 läuft über
  return a / b;
}

// Rest mit dem Vorzeichen des Zählers.
inline int32_t Mod(int32_t a, int32_t b) {
  if (b == 0) WirfDivisionDurchNull();
  if (b == -1) return 0;
  return a % b;
}

// Liest einen Text als Dezimalzahl: ein optionales Vorzeichen, dann nur Ziffern.
int32_t StrToInt(const QString& text);

// Eine in der Länge veränderbare Tabelle von 32-Bit-Zahlen mit Bereichsprüfung.
class Ganzzahltabelle {
 public:
  int32_t Laenge() const { return static_cast<int32_t>(werte_.size()); }

  // Neue Länge; alle Einträge werden 0. Gibt es den Speicher nicht, ist das der Laufzeitfehler
  // "Zu wenig Arbeitsspeicher" und die Tabelle bleibt, wie sie war.
  void SetzeLaengeUndNulle(int32_t laenge);
  void Freigeben();
  // Mehr Einträge gibt es nicht, als wäre der Speicher knapp (für Tests des fehlenden Speichers).
  void SetzeSpeichergrenze(int32_t eintraege) { speichergrenze_ = eintraege; }

  // Die Einträge ohne Bereichsprüfung, für Schleifen, deren Indizes vorab geprüft sind.
  int32_t* UngeprueftDaten() { return werte_.data(); }

  int32_t Lies(int32_t index) const {
    Pruefe(index);
    return werte_[static_cast<size_t>(index)];
  }
  void Schreibe(int32_t index, int32_t wert) {
    Pruefe(index);
    werte_[static_cast<size_t>(index)] = wert;
  }

 private:
  void Pruefe(int32_t index) const {
    if (index < 0 || index >= Laenge()) WirfBereichspruefung();
  }
  std::vector<int32_t> werte_;
  int32_t speichergrenze_ = INT32_MAX;
};

}  // namespace plattform

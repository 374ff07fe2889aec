// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Ein eigener Zufallsgenerator mit eigener Abbildung auf Bereiche: die Verteilungen der
// Standardbibliothek sind je Implementierung andere Zahlen, ein Aufgabenblatt soll aber auf
// jedem Rechner und nach jedem Bau dieselben Aufgaben haben.
namespace ueben {

// SplitMix64: ein 64-Bit-Zähler, dessen Stand durch eine feste Mischung geht.
class Zufall {
 public:
  explicit Zufall(uint64_t keim) : zustand_(keim) {}

  uint64_t Naechste() {
    zustand_ += 0x9E3779B97F4A7C15u;
    uint64_t z = zustand_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // Gleich verteilt in 0 .. anzahl - 1 (anzahl >= 1): Zahlen unter 2^64 mod anzahl werden
  // verworfen, damit kein Rest öfter vorkommt; das trifft höchstens jede 2^20-ste Ziehung, solange
  // anzahl unter 2^44 bleibt.
  uint64_t Unter(uint64_t anzahl) {
    const uint64_t verworfen = (0 - anzahl) % anzahl;
    while (true) {
      const uint64_t zahl = Naechste();
      if (zahl >= verworfen) return zahl % anzahl;
    }
  }

  // Gleich verteilt in von .. bis.
  uint64_t Zwischen(uint64_t von, uint64_t bis) { return von + Unter(bis - von + 1); }

  // Mischt einen Wert in den Stand, etwa eine Einstellung des Blatts.
  void Mische(uint64_t wert) {
    zustand_ ^= wert;
    Naechste();
  }

 private:
  uint64_t zustand_;
};

}  // namespace ueben

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Was ein Nenner über seinen Dezimalbruch sagt, ohne die Division: n = 2^a · 5^b · M mit M
// teilerfremd zu 10; die Vorperiode hat max(a, b) Ziffern, die Periode ist die Ordnung von 10
// modulo M (0 für M = 1: der Bruch bricht ab).
namespace ueben {

struct Nennerzerlegung {
  int zweier = 0;     // a
  int fuenfer = 0;    // b
  uint32_t rest = 1;  // M
  int Vorperiode() const { return zweier > fuenfer ? zweier : fuenfer; }
};

// Für 1 <= n < 2^32.
Nennerzerlegung Zerlegen(uint32_t n);

uint32_t Ggt32(uint32_t a, uint32_t b);

// Die Periodenlänge von 1 : n: die kleinste L mit M | 10^L - 1; 0, wenn der Bruch abbricht.
// Über rechenweg::OrdnungVon10.
uint32_t Periodenlaenge(uint32_t n);

// Dasselbe für alle Nenner bis hoechstens auf einmal, über ein Sieb der kleinsten Primteiler;
// so kostet der ganze Bereich kaum mehr als ein paar Messungen einzeln.
class Periodentafel {
 public:
  explicit Periodentafel(uint32_t hoechstens);
  uint32_t Periodenlaenge(uint32_t n) const;
  // Der kleinste Primteiler von 2 <= n <= hoechstens.
  uint32_t KleinsterPrimteiler(uint32_t n) const { return kleinsterTeiler_[n]; }
  // Die verschiedenen Primteiler von n.
  void Primteiler(uint32_t n, std::vector<uint32_t>& teiler) const;

 private:
  std::vector<uint32_t> kleinsterTeiler_;
  std::vector<uint32_t> ordnung_;  // Ordnung von 10 modulo m, für m teilerfremd zu 10
};

}  // namespace ueben

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Periodentafel.h"

#include <cstddef>

#include "Zahlentheorie.h"

namespace ueben {

namespace {

// 10^e mod m für m < 2^32: die Produkte bleiben unter 2^64.
uint64_t ZehnHochModulo(uint64_t e, uint64_t m) {
  uint64_t basis = 10 % m;
  uint64_t ergebnis = 1 % m;
  while (e > 0) {
    if (e & 1) ergebnis = ergebnis * basis % m;
    basis = basis * basis % m;
    e >>= 1;
  }
  return ergebnis;
}

uint64_t Kgv(uint64_t a, uint64_t b) {
  return a / Ggt32(static_cast<uint32_t>(a), static_cast<uint32_t>(b)) * b;
}

// Die Ordnung von 10 modulo der Primzahl p (p nicht 2, nicht 5): ein Teiler von p - 1, gefunden
// durch Abstreichen der Primfaktoren q, solange 10^(t/q) = 1 bleibt.
template <typename Primteilerfinder>
uint64_t OrdnungModuloPrimzahl(uint32_t p, Primteilerfinder&& primteiler) {
  uint64_t t = p - 1;
  uint32_t rest = p - 1;
  while (rest > 1) {
    const uint32_t q = primteiler(rest);
    while (rest % q == 0) rest /= q;
    while (t % q == 0 && ZehnHochModulo(t / q, p) == 1) t /= q;
  }
  return t;
}

}  // namespace

uint32_t Ggt32(uint32_t a, uint32_t b) { return static_cast<uint32_t>(rechenweg::ggT(a, b)); }

Nennerzerlegung Zerlegen(uint32_t n) {
  Nennerzerlegung z;
  while (n % 2 == 0) {
    n /= 2;
    ++z.zweier;
  }
  while (n % 5 == 0) {
    n /= 5;
    ++z.fuenfer;
  }
  z.rest = n;
  return z;
}

uint32_t Periodenlaenge(uint32_t n) {
  // Einzeln rechnet dieselbe Zahlentheorie wie die Begründung des Rechenwegs; die Tafel unten
  // ist der schnelle Weg für einen ganzen Bereich.
  const uint32_t m = Zerlegen(n).rest;
  return m == 1 ? 0 : static_cast<uint32_t>(rechenweg::OrdnungVon10(m));
}

Periodentafel::Periodentafel(uint32_t hoechstens)
    : kleinsterTeiler_(static_cast<size_t>(hoechstens) + 1, 0),
      ordnung_(static_cast<size_t>(hoechstens) + 1, 0) {
  std::vector<uint32_t> primzahlen;
  for (uint32_t i = 2; i <= hoechstens; ++i) {
    if (kleinsterTeiler_[i] == 0) {
      kleinsterTeiler_[i] = i;
      primzahlen.push_back(i);
    }
    for (const uint32_t p : primzahlen) {
      const uint64_t vielfaches = static_cast<uint64_t>(p) * i;
      if (p > kleinsterTeiler_[i] || vielfaches > hoechstens) break;
      kleinsterTeiler_[vielfaches] = p;
    }
  }
  if (hoechstens >= 1) ordnung_[1] = 1;
  const auto kleinster = [this](uint32_t n) { return kleinsterTeiler_[n]; };
  for (uint32_t m = 3; m <= hoechstens; ++m) {
    if (m % 2 == 0 || m % 5 == 0) continue;
    const uint32_t p = kleinsterTeiler_[m];
    uint32_t potenz = p;
    uint32_t rest = m / p;
    while (rest % p == 0) {
      rest /= p;
      potenz *= p;
    }
    if (rest == 1) {
      // Primzahlpotenz: die Ordnung modulo p^k ist die modulo p^(k-1), oder p-mal so groß.
      if (potenz == p) {
        ordnung_[m] = static_cast<uint32_t>(OrdnungModuloPrimzahl(p, kleinster));
      } else {
        const uint64_t vorige = ordnung_[potenz / p];
        ordnung_[m] =
            static_cast<uint32_t>(ZehnHochModulo(vorige, potenz) == 1 ? vorige : vorige * p);
      }
    } else {
      ordnung_[m] = static_cast<uint32_t>(Kgv(ordnung_[potenz], ordnung_[rest]));
    }
  }
}

uint32_t Periodentafel::Periodenlaenge(uint32_t n) const {
  const uint32_t m = Zerlegen(n).rest;
  return m == 1 ? 0 : ordnung_[m];
}

void Periodentafel::Primteiler(uint32_t n, std::vector<uint32_t>& teiler) const {
  teiler.clear();
  while (n > 1) {
    const uint32_t p = kleinsterTeiler_[n];
    teiler.push_back(p);
    while (n % p == 0) n /= p;
  }
}

}  // namespace ueben

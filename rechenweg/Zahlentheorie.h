// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// Warum die Periode so lang ist, wie sie ist: aus dem gekürzten Nenner n = 2^a · 5^b · M,
// ganz ohne die schriftliche Division. Alle Zahlen passen in 64 Bit, denn Zähler und Nenner
// kommen als 32-Bit-Zahlen.
namespace rechenweg {

// Primzahl und Exponent, aufsteigend.
using Primfaktoren = std::vector<std::pair<int64_t, int>>;

int64_t ggT(int64_t a, int64_t b);
// Durch Probedivision; n ≥ 1, für n = 1 leer.
Primfaktoren Zerlege(int64_t n);
// basis^exponent mod modul, modul ≥ 1.
int64_t PotenzMod(int64_t basis, int64_t exponent, int64_t modul);
// φ(m) aus der Zerlegung von m.
int64_t Phi(const Primfaktoren& faktoren);
// Die kleinste Zahl L ≥ 1 mit 10^L ≡ 1 mod m; m teilerfremd zu 10, m ≥ 1.
int64_t OrdnungVon10(int64_t m);

struct Grund {
  bool Negativ = false;
  int64_t Z = 0;       // Betrag des Zählers
  int64_t N = 1;       // Nenner, ≥ 1
  int64_t Teiler = 1;  // ggT(Z, N)
  int64_t z = 0;       // gekürzt
  int64_t n = 1;
  Primfaktoren Faktoren;  // von n
  int a = 0;              // n = 2^a · 5^b · M
  int b = 0;
  int64_t M = 1;
  int64_t Vorperiode = 0;      // max(a, b)
  int64_t Periode = 0;         // 0: die Entwicklung bricht ab
  int64_t PhiM = 1;            // φ(M)
  bool LangePrimzahl = false;  // n ist eine Primzahl p mit Periode p − 1
};

// Der Grund für Z : N (N ≥ 1); das Vorzeichen von Z zählt nicht.
Grund Begruende(int64_t Z, int64_t N);

// Die Sätze unter "Warum?", der Reihe nach.
std::vector<QString> Begruendungssaetze(const Grund& grund);

// "12 = 2² · 3"; "1" für 1.
QString Zerlegungstext(int64_t n, const Primfaktoren& faktoren);

}  // namespace rechenweg

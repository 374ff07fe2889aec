// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "Arithmetik.h"
#include "Division.h"
#include "Langdivision.h"
#include "QStringAusgabe.h"
#include "Rechne.h"
#include "Zahlentheorie.h"

using namespace rechenweg;

namespace {

// Vergleicht den Grund und die Ziffern der Division mit dem, was Rechne ausrechnet.
void WieRechne(int32_t Z, int32_t N, plattform::Ganzzahltabelle& tabelle) {
  // Callers pass one table through many denominators, so it is prepared for this N before each
  // division.
  rechnen::TabelleVorbereiten(tabelle, N);
  const rechnen::Entwicklung e = rechnen::Langdivision(Z, N, tabelle);
  const Division d(Z, N);
  const Grund& g = d.Begruendung();
  switch (e.Ausgang) {
    case rechnen::Ausgangsart::Abbrechend:
      ASSERT_EQ(g.Periode, 0) << Z << ":" << N;
      ASSERT_EQ(g.M, 1) << Z << ":" << N;
      ASSERT_EQ(d.Nachkommastellen(), e.Laenge) << Z << ":" << N;
      break;
    case rechnen::Ausgangsart::Periodisch:
      // e.s counts digits from 1 and marks where the period starts. 1:12 = 0,08333... has s = 3,
      // so two digits come before it.
      ASSERT_EQ(d.Vorperiode(), e.s - 1) << Z << ":" << N;
      ASSERT_EQ(g.Periode, e.L) << Z << ":" << N;
      break;
    case rechnen::Ausgangsart::SchrankeErreicht:
      // FAIL and the ASSERT macros leave only this function; a caller's loop goes on with the next
      // denominator.
      FAIL() << Z << ":" << N << " bis zur Schranke";
  }
  EXPECT_FALSE(RechneHaeltAnDerSchranke(Z, N));
  // Dieselben Ziffern, und Rechne hat genau bis zum Ende gerechnet.
  const std::string ziffern = e.Ergebniszeile.substr(static_cast<size_t>(e.P));
  // Without decimal places Rechne still writes one 0 after the comma, while the Division has no
  // digits to offer.
  const std::string erwartet =
      d.Nachkommastellen() == 0 ? "0" : d.Ziffernfolge(1, d.Nachkommastellen());
  ASSERT_EQ(ziffern, erwartet) << Z << ":" << N;
  // Ganzteil carries no sign here, so the minus is put in front separately: -14:7 gives
  // "-14:7=-2,".
  ASSERT_EQ(e.Ergebniszeile.substr(0, static_cast<size_t>(e.P)),
            std::to_string(Z) + ':' + std::to_string(N) + '=' +
                (Z < 0 && d.Ganzteil() != 0 ? "-" : "") + std::to_string(d.Ganzteil()) + ',');
}

// Vorperiode und Periode der Reste r, 10r mod N, ... ab Z mod N nach Brent, ganz unabhängig von
// der Zahlentheorie; nichts, wenn es mehr als `hoechstens` Schritte bräuchte.
struct Zyklus {
  int64_t mu = 0;
  int64_t lambda = 0;
};
// For 1:12 the remainders are 1, 10, 4, 4, ..., so mu is 2 and lambda 1. If the division
// terminates, the remainder stays at 0, which counts as a cycle of length 1.
std::optional<Zyklus> Brent(int64_t Z, int64_t N, int64_t hoechstens) {
  // 64 bits are needed: ten times a remainder below 2147483647 no longer fits into 32.
  auto f = [N](int64_t r) { return r * 10 % N; };
  const int64_t x0 = Z % N;
  int64_t potenz = 1, lambda = 1, schildkroete = x0, hase = f(x0);
  while (schildkroete != hase) {
    // The tortoise jumps to the hare after 1, 2, 4, ... steps. Once it sits inside the cycle and
    // the run is long enough, the hare comes back to it after exactly lambda steps.
    if (potenz == lambda) {
      schildkroete = hase;
      potenz *= 2;
      lambda = 0;
    }
    hase = f(hase);
    // lambda restarts with each jump, so the limit applies to a single run and not to the sum of
    // all steps.
    if (++lambda > hoechstens) return std::nullopt;
  }
  schildkroete = hase = x0;
  // With a lead of exactly one period, the two first meet where the cycle begins; the steps until
  // then are mu.
  for (int64_t i = 0; i < lambda; ++i) hase = f(hase);
  int64_t mu = 0;
  while (schildkroete != hase) {
    schildkroete = f(schildkroete);
    hase = f(hase);
    ++mu;
  }
  return Zyklus{mu, lambda};
}

}  // namespace

TEST(Begruendung, WieRechneFuerJedenNennerBis20000) {
  plattform::Ganzzahltabelle tabelle;
  // The numerator 1 is already in lowest terms with every denominator, so no factor of N is lost
  // by cancelling.
  for (int32_t N = 1; N <= 20000; ++N) WieRechne(1, N, tabelle);
}

TEST(Begruendung, WieRechneFuerAndereZaehler) {
  plattform::Ganzzahltabelle tabelle;
  for (const int32_t Z : {0, 2, 3, 6, 7, 10, 22, 99, 100, 625, 12345, 123456, 999999})
    for (int32_t N = 1; N <= 1500; ++N) WieRechne(Z, N, tabelle);
  // Negative Zähler nimmt Rechne nur, wenn der Nenner sie teilt.
  for (const auto& [Z, N] : {std::pair{-14, 7}, {-999999, 3}, {-1, 1}, {-123456, 123456}})
    WieRechne(Z, N, tabelle);
}

TEST(Begruendung, WieRechneFuer1Durch999983) {
  plattform::Ganzzahltabelle tabelle;
  WieRechne(1, 999983, tabelle);
  // The remainders of 999983 run through all values from 1 to 999982, so this starts at the
  // largest. They stay below the denominator and thus below Rechne's limit.
  WieRechne(999982, 999983, tabelle);
  WieRechne(1, 999999, tabelle);
  const Grund g = Begruende(1, 999983);
  EXPECT_TRUE(g.LangePrimzahl);
  EXPECT_EQ(g.Periode, 999982);
}

TEST(Begruendung, ZehnstelligeNenner) {
  const struct {
    int32_t N;
    int64_t vorperiode;  // bei abbrechenden die Zahl der Nachkommastellen
    int64_t periode;     // -1: hier nicht von Hand bekannt
  } faelle[] = {
      {1000000000, 9, 0},    {1073741824, 30, 0}, {1220703125, 13, 0}, {2000000000, 10, 0},
      {1111111111, 0, 10},   {1001001001, 0, 12}, {1000000001, 0, 18}, {1999999998, 1, 9},
      {2147483646, 1, 1650}, {1234567890, 1, -1}, {2147483647, 0, -1}, {1999999973, 0, -1},
      {2147483629, 0, -1},   {1000000007, 0, -1},
  };
  for (const auto& f : faelle) {
    const Grund g = Begruende(1, f.N);
    EXPECT_EQ(g.Vorperiode, f.vorperiode) << f.N;
    // For 2147483646 the period follows from its prime factors: 10 has order 1, 6, 2, 15, 75 and
    // 110 modulo 9, 7, 11, 31, 151 and 331, and the least common multiple is 1650.
    if (f.periode >= 0) {
      EXPECT_EQ(g.Periode, f.periode) << f.N;
    }
    // With M = 1 the period is 0, and the remainder by g.Periode below would divide by zero.
    if (g.M > 1) {
      // Die Ordnung selbst nachweisen: 10^L ≡ 1 mod M, aber 10^(L/q) nicht für jede Primzahl q | L.
      EXPECT_EQ(PotenzMod(10, g.Periode, g.M), 1) << f.N;
      // Prime divisors are enough: a smaller order would divide L/q for some prime q. For M = 7
      // and L = 6, 10³ leaves 6 and 10² leaves 2, so 6 is the order.
      for (const auto& [q, e] : Zerlege(g.Periode)) {
        EXPECT_NE(PotenzMod(10, g.Periode / q, g.M), 1) << f.N << " q " << q;
      }
      // By Euler's theorem the order of 10 modulo M divides φ(M).
      EXPECT_EQ(g.PhiM % g.Periode, 0) << f.N;
    }
    // Wo die Reste nach wenigen Millionen Schritten kreisen, zählt Brent unabhängig nach.
    if (const auto zyklus = Brent(1, f.N, 5'000'000)) {
      EXPECT_EQ(zyklus->mu, f.vorperiode) << f.N;
      // Brent sees the remainder 0 repeating as a cycle of length 1, whereas Grund records a
      // terminating division with period 0.
      EXPECT_EQ(zyklus->lambda, g.M == 1 ? 1 : g.Periode) << f.N;
    } else {
      // Only the run of 8388608 steps can pass the limit. By then the tortoise is far beyond these
      // short preperiods, so giving up proves a period of more than 5000000.
      EXPECT_GT(g.Periode, 5'000'000) << f.N;
    }
    // Rechne hört bei all diesen an seiner Schranke auf (ein Rest über 999999), wie es sagt.
    plattform::Ganzzahltabelle tabelle;
    rechnen::TabelleVorbereiten(tabelle, f.N);
    EXPECT_EQ(
        rechnen::Langdivision(1, f.N, tabelle).Ausgang == rechnen::Ausgangsart::SchrankeErreicht,
        RechneHaeltAnDerSchranke(1, f.N))
        << f.N;
  }
  // Über der Schranke, aber Rechne wird fertig: alle Reste bleiben klein genug.
  for (const int32_t N : {1000000, 1250000, 4000000, 1048576, 1000003}) {
    plattform::Ganzzahltabelle tabelle;
    rechnen::TabelleVorbereiten(tabelle, N);
    // Both sides are compared instead of expecting a fixed outcome, so the check holds whether
    // Rechne stops or finishes.
    EXPECT_EQ(
        rechnen::Langdivision(1, N, tabelle).Ausgang == rechnen::Ausgangsart::SchrankeErreicht,
        RechneHaeltAnDerSchranke(1, N))
        << N;
  }
  EXPECT_FALSE(RechneHaeltAnDerSchranke(1, 1000000));
  // From 1 the remainders grow to 100000, then comes 1000000. Modulo 1000000 that is 0 and the
  // division ends; modulo 1048576 it stays 1000000, above 999999.
  EXPECT_TRUE(RechneHaeltAnDerSchranke(1, 1048576));
}

TEST(Begruendung, SaetzeInWorten) {
  auto saetze = [](int64_t Z, int64_t N) { return Begruendungssaetze(Begruende(Z, N)); };
  // Looks for the whole sentence, wherever it stands in the list. Only the sentence on cancelling
  // is checked by position, as the first.
  auto enthaelt = [](const std::vector<QString>& s, const char* satz) {
    return std::find(s.begin(), s.end(), QString::fromUtf8(satz)) != s.end();
  };
  EXPECT_EQ(saetze(6, 8)[0], QStringLiteral("6 : 8 = 3 : 4, gekürzt mit 2."));
  EXPECT_EQ(saetze(22, 7)[0], QStringLiteral("22 : 7 ist schon gekürzt."));
  EXPECT_EQ(saetze(-14, 7)[0], QStringLiteral("-14 : 7 = -2 : 1, gekürzt mit 7."));
  EXPECT_TRUE(enthaelt(saetze(1, 12), "Der Nenner in Primfaktoren: 12 = 2² · 3."));
  EXPECT_TRUE(enthaelt(saetze(1, 12), "Vorperiode: 2 Ziffern, wegen 2²."));
  // The larger exponent of 2 and 5 sets the preperiod; in 30 = 2 · 3 · 5 they are equal, so both
  // are named.
  EXPECT_TRUE(enthaelt(saetze(1, 30), "Vorperiode: 1 Ziffer, wegen 2 und 5."));
  EXPECT_TRUE(enthaelt(saetze(1, 375), "Vorperiode: 3 Ziffern, wegen 5³."));
  EXPECT_TRUE(enthaelt(saetze(6, 8),
                       "Nur 2 und 5 teilen den Nenner (M = 1): die Entwicklung "
                       "bricht nach 2 Nachkommastellen ab, wegen 2²."));
  const auto sieben = saetze(1, 7);
  EXPECT_TRUE(enthaelt(
      sieben, "7 teilt 999999, aber keine kürzere Neunerzahl: die Periode hat 6 Ziffern."));
  EXPECT_TRUE(enthaelt(sieben,
                       "Die Periodenlänge 6 teilt φ(7) = 6, die Zahl der zu 7 teilerfremden "
                       "Reste: 6 : 6 = 1."));
  EXPECT_TRUE(enthaelt(sieben,
                       "7 ist eine lange Primzahl: die Periode ist so lang, wie sie bei "
                       "diesem Nenner höchstens sein kann."));
  const auto dreizehn = saetze(1, 13);
  EXPECT_TRUE(enthaelt(
      dreizehn, "13 teilt 999999, aber keine kürzere Neunerzahl: die Periode hat 6 Ziffern."));
  EXPECT_TRUE(enthaelt(dreizehn,
                       "Darum ist die Periode kürzer als 13 − 1 = 12: 6 ist ein echter "
                       "Teiler von φ(13) = 12."));
  EXPECT_TRUE(enthaelt(saetze(1, 3), "3 teilt 9: die Periode hat 1 Ziffer."));
  // 49 is 7², so φ(49) = 42 already lies below 48 and the period can reach 42 without being a
  // proper divisor of it.
  EXPECT_TRUE(enthaelt(saetze(1, 49),
                       "Die Periode ist kürzer als 49 − 1 = 48, denn schon φ(49) = 42 "
                       "ist kleiner."));
  // A number of 999982 nines cannot be written out as 999999 is for 7, so the sentence uses the
  // power form.
  EXPECT_TRUE(enthaelt(saetze(1, 999983),
                       "999983 teilt 10⁹⁹⁹⁹⁸² − 1, aber keine kürzere Neunerzahl "
                       "10ᵏ − 1: die Periode hat 999982 Ziffern."));
  EXPECT_EQ(Zerlegungstext(1, {}), QStringLiteral("1 = 1"));
  EXPECT_EQ(Zerlegungstext(2147483646, Zerlege(2147483646)),
            QStringLiteral("2147483646 = 2 · 3² · 7 · 11 · 31 · 151 · 331"));
}

TEST(Begruendung, KeinBruchFuerRechne) {
  // A value means that the fraction is refused: denominators of zero or below, and negative
  // numerators the denominator does not divide.
  EXPECT_TRUE(KeinBruchFuerRechne(1, 0).has_value());
  EXPECT_TRUE(KeinBruchFuerRechne(1, -7).has_value());
  EXPECT_TRUE(KeinBruchFuerRechne(-1, 7).has_value());
  EXPECT_FALSE(KeinBruchFuerRechne(-14, 7).has_value());
  EXPECT_FALSE(KeinBruchFuerRechne(0, 1).has_value());
}

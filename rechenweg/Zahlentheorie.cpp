// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zahlentheorie.h"

#include <algorithm>

#include "Arithmetik.h"

namespace rechenweg {

int64_t ggT(int64_t a, int64_t b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  // Euclid: 6 and 4 become 4 and 2, then 2 and 0, result 2. With a = 0 the result is b, so
  // Begruende reduces 0 : N to 0 : 1.
  while (b != 0) {
    const int64_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// n must be at least 1, since 0 could be divided by 2 without end. For 1 the list stays empty, and
// the factors come in ascending order.
Primfaktoren Zerlege(int64_t n) {
  Primfaktoren faktoren;
  auto teileAb = [&](int64_t p) {
    int exponent = 0;
    while (n % p == 0) {
      n /= p;
      ++exponent;
    }
    if (exponent > 0) faktoren.emplace_back(p, exponent);
  };
  teileAb(2);
  teileAb(3);
  // Nur noch Teiler der Form 6k ± 1; bis zur Wurzel von 2^31 sind das unter 16000 Versuche.
  for (int64_t p = 5; p * p <= n; p += 6) {
    // p or p + 2 may be composite, such as 25, but then its prime factors have already been
    // divided out of n and it no longer divides.
    teileAb(p);
    teileAb(p + 2);
  }
  // What remains has no divisor up to its root and is therefore prime: 84 shrinks to 21 and then
  // 7, and 5 · 5 > 7 ends the search.
  if (n > 1) faktoren.emplace_back(n, 1);
  return faktoren;
}

// Square and multiply, one pass per bit of the exponent. For 10⁶ mod 7 the factor runs 3, 2, 4 and
// the result 1, 2, 1. Basis and exponent must not be negative.
int64_t PotenzMod(int64_t basis, int64_t exponent, int64_t modul) {
  using U = plattform::Ganz128;
  const auto m = static_cast<uint64_t>(modul);
  // For modulus 1 the result must be 0, even with exponent 0.
  uint64_t ergebnis = 1 % m;
  uint64_t faktor = static_cast<uint64_t>(basis) % m;
  while (exponent > 0) {
    // The product of two remainders can exceed 64 bits, so it is formed in 128 bits and reduced
    // before the cast.
    if (exponent & 1) ergebnis = static_cast<uint64_t>(U{ergebnis} * faktor % m);
    faktor = static_cast<uint64_t>(U{faktor} * faktor % m);
    exponent >>= 1;
  }
  return static_cast<int64_t>(ergebnis);
}

int64_t Phi(const Primfaktoren& faktoren) {
  int64_t phi = 1;
  for (const auto& [p, exponent] : faktoren) {
    // Each prime power contributes (p − 1) · p^(exponent − 1): 12 = 2² · 3 gives 2 · 2 = 4. An
    // empty list gives φ(1) = 1.
    phi *= p - 1;
    for (int i = 1; i < exponent; ++i) phi *= p;
  }
  return phi;
}

// m must be coprime to 10, otherwise no power of 10 leaves the remainder 1. For m = 13, φ = 12:
// 10⁶ leaves 1, so L becomes 6; 10³ leaves 12 and 10² leaves 9, so it stays 6, the period length
// of 1 : 13.
int64_t OrdnungVon10(int64_t m) {
  if (m == 1) return 1;
  // Die Ordnung teilt φ(m): von φ(m) aus jeden Primfaktor abziehen, solange 10 hoch den Rest
  // noch 1 ergibt.
  int64_t L = Phi(Zerlege(m));
  // The factors come from the initial L and stay fixed while L shrinks; the check L % q stops once
  // a factor is used up.
  for (const auto& [q, exponent] : Zerlege(L)) {
    (void)exponent;
    while (L % q == 0 && PotenzMod(10, L / q, m) == 1) L /= q;
  }
  return L;
}

Grund Begruende(int64_t Z, int64_t N) {
  Grund g;
  g.Negativ = Z < 0;
  g.Z = Z < 0 ? -Z : Z;
  g.N = N;
  // Reducing must come first: 3 : 6 has a 3 in the denominator and still terminates, because 1 : 2
  // is left.
  g.Teiler = ggT(g.Z, N);
  g.z = g.Z / g.Teiler;
  g.n = N / g.Teiler;
  g.Faktoren = Zerlege(g.n);
  g.M = g.n;
  while (g.M % 2 == 0) {
    g.M /= 2;
    ++g.a;
  }
  while (g.M % 5 == 0) {
    g.M /= 5;
    ++g.b;
  }
  // 10^k contains 2 and 5 k times each, so the larger exponent decides: 12 = 2² · 3 gives 2, as in
  // 0,08333…
  g.Vorperiode = std::max(g.a, g.b);
  // With M = 1 the period is not set, and Division::Periodisch() relies on that by testing Periode
  // > 0.
  if (g.M > 1) {
    g.Periode = OrdnungVon10(g.M);
    g.PhiM = Phi(Zerlege(g.M));
    // The denominator must itself be prime and the period must reach n − 1: true for 7 with period
    // 6, not for 3 with period 1.
    g.LangePrimzahl =
        g.M == g.n && g.Faktoren.size() == 1 && g.Faktoren[0].second == 1 && g.Periode == g.n - 1;
  }
  return g;
}

namespace {

QString Hochgestellt(int64_t zahl) {
  // A table is needed because the superscript digits do not lie consecutively in Unicode.
  static const char16_t ziffern[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
  QString text;
  for (const QChar c : QString::number(zahl)) text += QChar(ziffern[c.unicode() - u'0']);
  return text;
}

QString Potenz(int64_t basis, int64_t exponent) {
  return QString::number(basis) + (exponent > 1 ? Hochgestellt(exponent) : QString());
}

QString Ziffern(int64_t anzahl) {
  return QString::number(anzahl) +
         (anzahl == 1 ? QStringLiteral(" Ziffer") : QStringLiteral(" Ziffern"));
}

QString Zahl(int64_t zahl) { return QString::number(zahl); }

// Bis zu dieser Länge schreibt man die Neunerzahl aus.
constexpr int64_t kLaengsteAusgeschriebeneNeunerzahl = 12;

// 10^L − 1 consists of L nines: 6 gives 999999, while 13 is already written as a power.
QString Neunerzahl(int64_t L) {
  if (L <= kLaengsteAusgeschriebeneNeunerzahl) return QString(static_cast<qsizetype>(L), u'9');
  return QStringLiteral("10") + Hochgestellt(L) + QStringLiteral(" − 1");
}

}  // namespace

QString Zerlegungstext(int64_t n, const Primfaktoren& faktoren) {
  QString text = Zahl(n) + QStringLiteral(" = ");
  if (faktoren.empty()) return text + QStringLiteral("1");
  for (size_t i = 0; i < faktoren.size(); ++i) {
    if (i > 0) text += QStringLiteral(" · ");
    text += Potenz(faktoren[i].first, faktoren[i].second);
  }
  return text;
}

std::vector<QString> Begruendungssaetze(const Grund& g) {
  std::vector<QString> saetze;
  const QString minus = g.Negativ ? QStringLiteral("-") : QString();
  if (g.Teiler > 1) {
    saetze.push_back(
        QStringLiteral("%1 : %2 = %3 : %4, gekürzt mit %5.")
            .arg(minus + Zahl(g.Z), Zahl(g.N), minus + Zahl(g.z), Zahl(g.n), Zahl(g.Teiler)));
  } else {
    saetze.push_back(
        QStringLiteral("%1 : %2 ist schon gekürzt.").arg(minus + Zahl(g.Z), Zahl(g.N)));
  }
  if (g.n == 1) {
    saetze.push_back(QStringLiteral(
        "Der gekürzte Nenner ist 1: das Ergebnis ist eine ganze Zahl, ohne Nachkommastellen."));
    return saetze;
  }
  saetze.push_back(QStringLiteral("Der Nenner in Primfaktoren: ") +
                   Zerlegungstext(g.n, g.Faktoren) + u'.');

  QString wegen;
  // Names the power that sets the Vorperiode, and both on a tie: 40 = 2³ · 5 gives "2³", 10 gives
  // "2 und 5".
  if (g.a > 0 && g.a >= g.b) wegen = Potenz(2, g.a);
  if (g.b > 0 && g.b >= g.a)
    wegen += (wegen.isEmpty() ? QString() : QStringLiteral(" und ")) + Potenz(5, g.b);

  if (g.M == 1) {
    saetze.push_back(
        QStringLiteral("Nur 2 und 5 teilen den Nenner (M = 1): die Entwicklung bricht nach %1 ab, "
                       "wegen %2.")
            .arg(g.Vorperiode == 1 ? QStringLiteral("1 Nachkommastelle")
                                   : Zahl(g.Vorperiode) + QStringLiteral(" Nachkommastellen"),
                 wegen));
    return saetze;
  }

  if (g.a + g.b > 0) {
    saetze.push_back(QStringLiteral("Ohne die Faktoren 2 und 5 bleibt M = %1.").arg(Zahl(g.M)));
    saetze.push_back(QStringLiteral("Vorperiode: %1, wegen %2.").arg(Ziffern(g.Vorperiode), wegen));
  } else {
    saetze.push_back(
        QStringLiteral("Weder 2 noch 5 teilt den Nenner, also M = %1 und keine Vorperiode.")
            .arg(Zahl(g.M)));
  }

  const QString periode = QStringLiteral("die Periode hat ") + Ziffern(g.Periode) + u'.';
  if (g.Periode == 1) {
    // This is the case M = 3 or 9. 9 is the smallest number made of nines, so the remark about
    // shorter ones is dropped.
    saetze.push_back(QStringLiteral("%1 teilt 9: ").arg(Zahl(g.M)) + periode);
  } else if (g.Periode <= kLaengsteAusgeschriebeneNeunerzahl) {
    saetze.push_back(QStringLiteral("%1 teilt %2, aber keine kürzere Neunerzahl: ")
                         .arg(Zahl(g.M), Neunerzahl(g.Periode)) +
                     periode);
  } else {
    saetze.push_back(QStringLiteral("%1 teilt %2, aber keine kürzere Neunerzahl 10ᵏ − 1: ")
                         .arg(Zahl(g.M), Neunerzahl(g.Periode)) +
                     periode);
  }
  saetze.push_back(QStringLiteral("Die Periodenlänge %1 teilt φ(%2) = %3, die Zahl der zu %2 "
                                  "teilerfremden Reste: %3 : %1 = %4.")
                       .arg(Zahl(g.Periode), Zahl(g.M), Zahl(g.PhiM), Zahl(g.PhiM / g.Periode)));
  // Three reasons for the length: 7 reaches n − 1; 13 has period 6, a proper divisor of φ = 12; 49
  // reaches φ = 42, which is itself below 48. The last branch holds because n is then not prime or
  // still contains 2 or 5.
  if (g.LangePrimzahl) {
    saetze.push_back(QStringLiteral("%1 ist eine lange Primzahl: die Periode ist so lang, wie sie "
                                    "bei diesem Nenner höchstens sein kann.")
                         .arg(Zahl(g.n)));
  } else if (g.Periode < g.PhiM) {
    saetze.push_back(QStringLiteral("Darum ist die Periode kürzer als %1 − 1 = %2: %3 ist ein "
                                    "echter Teiler von φ(%4) = %5.")
                         .arg(Zahl(g.n), Zahl(g.n - 1), Zahl(g.Periode), Zahl(g.M), Zahl(g.PhiM)));
  } else {
    saetze.push_back(QStringLiteral("Die Periode ist kürzer als %1 − 1 = %2, denn schon φ(%3) = "
                                    "%4 ist kleiner.")
                         .arg(Zahl(g.n), Zahl(g.n - 1), Zahl(g.M), Zahl(g.PhiM)));
  }
  return saetze;
}

}  // namespace rechenweg

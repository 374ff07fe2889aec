// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aufgabenblatt.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "Division.h"
#include "Periodentafel.h"
#include "Zufall.h"

namespace ueben {

namespace {

// Turns the settings of a worksheet into a reproducible list of division tasks. AufgabenErzeugen
// checks the settings, seeds the generator through Keim and then rolls fractions a limited number
// of times. If that does not fill the sheet, it drops the rolled tasks, lets Bruchzaehlung count
// all matching fractions and picks among their numbers. Both ways judge a fraction by its reduced
// denominator through NennerPasst, and both build the finished task in AufgabeZu.
bool ArtGewuenscht(const Blatteinstellungen& e, Bruchart art) {
  switch (art) {
    case Bruchart::Abbrechend:
      return e.abbrechend;
    case Bruchart::ReinPeriodisch:
      return e.reinPeriodisch;
    case Bruchart::GemischtPeriodisch:
      return e.gemischtPeriodisch;
  }
  // Reached only by a value outside the three enumerators, which then counts as not wanted.
  return false;
}

// A reduced fraction terminates exactly when its denominator has no prime factors but 2 and 5. So
// 8 terminates, 7 is purely periodic, and 12 = 4 · 3 is mixed because of the factor 4. A
// denominator of 1 counts as terminating.
Bruchart ArtDes(const Nennerzerlegung& zerlegung) {
  if (zerlegung.rest == 1) return Bruchart::Abbrechend;
  return zerlegung.Vorperiode() == 0 ? Bruchart::ReinPeriodisch : Bruchart::GemischtPeriodisch;
}

// Passt ein Bruch mit dem gekürzten Nenner d und der Periodenlänge L zu den Einstellungen?
bool NennerPasst(const Blatteinstellungen& e, uint32_t d, uint32_t L) {
  const Bruchart art = ArtDes(Zerlegen(d));
  if (!ArtGewuenscht(e, art)) return false;
  // The bounds for the period do not apply to terminating fractions: 1 : 8 passes even with
  // periodeVon = 3.
  return art == Bruchart::Abbrechend || (L >= e.periodeVon && L <= e.periodeBis);
}

uint64_t Keim(const Blatteinstellungen& e) {
  // Die Zahl der Aufgaben mischt nicht mit: zwei Aufgaben mehr lassen die ersten, wie sie waren,
  // solange gewürfelt wird.
  Zufall keim(0x5A69726B6164656Eu);
  // Each switch has its own bit, so no two combinations mix in the same number; all five switched
  // on give 31. The title is left out as well, so renaming a sheet keeps its tasks. Changing the
  // bits or the order of the values below would change the tasks of existing sheet numbers.
  keim.Mische((e.abbrechend ? 1u : 0u) | (e.reinPeriodisch ? 2u : 0u) |
              (e.gemischtPeriodisch ? 4u : 0u) | (e.zaehlerKleinerAlsNenner ? 8u : 0u) |
              (e.nurGekuerzt ? 16u : 0u));
  for (const uint32_t wert : {e.nennerVon, e.nennerBis, e.periodeVon, e.periodeBis, e.blattnummer})
    keim.Mische(wert);
  return keim.Naechste();
}

// Gives 0 for the denominator 1 if the numerator must be smaller. Callers have to treat that as
// "no numerator". The denominator itself must be at least 1, or the subtraction wraps around.
uint32_t HoechsterZaehler(const Blatteinstellungen& e, uint32_t nenner) {
  return e.zaehlerKleinerAlsNenner ? nenner - 1 : kHoechsterZaehler;
}

// Alle passenden Brüche, gezählt je Nenner, und der k-te unter ihnen; für Einstellungen, die
// das Würfeln selten trifft. Ein Sieb über alle Nenner bis zum größten, dann je Nenner die
// Zähler durch Ein- und Ausschließen der Primteiler, ohne sie einzeln durchzugehen.
class Bruchzaehlung {
 public:
  explicit Bruchzaehlung(const Blatteinstellungen& e)
      : e_(e), tafel_(e.nennerBis), passt_(static_cast<size_t>(e.nennerBis) + 1, false) {
    // Starts at 1 and not at nennerVon, because reducing can lead below the range: 3 : 6 is judged
    // by the denominator 2.
    for (uint32_t d = 1; d <= e.nennerBis; ++d)
      passt_[d] = NennerPasst(e, d, tafel_.Periodenlaenge(d));
    kumuliert_.reserve(static_cast<size_t>(e.nennerBis - e.nennerVon) + 2);
    kumuliert_.push_back(0);
    for (uint32_t n = e.nennerVon; n <= e.nennerBis; ++n) {
      const uint32_t hoechster = HoechsterZaehler(e, n);
      kumuliert_.push_back(kumuliert_.back() + (hoechster == 0 ? 0 : Bis(n, hoechster)));
    }
  }

  uint64_t Gesamt() const { return kumuliert_.back(); }

  // Der Bruch mit der Nummer index (0 .. Gesamt() - 1), nach Nenner und Zähler geordnet.
  std::pair<uint32_t, uint32_t> Bruch(uint64_t index) {
    // kumuliert_ holds running totals. For the denominators 2 to 4 with smaller, coprime
    // numerators it is {0, 1, 3, 5}. Index 4 finds the 5, which gives versatz 2, denominator 4 and
    // k = 1, and the search below ends at 3 : 4. Denominators without a match repeat the previous
    // total and are skipped by upper_bound.
    const auto stelle = std::upper_bound(kumuliert_.begin(), kumuliert_.end(), index);
    const auto versatz = static_cast<uint32_t>(stelle - kumuliert_.begin() - 1);
    const uint32_t nenner = e_.nennerVon + versatz;
    const uint64_t k = index - kumuliert_[versatz];
    // Der kleinste Zähler z mit Bis(nenner, z) > k.
    uint32_t unten = 1;
    uint32_t oben = HoechsterZaehler(e_, nenner);
    // Works because Bis never falls as the numerator grows, and because index < Gesamt()
    // guarantees that the upper end satisfies the condition.
    while (unten < oben) {
      const uint32_t mitte = unten + (oben - unten) / 2;
      if (Bis(nenner, mitte) > k) {
        oben = mitte;
      } else {
        unten = mitte + 1;
      }
    }
    return {unten, nenner};
  }

 private:
  // Wie viele z in 1 .. y sind teilerfremd zu m?
  uint64_t Teilerfremd(uint32_t y, uint32_t m) {
    tafel_.Primteiler(m, primteiler_);
    uint64_t summe = 0;
    const size_t teilmengen = size_t{1} << primteiler_.size();
    // Each bit pattern stands for one set of prime divisors. For y = 10 and m = 6 the sum is 10 -
    // 5 - 3 + 1 = 3, namely 1, 5 and 7. With m = 1 only the empty set remains and the result is y.
    for (size_t menge = 0; menge < teilmengen; ++menge) {
      uint64_t produkt = 1;
      int zahl = 0;
      for (size_t i = 0; i < primteiler_.size(); ++i) {
        if (menge & (size_t{1} << i)) {
          produkt *= primteiler_[i];
          ++zahl;
        }
      }
      const uint64_t vielfache = y / produkt;
      summe = zahl % 2 == 0 ? summe + vielfache : summe - vielfache;
    }
    return summe;
  }

  // Wie viele passende Zähler in 1 .. y hat der Nenner n? Der Zähler z = g · z' mit g = ggT(z, n)
  // gibt den gekürzten Nenner n / g.
  uint64_t Bis(uint32_t n, uint32_t y) {
    if (e_.nurGekuerzt) return passt_[n] ? Teilerfremd(y, n) : 0;
    std::vector<uint32_t> teiler{1};
    for (uint32_t rest = n; rest > 1;) {
      const uint32_t p = tafel_.KleinsterPrimteiler(rest);
      const size_t bisher = teiler.size();
      uint32_t potenz = 1;
      while (rest % p == 0) {
        rest /= p;
        potenz *= p;
        // Multiplies only the divisors known before this prime, so none appears twice. For 12 the
        // list grows from 1 to 1, 2, 4 and then by 3, 6, 12.
        for (size_t i = 0; i < bisher; ++i) teiler.push_back(teiler[i] * potenz);
      }
    }
    uint64_t summe = 0;
    // Each numerator is counted under exactly one g. For n = 6 and y = 5, if all denominators
    // pass, g = 1 gives 1 and 5, g = 2 gives 2 and 4, and g = 3 gives 3.
    for (const uint32_t g : teiler)
      if (passt_[n / g] && y >= g) summe += Teilerfremd(y / g, n / g);
    return summe;
  }

  // Only a reference: the settings must outlive this object.
  const Blatteinstellungen& e_;
  Periodentafel tafel_;
  std::vector<bool> passt_;
  std::vector<uint64_t> kumuliert_;
  std::vector<uint32_t> primteiler_;
};

QString ZuWenige(uint64_t passend, int verlangt) {
  if (passend == 0) return QStringLiteral("Kein Bruch passt zu diesen Einstellungen.");
  if (passend == 1)
    return QStringLiteral(
               "Nur 1 Bruch passt zu diesen Einstellungen; das Blatt hat darum "
               "1 Aufgabe statt %1.")
        .arg(verlangt);
  return QStringLiteral(
             "Nur %1 Brüche passen zu diesen Einstellungen; das Blatt hat darum "
             "%1 Aufgaben statt %2.")
      .arg(passend)
      .arg(verlangt);
}

}  // namespace

QString Aufgabe::Bruchtext() const { return QStringLiteral("%1 : %2").arg(zaehler).arg(nenner); }

QString Aufgabe::Antworttext() const {
  QString text = QString::number(ganz);
  if (ziffern.empty()) return text;
  // For 5 : 12 the digits are "416" with vorperiode 2 and periode 1, which becomes "0,41(6)".
  text += u',' + QString::fromLatin1(ziffern.data(), static_cast<qsizetype>(vorperiode));
  if (periode > 0)
    text += u'(' +
            QString::fromLatin1(ziffern.data() + vorperiode, static_cast<qsizetype>(periode)) +
            u')';
  return text;
}

QString Aufgabe::Arttext() const {
  return rechenweg::Artangabe(rechenweg::Division(zaehler, nenner));
}

Aufgabe AufgabeZu(uint32_t zaehler, uint32_t nenner) {
  Aufgabe aufgabe;
  aufgabe.zaehler = zaehler;
  aufgabe.nenner = nenner;
  // Kind and lengths depend on the reduced denominator, while the digits below come out the same
  // from the unreduced numbers. The denominator must not be 0.
  const uint32_t gekuerzt = nenner / Ggt32(zaehler, nenner);
  const Nennerzerlegung zerlegung = Zerlegen(gekuerzt);
  aufgabe.art = ArtDes(zerlegung);
  aufgabe.vorperiode = static_cast<uint32_t>(zerlegung.Vorperiode());
  aufgabe.periode = Periodenlaenge(gekuerzt);
  aufgabe.ganz = zaehler / nenner;
  const uint32_t stellen = aufgabe.vorperiode + aufgabe.periode;
  aufgabe.ziffern.resize(stellen);
  uint64_t rest = zaehler % nenner;
  // Long division: 5 : 12 gives 50 / 12 = 4 rest 2, 20 / 12 = 1 rest 8, 80 / 12 = 6 rest 8. The
  // rest stays below the denominator, so each step yields a single digit; 64 bits leave room for
  // the factor 10.
  for (uint32_t i = 0; i < stellen; ++i) {
    rest *= 10;
    aufgabe.ziffern[i] = static_cast<char>('0' + rest / nenner);
    rest %= nenner;
  }
  return aufgabe;
}

QString EinstellungenPruefen(const Blatteinstellungen& e) {
  if (e.anzahl < 1 || e.anzahl > kHoechstensAufgaben)
    return QStringLiteral("Ein Blatt hat 1 bis %1 Aufgaben.").arg(kHoechstensAufgaben);
  if (!e.abbrechend && !e.reinPeriodisch && !e.gemischtPeriodisch)
    return QStringLiteral(
        "Gewählt ist keine Art: abbrechend, rein-periodisch oder gemischt-periodisch.");
  if (e.nennerVon < 1 || e.nennerBis > kHoechsterNenner || e.nennerVon > e.nennerBis)
    return QStringLiteral(
               "Die Nenner reichen von 1 bis höchstens %1, der kleinste nicht über "
               "den größten.")
        .arg(kHoechsterNenner);
  // The period bounds matter only if a periodic kind is chosen; otherwise they may hold anything.
  if ((e.reinPeriodisch || e.gemischtPeriodisch) &&
      (e.periodeVon < 1 || e.periodeVon > e.periodeBis))
    return QStringLiteral(
        "Die Periodenlängen beginnen bei 1, die kleinste nicht über der größten.");
  if (e.blattnummer < 1 || e.blattnummer > kHoechsteBlattnummer)
    return QStringLiteral("Die Blattnummer ist 1 bis %1.").arg(kHoechsteBlattnummer);
  return {};
}

Aufgabenblatt AufgabenErzeugen(const Blatteinstellungen& e) {
  Aufgabenblatt blatt;
  blatt.einstellungen = e;
  blatt.meldung = EinstellungenPruefen(e);
  if (!blatt.meldung.isEmpty()) return blatt;

  const auto anzahl = static_cast<size_t>(e.anzahl);
  Zufall zufall(Keim(e));
  std::set<std::pair<uint32_t, uint32_t>> gezogen;
  // Würfeln, höchstens so oft: trifft es seltener, zählt die Suche unten alle passenden Brüche.
  const int versuche = HoechstensGewuerfelt(e.anzahl);
  for (int versuch = 0; versuch < versuche && blatt.aufgaben.size() < anzahl; ++versuch) {
    ++blatt.gewuerfelt;
    const auto nenner = static_cast<uint32_t>(zufall.Zwischen(e.nennerVon, e.nennerBis));
    const uint32_t hoechster = HoechsterZaehler(e, nenner);
    if (hoechster == 0) continue;
    const auto zaehler = static_cast<uint32_t>(zufall.Zwischen(1, hoechster));
    const uint32_t teiler = Ggt32(zaehler, nenner);
    if (e.nurGekuerzt && teiler != 1) continue;
    const uint32_t gekuerzt = nenner / teiler;
    if (!NennerPasst(e, gekuerzt, Periodenlaenge(gekuerzt))) continue;
    // Compares the fractions as written, so 1 : 2 and 2 : 4 are different tasks. As the last test,
    // it records only fractions that are accepted.
    if (!gezogen.insert({zaehler, nenner}).second) continue;
    blatt.aufgaben.push_back(AufgabeZu(zaehler, nenner));
  }
  if (blatt.aufgaben.size() == anzahl) return blatt;

  blatt.aufgaben.clear();
  blatt.gezaehlt = true;
  Bruchzaehlung zaehlung(e);
  const uint64_t gesamt = zaehlung.Gesamt();
  std::vector<uint64_t> auswahl;
  // With exactly as many matches as requested all are taken and no message appears. In this branch
  // the tasks stay ordered by denominator and numerator.
  if (gesamt <= anzahl) {
    if (gesamt < anzahl) blatt.meldung = ZuWenige(gesamt, e.anzahl);
    for (uint64_t i = 0; i < gesamt; ++i) auswahl.push_back(i);
  } else {
    // Floyds Auswahl: anzahl verschiedene Nummern mit genau anzahl Ziehungen, dann gemischt.
    std::set<uint64_t> gewaehlt;
    for (uint64_t j = gesamt - anzahl; j < gesamt; ++j) {
      const uint64_t t = zufall.Unter(j + 1);
      // If t is already taken, j is used instead; it cannot be in the set yet, because earlier
      // rounds only chose numbers below j.
      gewaehlt.insert(gewaehlt.count(t) ? j : t);
    }
    auswahl.assign(gewaehlt.begin(), gewaehlt.end());
    // The set returns its numbers in ascending order, so without this shuffle the tasks would be
    // sorted by denominator.
    for (size_t i = auswahl.size(); i > 1; --i) std::swap(auswahl[i - 1], auswahl[zufall.Unter(i)]);
  }
  for (const uint64_t index : auswahl) {
    const auto [zaehler, nenner] = zaehlung.Bruch(index);
    blatt.aufgaben.push_back(AufgabeZu(zaehler, nenner));
  }
  return blatt;
}

}  // namespace ueben

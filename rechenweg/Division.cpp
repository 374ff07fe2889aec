// SPDX-License-Identifier: GPL-3.0-or-later
#include "Division.h"

#include "Arithmetik.h"
#include "Langdivision.h"

namespace rechenweg {

// Turns a fraction into the steps of written long division and into German sentences about them.
// FeldtexteDeuten reads the two input fields and lets KeinBruchFuerRechne turn down unsuitable
// numbers. The constructor of Division stores the steps that use up the digits of Z; later steps
// are computed on demand from RestVor, which needs no earlier step. The text functions then
// describe a step, the kind of fraction and how the division ends.
std::optional<QString> KeinBruchFuerRechne(int64_t Z, int64_t N) {
  if (N == 0) return QStringLiteral("Der Nenner ist 0, und durch 0 kann man nicht teilen.");
  if (N < 0) return QStringLiteral("Der Nenner ist negativ, und damit rechnet Rechne nicht.");
  if (Z < 0 && Z % N != 0)
    return QStringLiteral(
        "Der Zähler ist negativ, und Rechne rechnet damit nur, wenn der Nenner ihn teilt.");
  return std::nullopt;
}

// Zähler is read before Nenner and the first problem decides the sentence; the check on both
// numbers together comes last because it needs both values.
std::variant<Bruchangabe, QString> FeldtexteDeuten(const QString& zaehler, const QString& nenner) {
  const struct {
    const QString& text;
    const char* name;
  } felder[] = {{zaehler, "Im Zähler"}, {nenner, "Im Nenner"}};
  int64_t zahlen[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    if (felder[i].text.isEmpty())
      return QString::fromUtf8(felder[i].name) +
             QStringLiteral(" steht nichts, also gibt es keinen Rechenweg.");
    try {
      zahlen[i] = plattform::StrToInt(felder[i].text);
    } catch (const plattform::Laufzeitfehler&) {
      // Ein Feld aus einer Datei kann sehr lang sein; der Satz nennt nur seinen Anfang.
      constexpr qsizetype kHoechstens = 40;
      const QString gezeigt = felder[i].text.size() > kHoechstens
                                  ? felder[i].text.left(kHoechstens) + u'…'
                                  : felder[i].text;
      return QString::fromUtf8(felder[i].name) +
             QStringLiteral(" steht „%1“, und das ist keine Zahl, mit der Rechne rechnet.")
                 .arg(gezeigt);
    }
  }
  if (const std::optional<QString> satz = KeinBruchFuerRechne(zahlen[0], zahlen[1])) return *satz;
  return Bruchangabe{zahlen[0], zahlen[1]};
}

bool RechneHaeltAnDerSchranke(int64_t Z, int64_t N) {
  if (N <= rechnen::Schranke) return false;
  const Division division(Z, N);
  const int64_t ende = division.Nachkommastellen() + 1;
  // Dieselben Durchläufe wie Rechne: Rest prüfen, dann die Ziffer; an der Schranke der Stellen
  // ist Schluss.
  int64_t b = division.Zaehler() % N;
  for (int64_t k = 1;; ++k) {
    // Tested before the multiplication below, so b is at most Schranke when it is multiplied by
    // 10.
    if (b > rechnen::Schranke) return true;
    if (b == 0 || k == ende) return false;
    if (k + 1 >= rechnen::Schranke) return true;
    b = b * 10 % N;
  }
}

Division::Division(int64_t Z, int64_t N)
    : negativ_(Z < 0), z_(Z < 0 ? -Z : Z), n_(N), grund_(Begruende(Z, N)) {
  ziffernZ_ = std::to_string(z_);
  // With Z smaller than N, ganz_ stays empty and step 1 is already the first decimal place. The
  // search below relies on this exit: it would otherwise run past the digits of Z.
  if (z_ < n_) return;
  // Der kürzeste Anfang von Z, der mindestens N ist, dann je eine Ziffer von Z.
  size_t t = 1;
  int64_t teil = ziffernZ_[0] - '0';
  while (teil < n_) teil = teil * 10 + (ziffernZ_[t++] - '0');
  // For 175 / 4 the search ends with teil = 17 and t = 2. The first step gives digit 4, product
  // 16, difference 1 and brings down the 5; the second divides 15, giving digit 3 and difference
  // 3.
  for (size_t j = t;; ++j) {
    Schritt s;
    s.Nummer = static_cast<int64_t>(ganz_.size()) + 1;
    s.Teildividend = teil;
    s.Ziffer = static_cast<int>(teil / n_);
    s.Produkt = s.Ziffer * n_;
    s.Differenz = teil - s.Produkt;
    s.Endspalte = static_cast<int64_t>(j) - 1;
    if (j < ziffernZ_.size()) {
      s.Heruntergeholt = ziffernZ_[j] - '0';
      teil = s.Differenz * 10 + s.Heruntergeholt;
      ganz_.push_back(s);
    } else {
      // Past the last digit of Z a 0 is brought down if decimals follow; -1 means nothing is.
      s.Heruntergeholt = Nachkommastellen() > 0 ? 0 : -1;
      ganz_.push_back(s);
      break;
    }
  }
}

// Remainder before decimal place k, counted from 1: (Z mod N) * 10^(k-1) mod N. The product of two
// values below N can exceed 64 bits, hence Ganz128. For 1/7 and k = 3 it is 1 * 2 mod 7 = 2, so
// the third digit is 20 / 7 = 2.
int64_t Division::RestVor(int64_t k) const {
  return static_cast<int64_t>(static_cast<plattform::Ganz128>(z_ % n_) *
                              static_cast<uint64_t>(PotenzMod(10, k - 1, n_)) %
                              static_cast<uint64_t>(n_));
}

int Division::ZifferAn(int64_t k) const { return static_cast<int>(RestVor(k) * 10 / n_); }

std::string Division::Ziffernfolge(int64_t von, int64_t anzahl) const {
  std::string ziffern;
  ziffern.reserve(static_cast<size_t>(anzahl));
  // Only the first remainder needs PotenzMod; the others follow from one another. For 1/7 from
  // place 3, three digits give "285".
  int64_t r = RestVor(von);
  for (int64_t i = 0; i < anzahl; ++i) {
    const int64_t zehnfach = r * 10;
    ziffern += static_cast<char>('0' + zehnfach / n_);
    r = zehnfach % n_;
  }
  return ziffern;
}

// Numbers count from 1, first through ganz_, then through the decimal places. For 175 / 4, step 3
// is place 1: 30 / 4 gives 7, remainder 2.
Schritt Division::SchrittNr(int64_t nummer) const {
  if (nummer <= Ganzschritte()) return ganz_[static_cast<size_t>(nummer - 1)];
  const int64_t k = nummer - Ganzschritte();
  Schritt s;
  s.Nummer = nummer;
  s.Stelle = k;
  s.Teildividend = RestVor(k) * 10;
  s.Ziffer = static_cast<int>(s.Teildividend / n_);
  s.Produkt = s.Ziffer * n_;
  s.Differenz = s.Teildividend - s.Produkt;
  s.Heruntergeholt = k < Nachkommastellen() ? 0 : -1;
  s.Endspalte = static_cast<int64_t>(ziffernZ_.size()) - 1 + k;
  return s;
}

namespace {
QString Anzahl(int64_t n, const char* einzahl, const char* mehrzahl) {
  return QString::number(n) + u' ' + QString::fromUtf8(n == 1 ? einzahl : mehrzahl);
}
}  // namespace

QString Artangabe(const Division& d) {
  if (!d.Periodisch())
    return QStringLiteral("abbrechend, ") +
           Anzahl(d.Nachkommastellen(), "Nachkommastelle", "Nachkommastellen");
  if (d.Vorperiode() == 0)
    return QStringLiteral("rein-periodisch, Periodenlänge ") + QString::number(d.Periode());
  return QStringLiteral("gemischt-periodisch: Vorperiode ") +
         Anzahl(d.Vorperiode(), "Ziffer", "Ziffern") + QStringLiteral(", Periode ") +
         Anzahl(d.Periode(), "Ziffer", "Ziffern");
}

// For 1/6 = 0.1666… the Vorperiode is 1, so the sentence names the remainder 4 before place 2.
QString Schlusssatz(const Division& d) {
  if (!d.Periodisch()) return QStringLiteral("Der Rest ist 0: die Division geht auf.");
  return QStringLiteral(
             "Der Rest %1 kam schon vor der %2. Nachkommastelle vor: ab hier wiederholen sich "
             "die Ziffern.")
      .arg(d.RestVor(d.Vorperiode() + 1))
      .arg(d.Vorperiode() + 1);
}

QString Schrittsatz(const Schritt& s, int64_t nenner) {
  QString satz = QStringLiteral("%1 durch %2 gleich %3, %3 mal %2 gleich %4, %1 minus %4 gleich %5")
                     .arg(s.Teildividend)
                     .arg(nenner)
                     .arg(s.Ziffer)
                     .arg(s.Produkt)
                     .arg(s.Differenz);
  // A negative Heruntergeholt marks the last step, whose sentence ends with the difference.
  if (s.Heruntergeholt >= 0)
    satz += QStringLiteral(", die %1 herunterholen: %2")
                .arg(s.Heruntergeholt)
                .arg(s.Differenz * 10 + s.Heruntergeholt);
  return satz;
}

}  // namespace rechenweg

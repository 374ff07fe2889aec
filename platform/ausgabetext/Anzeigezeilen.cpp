// SPDX-License-Identifier: GPL-3.0-or-later
#include "Anzeigezeilen.h"

#include <algorithm>

#include "Umbruch.h"

namespace plattform {

void Anzeigezeilen::AllesUmbrechen(qreal breite) {
  breite_ = breite;
  const auto& absaetze = inhalt_.Absaetze();
  anfaenge_.clear();
  // Jeder Absatz hat mindestens eine Zeile; meist genau eine.
  anfaenge_.reserve(absaetze.size());
  // A leading 0, then the running line count after each paragraph: paragraphs of 1, 3 and 1 lines
  // give {0, 1, 4, 5}.
  zeilenVor_.assign(1, 0);
  zeilenVor_.reserve(absaetze.size() + 1);
  for (size_t i = 0; i < absaetze.size(); ++i) {
    AbsatzUmbrechen(i, anfaenge_);
    zeilenVor_.push_back(static_cast<int64_t>(anfaenge_.size()));
  }
  SummenAb(0);
}

void Anzeigezeilen::AbsatzUmbrechen(size_t absatz, std::vector<qsizetype>& ziel) {
  // Ohne Umbruch ist jeder Absatz eine Zeile, so lang er auch ist.
  if (breite_ == kOhneUmbruch) {
    ziel.push_back(0);
    return;
  }
  const QString& text = inhalt_.Absaetze()[absatz].text;
  umbrocheneZeichen_ += text.size();
  UmbrechenNach(text, breiten_, breite_, ziel);
}

// The entry at `absatz` must still hold, because the sum goes on from there; the + 1 is the
// separator. Lengths 3, 0 and 2 give {0, 4, 5, 8}.
void Anzeigezeilen::SummenAb(size_t absatz) {
  const auto& absaetze = inhalt_.Absaetze();
  zeichenVor_.resize(absaetze.size() + 1);
  zeichenVor_[0] = 0;
  for (size_t i = absatz; i < absaetze.size(); ++i)
    zeichenVor_[i + 1] = zeichenVor_[i] + absaetze[i].text.size() + 1;
}

void Anzeigezeilen::Angehaengt(size_t vorher) {
  const auto& absaetze = inhalt_.Absaetze();
  for (size_t i = vorher; i < absaetze.size(); ++i) {
    AbsatzUmbrechen(i, anfaenge_);
    zeilenVor_.push_back(static_cast<int64_t>(anfaenge_.size()));
  }
  SummenAb(vorher);
}

void Anzeigezeilen::Geleert() {
  anfaenge_.clear();
  zeilenVor_.assign(1, 0);
  SummenAb(0);
}

// The content must be cut beforehand, since SummenAb sizes its sums by the paragraphs that are
// left.
void Anzeigezeilen::Abgeschnitten(size_t anzahl) {
  anfaenge_.resize(static_cast<size_t>(zeilenVor_[anzahl]));
  zeilenVor_.resize(anzahl + 1);
  SummenAb(anzahl);
}

Anzeigezeilen::Zeilenort Anzeigezeilen::ZeileBei(int64_t zeile) const {
  const auto nach = std::upper_bound(zeilenVor_.begin(), zeilenVor_.end() - 1, zeile);
  const size_t absatz = static_cast<size_t>(nach - zeilenVor_.begin()) - 1;
  return {absatz, static_cast<size_t>(zeile - zeilenVor_[absatz])};
}

Absatzstelle Anzeigezeilen::OrtBei(qsizetype position) const {
  const auto& absaetze = inhalt_.Absaetze();
  if (absaetze.empty()) return {0, 0};
  const auto nach = std::upper_bound(zeichenVor_.begin(), zeichenVor_.end() - 1, position);
  const size_t absatz =
      nach == zeichenVor_.begin() ? 0 : static_cast<size_t>(nach - zeichenVor_.begin()) - 1;
  // With sums {0, 4, 5, 8}, position 3 becomes paragraph 0, index 3, its separator. A position
  // past the end lands at the end of the last paragraph.
  return {absatz,
          std::clamp<qsizetype>(position - zeichenVor_[absatz], 0, absaetze[absatz].text.size())};
}

int64_t Anzeigezeilen::ZeileDerPosition(qsizetype position, bool amEnde) const {
  if (inhalt_.IstLeer()) return 0;
  const Absatzstelle ort = OrtBei(position);
  const auto anfang = anfaenge_.begin() + static_cast<std::ptrdiff_t>(zeilenVor_[ort.absatz]);
  const auto ende = anfaenge_.begin() + static_cast<std::ptrdiff_t>(zeilenVor_[ort.absatz + 1]);
  auto zeile = static_cast<int64_t>(std::upper_bound(anfang, ende, ort.index) - anfang - 1);
  // A wrap position ends one line and starts the next; upper_bound picks the later line, `amEnde`
  // steps back.
  if (amEnde && zeile > 0 && anfang[static_cast<std::ptrdiff_t>(zeile)] == ort.index) --zeile;
  return zeilenVor_[ort.absatz] + zeile;
}

}  // namespace plattform

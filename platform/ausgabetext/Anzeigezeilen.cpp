// SPDX-License-Identifier: GPL-3.0-or-later
#include "Anzeigezeilen.h"

#include <algorithm>

#include "Umbruch.h"

namespace plattform {

void Anzeigezeilen::AllesUmbrechen(qreal breite) {
  breite_ = breite;
  const auto& absaetze = inhalt_.Absaetze();
  umbruch_.resize(absaetze.size());
  for (size_t i = 0; i < absaetze.size(); ++i) umbruch_[i] = AbsatzUmbrechen(i);
  SummenAb(0);
}

std::vector<qsizetype> Anzeigezeilen::AbsatzUmbrechen(size_t absatz) {
  const QString& text = inhalt_.Absaetze()[absatz].text;
  umbrocheneZeichen_ += text.size();
  return Umbrechen(text, *breiten_, breite_);
}

void Anzeigezeilen::SummenAb(size_t absatz) {
  const auto& absaetze = inhalt_.Absaetze();
  zeilenVor_.resize(absaetze.size() + 1);
  zeichenVor_.resize(absaetze.size() + 1);
  zeilenVor_[0] = 0;
  zeichenVor_[0] = 0;
  for (size_t i = absatz; i < absaetze.size(); ++i) {
    zeilenVor_[i + 1] = zeilenVor_[i] + static_cast<int64_t>(umbruch_[i].size());
    zeichenVor_[i + 1] = zeichenVor_[i] + absaetze[i].text.size() + 1;
  }
}

void Anzeigezeilen::Angehaengt(size_t vorher) {
  const auto& absaetze = inhalt_.Absaetze();
  for (size_t i = vorher; i < absaetze.size(); ++i) umbruch_.push_back(AbsatzUmbrechen(i));
  SummenAb(vorher);
}

void Anzeigezeilen::Geleert() {
  umbruch_.clear();
  SummenAb(0);
}

void Anzeigezeilen::AbsatzEntfernt(size_t absatz) {
  umbruch_.erase(umbruch_.begin() + static_cast<std::ptrdiff_t>(absatz));
}

void Anzeigezeilen::AbsatzGeaendert(size_t absatz) { umbruch_[absatz] = AbsatzUmbrechen(absatz); }

void Anzeigezeilen::Abgeschnitten(size_t anzahl) {
  umbruch_.resize(anzahl);
  SummenAb(anzahl);
}

Anzeigezeilen::Zeilenort Anzeigezeilen::ZeileBei(int64_t zeile) const {
  const auto nach = std::upper_bound(zeilenVor_.begin(), zeilenVor_.end() - 1, zeile);
  const size_t absatz = static_cast<size_t>(nach - zeilenVor_.begin()) - 1;
  return {absatz, static_cast<size_t>(zeile - zeilenVor_[absatz])};
}

Anzeigezeilen::Ort Anzeigezeilen::OrtBei(qsizetype position) const {
  const auto& absaetze = inhalt_.Absaetze();
  if (absaetze.empty()) return {0, 0};
  const auto nach = std::upper_bound(zeichenVor_.begin(), zeichenVor_.end() - 1, position);
  const size_t absatz =
      nach == zeichenVor_.begin() ? 0 : static_cast<size_t>(nach - zeichenVor_.begin()) - 1;
  return {absatz,
          std::clamp<qsizetype>(position - zeichenVor_[absatz], 0, absaetze[absatz].text.size())};
}

int64_t Anzeigezeilen::ZeileDerPosition(qsizetype position, bool amEnde) const {
  if (inhalt_.IstLeer()) return 0;
  const Ort ort = OrtBei(position);
  const auto& anfaenge = umbruch_[ort.absatz];
  auto zeile = static_cast<int64_t>(std::upper_bound(anfaenge.begin(), anfaenge.end(), ort.index) -
                                    anfaenge.begin() - 1);
  if (amEnde && zeile > 0 && anfaenge[static_cast<size_t>(zeile)] == ort.index) --zeile;
  return zeilenVor_[ort.absatz] + zeile;
}

}  // namespace plattform

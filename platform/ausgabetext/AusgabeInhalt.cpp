// SPDX-License-Identifier: GPL-3.0-or-later
#include "AusgabeInhalt.h"

#include <algorithm>

namespace plattform {

Farbe Absatz::FarbeBei(qsizetype index) const { return farben[LaufBei(index)].farbe; }

size_t Absatz::LaufBei(qsizetype index) const {
  // Finds the first run that starts after `index` and steps back one. With runs at 0, 5 and 9,
  // index 7 finds the 9 and yields run 1.
  const auto lauf = std::upper_bound(farben.begin(), farben.end(), index,
                                     [](qsizetype i, const Farblauf& l) { return i < l.anfang; });
  return lauf == farben.begin() ? 0 : static_cast<size_t>(lauf - farben.begin()) - 1;
}

size_t Absatz::LaufBei(qsizetype index, size_t nahe) const {
  // A hint left over from a paragraph with more runs may be too large; `farben` is never empty, so
  // the subtraction cannot wrap.
  nahe = std::min(nahe, farben.size() - 1);
  // Jeder Lauf ist mindestens ein Zeichen lang: vom Lauf `nahe` bis zu `index` liegen höchstens
  // so viele Läufe, wie Zeichen dazwischen stehen.
  const qsizetype abstand = index - farben[nahe].anfang;
  // The hint only helps forwards; a target before it needs the full search.
  if (abstand < 0) return LaufBei(index);
  // `bis` is one past the last run that can matter: if run `nahe` starts at 10 and `index` is 13,
  // at most three more runs can start by then, so `bis` is nahe + 4.
  const size_t bis = std::min(farben.size(), nahe + 1 + static_cast<size_t>(abstand));
  // Die Ränder zuerst: ein Lauf über die ganze Strecke (schwarzer Text) oder lauter Läufe von
  // einem Zeichen (dicht gefärbt) kosten so nur einen Zugriff statt einer Suche.
  if (bis == nahe + 1 || farben[nahe + 1].anfang > index) return nahe;
  if (farben[bis - 1].anfang <= index) return bis - 1;
  const auto lauf = std::upper_bound(farben.begin() + static_cast<std::ptrdiff_t>(nahe),
                                     farben.begin() + static_cast<std::ptrdiff_t>(bis), index,
                                     [](qsizetype i, const Farblauf& l) { return i < l.anfang; });
  return static_cast<size_t>(lauf - farben.begin()) - 1;
}

// Rebuilds the runs from those before `von`, the new one, and the old colour resumed at `bis`. Six
// black characters with [2, 4) painted red become black at 0, red at 2, black at 4.
void Absatz::Faerben(qsizetype von, qsizetype bis, Farbe farbe) {
  von = std::clamp<qsizetype>(von, 0, text.size());
  bis = std::clamp<qsizetype>(bis, von, text.size());
  if (von == bis) return;
  // Must be read before the runs are rebuilt, as the run covering `bis` may start inside the
  // painted stretch and vanish.
  const Farbe danach = FarbeBei(bis);
  std::vector<Farblauf> neu;
  neu.reserve(farben.size() + 2);
  for (const Farblauf& lauf : farben)
    if (lauf.anfang < von) neu.push_back(lauf);
  neu.push_back({von, farbe});
  if (bis < text.size()) neu.push_back({bis, danach});
  // A run starting exactly at `bis` is left out, because `danach` already stands for it; taking it
  // too would put two runs at one place.
  for (const Farblauf& lauf : farben)
    if (lauf.anfang > bis) neu.push_back(lauf);
  // Gleichfarbige Nachbarn zusammenlegen.
  farben.clear();
  for (const Farblauf& lauf : neu)
    if (farben.empty() || farben.back().farbe != lauf.farbe) farben.push_back(lauf);
}

void Absatz::Ordnen() {
  // Der Leser liefert die Läufe schon geordnet; dann kostet die Prüfung nur einen Durchgang,
  // auch bei Millionen Läufen.
  const auto geordnet = [this] {
    // Checks the same rules the rest of the method establishes, so properly ordered runs are left
    // untouched.
    if (farben.empty() || farben.front().anfang != 0) return false;
    for (size_t i = 1; i < farben.size(); ++i)
      if (farben[i].anfang <= farben[i - 1].anfang || farben[i].anfang >= text.size() ||
          farben[i].farbe == farben[i - 1].farbe)
        return false;
    return true;
  };
  if (geordnet()) return;
  const Farbe vorne = farben.empty() ? clBlack : farben.front().farbe;
  for (Farblauf& lauf : farben) lauf.anfang = std::max<qsizetype>(lauf.anfang, 0);
  // The sort has to be stable: among runs at the same place the later one in the input must stay
  // later, since the loop below lets it win.
  std::stable_sort(farben.begin(), farben.end(),
                   [](const Farblauf& a, const Farblauf& b) { return a.anfang < b.anfang; });
  std::vector<Farblauf> neu;
  neu.reserve(farben.size());
  for (const Farblauf& lauf : farben) {
    // Runs behind the text are dropped, but the very first is kept even then, so that an empty
    // paragraph retains a colour.
    if (lauf.anfang >= text.size() && !neu.empty()) break;
    // Von mehreren Läufen an derselben Stelle gilt der letzte.
    if (!neu.empty() && neu.back().anfang == lauf.anfang)
      neu.back() = lauf;
    else
      neu.push_back(lauf);
  }
  farben.clear();
  // The first run is pulled to 0 and thus also colours the text before it. For five characters,
  // red at 3, blue at 1 and green at 3 end up as blue at 0 and green at 3.
  for (Farblauf lauf : neu) {
    if (farben.empty()) lauf.anfang = 0;
    if (farben.empty() || farben.back().farbe != lauf.farbe) farben.push_back(lauf);
  }
  if (farben.empty()) farben.push_back({0, vorne});
}

void AusgabeInhalt::Ersetzen(std::vector<Absatz> absaetze) {
  absaetze_ = std::move(absaetze);
  for (Absatz& absatz : absaetze_) absatz.Ordnen();
}

void AusgabeInhalt::AbsatzAnhaengen(QString text, Farbe farbe) {
  absaetze_.emplace_back(std::move(text), farbe);
}

void AusgabeInhalt::AbsaetzeAbschneiden(size_t anzahl) {
  if (anzahl < absaetze_.size())
    absaetze_.erase(absaetze_.begin() + static_cast<std::ptrdiff_t>(anzahl), absaetze_.end());
}

qsizetype AusgabeInhalt::Laenge() const {
  if (absaetze_.empty()) return 0;
  // n paragraphs have n - 1 separators between them.
  qsizetype laenge = static_cast<qsizetype>(absaetze_.size()) - 1;
  for (const Absatz& absatz : absaetze_) laenge += absatz.text.size();
  return laenge;
}

namespace {
// Der Schnitt von [anfang, anfang + laenge) mit [0, gesamt]; die Summe darf nicht überlaufen.
std::pair<qsizetype, qsizetype> Kappen(qsizetype anfang, qsizetype laenge, qsizetype gesamt) {
  // A negative start can be added to a positive length without overflow; otherwise the length is
  // compared with the space left before anything is added. With 10 characters in all, start -2 and
  // length 5 give {0, 3}, start 8 and a huge length give {8, 10}.
  if (laenge <= 0 || anfang >= gesamt) return {0, 0};
  const qsizetype ende = anfang < 0 ? std::min(gesamt, std::max<qsizetype>(anfang + laenge, 0))
                         : laenge > gesamt - anfang ? gesamt
                                                    : anfang + laenge;
  anfang = std::max<qsizetype>(anfang, 0);
  return {anfang, std::max(anfang, ende)};
}
}  // namespace

void AusgabeInhalt::Faerben(qsizetype position, qsizetype laenge, Farbe farbe) {
  qsizetype beginn = 0;
  const auto [anfang, ende] = Kappen(position, laenge, Laenge());
  for (Absatz& absatz : absaetze_) {
    const qsizetype schluss = beginn + absatz.text.size();
    if (beginn >= ende) break;
    // The offsets may reach beyond this paragraph on both sides; Absatz::Faerben clamps them.
    if (schluss > anfang) absatz.Faerben(anfang - beginn, ende - beginn, farbe);
    beginn = schluss + 1;
  }
}

QString AusgabeInhalt::Text(qsizetype position, qsizetype laenge) const {
  QString text;
  qsizetype beginn = 0;
  const auto [anfang, ende] = Kappen(position, laenge, Laenge());
  for (size_t i = 0; i < absaetze_.size() && beginn < ende; ++i) {
    const QString& absatz = absaetze_[i].text;
    // For the paragraphs "ab" and "cd", position 1 and length 3 give the range [1, 4): "b" from
    // the first, the separator at 2, then "c". A paragraph before the range gets `bis` < `von` and
    // adds nothing.
    const qsizetype von = std::max(anfang, beginn) - beginn;
    const qsizetype bis = std::min(ende, beginn + absatz.size()) - beginn;
    if (bis > von) text += absatz.mid(von, bis - von);
    if (i + 1 < absaetze_.size() && beginn + absatz.size() >= anfang &&
        beginn + absatz.size() < ende)
      text += u'\n';
    beginn += absatz.size() + 1;
  }
  return text;
}

std::vector<Absatz> AusgabeInhalt::Ausschnitt(qsizetype position, qsizetype laenge) const {
  std::vector<Absatz> teil;
  const auto [anfang, ende] = Kappen(position, laenge, Laenge());
  if (ende <= anfang) return teil;
  qsizetype beginn = 0;
  for (const Absatz& absatz : absaetze_) {
    const qsizetype laengeAbsatz = absatz.text.size();
    // Absatz samt Trennzeichen liegt ganz vor dem Stück.
    if (beginn + laengeAbsatz + 1 <= anfang) {
      beginn += laengeAbsatz + 1;
      continue;
    }
    const qsizetype von = std::clamp<qsizetype>(anfang - beginn, 0, laengeAbsatz);
    const qsizetype bis = std::clamp<qsizetype>(ende - beginn, 0, laengeAbsatz);
    Absatz stueck;
    stueck.text = absatz.text.mid(von, bis - von);
    // The run covering `von` becomes the first of the piece at 0, later ones move left by `von`.
    // Runs at 0, 1 and 5 cut from 2 onwards become run 1's colour at 0 and the third run at 3.
    size_t lauf = absatz.LaufBei(von);
    stueck.farben = {Farblauf{0, absatz.farben[lauf].farbe}};
    for (++lauf; lauf < absatz.farben.size() && absatz.farben[lauf].anfang < bis; ++lauf)
      stueck.farben.push_back({absatz.farben[lauf].anfang - von, absatz.farben[lauf].farbe});
    teil.push_back(std::move(stueck));
    // Das Trennzeichen dahinter gehört nicht mehr dazu.
    if (beginn + laengeAbsatz >= ende) break;
    beginn += laengeAbsatz + 1;
  }
  return teil;
}

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zeichenbreiten.h"

#include <algorithm>

namespace plattform {

// Measures the Latin-1 characters once in advance; others are measured by Seltene when they first
// occur. Control characters count as wide as a blank. With a device, its resolution applies.
Zeichenbreiten::Zeichenbreiten(const QFont& schrift, const QPaintDevice* geraet)
    : masse_(geraet ? QFontMetricsF(schrift, geraet) : QFontMetricsF(schrift)) {
  const qreal leer = masse_->horizontalAdvance(QStringLiteral(" "));
  for (char16_t zeichen = 0; zeichen < latin1_.size(); ++zeichen)
    latin1_[zeichen] =
        IstSteuerzeichen(zeichen) ? leer : masse_->horizontalAdvance(QString(QChar(zeichen)));
  ZiffernRastern();
}

// Leaves masse_ empty, which makes Seltene return the fixed width without measuring.
Zeichenbreiten Zeichenbreiten::Fest(qreal breite) {
  Zeichenbreiten breiten;
  breiten.latin1_.fill(breite);
  breiten.fest_ = breite;
  breiten.ZiffernRastern();
  return breiten;
}

// 2^20 steps for 16384 pixels make 64 steps per pixel: a digit 7.5 pixels wide is stored as 480.
// One digit off the grid ends the loop, so ziffern64_ may be read only while ziffernImRaster_ is
// true.
void Zeichenbreiten::ZiffernRastern() {
  ziffernImRaster_ = true;
  ziffernGleich_ = false;
  for (int ziffer = 0; ziffer < 10; ++ziffer) {
    const std::optional<int64_t> breite = ImRaster(latin1_[u'0' + ziffer]);
    // Höchstens 2^20 je Ziffer (16384 Pixel), damit ein Schritt die Summen genau lässt.
    if (!breite || *breite < 0 || *breite > (int64_t{1} << 20)) {
      ziffernImRaster_ = false;
      return;
    }
    ziffern64_[static_cast<size_t>(ziffer)] = *breite;
  }
  ziffernGleich_ = std::all_of(ziffern64_.begin(), ziffern64_.end(),
                               [this](int64_t breite) { return breite == ziffern64_[0]; });
}

qreal Zeichenbreiten::Seltene(const QString& text, qsizetype index) const {
  const QChar zeichen = text.at(index);
  // The second half of a surrogate pair adds nothing, since the first half already carries the
  // width of the whole character.
  if (IstPaarRest(text, index)) return 0;
  if (!masse_) return fest_;
  QString einzeln(zeichen);
  char32_t schluessel = zeichen.unicode();
  // A pair is measured and cached as one character; a first half without its partner is measured
  // alone.
  if (zeichen.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) {
    einzeln += text.at(index + 1);
    schluessel = QChar::surrogateToUcs4(zeichen, text.at(index + 1));
  }
  const auto gefunden = weitere_.constFind(schluessel);
  if (gefunden != weitere_.constEnd()) return *gefunden;
  const qreal breite = masse_->horizontalAdvance(einzeln);
  weitere_.insert(schluessel, breite);
  return breite;
}

// The end is exclusive, so von equal to bis gives 0.
qreal Zeichenbreiten::Summe(const QString& text, qsizetype von, qsizetype bis) const {
  qreal summe = 0;
  for (qsizetype i = von; i < bis; ++i) summe += Breite(text, i);
  return summe;
}

}  // namespace plattform

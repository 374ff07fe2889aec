// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zeichenbreiten.h"

#include <algorithm>

namespace plattform {

// Prepares a font whose character widths can simply be added up, and measures those widths. The
// constructor fills the Latin-1 table from the font metrics, Fest fills it with one given width,
// and both then let ZiffernRastern derive the digit widths from that table, so the order matters.
// Breite falls back to Seltene for characters outside the table, and Seltene fills the mutable
// caches.
QFont Zeichenschrift(QFont schrift) {
  schrift.setKerning(false);
  schrift.setStyleStrategy(
      static_cast<QFont::StyleStrategy>(schrift.styleStrategy() | QFont::PreferNoShaping));
  return schrift;
}

Zeichenbreiten::Zeichenbreiten(const QFont& schrift, const QPaintDevice* geraet)
    : masse_(geraet ? QFontMetricsF(schrift, geraet) : QFontMetricsF(schrift)) {
  const qreal leer = masse_->horizontalAdvance(QStringLiteral(" "));
  for (char16_t zeichen = 0; zeichen < latin1_.size(); ++zeichen)
    latin1_[zeichen] =
        IstSteuerzeichen(zeichen) ? leer : masse_->horizontalAdvance(QString(QChar(zeichen)));
  ZiffernRastern();
}

Zeichenbreiten Zeichenbreiten::Fest(qreal breite) {
  // masse_ stays empty here, so Breite returns fest_ beyond Latin-1 before it could reach Seltene,
  // which dereferences masse_.
  Zeichenbreiten breiten;
  breiten.latin1_.fill(breite);
  breiten.fest_ = breite;
  breiten.ZiffernRastern();
  return breiten;
}

void Zeichenbreiten::ZiffernRastern() {
  ziffernImRaster_ = true;
  ziffernGleich_ = false;
  for (int ziffer = 0; ziffer < 10; ++ziffer) {
    // A digit 7.5 pixels wide gives 480; one of 7.51 gives 480.64, which is not whole, and takes
    // the whole font off the grid.
    const std::optional<int64_t> breite = ImRaster(latin1_[static_cast<size_t>(u'0' + ziffer)]);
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

qreal Zeichenbreiten::Seltene(char32_t codepunkt) const {
  if (plaetze_.empty()) plaetze_.resize(kPlaetze);
  // The mask needs kPlaetze to be a power of two. U+1041 and U+2041 both land in slot 0x41 and
  // displace each other.
  Platz& platz = plaetze_[codepunkt & (kPlaetze - 1)];
  // Verdrängte Codepunkte bleiben in der Hashtafel: die Schriftmaße fragt jeder nur einmal.
  const auto gefunden = weitere_.constFind(codepunkt);
  qreal breite;
  if (gefunden != weitere_.constEnd()) {
    breite = *gefunden;
  } else {
    // Ein einzelnes (ungepaartes) Surrogat ist selbst sein Codepunkt und bleibt ein QChar.
    const QString einzeln = codepunkt > 0xFFFF ? QString::fromUcs4(&codepunkt, 1)
                                               : QString(QChar(static_cast<char16_t>(codepunkt)));
    breite = masse_->horizontalAdvance(einzeln);
    weitere_.insert(codepunkt, breite);
  }
  platz = {codepunkt, breite};
  return breite;
}

// The end is exclusive and an empty range gives 0. A range starting at the second half of a pair
// adds 0 for it.
qreal Zeichenbreiten::Summe(const QString& text, qsizetype von, qsizetype bis) const {
  qreal summe = 0;
  for (qsizetype i = von; i < bis; ++i) summe += Breite(text, i);
  return summe;
}

}  // namespace plattform

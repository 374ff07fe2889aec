// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechenwegseiten.h"

#include <algorithm>
#include <cmath>

#include "Ausdruck.h"
#include "Rechenwegbilder.h"

namespace fenster {

namespace {
// In Punkten: Text, Raster, Kopf und Fuß der Seite.
constexpr qreal kTextpunkte = 11;
constexpr qreal kRasterpunkte = 11;
// Also sets the bands for head and foot: the constructor and Male each reserve 2.5 * 10 * 1.3 =
// 32.5 points at the top and at the bottom.
constexpr qreal kKopfpunkte = 10;
}  // namespace

// Sets everything once: a flat list of blocks with measured heights is built in printing order and
// then cut into pages, which Male merely replays. Blocks refer to inhalt_ and texte_ by index, so
// neither may change afterwards.
Rechenwegseiten::Rechenwegseiten(Druckinhalt inhalt, QSizeF seite, qreal punkt)
    : inhalt_(std::move(inhalt)), seite_(seite), punkt_(punkt) {
  std::vector<Block> bloecke;
  const QFontMetricsF raster(Rasterschriftfuer());
  // The string goes into texte_ first, so that size() - 1 is its index. The height is measured in
  // the same font Male uses for it.
  auto text = [&](const QString& t, bool fett) {
    texte_.push_back(t);
    bloecke.push_back(
        {fett ? Art::Fett : Art::Text, texte_.size() - 1, Texthoehe(t, Textschrift(fett))});
  };
  const qreal abstand = kTextpunkte * punkt_ * 0.6;
  for (size_t i = 0; i < inhalt_.Notation.size(); ++i)
    bloecke.push_back({Art::Notation, i, Rasterzeilenhoehe(raster)});
  text(inhalt_.Art, false);
  if (!inhalt_.Schranke.isEmpty()) text(inhalt_.Schranke, false);
  if (!inhalt_.Begruendung.empty()) {
    bloecke.push_back({Art::Abstand, 0, abstand});
    text(QStringLiteral("Warum?"), true);
    for (const QString& satz : inhalt_.Begruendung) text(satz, false);
  }
  if (!inhalt_.Division.Zeilen.empty()) {
    bloecke.push_back({Art::Abstand, 0, abstand});
    text(QStringLiteral("Schriftliche Division"), true);
    for (size_t i = 0; i < inhalt_.Division.Zeilen.size(); ++i) {
      const rechenweg::Rasterzeile& z = inhalt_.Division.Zeilen[i];
      // Sentences wrap and go through texte_; the other rows keep their index i in
      // Division.Zeilen.
      if (z.Art == rechenweg::Zeilenart::Satz) {
        text(z.Text, false);
      } else {
        bloecke.push_back({Art::Raster, i, Zeilenhoehe(raster, z.Art)});
      }
    }
  }
  // Kopf und Fuß nehmen je zwei Zeilen; der Rest füllt sich der Reihe nach.
  const qreal rand = 2.5 * kKopfpunkte * punkt_ * 1.3;
  const qreal platz = std::max<qreal>(seite_.height() - 2 * rand, 1);
  // One page exists from the start, so back() is valid below and Anzahl() is at least 1.
  seiten_.emplace_back();
  qreal belegt = 0;
  for (const Block& b : bloecke) {
    // With room for 100, blocks of 60 and 30 share a page and a following 20 opens the next. A
    // block too tall for a fresh page stays there, without an empty page before it.
    if (belegt + b.hoehe > platz && !seiten_.back().empty()) {
      seiten_.emplace_back();
      belegt = 0;
      // A gap separates sections, so it is dropped where a new page would begin with it.
      if (b.art == Art::Abstand) continue;
    }
    seiten_.back().push_back(b);
    belegt += b.hoehe;
  }
}

QFont Rechenwegseiten::Textschrift(bool fett) const {
  QFont schrift(QStringLiteral("DejaVu Sans"));
  // Pixels here are device units, independent of the painter's resolution: at 254/72 units per
  // point, 11 points become 39.
  schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(kTextpunkte * punkt_))));
  schrift.setBold(fett);
  return schrift;
}

QFont Rechenwegseiten::Rasterschriftfuer() const { return Rasterschrift(kRasterpunkte * punkt_); }

// Wraps within the page width at practically unlimited height. Width and wrapping must match the
// drawText call in Male, or lines would overlap.
qreal Rechenwegseiten::Texthoehe(const QString& text, const QFont& schrift) const {
  const QFontMetricsF metrik(schrift);
  return metrik.boundingRect(QRectF(0, 0, seite_.width(), 1e9), Qt::TextWordWrap, text).height() +
         metrik.leading();
}

// Pages count from 1; any other number paints nothing.
void Rechenwegseiten::Male(QPainter& maler, int k) const {
  if (k < 1 || k > Anzahl()) return;
  maler.save();
  maler.setPen(Qt::black);
  QFont kopf(QStringLiteral("DejaVu Sans"));
  kopf.setPixelSize(std::max(1, static_cast<int>(std::lround(kKopfpunkte * punkt_))));
  // Must equal the margin in the constructor, or the blocks would run into the foot.
  const qreal rand = 2.5 * kKopfpunkte * punkt_ * 1.3;
  maler.setFont(kopf);
  maler.drawText(QRectF(0, 0, seite_.width(), rand), Qt::AlignLeft | Qt::AlignTop,
                 QStringLiteral("Rechenweg – ") + inhalt_.Bruch);
  maler.drawText(QRectF(0, seite_.height() - rand, seite_.width(), rand),
                 Qt::AlignHCenter | Qt::AlignBottom,
                 QStringLiteral("Seite %1 von %2").arg(k).arg(Anzahl()));

  qreal y = rand;
  for (const Block& b : seiten_[static_cast<size_t>(k - 1)]) {
    switch (b.art) {
      case Art::Notation:
        maler.setFont(Rasterschriftfuer());
        MaleNotationszeile(maler, inhalt_.Notation[b.index], QPointF(0, y));
        break;
      case Art::Raster:
        maler.setFont(Rasterschriftfuer());
        MaleRasterzeile(maler, inhalt_.Division.Zeilen[b.index], QPointF(0, y));
        break;
      case Art::Text:
      case Art::Fett:
        maler.setFont(Textschrift(b.art == Art::Fett));
        // Set again, so that text does not depend on the pen the grid painting leaves behind.
        maler.setPen(Qt::black);
        maler.drawText(QRectF(0, y, seite_.width(), b.hoehe), Qt::TextWordWrap | Qt::AlignLeft,
                       texte_[b.index]);
        break;
      case Art::Abstand:
        break;
    }
    y += b.hoehe;
  }
  maler.restore();
}

void RechenwegDrucken(const Druckinhalt& inhalt, plattform::Drucker& drucker) {
  // In Zehntelmillimetern auf 190 mm Breite, die Höhe im Verhältnis des Papiers.
  constexpr qreal kBreite = 1900;
  constexpr qreal kZehntelmmJePunkt = 254.0 / 72.0;
  const qreal breite = std::max(1, drucker.Seitenbreite());
  const qreal hoehe = std::max(1, drucker.Seitenhoehe());
  // The printer only influences the height: a printable area of 4800 by 7200 gives a page of 1900
  // by 2850, and lines break alike on every printer.
  const Rechenwegseiten seiten(inhalt, QSizeF(kBreite, kBreite * hoehe / breite),
                               kZehntelmmJePunkt);
  ausdruck::GemalteSeitenDrucken(
      seiten.Anzahl(),
      [&](int seite, QPainter& maler, const QRectF& flaeche) {
        maler.save();
        maler.translate(flaeche.topLeft());
        // One factor for both axes keeps the proportions.
        maler.scale(flaeche.width() / kBreite, flaeche.width() / kBreite);
        // The callback counts pages from 0, Male from 1.
        seiten.Male(maler, seite + 1);
        maler.restore();
      },
      drucker);
}

}  // namespace fenster

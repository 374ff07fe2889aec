// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ausgabe.h"

#include "AusgabeZugang.h"
#include "Ausnahmegrenze.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

namespace plattform {

namespace {

// Was von der Breite des Felds nicht für Text bleibt: Rahmen, Rollbalken und Innenrand.
int RandUndBalken(const QAbstractScrollArea& feld, int innenrand) {
  // Uses the size hint of the scroll bar, which is available before the field has been laid out.
  // Frame 1, bar 16 and margin 2 give 2 + 16 + 4 = 22.
  return 2 * feld.frameWidth() + feld.verticalScrollBar()->sizeHint().width() + 2 * innenrand;
}

}  // namespace

TAusgabe::TAusgabe(QWidget* eltern)
    : QAbstractScrollArea(eltern), zugang_(std::make_unique<Zugangsmeldungen>(*this)) {
  // Always shown, so the width left for text does not depend on the number of lines; a bar that
  // came and went would change the wrapping.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  randUndBalken_ = RandUndBalken(*this, kInnenrand);
  horizontalScrollBar()->setRange(0, 0);
  dokument_.SetzeSchrift(font());
  // Erst das Feld, dann die Bildschirmleser: sie hören eine Änderung, wenn das Feld ihr folgt.
  dokument_.Beobachten(*this);
  dokument_.Beobachten(*zugang_);
  ZugangAnmelden();
}

// Defined here because the header only declares Zugangsmeldungen, and the unique_ptr needs the
// full type to delete it.
TAusgabe::~TAusgabe() = default;

qreal TAusgabe::Umbruchbreite() const {
  // Die Breite der Grundgröße ergibt sich aus der vergrößerten genau: jeder Maßstab ab 1 rundet
  // beim Vergrößern um weniger als einen halben Punkt der Grundgröße.
  const int grundbreite = static_cast<int>(std::lround(width() / massstab_));
  // A field 333 wide is 366 at scale 1.1; 366 / 1.1 is 332.7 and rounds back to 333. With 22 for
  // frame and bar, 311 remain. A very narrow field still wraps at 1.
  return std::max(1, grundbreite - randUndBalken_);
}

void TAusgabe::SetzeMassstab(qreal massstab, const QRect& platz) {
  // Written as a negation so that NaN is turned away too.
  if (!(massstab >= 1)) return;
  // Erst der Maßstab, dann die Größe: so sieht schon das Ereignis der Größenänderung die alte
  // Umbruchbreite.
  massstab_ = massstab;
  setGeometry(platz);
  // Done here as well, because a hidden field gets no resize event and a new scale changes the
  // number of visible lines even at the same size.
  RollbalkenAnpassen();
  ZeigeCursor();
  viewport()->update();
}

// Measuring a font is the costly part and happens once per font change; otherwise only the width
// is passed on.
void TAusgabe::UmbruchNachfuehren() {
  if (schriftNeu_) {
    // Die Breiten gelten für dieses Gerät, wie beim Malen darauf.
    schriftNeu_ = false;
    dokument_.SetzeUmbruch(Zeichenbreiten(Zeichenschrift(), this), Umbruchbreite());
  } else {
    dokument_.SetzeUmbruchbreite(Umbruchbreite());
  }
}

// The field reads the document only after a change, so the notice before it needs no work.
void TAusgabe::TextAendertSich(qsizetype, qsizetype) {}

void TAusgabe::TextGeaendert(qsizetype, qsizetype, bool ganz) {
  // Wholly new content is shown from its top; appended lines leave the scroll position alone.
  if (ganz) verticalScrollBar()->setValue(0);
  RollbalkenAnpassen();
  viewport()->update();
}

void TAusgabe::FarbeGeaendert() { viewport()->update(); }

void TAusgabe::MarkeGeaendert(const Marke&) { viewport()->update(); }

void TAusgabe::Umbrochen() {
  RollbalkenAnpassen();
  viewport()->update();
}

void TAusgabe::Leeren() {
  // Clearing comes first here, unlike in the other changing calls: that way the text being
  // discarded is not wrapped once more.
  dokument_.Leeren();
  UmbruchNachfuehren();
}

void TAusgabe::ZeileAnhaengen(const QString& text) {
  UmbruchNachfuehren();
  dokument_.ZeileAnhaengen(text);
}

void TAusgabe::ZeileAnhaengen(const QString& text, Farbe farbe) {
  UmbruchNachfuehren();
  dokument_.ZeileAnhaengen(text, farbe);
}

void TAusgabe::AbsaetzeAbschneiden(size_t anzahl) {
  UmbruchNachfuehren();
  dokument_.AbsaetzeAbschneiden(anzahl);
}

void TAusgabe::Markiere(qsizetype anfang, qsizetype laenge) {
  UmbruchNachfuehren();
  dokument_.Markiere(anfang, laenge);
  ZeigeCursor();
}

void TAusgabe::ErsetzeInhalt(std::vector<Absatz> absaetze) {
  UmbruchNachfuehren();
  dokument_.ErsetzeInhalt(std::move(absaetze));
}

QRect TAusgabe::Zeichenfeld(qsizetype position) const {
  if (dokument_.Inhalt().IstLeer()) return {};
  const int hoehe = Zeilenhoehe();
  const int64_t zeile =
      dokument_.Zeilen().ZeileDerPosition(position, false) - verticalScrollBar()->value();
  const qreal m = massstab_;
  return QRectF((kInnenrand + dokument_.XDerPosition(position, false)) * m,
                static_cast<qreal>(zeile * hoehe) * m, dokument_.BreiteBei(position) * m, hoehe * m)
      .toAlignedRect();
}

int32_t TAusgabe::ErsteSichtbareZeile() const { return verticalScrollBar()->value(); }

int TAusgabe::Zeilenhoehe() const {
  // At least 1, since others divide by this height.
  return std::max(1, QFontMetrics(Zeichenschrift(), this).lineSpacing());
}

int TAusgabe::SichtbareZeilen() const {
  // Aus der eigenen Höhe, denn ein nie gezeigtes Feld hat noch keine gültige Innenfläche.
  const int hoehe = height() - 2 * frameWidth() - horizontalScrollBar()->sizeHint().height();
  // Counts whole lines only: 300 pixels at height 16 and scale 1.5 hold 12.5, so 12. The lower
  // limit also covers a field too low for its own frame and bar.
  return std::max(1, static_cast<int>(std::floor(hoehe / (Zeilenhoehe() * massstab_))));
}

void TAusgabe::RollbalkenAnpassen() {
  const int sichtbar = SichtbareZeilen();
  // The highest value is the line at the top when the last one is at the bottom: 100 lines with 12
  // visible give 0 to 88.
  const int64_t hoechste = std::max<int64_t>(0, dokument_.Zeilen().Zahl() - sichtbar);
  QScrollBar* balken = verticalScrollBar();
  balken->setRange(0,
                   static_cast<int>(std::min<int64_t>(hoechste, std::numeric_limits<int>::max())));
  balken->setPageStep(sichtbar);
  balken->setSingleStep(1);
  horizontalScrollBar()->setRange(0, 0);
}

void TAusgabe::ZeigeCursor() {
  if (dokument_.Inhalt().IstLeer()) return;
  const Marke& marke = dokument_.Schreibmarke();
  const int64_t zeile = dokument_.Zeilen().ZeileDerPosition(marke.cursor, marke.amEnde);
  QScrollBar* balken = verticalScrollBar();
  const int sichtbar = SichtbareZeilen();
  if (zeile < balken->value())
    balken->setValue(static_cast<int>(zeile));
  else if (zeile >= balken->value() + sichtbar)
    balken->setValue(static_cast<int>(zeile - sichtbar + 1));
}

void TAusgabe::focusInEvent(QFocusEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    QAbstractScrollArea::focusInEvent(ereignis);
    // Selection colours and the caret depend on the focus (see Aussehen), so gaining or losing it
    // needs a repaint.
    viewport()->update();
  });
}

void TAusgabe::focusOutEvent(QFocusEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    QAbstractScrollArea::focusOutEvent(ereignis);
    viewport()->update();
  });
}

// Nothing is shifted on screen: Malen draws from the value of the scroll bar, so a repaint is
// enough.
void TAusgabe::scrollContentsBy(int, int) {
  AnDerGrenze([this] { viewport()->update(); });
}

void TAusgabe::resizeEvent(QResizeEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    QAbstractScrollArea::resizeEvent(ereignis);
    // Wrapping comes before the scroll bars, because their range follows from the number of lines
    // at the new width.
    UmbruchNachfuehren();
    RollbalkenAnpassen();
    viewport()->update();
  });
}

void TAusgabe::changeEvent(QEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    QAbstractScrollArea::changeEvent(ereignis);
    // A new style can bring another frame or bar width. This must be renewed before the wrapping
    // below, which computes its width from it.
    if (ereignis->type() == QEvent::StyleChange) randUndBalken_ = RandUndBalken(*this, kInnenrand);
    if (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::StyleChange) {
      dokument_.SetzeSchrift(font());
      schriftNeu_ = true;
      UmbruchNachfuehren();
      ZeigeCursor();
    }
  });
}

Malweise TAusgabe::Aussehen() const {
  Malweise weise;
  weise.schrift = Zeichenschrift();
  weise.zeilenhoehe = Zeilenhoehe();
  weise.oberlaenge = QFontMetricsF(weise.schrift, this).ascent();
  weise.innenrand = kInnenrand;
  // Weißer Grund unter jedem Thema.
  weise.grund = Qt::white;
  const QPalette::ColorGroup gruppe = hasFocus() ? QPalette::Active : QPalette::Inactive;
  weise.hinterlegt = palette().color(gruppe, QPalette::Highlight);
  weise.hervorgehoben = palette().color(gruppe, QPalette::HighlightedText);
  weise.schreibmarke = hasFocus();
  weise.massstab = massstab_;
  return weise;
}

void TAusgabe::paintEvent(QPaintEvent* ereignis) {
  BeimMalen(*ereignis, [&] { Malen(ereignis); });
}

void TAusgabe::Malen(QPaintEvent* ereignis) {
  // Before the scroll value is read, since new wrapping can change the lines it refers to.
  UmbruchNachfuehren();
  QPainter maler(viewport());
  malaufwand_ = AnzeigezeilenMalen(maler, dokument_, verticalScrollBar()->value(), ereignis->rect(),
                                   Aussehen());
}

}  // namespace plattform

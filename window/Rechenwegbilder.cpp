// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechenwegbilder.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

#include "Ausnahmegrenze.h"

namespace fenster {

using rechenweg::Rasterzeile;
using rechenweg::Zeilenart;

// Draws the written form of a fraction and its long division on a character grid, and shows the
// remainders as a table. The painting functions derive row height, column width and line thickness
// from the painter's current font, so that font must be set before they are called. The two
// picture widgets hold data handed to them and lay it out anew from their size and font on each
// paint. In the table, the scroll bar picks the part of the rows that the model exposes, and a
// chosen row is reported as a decimal place counted from 1. The division is held as a plain
// pointer that is not deleted here, so it must outlive its use or be replaced first.
QFont Rasterschrift(qreal pixelhoehe) {
  QFont schrift(QStringLiteral("DejaVu Sans Mono"));
  schrift.setStyleHint(QFont::Monospace);
  schrift.setFixedPitch(true);
  schrift.setPixelSize(std::max(4, static_cast<int>(std::lround(pixelhoehe))));
  return schrift;
}

// The extra quarter lies above the glyphs, where the period bar is drawn. With a font height of 16
// the row is 20 high and the text starts 4 below its top.
qreal Rasterzeilenhoehe(const QFontMetricsF& metrik) { return metrik.height() * 1.25; }

qreal Zeilenhoehe(const QFontMetricsF& metrik, rechenweg::Zeilenart art) {
  // Der Strich braucht nur wenig Platz, wie im Heft.
  return art == rechenweg::Zeilenart::Strich ? metrik.height() * 0.4 : Rasterzeilenhoehe(metrik);
}

namespace {

// Every column position is a multiple of this width, so text and lines meet only with a
// fixed-pitch font.
qreal Spaltenbreite(const QFontMetricsF& metrik) { return metrik.horizontalAdvance(u'0'); }

// Grows with the font but stays at least 1 so that small sizes still show a line: height 28 gives
// 2, height 10 gives 1.
qreal Strichdicke(const QFontMetricsF& metrik) {
  return std::max<qreal>(1.0, metrik.height() / 14);
}

// Schreibt den Text in die Spalten; blau, was in `blau` liegt. Die Schrift hat gleich breite
// Zeichen, also geht jeder Lauf ohne Leerzeichen in einem Zug; jeder beginnt an seiner Spalte.
void MaleSpalten(QPainter& maler, const QString& text, QPointF oben,
                 const rechenweg::Spanne& blau) {
  const QFontMetricsF metrik(maler.font());
  const qreal breite = Spaltenbreite(metrik);
  // The baseline puts the spare height of the row above the text. MaleBalken repeats this sum, so
  // both must change together or the bar leaves its digits.
  const qreal grundlinie =
      oben.y() + (Rasterzeilenhoehe(metrik) - metrik.height()) + metrik.ascent();
  const QPen schwarz(Qt::black);
  const QPen periode(kPeriodenfarbe);
  // The span is half open: column von is blue, column bis is not.
  auto istBlau = [&](qsizetype i) { return i >= blau.von && i < blau.bis; };
  // The loop has no step of its own; both branches move i on, past a space or to the end of a run.
  for (qsizetype i = 0; i < text.size();) {
    if (text[i] == u' ') {
      ++i;
      continue;
    }
    // A run ends at a space or where the colour changes. For "12 345" with blue from 4 to 6 the
    // runs are "12" at column 0, "3" at column 3 and "45" at column 4.
    qsizetype ende = i + 1;
    while (ende < text.size() && text[ende] != u' ' && istBlau(ende) == istBlau(i)) ++ende;
    maler.setPen(istBlau(i) ? periode : schwarz);
    maler.drawText(QPointF(oben.x() + static_cast<qreal>(i) * breite, grundlinie),
                   text.mid(i, ende - i));
    i = ende;
  }
  // Leaves a black pen behind, so text the caller draws next does not turn out blue.
  maler.setPen(schwarz);
}

void MaleBalken(QPainter& maler, const rechenweg::Spanne& balken, QPointF oben) {
  if (balken.Leer()) return;
  const QFontMetricsF metrik(maler.font());
  const qreal breite = Spaltenbreite(metrik);
  const qreal dicke = Strichdicke(metrik);
  // From the baseline up by the height of a capital, then two line thicknesses more, which leaves
  // a gap between digits and bar.
  const qreal y = oben.y() + (Rasterzeilenhoehe(metrik) - metrik.height()) + metrik.ascent() -
                  metrik.capHeight() - 2 * dicke;
  maler.save();
  // The flat cap ends the line exactly at the column edges. A square cap would reach over the
  // neighbouring character.
  maler.setPen(QPen(kPeriodenfarbe, dicke, Qt::SolidLine, Qt::FlatCap));
  maler.drawLine(QPointF(oben.x() + static_cast<qreal>(balken.von) * breite, y),
                 QPointF(oben.x() + static_cast<qreal>(balken.bis) * breite, y));
  maler.restore();
}

}  // namespace

// The same span colours the digits and places the bar, so the two cannot disagree.
void MaleNotationszeile(QPainter& maler, const rechenweg::Notationszeile& zeile, QPointF oben) {
  MaleSpalten(maler, zeile.Text, oben, zeile.Balken);
  MaleBalken(maler, zeile.Balken, oben);
}

// A line row is finished after its stroke and its text is ignored. For other rows the order
// counts: first the frame with its filling, then the text, then the bar of the head row.
void MaleRasterzeile(QPainter& maler, const Rasterzeile& zeile, QPointF oben) {
  const QFontMetricsF metrik(maler.font());
  const qreal breite = Spaltenbreite(metrik);
  const qreal hoehe = Rasterzeilenhoehe(metrik);
  if (zeile.Art == Zeilenart::Strich) {
    (void)hoehe;
    maler.save();
    maler.setPen(QPen(Qt::black, Strichdicke(metrik), Qt::SolidLine, Qt::FlatCap));
    // The middle of the row's own reduced height, not of a full text row.
    const qreal y = oben.y() + Zeilenhoehe(metrik, Zeilenart::Strich) * 0.5;
    maler.drawLine(QPointF(oben.x() + static_cast<qreal>(zeile.Strich.von) * breite, y),
                   QPointF(oben.x() + static_cast<qreal>(zeile.Strich.bis) * breite, y));
    maler.restore();
    return;
  }
  // The frame reaches 15 percent of a column beyond the digits on either side. Two digits in
  // columns 10 wide give a frame 23 wide. It is drawn before the text, because its filling would
  // cover the digits.
  if (!zeile.Markiert.Leer()) {
    const QRectF feld(
        oben.x() + static_cast<qreal>(zeile.Markiert.von) * breite - breite * 0.15,
        oben.y() + (hoehe - metrik.height()),
        static_cast<qreal>(zeile.Markiert.bis - zeile.Markiert.von) * breite + breite * 0.3,
        metrik.height());
    maler.save();
    maler.setPen(QPen(Qt::black, Strichdicke(metrik)));
    maler.setBrush(kMarkierfarbe);
    maler.drawRect(feld);
    maler.restore();
  }
  // Outside the head row the bar span is not used, so the text there is passed on with a default
  // span.
  rechenweg::Spanne blau = zeile.Art == Zeilenart::Kopf ? zeile.Balken : rechenweg::Spanne{};
  MaleSpalten(maler, zeile.Text, oben, blau);
  if (zeile.Art == Zeilenart::Kopf) MaleBalken(maler, zeile.Balken, oben);
}

// --- TNotationsbild ------------------------------------------------------------------------------

TNotationsbild::TNotationsbild(QWidget* eltern) : QWidget(eltern) {
  setAutoFillBackground(true);
  // With a fixed vertical policy the layout takes the height from sizeHint, which is why changes
  // to rows or font must call updateGeometry.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setFocusPolicy(Qt::TabFocus);
}

// The number of rows decides the height, so the layout is told first. The separate update is
// needed because new text may leave the size as it was.
void TNotationsbild::SetzeZeilen(std::vector<rechenweg::Notationszeile> zeilen) {
  zeilen_ = std::move(zeilen);
  updateGeometry();
  update();
}

QSize TNotationsbild::sizeHint() const {
  // The factor 1.25 must match the one in paintEvent, otherwise the reserved space does not fit
  // the drawn rows. The widget's font has to be set in pixels, since Qt reports a pixel size of -1
  // for a font set in points.
  const QFontMetricsF metrik(Rasterschrift(font().pixelSize() * 1.25));
  qsizetype spalten = 0;
  for (const auto& z : zeilen_) spalten = std::max(spalten, z.Text.size());
  // One spare column takes up the left offset, and the 4 pixels cover the top offset of 2 and as
  // much below. An empty list still reserves the height of one row.
  return QSize(static_cast<int>(std::ceil(static_cast<qreal>(spalten + 1) * Spaltenbreite(metrik))),
               static_cast<int>(std::ceil(static_cast<qreal>(std::max<size_t>(1, zeilen_.size())) *
                                          Rasterzeilenhoehe(metrik))) +
                   4);
}

// The width may shrink to 50 so that a long period does not force the window wide; the height is
// kept so that no row is lost.
QSize TNotationsbild::minimumSizeHint() const { return QSize(50, sizeHint().height()); }

void TNotationsbild::changeEvent(QEvent* ereignis) {
  // The size hints are computed from the font, so the layout has to ask for them again.
  if (ereignis->type() == QEvent::FontChange) updateGeometry();
  QWidget::changeEvent(ereignis);
}

void TNotationsbild::paintEvent(QPaintEvent* ereignis) {
  plattform::BeimMalen(*ereignis, [&] {
    QPainter maler(this);
    maler.setFont(Rasterschrift(font().pixelSize() * 1.25));
    const qreal hoehe = Rasterzeilenhoehe(QFontMetricsF(maler.font()));
    qreal y = 2;
    for (const auto& zeile : zeilen_) {
      MaleNotationszeile(maler, zeile, QPointF(2, y));
      y += hoehe;
    }
  });
}

// --- TDivisionsbild ------------------------------------------------------------------------------

TDivisionsbild::TDivisionsbild(QWidget* eltern) : QWidget(eltern) {
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAccessibleName(QStringLiteral("Schriftliche Division"));
}

// The step goes back to 0 before the description is renewed, because that reads the step from the
// new division, which may have fewer. nullptr empties the picture.
void TDivisionsbild::SetzeDivision(const rechenweg::Division* division) {
  division_ = division;
  schritt_ = 0;
  ZugangErneuern();
  update();
}

void TDivisionsbild::SetzeSchritt(int64_t schritt) {
  if (division_ == nullptr) return;
  // Callers may pass a step beyond either end. Step 0 is the state before the first digit.
  schritt_ = std::clamp<int64_t>(schritt, 0, division_->Schritte());
  ZugangErneuern();
  update();
}

void TDivisionsbild::SetzeEinstellungen(const rechenweg::Rastereinstellungen& einstellungen) {
  einstellungen_ = einstellungen;
  update();
}

// Works out which steps fit the widget at its present size. The range ends at the current step;
// its start moves forward as soon as height or width runs out.
rechenweg::Ausschnitt TDivisionsbild::Sichtbar() const {
  rechenweg::Ausschnitt a;
  if (division_ == nullptr) return a;
  a.Bis = schritt_;
  const QFontMetricsF metrik(Rasterschrift(font().pixelSize()));
  const qreal zeilenhoehe = Rasterzeilenhoehe(metrik);
  const qreal zeilen = height() / zeilenhoehe;
  const auto spalten = static_cast<int64_t>(width() / Spaltenbreite(metrik));
  // In the long form a step takes two text rows and a line, and the line counts as 0.4 / 1.25 =
  // 0.32 of a row. With 30 rows, (30 - 5) / 2.32 leaves room for 10 steps, in the short form for
  // 25.
  const qreal jeSchritt =
      einstellungen_.Kurzform ? 1 : 2 + Zeilenhoehe(metrik, Zeilenart::Strich) / zeilenhoehe;
  // Kopf, Falte, Teildividend und zwei Zeilen für den Schlusssatz.
  int64_t passen = std::max<int64_t>(1, static_cast<int64_t>((zeilen - 5) / jeSchritt));
  // Die Treppe rückt je Schritt eine Spalte nach rechts.
  const auto nennerbreite = static_cast<int64_t>(QString::number(division_->Nenner()).size());
  // The narrower limit wins, and at least one step remains even in a tiny widget.
  passen = std::min(passen, std::max<int64_t>(1, spalten - nennerbreite - 4));
  const int64_t breiteOhneFalte =
      static_cast<int64_t>(division_->Zaehlerziffern().size()) + schritt_ + nennerbreite + 3;
  // Nothing is folded while the steps fit in height and the whole staircase, starting behind the
  // numerator, fits in width.
  if (schritt_ <= passen && breiteOhneFalte <= spalten) return a;
  // Keeps the last steps: at step 14 with room for 10, steps 5 to 14 are shown. The lower bound of
  // 1 matters when only the width was too small and the difference falls below 1.
  a.Von = std::max<int64_t>(1, schritt_ - passen + 1);
  return a;
}

rechenweg::Rastereinstellungen TDivisionsbild::GezeigteEinstellungen() const {
  rechenweg::Rastereinstellungen e = einstellungen_;
  if (division_ == nullptr) return e;
  const QFontMetricsF metrik(Rasterschrift(font().pixelSize()));
  // The 8 pixels are the margin of 4 on each side that paintEvent uses.
  const auto spalten = static_cast<int64_t>((width() - 8) / Spaltenbreite(metrik));
  // Vor dem Quotienten: Rand, Z, " : ", N, " = " und der ganze Teil mit Komma.
  const int64_t kopf = static_cast<int64_t>(division_->Zaehlerziffern().size()) +
                       QString::number(division_->Nenner()).size() +
                       QString::number(division_->Ganzteil()).size() + 8;
  // With one digit each for numerator, denominator and whole part, the head needs 11 columns, so
  // 60 columns leave 49 for the quotient. A narrow widget still gets 12, and the configured
  // maximum is the upper limit, so it must not be below 12.
  e.QuotientHoechstens =
      static_cast<int>(std::clamp<int64_t>(spalten - kopf, 12, e.QuotientHoechstens));
  return e;
}

// Built afresh from size, font and step on each call. paintEvent uses this same result, so a
// caller gets the rows that are on screen.
rechenweg::Raster TDivisionsbild::Gezeigt() const {
  if (division_ == nullptr) return {};
  return rechenweg::Rasteraufbau(*division_, GezeigteEinstellungen(), Sichtbar());
}

QSize TDivisionsbild::sizeHint() const {
  const QFontMetricsF metrik(Rasterschrift(font().pixelSize()));
  return QSize(static_cast<int>(40 * Spaltenbreite(metrik)),
               static_cast<int>(20 * Rasterzeilenhoehe(metrik)));
}

QSize TDivisionsbild::minimumSizeHint() const {
  const QFontMetricsF metrik(Rasterschrift(font().pixelSize()));
  return QSize(static_cast<int>(20 * Spaltenbreite(metrik)),
               static_cast<int>(8 * Rasterzeilenhoehe(metrik)));
}

void TDivisionsbild::changeEvent(QEvent* ereignis) {
  if (ereignis->type() == QEvent::FontChange) updateGeometry();
  QWidget::changeEvent(ereignis);
}

void TDivisionsbild::paintEvent(QPaintEvent* ereignis) {
  plattform::BeimMalen(*ereignis, [&] {
    if (division_ == nullptr) return;
    QPainter maler(this);
    maler.setFont(Rasterschrift(font().pixelSize()));
    const qreal hoehe = Rasterzeilenhoehe(QFontMetricsF(maler.font()));
    // The rows are stacked by the heights of their kinds, the same ones Sichtbar reckons with. If
    // one of the two changes, the rows no longer fit the height.
    qreal y = 2;
    for (const Rasterzeile& zeile : Gezeigt().Zeilen) {
      if (zeile.Art == Zeilenart::Satz) {
        // Der Schlusssatz umbricht in der Breite des Bildes.
        maler.setFont(font());
        const QRectF platz(4, y + hoehe * 0.3, width() - 8, height() - y);
        maler.drawText(platz, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, zeile.Text);
        // The sentence must be the last row: it switches the painter to the widget's proportional
        // font and takes the remaining height, so no grid row could follow.
        break;
      }
      MaleRasterzeile(maler, zeile, QPointF(4, y));
      y += Zeilenhoehe(QFontMetricsF(maler.font()), zeile.Art);
    }
  });
}

// Puts the current step into words for screen readers, since the picture itself is only painted.
// At the last step the concluding sentence is added; without a division the description becomes
// empty.
void TDivisionsbild::ZugangErneuern() {
  QString satz;
  if (division_ != nullptr) {
    if (schritt_ == 0)
      satz = QStringLiteral("Noch kein Schritt.");
    else
      satz = QStringLiteral("Schritt %1 von %2: ").arg(schritt_).arg(division_->Schritte()) +
             rechenweg::Schrittsatz(division_->SchrittNr(schritt_), division_->Nenner());
    if (schritt_ == division_->Schritte())
      satz += QStringLiteral(". ") + rechenweg::Schlusssatz(*division_);
  }
  // An unchanged text is not set again, so repeated calls for the same step cause no needless
  // work.
  if (satz == accessibleDescription()) return;
  setAccessibleDescription(satz);
}

// --- TRestmodell ---------------------------------------------------------------------------------

void TRestmodell::SetzeDivision(const rechenweg::Division* division) {
  // The reset makes views drop their indexes into the old division. The number of exposed rows
  // stays until the next SetzeFenster, while the start returns to the first row.
  beginResetModel();
  division_ = division;
  anfang_ = 0;
  endResetModel();
}

int TRestmodell::Gesamt() const {
  if (division_ == nullptr) return 0;
  // The limit is applied in 64 bits before the conversion, so a very long expansion still fits an
  // int.
  return static_cast<int>(std::min<int64_t>(division_->Nachkommastellen(), kHoechstensZeilen));
}

void TRestmodell::SetzeFenster(int anfang, int anzahl) {
  anfang = std::clamp(anfang, 0, std::max(0, Gesamt() - 1));
  // Has to be read before the members change, because rowCount is computed from them.
  const int vorher = rowCount();
  if (anzahl == anzahl_ && anfang == anfang_) return;
  anzahl_ = anzahl;
  anfang_ = anfang;
  // A new row count needs a reset, which also clears the selection; the table therefore marks its
  // current row again afterwards. With an equal count the rows stay and merely show other places,
  // so reporting changed data is enough while scrolling.
  if (rowCount() != vorher) {
    beginResetModel();
    endResetModel();
  } else if (vorher > 0) {
    emit dataChanged(index(0, 0), index(vorher - 1, columnCount() - 1));
  }
}

int TRestmodell::rowCount(const QModelIndex& eltern) const {
  if (eltern.isValid() || division_ == nullptr) return 0;
  // Near the end fewer rows remain than fit: of 100 rows, a window of 10 starting at 95 has 5.
  return std::max(0, std::min(anzahl_, Gesamt() - anfang_));
}

int TRestmodell::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : 5; }

// The rows count from 0 over the whole table, not within the window. With Vorperiode() 1 and
// Nachkommastellen() 2 the pair is (1, 1), both marks on one row. If the last row lies beyond the
// row limit, neither is marked.
std::optional<std::pair<int, int>> TRestmodell::MarkierteZeilen() const {
  if (division_ == nullptr || !division_->Periodisch()) return std::nullopt;
  const int64_t letzte = division_->Nachkommastellen() - 1;
  if (letzte >= kHoechstensZeilen) return std::nullopt;
  return std::pair{static_cast<int>(division_->Vorperiode()), static_cast<int>(letzte)};
}

QVariant TRestmodell::data(const QModelIndex& index, int rolle) const {
  if (!index.isValid() || division_ == nullptr) return {};
  // Turns the row of the window into the row of the whole table; places count from 1, hence k is
  // one more.
  const int zeile = anfang_ + index.row();
  const int64_t k = zeile + 1;
  if (rolle == Qt::DisplayRole || rolle == Qt::AccessibleTextRole) {
    // One step of long division per row, computed on request. Remainder 3 with denominator 7 gives
    // 30, digit 4 and new remainder 2.
    const int64_t rest = division_->RestVor(k);
    switch (index.column()) {
      case 0:
        return QString::number(k);
      case 1:
        return QString::number(rest);
      case 2:
        return QString::number(rest * 10);
      case 3:
        return QString::number(rest * 10 / division_->Nenner());
      case 4:
        return QString::number(rest * 10 % division_->Nenner());
      default:
        return {};
    }
  }
  if (rolle == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (rolle == Qt::BackgroundRole) {
    const auto markiert = MarkierteZeilen();
    if (markiert && (zeile == markiert->first || zeile == markiert->second)) return kMarkierfarbe;
  }
  return {};
}

QVariant TRestmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
  if (richtung != Qt::Horizontal || (rolle != Qt::DisplayRole && rolle != Qt::AccessibleTextRole))
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
  static const char* const koepfe[] = {"Stelle", "Rest", "Rest · 10", "Ziffer", "neuer Rest"};
  if (abschnitt < 0 || abschnitt >= 5) return {};
  // The headings are stored as UTF-8, and the dot in the third one takes more than one byte.
  return QString::fromUtf8(koepfe[abschnitt]);
}

// --- TResttabelle -------------------------------------------------------------------------------

namespace {

// Malt eine Zelle ohne Textlayout: nur Zahlen, rechtsbündig, eine Zeile. Der Standard legt jeden
// Text erst aus und kürzt ihn; beim Schritt durch eine Million Reste zählt das.
class Zahlenzelle : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* maler, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool gewaehlt = option.state.testFlag(QStyle::State_Selected);
    const QVariant grund = index.data(Qt::BackgroundRole);
    // The selection colour takes precedence, so a marked remainder loses its yellow ground while
    // its row is selected.
    if (gewaehlt)
      maler->fillRect(option.rect, option.palette.highlight());
    else if (grund.isValid())
      maler->fillRect(option.rect, grund.value<QColor>());
    maler->setPen(gewaehlt ? option.palette.highlightedText().color()
                           : option.palette.text().color());
    maler->setFont(option.font);
    // Half a digit of margin keeps the right-aligned numbers off the cell border.
    const int rand = option.fontMetrics.horizontalAdvance(u'0') / 2;
    maler->drawText(option.rect.adjusted(rand, 0, -rand, 0), Qt::AlignRight | Qt::AlignVCenter,
                    index.data(Qt::DisplayRole).toString());
  }
};

}  // namespace

TResttabelle::TResttabelle(QWidget* eltern) : QWidget(eltern) {
  auto* nebeneinander = new QHBoxLayout(this);
  nebeneinander->setContentsMargins(0, 0, 0, 0);
  nebeneinander->setSpacing(0);
  Modell = new TRestmodell(this);
  Ansicht = new QTableView(this);
  // setModel creates the selection model, so it must come before the connection to
  // selectionModel() further down.
  Ansicht->setModel(Modell);
  Ansicht->setAccessibleName(QStringLiteral("Reste"));
  Ansicht->setSelectionBehavior(QAbstractItemView::SelectRows);
  Ansicht->setSelectionMode(QAbstractItemView::SingleSelection);
  Ansicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The view knows just the rows of the window; a scroll bar of its own would measure those
  // instead of the whole table.
  Ansicht->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Ansicht->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Ansicht->verticalHeader()->hide();
  // Equal row heights are what SichtbareZeilen relies on when it divides the height.
  Ansicht->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Ansicht->horizontalHeader()->setStretchLastSection(true);
  // Die Köpfe bleiben, wie sie sind, wenn eine andere Zeile gewählt wird: nur die Zeilen malen neu.
  Ansicht->horizontalHeader()->setHighlightSections(false);
  Ansicht->setWordWrap(false);
  // The view does not take ownership of a delegate, so the parent passed here sees to its
  // deletion.
  Ansicht->setItemDelegate(new Zahlenzelle(Ansicht));
  // Both objects are needed: key presses arrive at the view, resizing and the wheel at its
  // viewport.
  Ansicht->installEventFilter(this);
  Ansicht->viewport()->installEventFilter(this);
  Leiste = new QScrollBar(Qt::Vertical, this);
  Leiste->setAccessibleName(QStringLiteral("Reste rollen"));
  nebeneinander->addWidget(Ansicht, 1);
  nebeneinander->addWidget(Leiste);
  connect(Leiste, &QScrollBar::valueChanged, this, [this](int wert) {
    plattform::AnDerGrenze([&] {
      // Scrolling changes the window but not the chosen place; the mark is then set anew, because
      // the same row now stands for another place.
      Modell->SetzeFenster(wert, SichtbareZeilen());
      AktuelleMarkieren();
    });
  });
  connect(Ansicht->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& aktuell) {
            plattform::AnDerGrenze([&] {
              // still_ is set while the code moves the current row itself. Without this test,
              // showing a place would be reported back as a choice.
              if (still_ || !aktuell.isValid()) return;
              aktuell_ = Modell->Anfang() + aktuell.row() + 1;
              emit Gewaehlt(aktuell_);
            });
          });
}

// The model comes first, since the range of the bar depends on its total. The chosen place is
// dropped, while the bar keeps its value as far as the new range allows.
void TResttabelle::SetzeDivision(const rechenweg::Division* division) {
  Modell->SetzeDivision(division);
  aktuell_ = 0;
  FensterAnpassen();
}

int TResttabelle::SichtbareZeilen() const {
  const int hoehe = std::max(1, Ansicht->verticalHeader()->defaultSectionSize());
  const int platz = Ansicht->viewport()->height();
  // Counts whole rows: a height of 205 with rows of 20 gives 10. At least one is returned, even
  // before the view has a height.
  return std::max(1, platz / hoehe);
}

void TResttabelle::FensterAnpassen() {
  const int sichtbar = SichtbareZeilen();
  const int gesamt = Modell->Gesamt();
  still_ = true;
  // The last position shows the last full window: 100 rows with 10 visible give 0 to 90. The range
  // may correct the value, so the value is read afterwards.
  Leiste->setRange(0, std::max(0, gesamt - sichtbar));
  Leiste->setPageStep(sichtbar);
  Modell->SetzeFenster(Leiste->value(), sichtbar);
  still_ = false;
  AktuelleMarkieren();
}

void TResttabelle::SchriftGeaendert() {
  // Ohne die Million Zeilen ist die neue Höhe billig: das Modell hat nur die sichtbaren.
  Ansicht->verticalHeader()->setDefaultSectionSize(QFontMetrics(Ansicht->font()).height() + 6);
  FensterAnpassen();
}

void TResttabelle::AktuelleMarkieren() {
  still_ = true;
  const int zeile = static_cast<int>(aktuell_ - 1) - Modell->Anfang();
  // A place outside the window clears the selection, but aktuell_ keeps it, so the mark returns
  // when it is scrolled back into view.
  if (aktuell_ > 0 && zeile >= 0 && zeile < Modell->rowCount()) {
    Ansicht->selectionModel()->setCurrentIndex(
        Modell->index(zeile, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  } else {
    Ansicht->selectionModel()->clearSelection();
  }
  still_ = false;
}

void TResttabelle::ZeigeStelle(int64_t stelle) {
  // Place 0, before the first step, and places beyond the table leave no row chosen.
  if (stelle < 1 || stelle > Modell->Gesamt()) {
    aktuell_ = 0;
    AktuelleMarkieren();
    return;
  }
  aktuell_ = stelle;
  const int sichtbar = SichtbareZeilen();
  const int zeile = static_cast<int>(stelle - 1);
  // Außerhalb des Ausschnitts: so rollen, dass die Stelle in der Mitte steht.
  if (zeile < Modell->Anfang() || zeile >= Modell->Anfang() + sichtbar) {
    still_ = true;
    // Place 500 is row 499; with 10 visible rows the window starts at 494. Near the end the bar
    // limits the value, and the row then stands lower.
    Leiste->setValue(std::max(0, zeile - sichtbar / 2));
    // The signal of the bar may have moved the window already, in which case this call returns
    // early. It is needed when the value stays the same but the number of rows does not.
    Modell->SetzeFenster(Leiste->value(), sichtbar);
    still_ = false;
  }
  AktuelleMarkieren();
}

void TResttabelle::Waehlen(int64_t stelle) {
  // Needs at least one row, or the bounds would be reversed; eventFilter makes sure of that before
  // it handles keys.
  stelle = std::clamp<int64_t>(stelle, 1, Modell->Gesamt());
  ZeigeStelle(stelle);
  // ZeigeStelle is silent, so the choice is reported here, also when the place did not change at
  // either end of the table.
  emit Gewaehlt(stelle);
}

// Takes over the keys and wheel that have to cross the edge of the window, as the view by itself
// would stop at its few rows. Returning true keeps the event from the view.
bool TResttabelle::eventFilter(QObject* objekt, QEvent* ereignis) {
  bool gefiltert = false;
  plattform::AnDerGrenze(*ereignis, [&] {
    if (objekt == Ansicht->viewport() && ereignis->type() == QEvent::Resize) {
      // Erst die Ansicht kennt ihre Höhe, also wie viele Zeilen passen.
      FensterAnpassen();
      // With fewer rows than before, the chosen place may have slipped out of the window, so it is
      // brought back. The event still goes on to the view, which needs it for its own layout.
      if (aktuell_ > 0) ZeigeStelle(aktuell_);
      return;
    }
    if (Modell->Gesamt() == 0) return;
    if (ereignis->type() == QEvent::Wheel) {
      // The bar covers all rows and moves the window through valueChanged.
      QApplication::sendEvent(Leiste, ereignis);
      gefiltert = true;
      return;
    }
    if (objekt != Ansicht || ereignis->type() != QEvent::KeyPress) return;
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    const int64_t seite = SichtbareZeilen();
    // Without a chosen place the movement starts at the top visible row: with Anfang() 40 that is
    // place 41, and Down chooses 42.
    const int64_t von = aktuell_ > 0 ? aktuell_ : Modell->Anfang() + 1;
    switch (taste->key()) {
      case Qt::Key_Up:
        Waehlen(von - 1);
        break;
      case Qt::Key_Down:
        Waehlen(von + 1);
        break;
      case Qt::Key_PageUp:
        Waehlen(von - seite);
        break;
      case Qt::Key_PageDown:
        Waehlen(von + seite);
        break;
      default:
        // Other keys, such as Tab, stay unfiltered and reach the view.
        return;
    }
    gefiltert = true;
  });
  return gefiltert;
}

}  // namespace fenster

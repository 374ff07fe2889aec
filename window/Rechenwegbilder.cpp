// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechenwegbilder.h"

#include <QAccessible>
#include <QEvent>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "Ausnahmegrenze.h"

namespace fenster {

using rechenweg::Rasterzeile;
using rechenweg::Zeilenart;

QFont Rasterschrift(qreal pixelhoehe) {
  QFont schrift(QStringLiteral("DejaVu Sans Mono"));
  schrift.setStyleHint(QFont::Monospace);
  schrift.setFixedPitch(true);
  schrift.setPixelSize(std::max(4, static_cast<int>(std::lround(pixelhoehe))));
  return schrift;
}

qreal Rasterzeilenhoehe(const QFontMetricsF& metrik) { return metrik.height() * 1.25; }

qreal Zeilenhoehe(const QFontMetricsF& metrik, rechenweg::Zeilenart art) {
  // Der Strich braucht nur wenig Platz, wie im Heft.
  return art == rechenweg::Zeilenart::Strich ? metrik.height() * 0.4 : Rasterzeilenhoehe(metrik);
}

namespace {

qreal Spaltenbreite(const QFontMetricsF& metrik) { return metrik.horizontalAdvance(u'0'); }

qreal Strichdicke(const QFontMetricsF& metrik) {
  return std::max<qreal>(1.0, metrik.height() / 14);
}

// Schreibt Zeichen für Zeichen in die Spalten; blau, was in `blau` liegt.
void MaleSpalten(QPainter& maler, const QString& text, QPointF oben,
                 const rechenweg::Spanne& blau) {
  const QFontMetricsF metrik(maler.font());
  const qreal breite = Spaltenbreite(metrik);
  const qreal grundlinie =
      oben.y() + (Rasterzeilenhoehe(metrik) - metrik.height()) + metrik.ascent();
  const QPen schwarz(Qt::black);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u' ') continue;
    maler.setPen(i >= blau.von && i < blau.bis ? QPen(kPeriodenfarbe) : schwarz);
    maler.drawText(QPointF(oben.x() + static_cast<qreal>(i) * breite, grundlinie),
                   QString(text[i]));
  }
  maler.setPen(schwarz);
}

void MaleBalken(QPainter& maler, const rechenweg::Spanne& balken, QPointF oben) {
  if (balken.Leer()) return;
  const QFontMetricsF metrik(maler.font());
  const qreal breite = Spaltenbreite(metrik);
  const qreal dicke = Strichdicke(metrik);
  const qreal y = oben.y() + (Rasterzeilenhoehe(metrik) - metrik.height()) + metrik.ascent() -
                  metrik.capHeight() - 2 * dicke;
  maler.save();
  maler.setPen(QPen(kPeriodenfarbe, dicke, Qt::SolidLine, Qt::FlatCap));
  maler.drawLine(QPointF(oben.x() + static_cast<qreal>(balken.von) * breite, y),
                 QPointF(oben.x() + static_cast<qreal>(balken.bis) * breite, y));
  maler.restore();
}

}  // namespace

void MaleNotationszeile(QPainter& maler, const rechenweg::Notationszeile& zeile, QPointF oben) {
  MaleSpalten(maler, zeile.Text, oben, zeile.Balken);
  MaleBalken(maler, zeile.Balken, oben);
}

void MaleRasterzeile(QPainter& maler, const Rasterzeile& zeile, QPointF oben) {
  const QFontMetricsF metrik(maler.font());
  const qreal breite = Spaltenbreite(metrik);
  const qreal hoehe = Rasterzeilenhoehe(metrik);
  if (zeile.Art == Zeilenart::Strich) {
    (void)hoehe;
    maler.save();
    maler.setPen(QPen(Qt::black, Strichdicke(metrik), Qt::SolidLine, Qt::FlatCap));
    const qreal y = oben.y() + Zeilenhoehe(metrik, Zeilenart::Strich) * 0.5;
    maler.drawLine(QPointF(oben.x() + static_cast<qreal>(zeile.Strich.von) * breite, y),
                   QPointF(oben.x() + static_cast<qreal>(zeile.Strich.bis) * breite, y));
    maler.restore();
    return;
  }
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
  rechenweg::Spanne blau = zeile.Art == Zeilenart::Kopf ? zeile.Balken : rechenweg::Spanne{};
  MaleSpalten(maler, zeile.Text, oben, blau);
  if (zeile.Art == Zeilenart::Kopf) MaleBalken(maler, zeile.Balken, oben);
}

// --- TNotationsbild ------------------------------------------------------------------------------

TNotationsbild::TNotationsbild(QWidget* eltern) : QWidget(eltern) {
  setAutoFillBackground(true);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setFocusPolicy(Qt::TabFocus);
}

void TNotationsbild::SetzeZeilen(std::vector<rechenweg::Notationszeile> zeilen) {
  zeilen_ = std::move(zeilen);
  updateGeometry();
  update();
}

QSize TNotationsbild::sizeHint() const {
  const QFontMetricsF metrik(Rasterschrift(font().pixelSize() * 1.25));
  qsizetype spalten = 0;
  for (const auto& z : zeilen_) spalten = std::max(spalten, z.Text.size());
  return QSize(static_cast<int>(std::ceil(static_cast<qreal>(spalten + 1) * Spaltenbreite(metrik))),
               static_cast<int>(std::ceil(static_cast<qreal>(std::max<size_t>(1, zeilen_.size())) *
                                          Rasterzeilenhoehe(metrik))) +
                   4);
}

QSize TNotationsbild::minimumSizeHint() const { return QSize(50, sizeHint().height()); }

void TNotationsbild::changeEvent(QEvent* ereignis) {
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

void TDivisionsbild::SetzeDivision(const rechenweg::Division* division) {
  division_ = division;
  schritt_ = 0;
  ZugangErneuern();
  update();
}

void TDivisionsbild::SetzeSchritt(int64_t schritt) {
  if (division_ == nullptr) return;
  schritt_ = std::clamp<int64_t>(schritt, 0, division_->Schritte());
  ZugangErneuern();
  update();
}

void TDivisionsbild::SetzeEinstellungen(const rechenweg::Rastereinstellungen& einstellungen) {
  einstellungen_ = einstellungen;
  update();
}

rechenweg::Ausschnitt TDivisionsbild::Sichtbar() const {
  rechenweg::Ausschnitt a;
  if (division_ == nullptr) return a;
  a.Bis = schritt_;
  const QFontMetricsF metrik(Rasterschrift(font().pixelSize()));
  const qreal zeilenhoehe = Rasterzeilenhoehe(metrik);
  const qreal zeilen = height() / zeilenhoehe;
  const auto spalten = static_cast<int64_t>(width() / Spaltenbreite(metrik));
  const qreal jeSchritt =
      einstellungen_.Kurzform ? 1 : 2 + Zeilenhoehe(metrik, Zeilenart::Strich) / zeilenhoehe;
  // Kopf, Falte, Teildividend und zwei Zeilen für den Schlusssatz.
  int64_t passen = std::max<int64_t>(1, static_cast<int64_t>((zeilen - 5) / jeSchritt));
  // Die Treppe rückt je Schritt eine Spalte nach rechts.
  const auto nennerbreite = static_cast<int64_t>(QString::number(division_->Nenner()).size());
  passen = std::min(passen, std::max<int64_t>(1, spalten - nennerbreite - 4));
  const int64_t breiteOhneFalte =
      static_cast<int64_t>(division_->Zaehlerziffern().size()) + schritt_ + nennerbreite + 3;
  if (schritt_ <= passen && breiteOhneFalte <= spalten) return a;
  a.Von = std::max<int64_t>(1, schritt_ - passen + 1);
  return a;
}

rechenweg::Rastereinstellungen TDivisionsbild::GezeigteEinstellungen() const {
  rechenweg::Rastereinstellungen e = einstellungen_;
  if (division_ == nullptr) return e;
  const QFontMetricsF metrik(Rasterschrift(font().pixelSize()));
  const auto spalten = static_cast<int64_t>((width() - 8) / Spaltenbreite(metrik));
  // Vor dem Quotienten: Rand, Z, " : ", N, " = " und der ganze Teil mit Komma.
  const int64_t kopf = static_cast<int64_t>(division_->Zaehlerziffern().size()) +
                       QString::number(division_->Nenner()).size() +
                       QString::number(division_->Ganzteil()).size() + 8;
  e.QuotientHoechstens =
      static_cast<int>(std::clamp<int64_t>(spalten - kopf, 12, e.QuotientHoechstens));
  return e;
}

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
    qreal y = 2;
    for (const Rasterzeile& zeile : Gezeigt().Zeilen) {
      if (zeile.Art == Zeilenart::Satz) {
        // Der Schlusssatz umbricht in der Breite des Bildes.
        maler.setFont(font());
        const QRectF platz(4, y + hoehe * 0.3, width() - 8, height() - y);
        maler.drawText(platz, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, zeile.Text);
        break;
      }
      MaleRasterzeile(maler, zeile, QPointF(4, y));
      y += Zeilenhoehe(QFontMetricsF(maler.font()), zeile.Art);
    }
  });
}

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
  if (satz == accessibleDescription()) return;
  setAccessibleDescription(satz);
}

// --- TRestmodell ---------------------------------------------------------------------------------

void TRestmodell::SetzeDivision(const rechenweg::Division* division) {
  beginResetModel();
  division_ = division;
  endResetModel();
}

int TRestmodell::rowCount(const QModelIndex& eltern) const {
  if (eltern.isValid() || division_ == nullptr) return 0;
  return static_cast<int>(std::min<int64_t>(division_->Nachkommastellen(), kHoechstensZeilen));
}

int TRestmodell::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : 5; }

std::optional<std::pair<int, int>> TRestmodell::MarkierteZeilen() const {
  if (division_ == nullptr || !division_->Periodisch()) return std::nullopt;
  const int64_t letzte = division_->Nachkommastellen() - 1;
  if (letzte >= kHoechstensZeilen) return std::nullopt;
  return std::pair{static_cast<int>(division_->Vorperiode()), static_cast<int>(letzte)};
}

QVariant TRestmodell::data(const QModelIndex& index, int rolle) const {
  if (!index.isValid() || division_ == nullptr) return {};
  const int64_t k = index.row() + 1;
  if (rolle == Qt::DisplayRole || rolle == Qt::AccessibleTextRole) {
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
    if (markiert && (index.row() == markiert->first || index.row() == markiert->second))
      return kMarkierfarbe;
  }
  return {};
}

QVariant TRestmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
  if (richtung != Qt::Horizontal || (rolle != Qt::DisplayRole && rolle != Qt::AccessibleTextRole))
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
  static const char* const koepfe[] = {"Stelle", "Rest", "Rest · 10", "Ziffer", "neuer Rest"};
  if (abschnitt < 0 || abschnitt >= 5) return {};
  return QString::fromUtf8(koepfe[abschnitt]);
}

}  // namespace fenster

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfSeiten.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <algorithm>

namespace plattform {

PdfSeiten::PdfSeiten(const QPageLayout& layout, int aufloesung)
    : layout_(layout), aufloesung_(std::clamp(aufloesung, 1, HoechsteAufloesung)) {}

PdfSeiten::~PdfSeiten() { Verwirf(); }

bool PdfSeiten::Beginne() {
  Verwirf();
  // Die Seiten bleiben im Speicher, bis sie abgeliefert werden: keine Hilfsdatei.
  puffer_.setData(QByteArray());
  puffer_.open(QIODevice::WriteOnly);
  schreiber_ = std::make_unique<QPdfWriter>(&puffer_);
  schreiber_->setCreator(QStringLiteral("Zirkaden"));
  schreiber_->setResolution(aufloesung_);
  schreiber_->setPageLayout(layout_);
  if (maler_.begin(schreiber_.get())) return true;
  schreiber_.reset();
  puffer_.close();
  return false;
}

void PdfSeiten::NeueSeite() {
  if (!maler_.isActive()) return;
  const QFont schrift = maler_.font();
  schreiber_->newPage();
  maler_.setFont(schrift);
}

void PdfSeiten::SetzeSchrift(const Schriftangaben& angaben) {
  QFont schrift(angaben.name);
  // Qt rechnet Punkte über die Auflösung der Seite in Geräteeinheiten um.
  if (angaben.punkte > 0) schrift.setPointSize(angaben.punkte);
  schrift.setBold(angaben.fett);
  schrift.setItalic(angaben.kursiv);
  schrift.setUnderline(angaben.unterstrichen);
  schrift.setStrikeOut(angaben.durchgestrichen);
  maler_.setFont(schrift);
}

void PdfSeiten::Male(const std::function<void(QPainter& maler)>& malen) {
  if (!maler_.isActive()) return;
  // Wirft `malen`, bricht der Auftrag ohnehin ab; der Zustand muss dann nicht zurück.
  maler_.save();
  malen(maler_);
  maler_.restore();
}

void PdfSeiten::SchreibeText(int x, int y, const QString& text) {
  // Nur was innerhalb der Seitenbreite liegt. Sichtbare Zeichen sind mindestens eine Einheit
  // breit: mehr Zeichen, als die Breite Einheiten hat, kommen nie aufs Papier, und eine
  // riesige Zeile kostet nicht mehr als eine kurze.
  const int breite = Breite() - x;
  if (breite <= 0 || text.isEmpty() || !maler_.isActive()) return;
  QString sichtbar = text.left(breite);
  const QFontMetricsF masse = maler_.fontMetrics();
  if (masse.horizontalAdvance(sichtbar) > breite) {
    qsizetype passt = 0;
    qsizetype zuViel = sichtbar.size();
    while (zuViel - passt > 1) {
      const qsizetype mitte = passt + (zuViel - passt) / 2;
      (masse.horizontalAdvance(sichtbar.left(mitte)) <= breite ? passt : zuViel) = mitte;
    }
    sichtbar.truncate(passt);
  }
  if (!sichtbar.isEmpty() && sichtbar.back().isHighSurrogate()) sichtbar.chop(1);
  // Qt setzt Text auf seine Grundlinie, gemeint ist die obere Kante.
  maler_.drawText(x, y + maler_.fontMetrics().ascent(), sichtbar);
}

QByteArray PdfSeiten::Beende() {
  if (!maler_.isActive()) return {};
  const bool geschrieben = maler_.end();
  schreiber_.reset();
  QByteArray pdf = geschrieben ? puffer_.data() : QByteArray();
  puffer_.close();
  puffer_.setData(QByteArray());
  return pdf;
}

void PdfSeiten::Verwirf() noexcept {
  if (maler_.isActive()) maler_.end();
  schreiber_.reset();
  puffer_.close();
  puffer_.setData(QByteArray());
}

int PdfSeiten::Hoehe() const { return layout_.paintRectPixels(aufloesung_).height(); }

int PdfSeiten::Breite() const { return layout_.paintRectPixels(aufloesung_).width(); }

QString PdfSeiten::Papier() const {
  const QSizeF blatt = layout_.fullRect(QPageLayout::Millimeter).size();
  const QLocale deutsch(QLocale::German, QLocale::Germany);
  const QString masse =
      QStringLiteral("%1 × %2 mm")
          .arg(deutsch.toString(blatt.width(), 'g', 3), deutsch.toString(blatt.height(), 'g', 3));
  const QPageSize::PageSizeId art = layout_.pageSize().id();
  if (art == QPageSize::Custom) return masse;
  return QStringLiteral("%1 (%2)").arg(QPageSize::name(art), masse);
}

}  // namespace plattform

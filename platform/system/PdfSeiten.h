// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <functional>
#include <memory>

#include "Schriftangaben.h"

namespace plattform {

// Malt Seiten mit Qt als PDF in den Speicher, für jeden Drucker derselbe Weg: der Drucker über
// CUPS schickt das Ergebnis ab, der PDF-Drucker schreibt es in eine Datei. Koordinaten wie in
// Drucker.h, Geräteeinheiten der Auflösung, mit der die Seiten gesetzt werden.
class PdfSeiten {
 public:
  // Höchstens so viele Geräteeinheiten je Zoll bekommt die Seite: feiner gesetzt würde der
  // feste Zeilenabstand enger als die Schrift.
  static constexpr int HoechsteAufloesung = 600;

  // `aufloesung` wird auf 1 bis HoechsteAufloesung begrenzt.
  PdfSeiten(const QPageLayout& layout, int aufloesung);
  ~PdfSeiten();
  PdfSeiten(const PdfSeiten&) = delete;
  PdfSeiten& operator=(const PdfSeiten&) = delete;

  // Beginnt die erste Seite; false, wenn Qt nicht malen kann.
  bool Beginne();
  bool Offen() const { return maler_.isActive(); }
  void NeueSeite();
  void SetzeSchrift(const Schriftangaben& schrift);
  void SchreibeText(int x, int y, const QString& text);
  void Male(const std::function<void(QPainter& maler)>& malen);
  // Das fertige PDF aller Seiten; leer, wenn Qt es nicht fertig bekam.
  QByteArray Beende();
  void Verwirf() noexcept;

  int Aufloesung() const { return aufloesung_; }
  int Hoehe() const;
  int Breite() const;
  // Name und Maße des Blatts, wie die Seite darauf liegt, etwa "A4 (210 × 297 mm)".
  QString Papier() const;
  const QPageLayout& Layout() const { return layout_; }

 private:
  QPageLayout layout_;
  int aufloesung_;
  QBuffer puffer_;
  std::unique_ptr<QPdfWriter> schreiber_;
  QPainter maler_;
};

}  // namespace plattform

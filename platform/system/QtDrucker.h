// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <memory>

#include "Drucker.h"

namespace plattform {

// Ein Drucker über CUPS: Qt malt die Seite als PDF in den Speicher, libcups schickt sie an den
// Standarddrucker. An Stelle des Druckers kann die Seite auch in eine PDF-Datei gehen.
class QtDrucker : public Drucker {
 public:
  // Höchstens so viele Geräteeinheiten je Zoll bekommt die Seite: feiner gesetzt würde der
  // feste Zeilenabstand enger als die Schrift.
  static constexpr int HoechsteAufloesung = 600;

  // Der Standarddrucker mit den Einstellungen des Benutzers, wie lp ihn findet. Ein
  // Laufzeitfehler, wenn keiner gewählt ist oder der Druckdienst nicht antwortet.
  static std::unique_ptr<QtDrucker> Standarddrucker();
  // Eine PDF-Datei auf A4 an Stelle eines Druckers der Auflösung `aufloesung`.
  static std::unique_ptr<QtDrucker> PdfDatei(const QString& datei, int aufloesung = 1200);
  ~QtDrucker() override;

  void BeginneAuftrag() override;
  void SetzeSchrift(const Schriftangaben& schrift) override;
  void SchreibeText(int x, int y, const QString& text) override;
  void BeendeAuftrag() override;
  void BrichAuftragAb() noexcept override;
  int Seitenhoehe() const override;
  int Aufloesung() const override { return aufloesung_; }

  const QPageLayout& Seitenlayout() const { return layout_; }

 private:
  struct Cups;
  QtDrucker(const QPageLayout& layout, int druckerAufloesung);
  void SchickeAb(const QByteArray& seite);

  QPageLayout layout_;
  int aufloesung_;
  std::unique_ptr<Cups> cups_;  // leer, wenn in eine PDF-Datei gedruckt wird
  QString pdfDatei_;
  QBuffer puffer_;
  std::unique_ptr<QPdfWriter> schreiber_;
  QPainter maler_;
};

}  // namespace plattform

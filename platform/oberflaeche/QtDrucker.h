#pragma once

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <QTemporaryFile>
#include <memory>

#include "Drucker.h"

namespace plattform {

// Ein Drucker über Qts Druckunterstützung: der Standarddrucker des Systems (über CUPS) oder
// eine PDF-Datei an seiner Stelle.
class QtDrucker : public Drucker {
 public:
  // Ein Laufzeitfehler, wenn zur Zeit kein Standarddrucker gewählt ist.
  static std::unique_ptr<QtDrucker> Standarddrucker();
  static std::unique_ptr<QtDrucker> PdfDatei(const QString& datei);
  ~QtDrucker() override;

  void BeginneAuftrag() override;
  void SetzeSchrift(const Schriftangaben& schrift) override;
  void SchreibeText(int x, int y, const QString& text) override;
  void BeendeAuftrag() override;
  void BrichAuftragAb() noexcept override;
  int Seitenhoehe() const override;
  int Aufloesung() const override;

 private:
  explicit QtDrucker(const QPrinterInfo& drucker);
  void SchickeAb();

  QPrinter drucker_;
  QPainter maler_;
  // Die Warteschlange, an die die fertige Seite geht; leer, wenn in eine PDF-Datei gedruckt wird.
  QString warteschlange_;
  QString pdfDatei_;
  // Die Seite, wie Qt sie für den Drucker schreibt, bis sie abgeschickt ist.
  std::unique_ptr<QTemporaryFile> seite_;
};

}  // namespace plattform

#include "platform/QtDrucker.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>

#include "platform/Laufzeitfehler.h"

namespace plattform {

namespace {

using CupsDateiDrucken = decltype(&cupsPrintFile);

// CUPS wird erst beim ersten Druckauftrag geladen. Gelinkt zöge es mit TLS, Kerberos und Avahi
// gut zwanzig Bibliotheken in jeden Programmstart, auch wenn nie gedruckt wird. Null, wenn
// die Bibliothek fehlt.
CupsDateiDrucken CupsDruckfunktion() {
  static const CupsDateiDrucken funktion = []() -> CupsDateiDrucken {
    void* cups = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (cups == nullptr) return nullptr;
    return reinterpret_cast<CupsDateiDrucken>(dlsym(cups, "cupsPrintFile"));
  }();
  return funktion;
}

}  // namespace

QtDrucker::QtDrucker(const QPrinterInfo& drucker) : drucker_(drucker, QPrinter::HighResolution) {}

QtDrucker::~QtDrucker() { BrichAuftragAb(); }

std::unique_ptr<QtDrucker> QtDrucker::Standarddrucker() {
  const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  if (standard.isNull()) throw Laufzeitfehler(fehlertext::KeinStandarddrucker());
  std::unique_ptr<QtDrucker> drucker(new QtDrucker(standard));
  // Eine Instanz "name/instanz" druckt in die Warteschlange "name".
  drucker->warteschlange_ = standard.printerName().section(u'/', 0, 0);
  return drucker;
}

std::unique_ptr<QtDrucker> QtDrucker::PdfDatei(const QString& datei) {
  std::unique_ptr<QtDrucker> drucker(new QtDrucker(QPrinterInfo()));
  drucker->drucker_.setOutputFormat(QPrinter::PdfFormat);
  drucker->drucker_.setOutputFileName(datei);
  drucker->pdfDatei_ = datei;
  return drucker;
}

void QtDrucker::BeginneAuftrag() {
  if (!warteschlange_.isEmpty()) {
    // Qt schreibt die Seite in diese Datei; abgeschickt wird sie selbst, damit eine Ablehnung
    // des Druckers als Fehler ankommt. Ohne Endung ".pdf", sonst wählte Qt die PDF-Ausgabe.
    seite_ = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                              QStringLiteral("/zirkaden-druck-XXXXXX"));
    if (!seite_->open()) {
      seite_.reset();
      throw Laufzeitfehler(fehlertext::DruckauftragAbgelehnt(warteschlange_));
    }
    drucker_.setOutputFileName(seite_->fileName());
  }
  if (!maler_.begin(&drucker_)) {
    seite_.reset();
    if (warteschlange_.isEmpty()) throw Laufzeitfehler(fehlertext::DateiNichtErstellbar(pdfDatei_));
    throw Laufzeitfehler(fehlertext::DruckauftragAbgelehnt(warteschlange_));
  }
}

void QtDrucker::SetzeSchrift(const Schriftangaben& angaben) {
  QFont schrift(angaben.name);
  // Qt rechnet Punkte über die Auflösung des Druckers in Geräteeinheiten um.
  if (angaben.punkte > 0) schrift.setPointSize(angaben.punkte);
  schrift.setBold(angaben.fett);
  schrift.setItalic(angaben.kursiv);
  schrift.setUnderline(angaben.unterstrichen);
  schrift.setStrikeOut(angaben.durchgestrichen);
  maler_.setFont(schrift);
}

void QtDrucker::SchreibeText(int x, int y, const QString& text) {
  // Qt setzt Text auf seine Grundlinie, gemeint ist die obere Kante.
  maler_.drawText(x, y + maler_.fontMetrics().ascent(), text);
}

void QtDrucker::BeendeAuftrag() {
  if (!maler_.isActive()) return;
  const bool geschrieben = maler_.end();
  if (warteschlange_.isEmpty()) {
    if (!geschrieben) {
      QFile::remove(pdfDatei_);
      throw Laufzeitfehler(fehlertext::DateiNichtErstellbar(pdfDatei_));
    }
    return;
  }
  const std::unique_ptr<QTemporaryFile> seite = std::move(seite_);
  if (!geschrieben) throw Laufzeitfehler(fehlertext::DruckauftragAbgelehnt(warteschlange_));
  QByteArray papierName("media");
  QByteArray papier = drucker_.pageLayout().pageSize().key().toUtf8();
  cups_option_t optionen[] = {{papierName.data(), papier.data()}};
  const CupsDateiDrucken cupsDateiDrucken = CupsDruckfunktion();
  if (cupsDateiDrucken == nullptr)
    throw Laufzeitfehler(fehlertext::DruckauftragAbgelehnt(warteschlange_));
  const int auftrag = cupsDateiDrucken(warteschlange_.toLocal8Bit().constData(),
                                       QFile::encodeName(seite->fileName()).constData(), "Zirkaden",
                                       papier.isEmpty() ? 0 : 1, optionen);
  if (auftrag == 0) throw Laufzeitfehler(fehlertext::DruckauftragAbgelehnt(warteschlange_));
}

void QtDrucker::BrichAuftragAb() noexcept {
  if (!maler_.isActive()) return;
  maler_.end();
  seite_.reset();
  // Keine halbe Datei zurücklassen.
  if (warteschlange_.isEmpty()) QFile::remove(pdfDatei_);
}

int QtDrucker::Seitenhoehe() const { return drucker_.height(); }

int QtDrucker::Aufloesung() const { return drucker_.resolution(); }

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtDrucker.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Antwortfrist.h"
#include "CupsBibliothek.h"
#include "Laufzeitfehler.h"

namespace plattform {

// Verbindung, Ziel und Angaben des Druckers; jeder Schritt wartet höchstens Antwortfrist::Gesamt
// auf den Druckdienst. Was hier offen ist, schließt der Destruktor, auch nach einem Fehler.
struct QtDrucker::Cups {
  const CupsBibliothek& libcups;
  http_t* http = nullptr;
  cups_dest_t* ziel = nullptr;
  cups_dinfo_t* info = nullptr;
  Antwortfrist frist;
  bool abgelaufen = false;
  QString dienst;
  QString name;
  // Die Einstellungen, die mit dem Auftrag gehen (Name, Wert).
  std::vector<std::pair<QByteArray, QByteArray>> optionen;

  explicit Cups(const CupsBibliothek& bibliothek) : libcups(bibliothek) {}
  Cups(const Cups&) = delete;
  Cups& operator=(const Cups&) = delete;
  ~Cups() {
    if (info != nullptr) libcups.cupsFreeDestInfo(info);
    if (ziel != nullptr) libcups.cupsFreeDests(1, ziel);
    if (http != nullptr) libcups.httpClose(http);
  }

  // Vor jedem Aufruf, der auf den Druckdienst wartet.
  void Schritt() { frist.Beginne(Antwortfrist::Uhr::now()); }

  // libcups fragt nach jeder Scheibe ohne Antwort: 1 wartet weiter, 0 gibt auf.
  static int WeiterWarten(http_t*, void* daten) {
    Cups& cups = *static_cast<Cups*>(daten);
    if (!cups.abgelaufen && cups.frist.NochEineScheibe(Antwortfrist::Uhr::now())) return 1;
    cups.abgelaufen = true;
    return 0;
  }

  [[noreturn]] void Scheitern() const {
    if (abgelaufen || name.isEmpty())
      throw Laufzeitfehler(fehlertext::DruckdienstAntwortetNicht(dienst));
    throw Laufzeitfehler(fehlertext::DruckauftragAbgelehnt(name));
  }
};

namespace {

// "600dpi", "600x1200dpi" oder "236dpcm"; 0, wenn es keine Auflösung ist.
int AufloesungAusText(const char* text) {
  if (text == nullptr) return 0;
  char* rest = nullptr;
  const long wert = std::strtol(text, &rest, 10);
  if (rest == text || wert <= 0 || wert > 100000) return 0;
  if (*rest == 'x') std::strtol(rest + 1, &rest, 10);
  if (std::strcmp(rest, "dpi") == 0) return static_cast<int>(wert);
  if (std::strcmp(rest, "dpcm") == 0) return static_cast<int>(wert * 254 / 100);
  return 0;
}

// Angaben über den Drucker selbst, keine Einstellungen eines Auftrags.
bool IstDruckerangabe(const char* name) {
  static const char* const angaben[] = {"auth-info-required", "device-uri", "marker-"};
  if (std::strncmp(name, "printer-", 8) == 0) return std::strcmp(name, "printer-resolution") != 0;
  return std::any_of(std::begin(angaben), std::end(angaben), [name](const char* angabe) {
    return std::strncmp(name, angabe, std::strlen(angabe)) == 0;
  });
}

QByteArray ErsterWert(const char* liste) { return QByteArray(liste).split(',').value(0).trimmed(); }

// Um wie viele Vierteldrehungen gegen den Uhrzeigersinn CUPS die Seite aufs Blatt legt, nach
// "landscape" und "orientation-requested" wie die Filter von CUPS.
int Vierteldrehungen(const char* quer, const char* richtung) {
  if (quer != nullptr) {
    const QByteArray wert = QByteArray(quer).toLower();
    return wert == "false" || wert == "no" || wert == "off" ? 0 : 1;
  }
  const QByteArray wert = QByteArray(richtung).toLower();
  if (wert == "4" || wert == "landscape") return 1;
  if (wert == "5" || wert == "reverse-landscape") return 3;
  if (wert == "6" || wert == "reverse-portrait") return 2;
  return 0;
}

}  // namespace

QtDrucker::QtDrucker(const QPageLayout& layout, int druckerAufloesung)
    : layout_(layout), aufloesung_(std::clamp(druckerAufloesung, 1, HoechsteAufloesung)) {}

QtDrucker::~QtDrucker() { BrichAuftragAb(); }

std::unique_ptr<QtDrucker> QtDrucker::Standarddrucker() {
  const CupsBibliothek& libcups = CupsBibliothek::System();
  auto cups = std::make_unique<Cups>(libcups);
  // Server und Port jedes Mal neu aus Umgebung und client.conf, wie ein neues lp.
  libcups.cupsSetServer(nullptr);
  const QByteArray server = libcups.cupsServer();
  const int port = libcups.ippPort();
  cups->dienst = server.startsWith('/')
                     ? QString::fromLocal8Bit(server)
                     : QStringLiteral("%1:%2").arg(QString::fromUtf8(server)).arg(port);
  constexpr int verbinden = static_cast<int>(Antwortfrist::Gesamt.count());
  cups->http = libcups.httpConnect2(server.constData(), port, nullptr, AF_UNSPEC,
                                    libcups.cupsEncryption(), 1, verbinden, nullptr);
  if (cups->http == nullptr) cups->Scheitern();
  libcups.httpSetTimeout(cups->http, std::chrono::duration<double>(Antwortfrist::Scheibe).count(),
                         &Cups::WeiterWarten, cups.get());

  // Das Ziel mit den Einstellungen aus lpoptions (auch eine Instanz), wie lp es nimmt.
  cups->Schritt();
  cups->ziel = libcups.cupsGetNamedDest(cups->http, nullptr, nullptr);
  if (cups->ziel == nullptr) {
    if (cups->abgelaufen || libcups.cupsLastError() >= IPP_STATUS_ERROR_INTERNAL) cups->Scheitern();
    throw Laufzeitfehler(fehlertext::KeinStandarddrucker());
  }
  cups->name = QString::fromUtf8(cups->ziel->name);
  cups->Schritt();
  cups->info = libcups.cupsCopyDestInfo(cups->http, cups->ziel);
  if (cups->info == nullptr || cups->abgelaufen) cups->Scheitern();

  const int anzahl = cups->ziel->num_options;
  cups_option_t* einstellungen = cups->ziel->options;
  for (int i = 0; i < anzahl; ++i)
    if (!IstDruckerangabe(einstellungen[i].name))
      cups->optionen.emplace_back(einstellungen[i].name, einstellungen[i].value);

  // Das Papier, das der Auftrag bekommt: das gewählte, sonst das des Druckers.
  cups_size_t papier{};
  bool papierBekannt = false;
  bool papierGewaehlt = false;
  for (const char* option : {"media", "PageSize"}) {
    const char* wert = libcups.cupsGetOption(option, anzahl, einstellungen);
    if (wert == nullptr) continue;
    papierGewaehlt = true;
    cups->Schritt();
    papierBekannt = libcups.cupsGetDestMediaByName(cups->http, cups->ziel, cups->info,
                                                   ErsterWert(wert).constData(),
                                                   CUPS_MEDIA_FLAGS_DEFAULT, &papier) != 0;
    if (papierBekannt) break;
  }
  if (!papierBekannt) {
    cups->Schritt();
    papierBekannt = libcups.cupsGetDestMediaDefault(cups->http, cups->ziel, cups->info,
                                                    CUPS_MEDIA_FLAGS_DEFAULT, &papier) != 0;
  }
  if (cups->abgelaufen) cups->Scheitern();
  QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                     QPageLayout::Millimeter);
  if (papierBekannt && papier.width > 0 && papier.length > 0) {
    // Die Ränder des Blatts, wie die Seite darauf liegt: gedreht legt CUPS sie ohne
    // Verkleinern aufs Blatt, wenn sie schon die gedrehte Größe hat.
    const int drehung =
        Vierteldrehungen(libcups.cupsGetOption("landscape", anzahl, einstellungen),
                         libcups.cupsGetOption("orientation-requested", anzahl, einstellungen));
    const double blatt[4] = {papier.left / 100.0, papier.top / 100.0, papier.right / 100.0,
                             papier.bottom / 100.0};
    // Links, oben, rechts, unten auf der Seite; eine Vierteldrehung legt links auf unten.
    const auto rand = [&](int seite) { return blatt[(seite + 4 - drehung) % 4]; };
    layout = QPageLayout(QPageSize(QSizeF(papier.width / 100.0, papier.length / 100.0),
                                   QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                         drehung % 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                         QMarginsF(rand(0), rand(1), rand(2), rand(3)), QPageLayout::Millimeter);
    if (!papierGewaehlt) cups->optionen.emplace_back("media", papier.media);
  }

  // Die gewählte Auflösung, sonst die des Druckers.
  int aufloesung = 0;
  for (const char* option : {"printer-resolution", "Resolution"})
    if (aufloesung == 0)
      aufloesung = AufloesungAusText(libcups.cupsGetOption(option, anzahl, einstellungen));
  if (aufloesung == 0) {
    cups->Schritt();
    if (ipp_attribute_t* vorgabe =
            libcups.cupsFindDestDefault(cups->http, cups->ziel, cups->info, "printer-resolution")) {
      int senkrecht = 0;
      ipp_res_t einheit = IPP_RES_PER_INCH;
      const int waagrecht = libcups.ippGetResolution(vorgabe, 0, &senkrecht, &einheit);
      aufloesung = einheit == IPP_RES_PER_CM ? waagrecht * 254 / 100 : waagrecht;
    }
  }
  if (aufloesung <= 0) aufloesung = HoechsteAufloesung;
  // Feiner, als die Seite gesetzt wird, soll der Drucker nicht drucken: der Auftrag fragt nach
  // HoechsteAufloesung, als IPP-Attribut und als Option der PPD; CUPS bildet das eine nicht auf
  // das andere ab, und ein Drucker ohne die Option übergeht sie.
  if (aufloesung > HoechsteAufloesung) {
    const QByteArray wert = QByteArray::number(HoechsteAufloesung) + "dpi";
    std::erase_if(cups->optionen, [](const auto& option) {
      return option.first == "Resolution" || option.first == "printer-resolution";
    });
    cups->optionen.emplace_back("Resolution", wert);
    cups->optionen.emplace_back("printer-resolution", wert);
  }

  std::unique_ptr<QtDrucker> drucker(new QtDrucker(layout, aufloesung));
  drucker->cups_ = std::move(cups);
  return drucker;
}

std::unique_ptr<QtDrucker> QtDrucker::PdfDatei(const QString& datei, int aufloesung) {
  std::unique_ptr<QtDrucker> drucker(
      new QtDrucker(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
                    aufloesung));
  drucker->pdfDatei_ = datei;
  return drucker;
}

void QtDrucker::BeginneAuftrag() {
  if (cups_) {
    // Die Seite bleibt im Speicher, bis sie an CUPS geht: keine Hilfsdatei.
    puffer_.setData(QByteArray());
    puffer_.open(QIODevice::WriteOnly);
    schreiber_ = std::make_unique<QPdfWriter>(&puffer_);
  } else {
    schreiber_ = std::make_unique<QPdfWriter>(pdfDatei_);
  }
  schreiber_->setCreator(QStringLiteral("Zirkaden"));
  schreiber_->setResolution(aufloesung_);
  schreiber_->setPageLayout(layout_);
  if (!maler_.begin(schreiber_.get())) {
    schreiber_.reset();
    puffer_.close();
    if (!cups_) throw Laufzeitfehler(fehlertext::DateiNichtErstellbar(pdfDatei_));
    throw Laufzeitfehler(fehlertext::DruckauftragAbgelehnt(cups_->name));
  }
}

void QtDrucker::SetzeSchrift(const Schriftangaben& angaben) {
  QFont schrift(angaben.name);
  // Qt rechnet Punkte über die Auflösung der Seite in Geräteeinheiten um.
  if (angaben.punkte > 0) schrift.setPointSize(angaben.punkte);
  schrift.setBold(angaben.fett);
  schrift.setItalic(angaben.kursiv);
  schrift.setUnderline(angaben.unterstrichen);
  schrift.setStrikeOut(angaben.durchgestrichen);
  maler_.setFont(schrift);
}

void QtDrucker::SchreibeText(int x, int y, const QString& text) {
  // Nur was innerhalb der Seitenbreite liegt. Sichtbare Zeichen sind mindestens eine Einheit
  // breit: mehr Zeichen, als die Breite Einheiten hat, kommen nie aufs Papier, und eine
  // riesige Zeile kostet nicht mehr als eine kurze.
  const int breite = layout_.paintRectPixels(aufloesung_).width() - x;
  if (breite <= 0 || text.isEmpty()) return;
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

void QtDrucker::BeendeAuftrag() {
  if (!maler_.isActive()) return;
  const bool geschrieben = maler_.end();
  schreiber_.reset();
  if (!cups_) {
    if (!geschrieben) {
      QFile::remove(pdfDatei_);
      throw Laufzeitfehler(fehlertext::DateiNichtErstellbar(pdfDatei_));
    }
    return;
  }
  const QByteArray seite = puffer_.data();
  puffer_.close();
  puffer_.setData(QByteArray());
  if (!geschrieben) throw Laufzeitfehler(fehlertext::DruckauftragAbgelehnt(cups_->name));
  SchickeAb(seite);
}

void QtDrucker::SchickeAb(const QByteArray& seite) {
  Cups& cups = *cups_;
  const CupsBibliothek& libcups = cups.libcups;
  std::vector<cups_option_t> optionen;
  for (auto& [name, wert] : cups.optionen) optionen.push_back({name.data(), wert.data()});
  int auftrag = 0;
  cups.Schritt();
  const ipp_status_t angelegt =
      libcups.cupsCreateDestJob(cups.http, cups.ziel, cups.info, &auftrag, "Zirkaden",
                                static_cast<int>(optionen.size()), optionen.data());
  if (angelegt >= IPP_STATUS_ERROR_BAD_REQUEST || auftrag <= 0) cups.Scheitern();

  cups.Schritt();
  bool gut = libcups.cupsStartDestDocument(cups.http, cups.ziel, cups.info, auftrag, "Zirkaden",
                                           CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
  constexpr qsizetype Stueck = 64 * 1024;
  for (qsizetype ab = 0; gut && ab < seite.size(); ab += Stueck) {
    const auto laenge = static_cast<size_t>(std::min(Stueck, seite.size() - ab));
    cups.Schritt();
    gut = libcups.cupsWriteRequestData(cups.http, seite.constData() + ab, laenge) ==
          HTTP_STATUS_CONTINUE;
  }
  if (!cups.abgelaufen) {
    cups.Schritt();
    gut = libcups.cupsFinishDestDocument(cups.http, cups.ziel, cups.info) <
              IPP_STATUS_ERROR_BAD_REQUEST &&
          gut;
  }
  if (gut && !cups.abgelaufen) return;
  // Ein halber Auftrag soll nicht warten; ein Dienst, der nicht antwortet, hört es ohnehin nicht.
  if (!cups.abgelaufen) {
    cups.Schritt();
    libcups.cupsCancelDestJob(cups.http, cups.ziel, auftrag);
  }
  cups.Scheitern();
}

void QtDrucker::BrichAuftragAb() noexcept {
  if (!maler_.isActive()) return;
  maler_.end();
  schreiber_.reset();
  puffer_.close();
  puffer_.setData(QByteArray());
  // Keine halbe Datei zurücklassen.
  if (!cups_) QFile::remove(pdfDatei_);
}

int QtDrucker::Seitenhoehe() const { return layout_.paintRectPixels(aufloesung_).height(); }

}  // namespace plattform

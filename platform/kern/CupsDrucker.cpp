// SPDX-License-Identifier: GPL-3.0-or-later
#include "CupsDrucker.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "Antwortfrist.h"
#include "CupsBibliothek.h"
#include "Laufzeitfehler.h"

namespace plattform {

// Verbindung, Ziel und Angaben des Druckers; jeder Schritt wartet höchstens Antwortfrist::Gesamt
// auf den Druckdienst. Was hier offen ist, schließt der Destruktor, auch nach einem Fehler.
struct CupsDrucker::Cups {
  const CupsBibliothek& libcups;
  http_t* http = nullptr;
  cups_dest_t* ziel = nullptr;
  cups_dinfo_t* info = nullptr;
  Antwortfrist frist;
  // Set by WeiterWarten and never reset: once a step has run out of time, the whole connection
  // counts as lost.
  bool abgelaufen = false;
  QString dienst;
  // Stays empty until the printer is found; Scheitern reads that as a failure of the service, not
  // of a job.
  QString name;

  explicit Cups(const CupsBibliothek& bibliothek) : libcups(bibliothek) {}
  // A copy would free the same handles twice, and the timeout callback holds the address of this
  // object.
  Cups(const Cups&) = delete;
  Cups& operator=(const Cups&) = delete;
  ~Cups() {
    if (info != nullptr) libcups.cupsFreeDestInfo(info);
    if (ziel != nullptr) libcups.cupsFreeDests(1, ziel);
    if (http != nullptr) libcups.httpClose(http);
  }

  // Starts the waiting time anew. Call it right before each request, or the request inherits what
  // the previous one left over.
  void Schritt() { frist.Beginne(Antwortfrist::Uhr::now()); }

  // libcups calls this whenever a slice of waiting has passed without data: 1 waits for another
  // slice, 0 gives up. After the first 0 every later call gives up at once.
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

CupsDrucker::CupsDrucker(std::unique_ptr<Cups> cups, const Druckvorhaben& vorhaben)
    : PdfDrucker(vorhaben.layout, vorhaben.aufloesung),
      cups_(std::move(cups)),
      optionen_(vorhaben.optionen) {}

// The members are destroyed after this body, so the connection is still there while the job is
// being dropped.
CupsDrucker::~CupsDrucker() { BrichAuftragAb(); }

std::unique_ptr<CupsDrucker> CupsDrucker::Standarddrucker() {
  const CupsBibliothek& libcups = CupsBibliothek::System();
  auto cups = std::make_unique<Cups>(libcups);
  // Null drops a server set earlier, so the next call finds the default one again.
  libcups.cupsSetServer(nullptr);
  const QByteArray server = libcups.cupsServer();
  const int port = libcups.ippPort();
  // A local socket is shown by its path, a host together with its port, as in "localhost:631".
  cups->dienst = server.startsWith('/')
                     ? QString::fromLocal8Bit(server)
                     : QStringLiteral("%1:%2").arg(QString::fromUtf8(server)).arg(port);
  constexpr int verbinden = static_cast<int>(Antwortfrist::Gesamt.count());
  cups->http = libcups.httpConnect2(server.constData(), port, nullptr, AF_UNSPEC,
                                    libcups.cupsEncryption(), 1, verbinden, nullptr);
  if (cups->http == nullptr) cups->Scheitern();
  // The callback gets the bare address of the Cups object. It stays valid when the unique_ptr is
  // moved into the printer later, because the object itself does not move.
  libcups.httpSetTimeout(cups->http, std::chrono::duration<double>(Antwortfrist::Scheibe).count(),
                         &Cups::WeiterWarten, cups.get());

  cups->Schritt();
  cups->ziel = libcups.cupsGetNamedDest(cups->http, nullptr, nullptr);
  if (cups->ziel == nullptr) {
    // No destination can mean two things: the service failed, or no default printer is chosen. A
    // timeout or a server error reports the first, anything else the second.
    if (cups->abgelaufen || libcups.cupsLastError() >= IPP_STATUS_ERROR_INTERNAL) cups->Scheitern();
    throw Laufzeitfehler(fehlertext::KeinStandarddrucker());
  }
  cups->name = QString::fromUtf8(cups->ziel->name);
  cups->Schritt();
  cups->info = libcups.cupsCopyDestInfo(cups->http, cups->ziel);
  // Details that arrive after the time has run out may be incomplete and are not used.
  if (cups->info == nullptr || cups->abgelaufen) cups->Scheitern();

  Zielangaben angaben;
  const int anzahl = cups->ziel->num_options;
  cups_option_t* einstellungen = cups->ziel->options;
  for (int i = 0; i < anzahl; ++i)
    angaben.einstellungen.emplace_back(einstellungen[i].name, einstellungen[i].value);

  cups_size_t papier{};
  bool papierBekannt = false;
  // The first option whose value the printer recognises wins; an option that is not set costs no
  // request.
  for (const char* option : {"media", "PageSize"}) {
    const char* wert = libcups.cupsGetOption(option, anzahl, einstellungen);
    if (wert == nullptr) continue;
    cups->Schritt();
    // The value may be a list, of which the first entry is looked up: "A4,Tray1" becomes "A4".
    papierBekannt =
        libcups.cupsGetDestMediaByName(cups->http, cups->ziel, cups->info,
                                       QByteArray(wert).split(',').value(0).trimmed().constData(),
                                       CUPS_MEDIA_FLAGS_DEFAULT, &papier) != 0;
    if (papierBekannt) break;
  }
  if (!papierBekannt) {
    cups->Schritt();
    papierBekannt = libcups.cupsGetDestMediaDefault(cups->http, cups->ziel, cups->info,
                                                    CUPS_MEDIA_FLAGS_DEFAULT, &papier) != 0;
  }
  // One check is enough for all the paper requests above, since the flag stays set once it is
  // raised.
  if (cups->abgelaufen) cups->Scheitern();
  if (papierBekannt)
    angaben.papier = Papiermass{papier.media,  papier.width, papier.length, papier.left,
                                papier.bottom, papier.right, papier.top};
  cups->Schritt();
  if (ipp_attribute_t* vorgabe =
          libcups.cupsFindDestDefault(cups->http, cups->ziel, cups->info, "printer-resolution")) {
    int senkrecht = 0;
    ipp_res_t einheit = IPP_RES_PER_INCH;
    const int waagrecht = libcups.ippGetResolution(vorgabe, 0, &senkrecht, &einheit);
    // Dots per centimetre become dots per inch in whole numbers, rounded down: 118 * 254 / 100
    // gives 299.
    angaben.vorgabeAufloesung = einheit == IPP_RES_PER_CM ? waagrecht * 254 / 100 : waagrecht;
  }
  const Druckvorhaben vorhaben = VorhabenFuer(angaben, PdfSeiten::HoechsteAufloesung);
  // The constructor is private, which make_unique could not reach.
  return std::unique_ptr<CupsDrucker>(new CupsDrucker(std::move(cups), vorhaben));
}

void CupsDrucker::NichtMalbar() const {
  throw Laufzeitfehler(fehlertext::DruckauftragAbgelehnt(cups_->name));
}

void CupsDrucker::Abliefern(const QByteArray& seite) {
  Cups& cups = *cups_;
  const CupsBibliothek& libcups = cups.libcups;
  std::vector<cups_option_t> optionen;
  // The entries only point into optionen_, hence the reference in the loop: pointers into a copy
  // would dangle after each round. optionen_ must stay unchanged until the job has been created.
  for (auto& [name, wert] : optionen_) optionen.push_back({name.data(), wert.data()});
  int auftrag = 0;
  cups.Schritt();
  const ipp_status_t angelegt =
      libcups.cupsCreateDestJob(cups.http, cups.ziel, cups.info, &auftrag, "Zirkaden",
                                static_cast<int>(optionen.size()), optionen.data());
  // A job without a positive number could be neither filled nor cancelled later.
  if (angelegt >= IPP_STATUS_ERROR_BAD_REQUEST || auftrag <= 0) cups.Scheitern();

  cups.Schritt();
  bool gut = libcups.cupsStartDestDocument(cups.http, cups.ziel, cups.info, auftrag, "Zirkaden",
                                           CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
  constexpr qsizetype Stueck = 64 * 1024;
  // Each piece gets its own waiting time, so a long document may take longer in total than a
  // single step. 150000 bytes go out as 65536, 65536 and 18928; the first failure ends the loop.
  for (qsizetype ab = 0; gut && ab < seite.size(); ab += Stueck) {
    const auto laenge = static_cast<size_t>(std::min(Stueck, seite.size() - ab));
    cups.Schritt();
    gut = libcups.cupsWriteRequestData(cups.http, seite.constData() + ab, laenge) ==
          HTTP_STATUS_CONTINUE;
  }
  if (!cups.abgelaufen) {
    cups.Schritt();
    // The document is finished even after a failed write, so the call stands before "&& gut"; the
    // other way round it would be skipped. An earlier failure still counts.
    gut = libcups.cupsFinishDestDocument(cups.http, cups.ziel, cups.info) <
              IPP_STATUS_ERROR_BAD_REQUEST &&
          gut;
  }
  if (gut && !cups.abgelaufen) return;
  // The job already exists at the service and would be left there half filled, so it is cancelled
  // as long as the service still answers.
  if (!cups.abgelaufen) {
    cups.Schritt();
    libcups.cupsCancelDestJob(cups.http, cups.ziel, auftrag);
  }
  cups.Scheitern();
}

}  // namespace plattform

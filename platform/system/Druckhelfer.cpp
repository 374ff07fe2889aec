// SPDX-License-Identifier: GPL-3.0-or-later
// zirkaden-drucken: führt für einen Druck das ganze Gespräch mit CUPS, als eigener Prozess, den
// das Programm nach seiner Frist beendet. libcups lässt sich von innen nicht begrenzen (eine
// tröpfelnde Antwort, Umleitungen ohne Ende, Wiederholungen bei einem beschäftigten Dienst,
// die Namensauflösung); ein Prozess lässt sich immer beenden. Der Helfer wartet deshalb selbst
// ohne Frist, fragt nie nach einem Passwort und spricht nur über Deskriptor 3
// (Druckgespraech.h). Standardein- und -ausgabe sind /dev/null, ein Terminal hat er nicht.
#include <cups/cups.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Druckgespraech.h"

namespace {

using druckgespraech::Art;
using druckgespraech::Ursache;

constexpr int Kanal = 3;
bool passwortVerlangt = false;

void Senden(Art art, std::string_view daten = {}) {
  const std::string rahmen = druckgespraech::Rahmen(art, daten);
  size_t geschrieben = 0;
  while (geschrieben < rahmen.size()) {
    const ssize_t n =
        send(Kanal, rahmen.data() + geschrieben, rahmen.size() - geschrieben, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) std::_Exit(2);  // das Programm hört nicht mehr zu
    geschrieben += static_cast<size_t>(n);
  }
}

[[noreturn]] void Aufgeben(Ursache ursache, std::string_view name = {}) {
  std::string daten(1, static_cast<char>(ursache));
  daten.append(name);
  Senden(Art::Fehler, daten);
  std::_Exit(1);
}

// Nie ein Passwort: libcups fragte sonst auf dem Terminal, von dem das Programm kam.
const char* KeinPasswort(const char*, http_t*, const char*, const char*, void*) {
  passwortVerlangt = true;
  return nullptr;
}

// Warten ohne eigene Frist: die Frist hält das Programm.
int WeiterWarten(http_t*, void*) { return 1; }

// Was eine Antwort sagt, die nicht die erhoffte ist.
std::optional<Ursache> UrsacheDerAntwort(http_status_t http, ipp_status_t ipp) {
  if (passwortVerlangt || http == HTTP_STATUS_UNAUTHORIZED || http == HTTP_STATUS_FORBIDDEN ||
      ipp == IPP_STATUS_ERROR_NOT_AUTHENTICATED || ipp == IPP_STATUS_ERROR_NOT_AUTHORIZED ||
      ipp == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED)
    return Ursache::Passwort;
  if (http >= HTTP_STATUS_MULTIPLE_CHOICES && http < HTTP_STATUS_BAD_REQUEST)
    return Ursache::Umleitung;
  if (http == HTTP_STATUS_SERVICE_UNAVAILABLE || ipp == IPP_STATUS_ERROR_BUSY)
    return Ursache::Ausgelastet;
  if (http == HTTP_STATUS_ERROR || http >= HTTP_STATUS_BAD_REQUEST) return Ursache::KeinDruckdienst;
  return std::nullopt;
}

// Schickt die Anfrage einmal und liest die Antwort; nichts, wenn sie brauchbar ist.
std::optional<Ursache> Fragen(http_t* http, ipp_t* anfrage, const char* resource,
                              http_status_t& status) {
  httpClearFields(http);
  httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
  httpSetLength(http, ippLength(anfrage));
  ippSetState(anfrage, IPP_STATE_IDLE);
  status = HTTP_STATUS_ERROR;
  if (httpPost(http, resource) != 0) return Ursache::KeinDruckdienst;
  ipp_state_t zustand;
  while ((zustand = ippWrite(http, anfrage)) != IPP_STATE_DATA)
    if (zustand == IPP_STATE_ERROR) break;
  while ((status = httpUpdate(http)) == HTTP_STATUS_CONTINUE) {
  }
  if (status != HTTP_STATUS_OK)
    return UrsacheDerAntwort(status, IPP_STATUS_OK).value_or(Ursache::KeinDruckdienst);
  ipp_t* antwort = ippNew();
  ipp_state_t gelesen;
  while ((gelesen = ippRead(http, antwort)) != IPP_STATE_DATA)
    if (gelesen == IPP_STATE_ERROR) break;
  std::optional<Ursache> ursache;
  if (gelesen == IPP_STATE_ERROR)
    ursache = Ursache::KeinDruckdienst;
  else if (ippGetStatusCode(antwort) == IPP_STATUS_ERROR_BUSY)
    ursache = Ursache::Ausgelastet;
  ippDelete(antwort);
  return ursache;
}

// Eine Anfrage, genau einmal geschickt: ohne die Wiederholungen, Umleitungen und Anmeldungen,
// die libcups bei cupsDoRequest versucht. So zeigt sie, wie der Dienst antwortet, bevor
// libcups dieselbe Anfrage stellt. Verlangt der Dienst Verschlüsselung (426), wird wie bei
// libcups verschlüsselt neu verbunden und noch einmal gefragt. Liefert die Ursache, wenn es
// keine brauchbare Antwort ist.
std::optional<Ursache> EinmalFragen(http_t* http, ipp_op_t operation, const char* resource,
                                    const char* druckerUri) {
  ipp_t* anfrage = ippNewRequest(operation);
  if (druckerUri != nullptr)
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, druckerUri);
  ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  static const char* const gefragt[] = {"printer-name", "printer-uri-supported"};
  ippAddStrings(anfrage, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                gefragt);
  http_status_t status = HTTP_STATUS_ERROR;
  std::optional<Ursache> ursache = Fragen(http, anfrage, resource, status);
  if (status == HTTP_STATUS_UPGRADE_REQUIRED) {
    httpFlush(http);
    if (httpReconnect2(http, 30000, nullptr) != 0 ||
        httpEncryption(http, HTTP_ENCRYPTION_REQUIRED) != 0)
      ursache = Ursache::KeinDruckdienst;
    else
      ursache = Fragen(http, anfrage, resource, status);
  }
  ippDelete(anfrage);
  httpFlush(http);
  // Die Verbindung beginnt für libcups frisch, wie auch immer die Antwort endete.
  if (!ursache && httpReconnect2(http, 30000, nullptr) != 0) ursache = Ursache::AntwortetNicht;
  return ursache;
}

// Nach einem Fehler von libcups: die Ursache aus dem, was zuletzt ankam.
[[noreturn]] void Gescheitert(http_t* http, Ursache sonst, std::string_view name = {}) {
  const std::optional<Ursache> ursache = UrsacheDerAntwort(httpGetStatus(http), cupsLastError());
  if (ursache) Aufgeben(*ursache);
  Aufgeben(sonst, name);
}

// Der Standard, wie lp ihn nimmt, ohne den Dienst zu fragen: LPDEST, PRINTER (außer "lp"),
// dann die Zeile Default in lpoptions des Systems und des Benutzers (der zuletzt). Leer: keiner.
std::string GenannterStandard() {
  for (const char* variable : {"LPDEST", "PRINTER"}) {
    const char* wert = std::getenv(variable);
    if (wert != nullptr && *wert != '\0' && std::strcmp(wert, "lp") != 0) return wert;
  }
  std::vector<std::string> dateien;
  const char* wurzel = std::getenv("CUPS_SERVERROOT");
  dateien.push_back(std::string(wurzel != nullptr ? wurzel : "/etc/cups") + "/lpoptions");
  if (const char* heim = std::getenv("HOME"))
    dateien.push_back(std::string(heim) + "/.cups/lpoptions");
  std::string genannt;
  for (const std::string& datei : dateien) {
    std::ifstream lpoptions(datei);
    std::string zeile;
    while (std::getline(lpoptions, zeile))
      if (zeile.size() > 8 && strncasecmp(zeile.c_str(), "Default ", 8) == 0)
        genannt = zeile.substr(8, zeile.find_first_of(" \t", 8) - 8);
  }
  return genannt;
}

std::string ZielName(const cups_dest_t* ziel) {
  std::string name = ziel->name;
  if (ziel->instance != nullptr) name += std::string("/") + ziel->instance;
  return name;
}

// Liest bis zum Auftrag: die Einstellungen und das PDF. Ohne Auftrag (das Programm bricht ab
// oder schließt) endet der Helfer.
struct Auftrag {
  std::vector<std::pair<std::string, std::string>> einstellungen;
  std::string pdf;
};
Auftrag AuftragLesen() {
  Auftrag auftrag;
  std::string puffer;
  char stueck[65536];
  for (;;) {
    while (auto rahmen = druckgespraech::NaechsterRahmen(puffer)) {
      if (rahmen->art == Art::Auftrag) {
        auftrag.pdf = std::move(rahmen->daten);
        return auftrag;
      }
      if (rahmen->art == Art::Einstellung) {
        const size_t nul = rahmen->daten.find('\0');
        if (nul != std::string::npos)
          auftrag.einstellungen.emplace_back(rahmen->daten.substr(0, nul),
                                             rahmen->daten.substr(nul + 1));
      }
    }
    const ssize_t n = recv(Kanal, stueck, sizeof stueck, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) std::_Exit(0);
    puffer.append(stueck, static_cast<size_t>(n));
  }
}

// Die Schritte eines Drucks, der Reihe nach; jeder gibt bei einem Fehler mit seiner Ursache auf.

// Server und Port aus Umgebung und client.conf, wie ein neues lp; die Adresse über den
// Namensdienst, dann die Verbindung.
http_t* Verbinden() {
  const std::string server = cupsServer();
  const int port = ippPort();
  Senden(Art::Dienst, server.starts_with('/') ? server : server + ":" + std::to_string(port));
  if (!server.starts_with('/')) {
    Senden(Art::Schritt, "a");
    http_addrlist_t* adressen =
        httpAddrGetList(server.c_str(), AF_UNSPEC, std::to_string(port).c_str());
    if (adressen == nullptr) Aufgeben(Ursache::NameUnbekannt);
    httpAddrFreeList(adressen);
  }
  Senden(Art::Schritt, "v");
  http_t* http =
      httpConnect2(server.c_str(), port, nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
  if (http == nullptr) Aufgeben(Ursache::AntwortetNicht);
  httpSetTimeout(http, 0.25, &WeiterWarten, nullptr);
  Senden(Art::Schritt, "g");
  return http;
}

// Das Ziel mit den Einstellungen aus lpoptions (auch eine Instanz), wie lp es nimmt.
cups_dest_t* ZielFinden(http_t* http) {
  cups_dest_t* ziel = cupsGetNamedDest(http, nullptr, nullptr);
  if (ziel != nullptr) return ziel;
  if (auto ursache = UrsacheDerAntwort(httpGetStatus(http), cupsLastError());
      ursache && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
    Aufgeben(*ursache);
  // Nennen LPDEST, PRINTER, lpoptions oder der Dienst einen Standard, gibt es ihn nicht.
  std::string genannt = GenannterStandard();
  if (genannt.empty())
    if (const char* vomDienst = cupsGetDefault2(http)) genannt = vomDienst;
  if (!genannt.empty()) Aufgeben(Ursache::StandardFehlt, genannt);
  Aufgeben(Ursache::KeinStandarddrucker);
}

// Die Angaben des Druckers: erst einmal einfach gefragt, denn libcups wiederholte bei einem
// beschäftigten Dienst mehrmals mit Pausen.
cups_dinfo_t* DruckerangabenHolen(http_t* http, cups_dest_t* ziel, const std::string& name) {
  if (const char* uri = cupsGetOption("printer-uri-supported", ziel->num_options, ziel->options)) {
    char schema[32], benutzer[256], rechner[256], resource[1024];
    int uriPort = 0;
    if (httpSeparateURI(HTTP_URI_CODING_ALL, uri, schema, sizeof schema, benutzer, sizeof benutzer,
                        rechner, sizeof rechner, &uriPort, resource,
                        sizeof resource) >= HTTP_URI_STATUS_OK)
      if (auto ursache = EinmalFragen(http, IPP_OP_GET_PRINTER_ATTRIBUTES, resource, uri))
        Aufgeben(*ursache);
  }
  cups_dinfo_t* info = cupsCopyDestInfo(http, ziel);
  if (info == nullptr) Gescheitert(http, Ursache::Abgelehnt, name);
  return info;
}

// Schickt dem Programm die Einstellungen des Ziels, das Papier und die Auflösung des Druckers.
void ZielangabenMelden(http_t* http, cups_dest_t* ziel, cups_dinfo_t* info) {
  for (int i = 0; i < ziel->num_options; ++i) {
    std::string einstellung = ziel->options[i].name;
    einstellung.push_back('\0');
    einstellung += ziel->options[i].value;
    Senden(Art::Einstellung, einstellung);
  }
  // Das Papier, das der Auftrag bekommt: das gewählte, sonst das des Druckers.
  cups_size_t papier{};
  bool papierBekannt = false;
  for (const char* option : {"media", "PageSize"}) {
    const char* wert = cupsGetOption(option, ziel->num_options, ziel->options);
    if (wert == nullptr) continue;
    std::string erster = wert;
    erster = erster.substr(0, erster.find(','));
    papierBekannt = cupsGetDestMediaByName(http, ziel, info, erster.c_str(),
                                           CUPS_MEDIA_FLAGS_DEFAULT, &papier) != 0;
    if (papierBekannt) break;
  }
  if (!papierBekannt)
    papierBekannt =
        cupsGetDestMediaDefault(http, ziel, info, CUPS_MEDIA_FLAGS_DEFAULT, &papier) != 0;
  if (papierBekannt) {
    std::string angabe = papier.media;
    for (const int wert :
         {papier.width, papier.length, papier.left, papier.bottom, papier.right, papier.top}) {
      angabe.push_back('\0');
      angabe += std::to_string(wert);
    }
    Senden(Art::Papier, angabe);
  }
  if (ipp_attribute_t* vorgabe = cupsFindDestDefault(http, ziel, info, "printer-resolution")) {
    int senkrecht = 0;
    ipp_res_t einheit = IPP_RES_PER_INCH;
    const int waagrecht = ippGetResolution(vorgabe, 0, &senkrecht, &einheit);
    Senden(Art::Aufloesung,
           std::to_string(einheit == IPP_RES_PER_CM ? waagrecht * 254 / 100 : waagrecht));
  }
}

// Legt den Auftrag an und schickt das PDF; angekommen ist er nur mit einer ganzen Antwort des
// Dienstes, die ihn annimmt.
[[noreturn]] void Abschicken(http_t* http, cups_dest_t* ziel, cups_dinfo_t* info,
                             const std::string& name, Auftrag& auftrag) {
  std::vector<cups_option_t> optionen;
  for (auto& [schluessel, wert] : auftrag.einstellungen)
    optionen.push_back({schluessel.data(), wert.data()});
  int nummer = 0;
  const ipp_status_t angelegt = cupsCreateDestJob(
      http, ziel, info, &nummer, "Zirkaden", static_cast<int>(optionen.size()), optionen.data());
  if (angelegt >= IPP_STATUS_ERROR_BAD_REQUEST || nummer <= 0)
    Gescheitert(http, Ursache::Abgelehnt, name);

  bool gut = cupsStartDestDocument(http, ziel, info, nummer, "Zirkaden", CUPS_FORMAT_PDF, 0,
                                   nullptr, 1) == HTTP_STATUS_CONTINUE;
  constexpr size_t Stueck = 64 * 1024;
  for (size_t ab = 0; gut && ab < auftrag.pdf.size(); ab += Stueck)
    gut = cupsWriteRequestData(http, auftrag.pdf.data() + ab,
                               std::min(Stueck, auftrag.pdf.size() - ab)) == HTTP_STATUS_CONTINUE;
  const ipp_status_t beendet = cupsFinishDestDocument(http, ziel, info);
  const bool beantwortet = httpGetStatus(http) == HTTP_STATUS_OK;
  if (gut && beantwortet && beendet < IPP_STATUS_REDIRECTION_OTHER_SITE) {
    Senden(Art::Gedruckt);
    std::_Exit(0);
  }
  if (beantwortet && beendet >= IPP_STATUS_ERROR_BAD_REQUEST && !passwortVerlangt)
    Senden(Art::Fehler, std::string(1, static_cast<char>(Ursache::Abgelehnt)) + name);
  else
    Senden(Art::Fehler, std::string(1, static_cast<char>(Ursache::NichtAngekommen)));
  // Ein halber Auftrag soll nicht warten; das Programm hat die Meldung schon.
  cupsCancelDestJob(http, ziel, nummer);
  std::_Exit(1);
}

}  // namespace

int main() {
  std::signal(SIGPIPE, SIG_IGN);
  cupsSetPasswordCB2(&KeinPasswort, nullptr);

  http_t* http = Verbinden();
  // Erst eine einfache Frage, die zeigt, ob hier ein Druckdienst antwortet.
  if (auto ursache = EinmalFragen(http, IPP_OP_CUPS_GET_DEFAULT, "/", nullptr)) Aufgeben(*ursache);
  cups_dest_t* ziel = ZielFinden(http);
  const std::string name = ZielName(ziel);
  Senden(Art::Ziel, name);
  cups_dinfo_t* info = DruckerangabenHolen(http, ziel, name);
  ZielangabenMelden(http, ziel, info);
  Senden(Art::Bereit);

  Auftrag auftrag = AuftragLesen();
  Abschicken(http, ziel, info, name, auftrag);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Misst für werkzeuge/startzeit.sh einmal die Startzeit eines Programms: vom Start des Prozesses
// bis sein erstes Fenster auf dem X-Server abgebildet ist (MapNotify). Gibt die Wanduhrzeit und
// die Rechenzeit aller Fäden des Prozesses bis dahin in Millisekunden aus und beendet ihn.
// Wanduhr schon vor fork(), damit auch das Laden der Bibliotheken zählt.
//   zirkaden_startuhr PROGRAMM
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Uhr = std::chrono::steady_clock;

// Rechenzeit in Nanosekunden: erste Zahl in /proc/PID/task/*/schedstat, über alle Fäden.
long long Rechenzeit(pid_t prozess) {
  const std::string fadenordner = "/proc/" + std::to_string(prozess) + "/task";
  DIR* ordner = opendir(fadenordner.c_str());
  if (ordner == nullptr) return -1;
  long long summe = 0;
  while (const dirent* eintrag = readdir(ordner)) {
    if (eintrag->d_name[0] == '.') continue;
    std::ifstream datei(fadenordner + "/" + eintrag->d_name + "/schedstat");
    long long laufzeit = 0;
    if (datei >> laufzeit) summe += laufzeit;
  }
  closedir(ordner);
  return summe;
}

// Die Prozessnummer, die Qt im Fenster ablegt (_NET_WM_PID); 0, wenn keine.
pid_t FensterProzess(xcb_connection_t* verbindung, xcb_window_t fenster) {
  const char name[] = "_NET_WM_PID";
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
      xcb_intern_atom_reply(verbindung, xcb_intern_atom(verbindung, 1, sizeof name - 1, name),
                            nullptr),
      &free);
  if (!atom || atom->atom == XCB_ATOM_NONE) return 0;
  std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> wert(
      xcb_get_property_reply(
          verbindung, xcb_get_property(verbindung, 0, fenster, atom->atom, XCB_ATOM_CARDINAL, 0, 1),
          nullptr),
      &free);
  if (!wert || xcb_get_property_value_length(wert.get()) != 4) return 0;
  return static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(wert.get())));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: %s PROGRAMM\n", argv[0]);
    return 2;
  }
  xcb_connection_t* verbindung = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(verbindung)) {
    std::fprintf(stderr, "keine Verbindung zum X-Server\n");
    return 2;
  }
  // Ohne Fensterverwaltung kommt das Abbilden jedes Hauptfensters als MapNotify beim
  // Wurzelfenster an; angemeldet wird vor dem Start, damit keins verloren geht.
  const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data->root;
  const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_request_check(verbindung, xcb_change_window_attributes_checked(verbindung, wurzel,
                                                                     XCB_CW_EVENT_MASK, &maske));

  const Uhr::time_point start = Uhr::now();
  const pid_t prozess = fork();
  if (prozess == 0) {
    execl(argv[1], argv[1], static_cast<char*>(nullptr));
    _exit(127);
  }
  // Ein Programm, das abstürzt oder nie ein Fenster zeigt, hält die Messung nicht auf.
  int ergebnis = 1;
  bool beendet = false;
  const int verbindungsende = xcb_get_file_descriptor(verbindung);
  while (true) {
    xcb_generic_event_t* ereignis = xcb_poll_for_event(verbindung);
    if (ereignis == nullptr) {
      if (xcb_connection_has_error(verbindung)) break;
      if (waitpid(prozess, nullptr, WNOHANG) == prozess) {
        std::fprintf(stderr, "%s endete ohne Fenster\n", argv[1]);
        beendet = true;
        break;
      }
      if (Uhr::now() - start > std::chrono::seconds(30)) {
        std::fprintf(stderr, "%s zeigt nach 30 s kein Fenster\n", argv[1]);
        break;
      }
      pollfd warten{verbindungsende, POLLIN, 0};
      poll(&warten, 1, 100);
      continue;
    }
    const bool abgebildet = (ereignis->response_type & 0x7f) == XCB_MAP_NOTIFY;
    const Uhr::time_point jetzt = Uhr::now();
    const long long rechenzeit = abgebildet ? Rechenzeit(prozess) : 0;
    if (abgebildet) {
      const auto* abbildung = reinterpret_cast<xcb_map_notify_event_t*>(ereignis);
      if (!abbildung->override_redirect &&
          FensterProzess(verbindung, abbildung->window) == prozess) {
        std::printf("%.2f %.2f\n", std::chrono::duration<double, std::milli>(jetzt - start).count(),
                    static_cast<double>(rechenzeit) / 1e6);
        ergebnis = 0;
        free(ereignis);
        break;
      }
    }
    free(ereignis);
  }
  if (!beendet) {
    kill(prozess, SIGKILL);
    waitpid(prozess, nullptr, 0);
  }
  xcb_disconnect(verbindung);
  return ergebnis;
}

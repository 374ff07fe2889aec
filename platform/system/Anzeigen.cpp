// SPDX-License-Identifier: GPL-3.0-or-later
#include "Anzeigen.h"

#include <dlfcn.h>

#include <QDir>
#include <QLibraryInfo>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace plattform {

namespace {

// Führt `pruefung` in einem eigenen Faden aus und wartet höchstens `fristMs`. Antwortet der
// Server nicht, bleibt der Faden bei ihm hängen, bis das Programm endet; das Ergebnis ist dann
// "nicht erreichbar".
template <typename T>
std::optional<T> MitFrist(int fristMs, T (*pruefung)(QByteArray), QByteArray anzeige) {
  // The promise is shared with the thread because the thread may outlive this call: after a
  // timeout it still writes its late result there. For the same reason the lambda captures by
  // value and refers to nothing on this stack.
  auto versprechen = std::make_shared<std::promise<T>>();
  std::future<T> ergebnis = versprechen->get_future();
  std::thread([versprechen, pruefung, anzeige] {
    versprechen->set_value(pruefung(anzeige));
  }).detach();
  // A future obtained from a promise does not block in its destructor, unlike one from std::async,
  // so giving up here really returns after fristMs.
  if (ergebnis.wait_for(std::chrono::milliseconds(fristMs)) != std::future_status::ready)
    return std::nullopt;
  return ergebnis.get();
}

// With RTLD_NOW, unresolved symbols make the load fail here with null instead of surfacing at a
// later call.
void* Laden(const char* datei) { return dlopen(datei, RTLD_NOW | RTLD_LOCAL); }

// Die wenigen Teile von libwayland-client, die es braucht, ohne ihre Köpfe: Verbinden, die
// Liste der Globalen holen (wl_display.get_registry ist Anfrage 0 + 1) und einmal warten, bis
// der Compositor alle genannt hat.
struct WlSchnittstelle;
using WlProxy = void;
// libwayland reads this struct as a plain array of function pointers indexed by event number, so
// the order is fixed: event 0 is global, event 1 the removal.
struct Registrierungshoerer {
  void (*global)(void* daten, WlProxy* registrierung, uint32_t name, const char* schnittstelle,
                 uint32_t version);
  void (*globalEntfernt)(void* daten, WlProxy* registrierung, uint32_t name);
};

Waylandstand WaylandVerbinden(QByteArray anzeige) {
  void* wl = Laden("libwayland-client.so.0");
  if (wl == nullptr) return Waylandstand::Unerreichbar;
  using Verbinden = WlProxy* (*)(const char*);
  using Trennen = void (*)(WlProxy*);
  using Anfrage = WlProxy* (*)(WlProxy*, uint32_t, const WlSchnittstelle*, ...);
  using Hoeren = int (*)(WlProxy*, void (**)(void), void*);
  using Zerstoeren = void (*)(WlProxy*);
  using Rundlauf = int (*)(WlProxy*);
  const auto verbinden = reinterpret_cast<Verbinden>(dlsym(wl, "wl_display_connect"));
  const auto trennen = reinterpret_cast<Trennen>(dlsym(wl, "wl_display_disconnect"));
  const auto anfrage = reinterpret_cast<Anfrage>(dlsym(wl, "wl_proxy_marshal_constructor"));
  const auto hoeren = reinterpret_cast<Hoeren>(dlsym(wl, "wl_proxy_add_listener"));
  const auto zerstoeren = reinterpret_cast<Zerstoeren>(dlsym(wl, "wl_proxy_destroy"));
  const auto rundlauf = reinterpret_cast<Rundlauf>(dlsym(wl, "wl_display_roundtrip"));
  // This symbol is data, not a function: its address itself describes the interface, hence
  // static_cast.
  const auto* registrierung =
      static_cast<const WlSchnittstelle*>(dlsym(wl, "wl_registry_interface"));
  // Checked before connecting, so this early return has no connection to release.
  if (!verbinden || !trennen || !anfrage || !hoeren || !zerstoeren || !rundlauf || !registrierung)
    return Waylandstand::Unerreichbar;
  // Given null, libwayland picks the name itself, from WAYLAND_DISPLAY or its default.
  WlProxy* verbindung = verbinden(anzeige.isEmpty() ? nullptr : anzeige.constData());
  if (verbindung == nullptr) return Waylandstand::Unerreichbar;
  bool sitz = false;
  // Static because libwayland keeps the pointer to the listener rather than a copy.
  static const Registrierungshoerer hoerer{
      [](void* daten, WlProxy*, uint32_t, const char* schnittstelle, uint32_t) {
        if (std::strcmp(schnittstelle, "wl_seat") == 0) *static_cast<bool*>(daten) = true;
      },
      [](void*, WlProxy*, uint32_t) {}};
  // The trailing nullptr fills the argument slot of the new object's id, which libwayland assigns
  // itself.
  WlProxy* globale = anfrage(verbindung, 1, registrierung, nullptr);
  bool gelesen = false;
  if (globale != nullptr) {
    // The listener must be attached before the roundtrip, which dispatches the global events; sitz
    // is written during that call.
    hoeren(globale, reinterpret_cast<void (**)(void)>(const_cast<Registrierungshoerer*>(&hoerer)),
           &sitz);
    // The result is the number of dispatched events or -1, so 0 still counts as read.
    gelesen = rundlauf(verbindung) >= 0;
    zerstoeren(globale);
  }
  trennen(verbindung);
  // Without a completed roundtrip, a missing seat proves nothing, so this is tested before sitz.
  if (!gelesen) return Waylandstand::Unerreichbar;
  return sitz ? Waylandstand::Erreichbar : Waylandstand::OhneEingabegeraete;
}

bool X11Verbinden(QByteArray anzeige) {
  void* xcb = Laden("libxcb.so.1");
  if (xcb == nullptr) return false;
  using Verbinden = void* (*)(const char*, int*);
  using Fehler = int (*)(void*);
  using Trennen = void (*)(void*);
  const auto verbinden = reinterpret_cast<Verbinden>(dlsym(xcb, "xcb_connect"));
  const auto fehler = reinterpret_cast<Fehler>(dlsym(xcb, "xcb_connection_has_error"));
  const auto trennen = reinterpret_cast<Trennen>(dlsym(xcb, "xcb_disconnect"));
  if (!verbinden || !fehler || !trennen) return false;
  int bildschirm = 0;
  void* verbindung = verbinden(anzeige.constData(), &bildschirm);
  // Auch eine gescheiterte Verbindung gibt xcb als Objekt zurück, das getrennt werden will.
  const bool gut = verbindung != nullptr && fehler(verbindung) == 0;
  if (verbindung != nullptr) trennen(verbindung);
  return gut;
}

}  // namespace

Waylandstand WaylandPruefen(const QByteArray& anzeige, int fristMs) {
  return MitFrist(fristMs, &WaylandVerbinden, anzeige).value_or(Waylandstand::Unerreichbar);
}

bool X11Pruefen(const QByteArray& anzeige, int fristMs) {
  // An empty name is settled without a thread or loading libxcb, whereas WaylandPruefen passes it
  // on.
  if (anzeige.isEmpty()) return false;
  return MitFrist(fristMs, &X11Verbinden, anzeige).value_or(false);
}

bool PlattformmodulDa(const QString& anfang) {
  QStringList ordner{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
  // An empty entry, as in "/a::/b", would otherwise become the root "" and search "/platforms".
  for (const QString& pfad : qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
    ordner.append(pfad);
  for (const QString& wurzel : ordner) {
    const QDir plattformen(wurzel + QStringLiteral("/platforms"));
    // Only file names are compared: "libqwayland" becomes the pattern "libqwayland*", and no
    // module is loaded. A folder that does not exist yields an empty list.
    if (!plattformen.entryList({anfang + u'*'}, QDir::Files).isEmpty()) return true;
  }
  return false;
}

}  // namespace plattform

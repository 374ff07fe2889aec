// SPDX-License-Identifier: GPL-3.0-or-later
#include "Plattformwahl.h"

#include <QList>

namespace fenster {

namespace {

// Turns the environment variables and a few probes into the list of platforms Qt may try, or into
// a text saying why no window can open. LageDerAnzeige gathers the environment and wraps the
// probes in functions; PlattformWaehlen calls them only where a decision hangs on the answer. Its
// result carries either a platform list or an error text.
constexpr int kFristMs = 5000;

// The prefix test also takes in names such as "wayland-egl".
bool IstWayland(const QByteArray& name) { return name.startsWith("wayland"); }

QString Gesetzt(const char* variable, const QByteArray& wert) {
  if (wert.isEmpty()) return QStringLiteral("%1 ist nicht gesetzt").arg(QLatin1String(variable));
  return QStringLiteral("%1=%2").arg(QLatin1String(variable), QString::fromLocal8Bit(wert));
}

}  // namespace

Anzeigelage LageDerAnzeige() {
  Anzeigelage lage;
  lage.qtPlattform = qgetenv("QT_QPA_PLATFORM");
  lage.waylandAnzeige = qgetenv("WAYLAND_DISPLAY");
  lage.x11Anzeige = qgetenv("DISPLAY");
  lage.waylandModulDa = [] { return plattform::PlattformmodulDa(QStringLiteral("libqwayland")); };
  // The probes capture their own copy of the display name, because `lage` is a local variable that
  // is returned by value.
  lage.wayland = [anzeige = lage.waylandAnzeige] {
    return plattform::WaylandPruefen(anzeige, kFristMs);
  };
  lage.x11 = [anzeige = lage.x11Anzeige] { return plattform::X11Pruefen(anzeige, kFristMs); };
  return lage;
}

Plattformwahl PlattformWaehlen(const Anzeigelage& lage) {
  // Jede Prüfung höchstens einmal.
  std::optional<plattform::Waylandstand> wayland;
  // A missing module counts as unreachable, so the compositor is not contacted at all in that
  // case.
  const auto waylandStand = [&] {
    if (!wayland) {
      if (!lage.waylandModulDa())
        wayland = plattform::Waylandstand::Unerreichbar;
      else
        wayland = lage.wayland();
    }
    return *wayland;
  };
  std::optional<bool> x11;
  const auto x11Da = [&] {
    if (!x11) x11 = !lage.x11Anzeige.isEmpty() && lage.x11();
    return *x11;
  };

  QList<QByteArray> wunsch;
  if (!lage.qtPlattform.isEmpty()) {
    wunsch = lage.qtPlattform.split(';');
  } else {
    if (!lage.waylandAnzeige.isEmpty()) wunsch.append("wayland");
    wunsch.append("xcb");
  }
  QList<QByteArray> gewaehlt;
  bool waylandWeg = false;
  for (const QByteArray& eintrag : wunsch) {
    // An entry may carry options after a colon. Only the part before it decides the case; the
    // whole entry is passed on to Qt.
    const qsizetype doppelpunkt = eintrag.indexOf(':');
    const QByteArray name = (doppelpunkt < 0 ? eintrag : eintrag.left(doppelpunkt)).trimmed();
    if (name.isEmpty()) continue;
    if (name == "xcb" && !gewaehlt.isEmpty()) {
      // Nur noch Rückfall, falls Qt das erste doch nicht öffnet: ungeprüft, denn unter GNOME
      // startete schon die Prüfung XWayland.
      if (!lage.x11Anzeige.isEmpty() && !gewaehlt.contains(eintrag)) gewaehlt.append(eintrag);
    } else if (IstWayland(name)) {
      if (waylandStand() == plattform::Waylandstand::Erreichbar) {
        gewaehlt.append(eintrag);
      } else {
        // Remembered so that X11 can step in after the loop: "wayland" alone, with no compositor
        // but an answering X server, becomes "xcb".
        waylandWeg = true;
      }
    } else if (name == "xcb") {
      if (x11Da() && !gewaehlt.contains(eintrag)) gewaehlt.append(eintrag);
    } else {
      // Andere Plattformen (offscreen, vnc, eglfs …) prüft Qt selbst.
      gewaehlt.append(eintrag);
    }
  }
  if (waylandWeg && !gewaehlt.contains("xcb") && x11Da()) gewaehlt.append("xcb");
  if (!gewaehlt.isEmpty()) return {gewaehlt.join(';'), std::nullopt};

  // From here on nothing was usable, and only the reason is still sought. With QT_QPA_PLATFORM=xcb
  // the Wayland probe may run here for the first time, which is how the case of a reachable but
  // unnamed Wayland comes about.
  QString wayland_;
  if (lage.waylandAnzeige.isEmpty()) {
    wayland_ = Gesetzt("WAYLAND_DISPLAY", {});
  } else if (!lage.waylandModulDa()) {
    wayland_ = Gesetzt("WAYLAND_DISPLAY", lage.waylandAnzeige) +
               QStringLiteral(", aber Qts Wayland-Modul fehlt (Paket qt6-wayland)");
  } else if (waylandStand() == plattform::Waylandstand::OhneEingabegeraete) {
    wayland_ = Gesetzt("WAYLAND_DISPLAY", lage.waylandAnzeige) +
               QStringLiteral(", aber der Compositor hat keine Eingabegeräte");
  } else if (waylandStand() == plattform::Waylandstand::Erreichbar) {
    wayland_ = Gesetzt("WAYLAND_DISPLAY", lage.waylandAnzeige) +
               QStringLiteral(", aber QT_QPA_PLATFORM=%1 nennt Wayland nicht")
                   .arg(QString::fromLocal8Bit(lage.qtPlattform));
  } else {
    wayland_ = Gesetzt("WAYLAND_DISPLAY", lage.waylandAnzeige) +
               QStringLiteral(", aber dort antwortet kein Compositor");
  }
  const QString x11_ = lage.x11Anzeige.isEmpty()
                           ? Gesetzt("DISPLAY", {})
                           : Gesetzt("DISPLAY", lage.x11Anzeige) +
                                 QStringLiteral(", aber dort antwortet kein X-Server");
  QString text = QStringLiteral("zirkaden: kein Bildschirm für das Fenster erreichbar (%1; %2).\n")
                     .arg(x11_, wayland_);
  text +=
      QStringLiteral("Ohne Fenster rechnet das Programm mit: zirkaden --rechne ZÄHLER NENNER\n");
  return {{}, text};
}

}  // namespace fenster

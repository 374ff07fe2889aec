// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "Anzeigen.h"

// Auf welcher Plattform Qt das Fenster öffnet, entschieden vor dem Anwendungsobjekt: unter
// Wayland nativ, wo Qts Wayland-Modul da ist und der Compositor Eingabegeräte hat, sonst über
// X11 (XWayland); ohne jede Anzeige eine deutsche Meldung statt Qts Abbruch.
namespace fenster {

// Was die Wahl von außen wissen muss; die Prüfungen laufen nur, wenn die Wahl sie braucht.
struct Anzeigelage {
  QByteArray qtPlattform;     // QT_QPA_PLATFORM
  QByteArray waylandAnzeige;  // WAYLAND_DISPLAY
  QByteArray x11Anzeige;      // DISPLAY
  std::function<bool()> waylandModulDa;
  std::function<plattform::Waylandstand()> wayland;
  std::function<bool()> x11;
};

// Die Lage dieses Prozesses: Umgebung und echte Prüfungen mit einer Frist von wenigen Sekunden.
Anzeigelage LageDerAnzeige();

struct Plattformwahl {
  // Für Qts "-platform", Einträge mit ";" getrennt, wie Qt sie der Reihe nach versucht.
  QByteArray plattform;
  // Gesetzt, wenn keine Anzeige zu öffnen ist: der Text für die Standardfehlerausgabe.
  std::optional<QString> fehler;
};

// Ein ausdrückliches QT_QPA_PLATFORM gilt, nur ohne die Einträge für Wayland und X11, die
// nicht gehen; fällt Wayland so weg, tritt X11 an seine Stelle. Ohne QT_QPA_PLATFORM: Wayland,
// wenn WAYLAND_DISPLAY gesetzt ist, dann X11, wenn DISPLAY gesetzt ist.
Plattformwahl PlattformWaehlen(const Anzeigelage& lage);

}  // namespace fenster

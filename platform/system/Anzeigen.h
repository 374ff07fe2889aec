// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Was an Anzeigen erreichbar ist, bevor Qt startet: Qt bräche sonst mit einer englischen
// Meldung ab oder stürzte ab. Die Bibliotheken von Wayland und X11 lädt erst die Prüfung; jede
// Prüfung wartet höchstens `fristMs` auf den Server.
namespace plattform {

enum class Waylandstand {
  Erreichbar,
  OhneEingabegeraete,  // kein wl_seat: Qt 6.4 stürzte beim Malen eines Textfelds ab
  Unerreichbar,        // kein Compositor unter dem Namen, oder libwayland-client fehlt
};

// `anzeige` wie WAYLAND_DISPLAY (ein Name im XDG_RUNTIME_DIR oder ein Pfad).
Waylandstand WaylandPruefen(const QByteArray& anzeige, int fristMs);

// `anzeige` wie DISPLAY; wahr, wenn ein X-Server die Verbindung annimmt.
bool X11Pruefen(const QByteArray& anzeige, int fristMs);

// Ob Qt ein Plattformmodul findet, dessen Dateiname mit `anfang` beginnt (etwa "libqwayland"),
// in seinem Modulordner oder in QT_PLUGIN_PATH.
bool PlattformmodulDa(const QString& anfang);

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Lesen und Schreiben ganzer Dateien über das Betriebssystem, ohne dass eine besondere Datei
// (Pipe, Gerät, Socket) das Fenster anhalten kann.
namespace plattform {

enum class Dateiergebnis {
  Gelungen,
  NichtOeffenbar,  // fehlt, keine reguläre Datei oder nicht lesbar
  ZuGross,         // mehr als die Grenze
  Lesefehler,
  NichtErstellbar,  // Name zu lang, Ordner fehlt, Ziel keine reguläre Datei, nicht beschreibbar
  Schreibfehler,    // voller Datenträger, Größengrenze des Prozesses
};

// Liest eine reguläre Datei (Verweise werden verfolgt) ganz nach `daten`, höchstens `grenze`
// Bytes. Geöffnet wird ohne Blockieren und ohne Terminal; die Art prüft der offene Deskriptor.
Dateiergebnis RegulaereDateiLesen(const QString& name, qsizetype grenze, QByteArray& daten);

// Ersetzt die Datei `name` ganz durch `daten`. Gelingt es nicht, bleibt eine vorhandene Datei
// unverändert; eine Datei, die der Speichernde nicht schreiben darf, wird nicht ersetzt, auch
// wenn der Ordner es zuließe. Sonst neu geschrieben neben dem Ziel und darüber umbenannt, mit
// Modus, Eigentümer und Gruppe des alten; ein Verweis bleibt Verweis, ersetzt wird seine Datei.
// Lässt der Ordner keine neue Datei zu oder bekäme sie Eigentümer und Gruppe nicht, wird die Datei
// an Ort und Stelle überschrieben und bei einem Fehler auf ihren alten Inhalt zurückgesetzt.
Dateiergebnis DateiErsetzen(const QString& name, const QByteArray& daten);

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "Ganzzahl128.h"
#include "Schreibweise.h"

// Der Rückweg von einer periodischen Dezimalzahl zum Bruch, wie er im Heft steht:
// x = 0,1(6); 10 · x = 1,(6); 100 · x = 16,(6); subtrahieren: 90 · x = 15; x = 15 : 90 = 1 : 6.
// Genau für jede Eingabe bis kHoechstensZiffern Ziffern. Ohne Widgets.
namespace ueben {

// Eine Dezimalzahl in ihren Teilen, jeder Teil nur Ziffern.
struct Dezimalzahl {
  bool negativ = false;
  QString ganz = QStringLiteral("0");  // mindestens eine Ziffer, ohne führende Nullen
  QString vorperiode;                  // die Ziffern nach dem Komma vor der Periode
  QString periode;                     // leer: die Zahl bricht ab

  // Klartext mit der Periode in Klammern: "0,1(6)", "-12,3(45)", "3,25", "7".
  QString Klartext() const;
};

// Eine Zeile der Rechnung. Steht eine Dezimalzahl rechts, ist sie zahl, damit ein Bild sie mit
// dem Strich über der Periode zeichnen kann; links steht dann davor ("10 · x").
struct Umformung {
  QString text;  // die ganze Zeile im Klartext
  QString links;
  std::optional<Dezimalzahl> zahl;
};

struct Bruch128 {
  bool negativ = false;  // nie bei Zähler 0
  Ganz128 zaehler = 0;
  Ganz128 nenner = 1;

  // "1:6", "-1:3", "0:1", wie die Befehlszeile ihn schreibt.
  QString Text() const;
};

struct Rueckweg {
  Dezimalzahl eingabe;
  Bruch128 ungekuerzt;  // Zähler und Nenner aus der Subtraktion
  Bruch128 bruch;       // gekürzt
  Ganz128 gekuerztMit = 1;
  std::vector<Umformung> schritte;
  // Nur bei einer Periode aus lauter Neunen: warum etwa 0,(9) = 1 ist.
  QString neunerSatz;
};

struct Rueckwegergebnis {
  std::optional<Rueckweg> rueckweg;
  QString fehler;  // ein deutscher Satz, wenn rueckweg fehlt
};

// Liest 0,1(6), 0,1_6, 0,(3), 12,3(45), 3,25, mit Vorzeichen, Punkt statt Komma, Leerraum
// außen. Gibt bei allem anderen einen Satz zurück, der sagt, was nicht stimmt; zahl bleibt dann.
std::optional<QString> DezimalzahlLesen(const QString& text, Dezimalzahl& zahl);

// Eine Zeile der Rechnung, wie sie mit dem Strich gemalt wird: ohne Klammern, mit den Spalten
// der Periodenziffern; ohne Zahl ohne Strich.
struct Strichzeile {
  QString text;
  rechenweg::Spanne balken;
};
Strichzeile MitStrich(const Umformung& schritt);

// Die Zeile zum Vorlesen: "10 · x = 1,(6)" wird "10 · x = 1, Periode 6".
QString Vorlesetext(const Umformung& schritt);

// Lesen und den Bruch samt Schritten finden.
Rueckwegergebnis InBruch(const QString& text);

}  // namespace ueben

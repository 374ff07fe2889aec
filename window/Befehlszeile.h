// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "Aufgabenblatt.h"

// Was der Aufruf des Programms verlangt. Gedeutet wird ohne Anwendungsobjekt und ohne
// Bildschirm, damit Hilfe, Version und Fehler auch über ssh gehen; main() tut dann, was hier
// entschieden ist.
namespace fenster {

enum class Aufrufart {
  Fenster,        // das Fenster öffnen, vielleicht mit einer Datei
  Hilfe,          // Text auf die Standardausgabe, Rückgabewert 0
  Version,        // Text auf die Standardausgabe, Rückgabewert 0
  Rechnen,        // ohne Fenster rechnen
  Bruch,          // eine Dezimalzahl ohne Fenster in einen Bruch verwandeln
  Aufgabenblatt,  // Aufgaben- und Lösungsblatt als PDF schreiben
  Rechenweg,      // ohne Fenster den Rechenweg ausgeben
  Fehler,         // Text auf die Standardfehlerausgabe, Rückgabewert 2
};

struct Aufruf {
  Aufrufart art = Aufrufart::Fenster;
  // Fenster: die Datei, die es beim Start öffnet; nichts heißt keine.
  std::optional<QString> datei;
  // Rechnen und Rechenweg: die Texte der beiden Felder, wie sie auf der Befehlszeile stehen.
  QString zaehler;
  QString nenner;
  // Bruch: die Dezimalzahl, wie sie auf der Befehlszeile steht.
  QString dezimalzahl;
  // Aufgabenblatt: die Einstellungen und die PDF-Datei.
  ueben::Blatteinstellungen blatt;
  QString pdfDatei;
  // Hilfe und Version: für die Standardausgabe; Fehler: für die Standardfehlerausgabe. Jede
  // Zeile endet mit einem Zeilenvorschub.
  QString text;
};

// Rückgabewert bei falschem Aufruf.
inline constexpr int kFalscherAufruf = 2;

// Deutet die Argumente; das erste ist der Programmname.
Aufruf AufrufDeuten(const QStringList& argumente);

// Die Argumente aus main(), als UTF-8 gelesen; fremde Bytes wie in Dateinamen.h.
QStringList Argumente(int argc, const char* const* argv);

// Was --rechne ausgibt und womit das Programm dann endet.
struct Rechenausgabe {
  QByteArray standardausgabe;
  QByteArray fehlerausgabe;
  int rueckgabewert = 0;
};

// Rechnet wie Rechne im Fenster mit diesen Feldtexten. Gelingt es, stehen die Zeilen, die
// Speichern schreiben würde, in UTF-8 auf der Standardausgabe (Rückgabewert 0); sonst steht
// auf der Standardfehlerausgabe, was das Fenster in einem Meldungsfenster zeigte
// (Rückgabewert 1).
Rechenausgabe OhneFensterRechnen(const QString& zaehlertext, const QString& nennertext);

// Rechnet wie OhneFensterRechnen und gibt dann den Rechenweg mit allen Schritten aus, wie
// Kopieren im Fenster Rechenweg ihn kopiert. Mit `zeilen` geht jede Zeile samt '\n' in UTF-8
// dorthin, sobald sie fertig ist (eine Million Schritte stehen so nie ganz im Speicher); sonst
// steht alles in standardausgabe. Fehler wie bei OhneFensterRechnen.
Rechenausgabe RechenwegOhneFenster(const QString& zaehlertext, const QString& nennertext,
                                   const std::function<void(const QByteArray&)>& zeilen = {});

// Verwandelt die Dezimalzahl wie "Dezimalzahl in Bruch": der gekürzte Bruch ("1:6") und die
// Schritte auf der Standardausgabe (Rückgabewert 0), oder der Satz, was an der Zahl nicht
// stimmt, auf der Standardfehlerausgabe (Rückgabewert 1).
Rechenausgabe OhneFensterInBruch(const QString& dezimalzahl);

// Schreibt Aufgaben- und Lösungsblatt als ein PDF in die Datei, wie Speichern es tut (nie eine
// halbe Datei). Auf der Standardausgabe steht, was geschrieben wurde (Rückgabewert 0); passen zu
// wenige Brüche, sagt das die Standardfehlerausgabe, und das Blatt hat die passenden. Passt keiner
// oder geht das Schreiben nicht, steht nur die Meldung da (Rückgabewert 1). Braucht ein
// Anwendungsobjekt für die Schriften.
Rechenausgabe OhneFensterAufgabenblatt(const ueben::Blatteinstellungen& einstellungen,
                                       const QString& pdfDatei);

QString Hilfetext();
QString Versionstext();

}  // namespace fenster

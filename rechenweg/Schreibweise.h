// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "Division.h"

// Das Ergebnis, wie es im Schulbuch steht: 1 : 7 = 0,142857 mit dem Strich über der Periode,
// umbrochen in Zeilen fester Ziffernzahl; eine sehr lange Periode zeigt nur ihre ersten und
// letzten Zeilen. Dazu die Form zum Vorlesen.
namespace rechenweg {

// Spalten [von, bis) einer Zeile; leer, wenn bis ≤ von.
struct Spanne {
  int64_t von = 0;
  int64_t bis = 0;
  bool Leer() const { return bis <= von; }
  friend bool operator==(const Spanne&, const Spanne&) = default;
};

struct Notationszeile {
  QString Text;             // eine Spalte je Zeichen
  Spanne Balken;            // die Spalten der Periodenziffern dieser Zeile
  bool Auslassung = false;  // die Zeile "… 999982 Ziffern …" zwischen Anfang und Ende
};

struct Notationsform {
  int ZiffernJeZeile = 50;
  // Bei langer Periode so viele Zeilen von ihrem Anfang und von ihrem Ende.
  int ZeilenAmRand = 2;
  // Für reinen Text: die Periode in Klammern, 0,(142857), statt des Strichs.
  bool Klammern = false;
};

// Ab dieser Periodenlänge wird ausgelassen.
int64_t Auslassungsgrenze(const Notationsform& form);

std::vector<Notationszeile> Schreibweise(const Division& division, const Notationsform& form = {});

// "null Komma Periode eins vier zwei acht fünf sieben", "null Komma eins Periode sechs";
// eine lange Periode mit ihren ersten Ziffern und "und so weiter, 999982 Ziffern".
QString Gesprochen(const Division& division);

// Die Zahl in Worten: "null", "eins", "einundzwanzig", "zwei Millionen dreihunderttausend".
QString Zahlwort(int64_t zahl);

// Der Hinweis, wenn Rechne an seiner Schranke aufhörte.
QString SchrankeHinweis();

}  // namespace rechenweg

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "Arithmetik.h"
#include "Ausgabefeld.h"

// Die Schritte des Befehls Rechnen, ohne Fenster: das Fenster ruft sie der Reihe nach, und was
// ohne Fenster rechnen will, ruft dieselben.
namespace rechnen {

struct Bruch {
  int32_t Z = 0;
  int32_t N = 0;
};

// Was eine Rechnung zeigt: die Zeilen für das Ausgabefeld, die Beschriftung und die blauen
// Ziffern der Zirkade.
struct Rechenergebnis {
  // Die Ergebniszeile zuerst, dann die Zeilen des Ausgangs.
  std::vector<QString> Zeilen;
  // Eine Zeile, oder zwei, getrennt durch ein einzelnes CR.
  QString Caption;
  // Position im Ausgabefeld und Länge der Zirkade; 0 Zeichen, wenn es keine gibt.
  qsizetype BlauAnfang = 0;
  qsizetype BlauLaenge = 0;
};

// Die Meldung für ein leeres Feld, der Zähler zuerst; nichts, wenn beide gefüllt sind.
std::optional<QString> FehlendeZahl(const QString& zaehler, const QString& nenner);

// Zähler und Nenner aus den Texten der Felder; ein Laufzeitfehler, wenn einer keine Zahl ist.
Bruch BruchDerFelder(const QString& zaehler, const QString& nenner);

// Die Tabelle bekommt Tabellenlaenge(N) Einträge, alle 0; ein negativer Nenner ist ein
// Laufzeitfehler.
void TabelleVorbereiten(plattform::Ganzzahltabelle& RestStelle, int32_t N);

// Leert das Ausgabefeld und schreibt ab jetzt schwarz.
void AusgabeVorbereiten(plattform::Ausgabefeld& ausgabe);

// Die schriftliche Division und ihr Ausgang in Worten. RestStelle ist vorbereitet.
Rechenergebnis Rechne(const Bruch& bruch, plattform::Ganzzahltabelle& RestStelle);

// Hängt die Zeilen an, färbt die Zirkade blau und setzt die Schreibmarke an den Anfang.
void ErgebnisSchreiben(const Rechenergebnis& ergebnis, plattform::Ausgabefeld& ausgabe);

}  // namespace rechnen

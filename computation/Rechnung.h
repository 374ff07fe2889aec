#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/Arithmetik.h"

namespace rechnen {

// Was der Befehl Rechne zeigt, ohne Fenster berechnet: das Fenster übernimmt es in seine
// Komponenten, die Befehlszeile gibt es aus.
struct Rechnung {
  // Ein leeres Feld: die Meldung dazu ("Der Zähler ist undefiniert!"); sonst ist nichts gesetzt.
  QString benutzerfehler;
  // Die Absätze des Ausgabefelds: die Ergebniszeile, dann die Zeilen zum Ergebnis.
  std::vector<QString> absaetze;
  // Die Zirkade in der Ergebniszeile, ab Zeichen 0 gezählt; Länge 0: keine.
  qsizetype blauAb = 0;
  qsizetype blauLaenge = 0;
  // Die Ergebnisbeschriftung; zwei Zeilen trennt ein CR.
  QString beschriftung;
};

// Prüft und wandelt die beiden Feldtexte, bereitet die Tabelle vor und teilt. `vorDerDivision`
// läuft unmittelbar vor der Division: dort leert das Fenster sein Ausgabefeld, so dass eine
// Division durch Null es leer zurücklässt. Umwandlung, Tabelle und Division melden ihre Fehler
// als plattform::Laufzeitfehler.
Rechnung Rechnen(const QString& zaehlertext, const QString& nennertext,
                 plattform::Ganzzahltabelle& tabelle,
                 const std::function<void()>& vorDerDivision = {});

// Die Zeilen, die Speichern in die Datei schreibt: die Absätze, dann die der Beschriftung.
std::vector<QString> ZeilenWieGespeichert(const Rechnung& rechnung);

}  // namespace rechnen

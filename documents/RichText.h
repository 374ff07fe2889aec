#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <vector>

#include "AusgabeInhalt.h"
#include "Farben.h"
#include "Schriftangaben.h"

// Zwischen den Bytes einer Ergebnisdatei im Rich Text Format und dem Inhalt des Ausgabefelds.
// Kein Widget: Tests und der Fuzzer rufen das direkt auf.
namespace dokumente {

// Größere Dateien werden nicht gelesen, damit eine falsch gewählte Datei den Speicher nicht
// aufbraucht.
inline constexpr qsizetype kGroessteDatei = qsizetype{64} * 1024 * 1024;
// So tief dürfen Gruppen mit Text geschachtelt sein; tiefer ist die Datei kaputt und wird mit
// "Laden des Streams ist mißlungen" abgelehnt. Übersprungene Gruppen zählen nicht.
inline constexpr std::size_t kTiefsteGruppe = 1000;
// Mehr Absätze (Zeilen) nimmt das Ausgabefeld nicht; auch das ist ein Ladefehler.
inline constexpr std::size_t kMeisteAbsaetze = 1'000'000;

// Schreibt die Absätze als RTF 1.x in Windows-1252: gleiche Absätze geben gleiche Bytes. Von
// der Schrift gehen Name, Größe und Fett in die Datei.
QByteArray RtfSchreiben(const std::vector<plattform::Absatz>& absaetze,
                        const plattform::Schriftangaben& schrift);

// Beginnt die Datei mit "{\rtf"?
bool IstRtf(QByteArrayView daten);

// Liest RTF nachsichtig: Unbekanntes wird übergangen, eine abgeschnittene Datei gibt, was bis
// dahin stand. Text ohne Farbe ("auto", \cf0) bekommt `grundfarbe`. Wirft den Laufzeitfehler
// "Laden des Streams ist mißlungen", wenn die Datei die Grenzen oben sprengt.
std::vector<plattform::Absatz> RtfLesen(QByteArrayView daten, plattform::Farbe grundfarbe);

// Liest reinen Text: UTF-16 mit BOM (LE oder BE), UTF-8 (mit oder ohne BOM), wenn er gültig
// ist, sonst Windows-1252. CR LF,
// LF und CR beenden je eine Zeile; NUL-Zeichen fallen weg. Jede Zeile ist ein Absatz in
// `grundfarbe`.
std::vector<plattform::Absatz> KlartextLesen(QByteArrayView daten, plattform::Farbe grundfarbe);

// RTF, wenn die Daten damit beginnen, sonst reiner Text.
std::vector<plattform::Absatz> DokumentLesen(QByteArrayView daten, plattform::Farbe grundfarbe);

}  // namespace dokumente

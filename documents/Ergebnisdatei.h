#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/AusgabeInhalt.h"
#include "platform/Farben.h"
#include "platform/Schriftangaben.h"

// Die Bausteine der Befehle Speichern und Öffnen, ohne Fenster.
namespace dokumente {

// Der eine Dateityp beider Dialoge.
QString Dateifilter();

// Ersetzt die Datei ganz (plattform::DateiErsetzen): misslingt das Schreiben, bleibt eine
// vorhandene Datei unversehrt. Laufzeitfehler "Datei %s kann nicht erstellt werden" (Name zu
// lang, Ordner fehlt, Ziel keine reguläre Datei oder nicht beschreibbar) oder "Speichern des
// Streams ist mißlungen".
void DateiSicherSchreiben(const QString& name, const QByteArray& daten);

// Schreibt die Absätze als RTF; was größer würde, als Öffnen liest, wird gar nicht geschrieben
// ("Speichern des Streams ist mißlungen").
void ErgebnisdateiSchreiben(const QString& name, const std::vector<plattform::Absatz>& absaetze,
                            const plattform::Schriftangaben& schrift);

// Liest die ganze reguläre Datei; Laufzeitfehler "Datei %s kann nicht geöffnet werden" (fehlt,
// nicht lesbar oder keine reguläre Datei, etwa eine Pipe) oder, bei einem Lesefehler oder mehr
// als kGroessteDatei Bytes, "Laden des Streams ist mißlungen".
QByteArray GanzeDateiLesen(const QString& name);

// Liest und deutet die ganze Ergebnisdatei (RTF oder reinen Text), bevor irgendetwas im
// Fenster sich ändert.
std::vector<plattform::Absatz> ErgebnisdateiLesen(const QString& name, plattform::Farbe grundfarbe);

// Ist das der Text einer einzeiligen Beschriftung (abbrechend oder Schranke erreicht)?
bool IstEinzeiligeBeschriftung(const QString& zeile);

// Nimmt die Beschriftung vom Ende der Absätze und gibt sie zurück: den letzten Absatz allein,
// wenn er eine einzeilige Beschriftung ist, sonst die letzten beiden, verbunden durch ein CR.
// Fehlende Absätze gelten als leerer Text.
QString BeschriftungAbtrennen(std::vector<plattform::Absatz>& absaetze);

// Zähler und Nenner aus dem Kopf der Ergebniszeile: vor dem ersten "=", geteilt am ersten ":".
struct Zahlentexte {
  QString zaehler;
  QString nenner;
  friend bool operator==(const Zahlentexte&, const Zahlentexte&) = default;
};
Zahlentexte ZahlenDerErgebniszeile(const QString& zeile);

}  // namespace dokumente

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <vector>

#include "AusgabeInhalt.h"
#include "Ausgabefeld.h"
#include "Farben.h"
#include "Oberflaeche.h"
#include "Schriftangaben.h"

// Die Bausteine der Befehle Speichern und Öffnen, ohne Fenster.
namespace dokumente {

// Ersetzt die Datei ganz (plattform::DateiErsetzen): misslingt das Schreiben, bleibt eine
// vorhandene Datei unversehrt. Laufzeitfehler "Datei %s kann nicht erstellt werden" (Name zu
// lang, Ordner fehlt, Ziel keine reguläre Datei oder nicht beschreibbar; bei einem Verweis ins
// Leere mit seinem Ziel) oder "Speichern des Streams ist mißlungen", dahinter die Ursache, soweit
// bekannt. Kam selbst der alte Inhalt nicht zurück, sagt die Meldung das, wo seine Kopie liegt
// und dass das Ergebnis noch im Fenster steht.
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

// Die erste Zeile des Ausgabefelds, aus der Öffnen die Zahlen nimmt: die erste Anzeigezeile, wie
// die Breite sie umbricht. Hat die Zeichengrenze sie beendet (Umbruch.h), gehören die folgenden
// dazu, bis der Kopf mit seinem "=" ganz ist.
QString Kopfzeile(const plattform::Ausgabefeld& ausgabe);

// Die Schritte der Befehle, auf dem Ausgabefeld ohne sein Widget.

// Die Absätze der Beschriftung, wie ein gespeichertes Ergebnis sie hinter die des Ausgabefelds
// stellt: schwarz, ein CR, LF oder CR LF beginnt einen neuen Absatz. Speichern hängt genau
// diese an, die Befehlszeile gibt sie aus; so ist an einer Stelle festgelegt, was eine
// Ergebnisdatei hält.
std::vector<plattform::Absatz> AbsaetzeDerBeschriftung(const QString& caption);

// Was ein gespeichertes Ergebnis hält: die Absätze des Ausgabefelds, dahinter die der
// Beschriftung.
std::vector<plattform::Absatz> GespeicherteAbsaetze(std::vector<plattform::Absatz> ausgabe,
                                                    const QString& caption);

// Hängt die Beschriftung als weitere Zeile (bei zwei Zeilen zwei Absätze) an das Ausgabefeld
// und nimmt sie beim Verlassen des Bereichs wieder weg, auch wenn ein Laufzeitfehler den Befehl
// beendet; das Feld zeigt danach, was es vorher zeigte.
class BeschriftungAngehaengt {
 public:
  BeschriftungAngehaengt(plattform::Ausgabefeld& ausgabe, const QString& caption);
  ~BeschriftungAngehaengt();
  BeschriftungAngehaengt(const BeschriftungAngehaengt&) = delete;
  BeschriftungAngehaengt& operator=(const BeschriftungAngehaengt&) = delete;

 private:
  std::size_t Absatzzahl() const { return ausgabe_.Inhalt().Absaetze().size(); }

  plattform::Ausgabefeld& ausgabe_;
  const std::size_t vorher_;
};

// Schreibt den ganzen Inhalt des Ausgabefelds mit seiner Schrift als RTF in die Datei.
void ErgebnisSpeichern(const QString& name, const plattform::Ausgabefeld& ausgabe);

// Was Öffnen außerhalb des Ausgabefelds wiederherstellt.
struct GeoeffnetesErgebnis {
  QString caption;
  Zahlentexte zahlen;
};

// Liest die Datei ganz, bevor sich etwas ändert; dann ersetzt ihr Inhalt ohne die Beschriftung
// den des Ausgabefelds. Die Zahlen stammen aus dessen erster Zeile.
GeoeffnetesErgebnis ErgebnisOeffnen(const QString& name, plattform::Ausgabefeld& ausgabe);

}  // namespace dokumente

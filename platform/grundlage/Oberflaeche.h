// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// Die eine Naht zu allem, was einen Menschen fragt: Meldungsfenster und Dateidialoge (den
// Drucker findet Druckerwahl.h). Das Programm richtet beim Start die Qt-Fassung ein
// (QtOberflaeche.h, eine Schicht höher), Tests setzen eine eigene ein, die die Fragen ohne
// Menschen beantwortet.
namespace plattform {

enum class Meldungsart { Fehler, Warnung, Bestaetigung, Information };
enum class Knopf { OK, Ja, Nein };

// Ein Dateityp, wie der Dialog ihn zur Auswahl zeigt.
struct Dateityp {
  QString beschreibung;  // "Zirkaden-Dateien"
  QStringList muster;    // {"*.Zrk"}
  friend bool operator==(const Dateityp&, const Dateityp&) = default;
};

// Die Einstellungen eines Datei-Dialogs, wie die Befehle sie setzen.
struct Dateidialog {
  Dateityp dateityp;
  // Wird einem eingetippten Namen ohne Endung angehängt (ohne Punkt); leer: keine.
  QString standardEndung;
  // Vor dem Überschreiben einer vorhandenen Datei fragen (nur beim Speichern).
  bool vorUeberschreibenFragen = false;
};

class Oberflaeche {
 public:
  virtual ~Oberflaeche() = default;

  // Zeigt ein modales Meldungsfenster und gibt den gewählten Knopf zurück. Ein leerer Titel
  // heißt: der Titel der Art ("Fehler", "Warnung", "Bestätigung",
  // "Information").
  virtual Knopf Meldung(const QString& text, Meldungsart art, const std::vector<Knopf>& knoepfe,
                        const QString& titel = {}) = 0;

  // Der gewählte Dateiname, oder nichts, wenn abgebrochen wurde.
  virtual std::optional<QString> DateiZumOeffnen(const Dateidialog& dialog) = 0;
  virtual std::optional<QString> DateiZumSpeichern(const Dateidialog& dialog) = 0;
};

// Die gerade gültige Oberfläche; ohne SetzeOberflaeche die Standardoberfläche.
Oberflaeche& AktuelleOberflaeche();
// Die Oberfläche des Programms, die gilt, solange keine andere eingesetzt ist; der Start setzt
// sie. Gehört dem Aufrufer.
void SetzeStandardoberflaeche(Oberflaeche* oberflaeche);
// Setzt eine andere Oberfläche ein (nullptr: wieder die Standardoberfläche). Gehört dem
// Aufrufer.
void SetzeOberflaeche(Oberflaeche* oberflaeche);

// Kurzformen für die Befehle.
Knopf Meldung(const QString& text, Meldungsart art, const std::vector<Knopf>& knoepfe);
QString TitelDerArt(Meldungsart art);

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <optional>
#include <utility>
#include <vector>

// Was aus den Angaben des Druckdienstes über ein Ziel für den Auftrag folgt: welche
// Einstellungen mitgehen, wie die Seite auf dem Papier liegt und mit welcher Auflösung sie
// gesetzt wird. Reine Funktionen, ohne Druckdienst prüfbar.
namespace plattform {

// Einstellungen als (Name, Wert), wie CUPS sie führt.
using Druckoptionen = std::vector<std::pair<QByteArray, QByteArray>>;

// Ein Papier, wie CUPS es beschreibt: Maße und Ränder in Hundertstel Millimeter.
struct Papiermass {
  QByteArray name;
  int breite = 0;
  int laenge = 0;
  int links = 0;
  int unten = 0;
  int rechts = 0;
  int oben = 0;
};

// Was der Druckdienst über das Ziel sagt.
struct Zielangaben {
  // Die Einstellungen des Ziels: aus lpoptions (auch einer Instanz) und vom Drucker.
  Druckoptionen einstellungen;
  // Das gewählte Papier, sonst das des Druckers; leer, wenn keines bekannt ist.
  std::optional<Papiermass> papier;
  // Die Auflösung, die der Drucker vorgibt, in Punkten je Zoll; 0: keine.
  int vorgabeAufloesung = 0;
};

// Der Auftrag, wie er gesetzt und abgeschickt wird.
struct Druckvorhaben {
  QPageLayout layout;
  int aufloesung = 0;
  Druckoptionen optionen;
};

// Der Wert der Einstellung `name` (Groß- und Kleinschreibung gleich, wie bei CUPS), oder nichts.
std::optional<QByteArray> Einstellung(const Druckoptionen& optionen, const char* name);
// "600dpi", "600x1200dpi" oder "236dpcm" in Punkten je Zoll; 0, wenn es keine Auflösung ist.
int AufloesungAusText(const QByteArray& text);
// Angaben über den Drucker selbst, keine Einstellungen eines Auftrags.
bool IstDruckerangabe(const QByteArray& name);
// Um wie viele Vierteldrehungen gegen den Uhrzeigersinn CUPS die Seite aufs Blatt legt, nach
// "landscape" und "orientation-requested" wie die Filter von CUPS.
int Vierteldrehungen(const Druckoptionen& einstellungen);
// Die Seite auf dem Papier: gedreht legt CUPS sie ohne Verkleinern aufs Blatt, wenn sie schon
// die gedrehte Größe hat; die Ränder folgen der Drehung.
QPageLayout SeiteAufDemPapier(const Papiermass& papier, int vierteldrehungen);
// Das Ganze: Einstellungen ohne Druckerangaben, das Papier (A4 ohne Rand, wenn keines bekannt
// ist), die gewählte Auflösung, sonst die des Druckers, sonst die höchste der Seite. Wählt der
// Benutzer oder der Drucker mehr als die Seite hat, fragt der Auftrag nach der höchsten.
Druckvorhaben VorhabenFuer(const Zielangaben& ziel, int hoechsteAufloesung);

}  // namespace plattform

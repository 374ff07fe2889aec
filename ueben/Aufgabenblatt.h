// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

// Die Aufgaben eines Arbeitsblatts: Brüche nach Art, Nennerbereich und Periodenlänge, aus der
// Blattnummer immer dieselben. Ohne Widgets.
namespace ueben {

enum class Bruchart { Abbrechend, ReinPeriodisch, GemischtPeriodisch };

struct Blatteinstellungen {
  int anzahl = 10;  // 1 bis kHoechstensAufgaben
  bool abbrechend = true;
  bool reinPeriodisch = true;
  bool gemischtPeriodisch = true;
  uint32_t nennerVon = 2;
  uint32_t nennerBis = 50;  // höchstens kHoechsterNenner
  // Nur für periodische Aufgaben.
  uint32_t periodeVon = 1;
  uint32_t periodeBis = 1000;
  // Sonst jeder Zähler von 1 bis 999999.
  bool zaehlerKleinerAlsNenner = true;
  bool nurGekuerzt = true;
  QString titel = QStringLiteral("Periodische Dezimalbrüche");
  uint32_t blattnummer = 1;  // 1 bis kHoechsteBlattnummer
};

inline constexpr int kHoechstensAufgaben = 40;
inline constexpr uint32_t kHoechsterNenner = 999999;
inline constexpr uint32_t kHoechsterZaehler = 999999;
inline constexpr uint32_t kHoechsteBlattnummer = 999999;

struct Aufgabe {
  uint32_t zaehler = 0;
  uint32_t nenner = 0;
  Bruchart art = Bruchart::Abbrechend;
  // Ziffern nach dem Komma vor der Periode (abbrechend: alle) und die der Periode.
  uint32_t vorperiode = 0;
  uint32_t periode = 0;
  uint32_t ganz = 0;    // zaehler div nenner
  std::string ziffern;  // vorperiode + periode Ziffern nach dem Komma

  // "5 : 12"
  QString Bruchtext() const;
  // Die Antwort mit der Periode in Klammern: "0,41(6)", "0,125", "2".
  QString Antworttext() const;
  // "gemischt-periodisch: Vorperiode 2 Ziffern, Periode 1 Ziffer"
  QString Arttext() const;
};

struct Aufgabenblatt {
  Blatteinstellungen einstellungen;
  std::vector<Aufgabe> aufgaben;
  // Leer, wenn alles passt; sonst ein deutscher Satz (zu wenige passende Brüche, falsche
  // Einstellungen).
  QString meldung;
  // Wie gesucht wurde: so oft gewürfelt (höchstens HoechstensGewuerfelt), und ob danach alle
  // passenden Brüche gezählt wurden.
  int gewuerfelt = 0;
  bool gezaehlt = false;
};

// So oft wird für ein Blatt mit `anzahl` Aufgaben höchstens gewürfelt.
constexpr int HoechstensGewuerfelt(int anzahl) { return 64 * anzahl + 1024; }

// Prüft die Einstellungen; ein Satz, was nicht stimmt, oder leer.
QString EinstellungenPruefen(const Blatteinstellungen& einstellungen);

// Die Aufgaben zu Einstellungen und Blattnummer. Zuerst wird gewürfelt, begrenzt auf wenige
// Versuche je Aufgabe; reicht das nicht, werden alle passenden Brüche gezählt und unter ihnen
// gewählt, so dass auch seltene Einstellungen ohne lange Suche ein Blatt ergeben.
Aufgabenblatt AufgabenErzeugen(const Blatteinstellungen& einstellungen);

// Art, Vorperiode, Periode und Ziffern des Bruchs, ohne Tabelle der Reste.
Aufgabe AufgabeZu(uint32_t zaehler, uint32_t nenner);

}  // namespace ueben

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "Farben.h"

// Der Inhalt des Ausgabefelds ohne jedes Widget: Absätze mit der Farbe jedes Zeichens.
// Zeichenpositionen im ganzen Inhalt zählen ab 0; zwischen zwei Absätzen steht genau ein
// Trennzeichen (wie ein Zeilenumbruch im Rich-Text-Feld).
namespace plattform {

// Ein Ort im Inhalt: der Absatz und die Stelle darin; `index` == Länge des Absatzes heißt: auf
// dem Trennzeichen dahinter.
struct Absatzstelle {
  size_t absatz = 0;
  qsizetype index = 0;
  friend bool operator==(const Absatzstelle&, const Absatzstelle&) = default;
};

// Ab `anfang` gilt `farbe`, bis zum nächsten Lauf oder zum Ende des Absatzes.
struct Farblauf {
  qsizetype anfang = 0;
  Farbe farbe = clBlack;
  friend bool operator==(const Farblauf&, const Farblauf&) = default;
};

struct Absatz {
  QString text;
  // Nach `anfang` aufsteigend, der erste bei 0, zwei benachbarte nie gleich. Nie leer:
  // auch ein leerer Absatz hat eine Farbe.
  std::vector<Farblauf> farben{Farblauf{}};

  Absatz() = default;
  Absatz(QString t, Farbe f) : text(std::move(t)), farben{Farblauf{0, f}} {}

  Farbe FarbeBei(qsizetype index) const;
  // Der Farblauf, in dem `index` liegt (sein Index in `farben`), durch Halbierung gesucht.
  size_t LaufBei(qsizetype index) const;
  // Dasselbe, gesucht von einem Lauf `nahe` aus in wachsenden Schritten: nahe am Ziel begonnen
  // (wer Zeile um Zeile liest), bleibt die Suche kurz und im Speicher beieinander.
  size_t LaufBei(qsizetype index, size_t nahe) const;
  // Stellt die Regeln für `farben` wieder her (z. B. nach dem Einlesen einer Datei).
  void Ordnen();
  // Färbt [von, bis) innerhalb des Absatzes.
  void Faerben(qsizetype von, qsizetype bis, Farbe farbe);
  friend bool operator==(const Absatz&, const Absatz&) = default;
};

// Teilt `text` an CR, LF und CR LF: ruft `zeile(von, bis)` für jede beendete Zeile und gibt den
// Anfang des Rests hinter dem letzten Zeilenende zurück (die Länge, wenn keiner bleibt).
template <typename Zeile>
qsizetype AnZeilenendenTeilen(QStringView text, Zeile&& zeile) {
  // Meist gibt es kein Zeilenende; das findet indexOf schneller als die Schleife.
  if (!text.contains(u'\r') && !text.contains(u'\n')) return 0;
  const QChar* zeichen = text.data();
  const qsizetype laenge = text.size();
  qsizetype anfang = 0;
  for (qsizetype i = 0; i < laenge; ++i) {
    const char16_t c = zeichen[i].unicode();
    if (c != u'\r' && c != u'\n') continue;
    zeile(anfang, i);
    if (c == u'\r' && i + 1 < laenge && zeichen[i + 1] == u'\n') ++i;
    anfang = i + 1;
  }
  return anfang;
}

class AusgabeInhalt {
 public:
  const std::vector<Absatz>& Absaetze() const { return absaetze_; }
  // Ordnet die Farbläufe jedes Absatzes, damit kein Aufrufer an ihren Regeln scheitert.
  void Ersetzen(std::vector<Absatz> absaetze);
  void Leeren() { absaetze_.clear(); }
  bool IstLeer() const { return absaetze_.empty(); }

  void AbsatzAnhaengen(QString text, Farbe farbe);
  // Behält die ersten `anzahl` Absätze; die übrigen fallen samt dem Trennzeichen davor weg.
  void AbsaetzeAbschneiden(size_t anzahl);

  // Alle Zeichen samt Trennzeichen.
  qsizetype Laenge() const;

  // Färbt Zeichen; Trennzeichen haben keine eigene Farbe. Bereiche außerhalb werden gekappt.
  void Faerben(qsizetype anfang, qsizetype laenge, Farbe farbe);

  // Der Text von [anfang, anfang + laenge), Trennzeichen als '\n'.
  QString Text(qsizetype anfang, qsizetype laenge) const;
  // Dasselbe Stück als Absätze mit ihren Farben: jedes Trennzeichen darin beginnt einen neuen
  // Absatz (ein Stück, das mit einem Trennzeichen endet, endet mit einem leeren Absatz).
  std::vector<Absatz> Ausschnitt(qsizetype anfang, qsizetype laenge) const;

 private:
  std::vector<Absatz> absaetze_;
};

}  // namespace plattform

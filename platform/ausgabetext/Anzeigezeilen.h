// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <limits>
#include <vector>

#include "AusgabeInhalt.h"
#include "Zeichenbreiten.h"

namespace plattform {

// Der Umbruch eines AusgabeInhalt in Anzeigezeilen, ohne Widget: die Anfänge aller Zeilen in
// einer Reihe und je Absatz die Summen der Zeilen und Zeichen davor, so dass jede Frage von Zeile
// zu Position und zurück logarithmisch in der Zahl der Absätze und Zeilen bleibt. Eine Reihe
// statt einer Liste je Absatz: bei einer Million Absätzen spart das eine Million Zuteilungen und
// rund 50 MB, die beim zweiten Öffnen neben dem alten und dem neuen Inhalt lägen. Wer den Inhalt
// ändert, sagt es hier mit einer der Meldungen unten; sonst gilt der Umbruch weiter. Keine Abfrage
// bricht um: das tun nur die Meldungen und AllesUmbrechen.
//
// Jeder Absatz hat mindestens eine Anzeigezeile (ein leerer genau eine); ein leerer Inhalt hat
// keine.
class Anzeigezeilen {
 public:
  struct Zeilenort {
    size_t absatz;
    size_t zeile;  // im Absatz
  };
  // Eine Breite, an der nichts umbricht: jeder Absatz ist eine Zeile, so lang er auch ist (auch
  // über kZeichenJeZeile hinaus), ohne ihn zu vermessen. Für Dokumente ohne Ansicht.
  static constexpr qreal kOhneUmbruch = std::numeric_limits<qreal>::infinity();

  // Ohne Schrift: jedes Zeichen ist 1 breit, und nichts bricht um.
  explicit Anzeigezeilen(const AusgabeInhalt& inhalt) : inhalt_(inhalt) {}
  Anzeigezeilen(const Anzeigezeilen&) = delete;
  Anzeigezeilen& operator=(const Anzeigezeilen&) = delete;

  // Die Breiten der Zeichen; sie gelten ab dem nächsten AllesUmbrechen.
  void SetzeBreiten(Zeichenbreiten breiten) { breiten_ = std::move(breiten); }
  const Zeichenbreiten& Breiten() const { return breiten_; }
  // Die Breite, auf die zuletzt alles umbrochen wurde.
  qreal Breite() const { return breite_; }

  void AllesUmbrechen(qreal breite);
  // Die Absätze ab `vorher` sind neu angehängt.
  void Angehaengt(size_t vorher);
  void Geleert();
  // Nur die ersten `anzahl` Absätze sind geblieben.
  void Abgeschnitten(size_t anzahl);

  int64_t Zahl() const { return zeilenVor_.back(); }
  size_t ZeilenDesAbsatzes(size_t absatz) const {
    return static_cast<size_t>(zeilenVor_[absatz + 1] - zeilenVor_[absatz]);
  }
  // Alle Zeichen samt Trennzeichen, aus den Summen.
  qsizetype Gesamtlaenge() const { return inhalt_.IstLeer() ? 0 : zeichenVor_.back() - 1; }
  qsizetype AbsatzAnfang(size_t absatz) const { return zeichenVor_[absatz]; }
  int64_t ErsteZeileDesAbsatzes(size_t absatz) const { return zeilenVor_[absatz]; }

  Zeilenort ZeileBei(int64_t zeile) const;
  // Anfang und Ende der Zeile im Absatz; das Ende ist der Anfang der nächsten oder die Länge.
  qsizetype ZeilenAnfang(const Zeilenort& ort) const { return anfaenge_[Index(ort)]; }
  qsizetype ZeilenEnde(const Zeilenort& ort) const {
    return ort.zeile + 1 < ZeilenDesAbsatzes(ort.absatz)
               ? anfaenge_[Index(ort) + 1]
               : inhalt_.Absaetze()[ort.absatz].text.size();
  }
  Absatzstelle OrtBei(qsizetype position) const;
  // Die Zeile der Position; `amEnde` wählt bei einem Umbruch genau dort das Ende der Zeile davor.
  int64_t ZeileDerPosition(qsizetype position, bool amEnde) const;

  // Wie viele Zeichen seit dem Anlegen umbrochen wurden (für Tests des Aufwands).
  int64_t UmbrocheneZeichen() const { return umbrocheneZeichen_; }

 private:
  size_t Index(const Zeilenort& ort) const {
    return static_cast<size_t>(zeilenVor_[ort.absatz]) + ort.zeile;
  }
  // Hängt die Anfänge der Zeilen von `absatz` an `ziel` an.
  void AbsatzUmbrechen(size_t absatz, std::vector<qsizetype>& ziel);
  // Die Summen der Zeichen ab dem ersten geänderten Absatz.
  void SummenAb(size_t absatz);

  const AusgabeInhalt& inhalt_;
  Zeichenbreiten breiten_ = Zeichenbreiten::Fest(1);
  qreal breite_ = kOhneUmbruch;
  // Die Anfänge aller Anzeigezeilen, je im Absatz gezählt; die des Absatzes i stehen ab
  // zeilenVor_[i].
  std::vector<qsizetype> anfaenge_;
  // Je Absatz seine erste Anzeigezeile und seine erste Position; ein Eintrag mehr am Ende.
  std::vector<int64_t> zeilenVor_{0};
  std::vector<qsizetype> zeichenVor_{0};
  int64_t umbrocheneZeichen_ = 0;
};

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Zahlentheorie.h"

// Die schriftliche Division eines Bruchs, wie man sie im Heft schreibt, als Folge von Schritten.
// Jeder Schritt ist auf Abruf da: der Rest vor der k-ten Nachkommastelle ist Z · 10^(k−1) mod N,
// also braucht kein Schritt die vorigen und nichts wird für eine Million Stellen gespeichert.
namespace rechenweg {

// Ein Bruch, wie Rechne ihn nimmt und zu Ende rechnet.
struct Bruchangabe {
  int64_t Z = 0;
  int64_t N = 1;
};

// Die beiden Feldtexte als Bruch, den Rechne zu Ende rechnet, oder ein Satz, warum es keinen
// Rechenweg gibt (leer, keine Zahl, Nenner 0, ...).
std::variant<Bruchangabe, QString> FeldtexteDeuten(const QString& zaehler, const QString& nenner);

// Ob Rechne den Bruch zu Ende rechnet (ein Satz, warum nicht). Rechne nimmt N ≥ 1 und einen
// negativen Zähler nur, wenn N ihn teilt.
std::optional<QString> KeinBruchFuerRechne(int64_t Z, int64_t N);

// Ob Rechne an seiner Schranke aufhört (mehr als 999999 als Rest oder zu viele Ziffern). Nur bei
// Nennern über der Schranke denkbar; dann läuft dies so weit wie Rechne.
bool RechneHaeltAnDerSchranke(int64_t Z, int64_t N);

// Ein Schritt der schriftlichen Division: Teildividend durch N gibt die Ziffer, Ziffer mal N das
// Produkt, der Teildividend minus das Produkt die Differenz, daneben die heruntergeholte Ziffer.
struct Schritt {
  int64_t Nummer = 0;  // 1 bis Schritte()
  int64_t Stelle = 0;  // Nachkommastelle der Ziffer, 0 vor dem Komma
  int64_t Teildividend = 0;
  int Ziffer = 0;
  int64_t Produkt = 0;
  int64_t Differenz = 0;
  int Heruntergeholt = -1;  // die Ziffer, die man neben die Differenz holt; -1 am Ende
  int64_t Endspalte = 0;    // Spalte der letzten Ziffer des Teildividenden (0: erste von Z)
};

class Division {
 public:
  // Der Bruch muss einer sein, den Rechne zu Ende rechnet (KeinBruchFuerRechne leer).
  Division(int64_t Z, int64_t N);

  bool Negativ() const { return negativ_; }
  int64_t Zaehler() const { return z_; }  // Betrag
  int64_t Nenner() const { return n_; }
  int64_t Ganzteil() const { return z_ / n_; }
  const Grund& Begruendung() const { return grund_; }
  int64_t Vorperiode() const { return grund_.M == 1 ? 0 : grund_.Vorperiode; }
  int64_t Periode() const { return grund_.Periode; }
  bool Periodisch() const { return grund_.Periode > 0; }
  // Ziffern nach dem Komma bis zum Ende: Vorperiode und eine Periode, oder alle eines
  // abbrechenden Ergebnisses.
  int64_t Nachkommastellen() const { return grund_.Vorperiode + grund_.Periode; }

  // Die Schritte vor dem Komma (einer je Ziffer von Z ab dem kürzesten Anfang, der ≥ N ist) und
  // danach (einer je Nachkommastelle).
  int64_t Ganzschritte() const { return static_cast<int64_t>(ganz_.size()); }
  int64_t Schritte() const { return Ganzschritte() + Nachkommastellen(); }
  Schritt SchrittNr(int64_t nummer) const;
  // Die Nummer des Schritts, der die k-te Nachkommastelle schreibt.
  int64_t SchrittDerStelle(int64_t k) const { return Ganzschritte() + k; }

  // Der Rest vor der k-ten Nachkommastelle (k ≥ 1); k = Nachkommastellen() + 1 ist der letzte Rest,
  // 0 oder der wiederkehrende.
  int64_t RestVor(int64_t k) const;
  // Die k-te Nachkommastelle.
  int ZifferAn(int64_t k) const;
  // anzahl Nachkommastellen ab der Stelle von, als ASCII-Ziffern.
  std::string Ziffernfolge(int64_t von, int64_t anzahl) const;

  // Der Zähler als Ziffern, wie er im Kopf steht.
  const std::string& Zaehlerziffern() const { return ziffernZ_; }

 private:
  bool negativ_ = false;
  int64_t z_ = 0;
  int64_t n_ = 1;
  Grund grund_;
  std::string ziffernZ_;
  std::vector<Schritt> ganz_;
};

// "abbrechend, 3 Nachkommastellen", "rein-periodisch, Periodenlänge 6",
// "gemischt-periodisch: Vorperiode 1 Ziffer, Periode 1 Ziffer".
QString Artangabe(const Division& division);

// Der Satz am Ende der Division: der wiederkehrende Rest oder der Rest 0.
QString Schlusssatz(const Division& division);

// Ein Schritt als Satz zum Vorlesen: "30 durch 7 gleich 4, 4 mal 7 gleich 28, 30 minus 28 gleich
// 2, die 0 herunterholen: 20".
QString Schrittsatz(const Schritt& schritt, int64_t nenner);

}  // namespace rechenweg

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Langdivision.h"

#include <algorithm>

namespace rechnen {

using plattform::Div;
using plattform::Mal;
using plattform::Minus;
using plattform::Mod;
using plattform::Plus;

namespace {

// Die Schleife für den Regelfall N >= 2, 0 < r < N, 10 * schranke ohne Überlauf und eine Tabelle
// mit mehr als min(N - 1, schranke) Einträgen. Dann ist jeder nachgeschlagene Rest b ein Rest
// durch N, also 0 <= b < N, und nachgeschlagen wird nur 1 <= b <= schranke: jeder Index liegt in
// der Tabelle. 10 * b <= 10 * schranke läuft nicht über, die Ziffer ist 0 bis 9, und Stelle und
// Durchläufe bleiben unter der Schranke. Diese Prüfungen gelten also einmal für den ganzen Lauf,
// und kein Fall, der scheitern kann, kommt hierher; der Ablauf ist der der geprüften Schleife.
void Regelfall(int32_t N, int32_t r, plattform::Ganzzahltabelle& RestStelle, int32_t schranke,
               Entwicklung& ergebnis) {
  std::string& zeile = ergebnis.Ergebniszeile;
  const size_t kopf = zeile.size();
  // Höchstens N - 1 verschiedene Reste; die Schranke lässt weniger Ziffern, doch mindestens die
  // des ersten Durchlaufs.
  const int64_t platz = std::min<int64_t>(N - 1, std::max<int64_t>(1, int64_t{schranke} - 1));
  zeile.resize(kopf + static_cast<size_t>(platz));
  char* const ziffern = zeile.data() + kopf;
  int32_t* const tafel = RestStelle.UngeprueftDaten();

  // Quotient durch den festen Nenner mit seinem 64-Bit-Kehrwert: eine Multiplikation statt der
  // Division, genau für jeden 32-Bit-Zähler und jeden Teiler ab 2; der Rest aus einer zweiten.
  const auto n = static_cast<uint32_t>(N);
  const uint64_t kehrwert = UINT64_MAX / n + 1;

  auto b = static_cast<uint32_t>(r);
  int32_t stelle = 1;  // zugleich die Zahl der Durchläufe
  ergebnis.Ausgang = Ausgangsart::SchrankeErreicht;
  while (true) {
    if (static_cast<int64_t>(b) > schranke) break;
    if (b == 0) {
      ergebnis.Ausgang = Ausgangsart::Abbrechend;
      ergebnis.Laenge = stelle - 1;
      break;
    }
    int32_t& eintrag = tafel[b];
    if (eintrag > 0) {
      ergebnis.Ausgang = Ausgangsart::Periodisch;
      ergebnis.s = eintrag;
      ergebnis.e = stelle - 1;
      ergebnis.L = stelle - eintrag;
      break;
    }
    eintrag = stelle;
    const uint32_t zehnfach = 10 * b;
    const auto ziffer =
        static_cast<uint32_t>(plattform::ObereHaelfteDesProdukts(kehrwert, zehnfach));
    b = zehnfach - ziffer * n;
    ziffern[stelle - 1] = static_cast<char>('0' + ziffer);
    ++stelle;
    if (stelle >= schranke) break;
  }
  zeile.resize(kopf + static_cast<size_t>(stelle - 1));
}

}  // namespace

Entwicklung Langdivision(int32_t Z, int32_t N, plattform::Ganzzahltabelle& RestStelle,
                         int32_t schranke) {
  Entwicklung ergebnis;
  std::string& zeile = ergebnis.Ergebniszeile;

  // Der Kopf; bei N = 0 scheitert schon er.
  zeile = std::to_string(Z) + ':' + std::to_string(N) + '=' + std::to_string(Div(Z, N)) + ',';
  ergebnis.P = static_cast<int32_t>(zeile.size());
  int32_t r = Mod(Z, N);

  if (N >= 2 && r > 0 && schranke <= INT32_MAX / 10 &&
      RestStelle.Laenge() > std::min(N - 1, schranke)) {
    Regelfall(N, r, RestStelle, schranke, ergebnis);
    return ergebnis;
  }

  // Alles andere (negative Reste und Nenner, zu kurze Tabellen, große Schranken) Ziffer für
  // Ziffer mit allen Prüfungen, damit jeder Fehler an seiner Stelle kommt.
  const int32_t hoechstensZiffern = std::clamp(std::min(N, schranke), 1, Schranke);
  zeile.reserve(zeile.size() + static_cast<size_t>(hoechstensZiffern));

  int32_t naechsteStelle = 1;
  int32_t durchlaeufe = 0;
  bool fertig = false;
  bool zuLang = false;
  do {
    durchlaeufe = Plus(durchlaeufe, 1);
    const int32_t b = Mod(r, N);
    if (b > schranke) zuLang = true;
    if (!zuLang && b == 0) {
      ergebnis.Ausgang = Ausgangsart::Abbrechend;
      ergebnis.Laenge = Minus(durchlaeufe, 1);
      if (durchlaeufe == 1) zeile += '0';
      fertig = true;
    }
    if (!zuLang && b != 0) {
      const int32_t gesehen = RestStelle.Lies(b);
      if (gesehen > 0) {
        ergebnis.Ausgang = Ausgangsart::Periodisch;
        ergebnis.s = gesehen;
        ergebnis.e = Minus(naechsteStelle, 1);
        ergebnis.L = Minus(naechsteStelle, gesehen);
        fertig = true;
      } else {
        RestStelle.Schreibe(b, naechsteStelle);
        naechsteStelle = Plus(naechsteStelle, 1);
        r = Mal(10, b);
        zeile += static_cast<char>(Plus('0', Div(r, N)));
      }
    }
  } while (!fertig && !zuLang && naechsteStelle < schranke);

  // Ohne Ergebnis blieb nur die Schranke.
  if (!fertig) ergebnis.Ausgang = Ausgangsart::SchrankeErreicht;
  return ergebnis;
}

}  // namespace rechnen

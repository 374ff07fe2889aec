#include "Langdivision.h"

#include <algorithm>

namespace rechnen {

using plattform::Div;
using plattform::Mal;
using plattform::Minus;
using plattform::Mod;
using plattform::Plus;

Entwicklung Langdivision(int32_t Z, int32_t N, plattform::Ganzzahltabelle& RestStelle,
                         int32_t schranke) {
  Entwicklung ergebnis;
  std::string& zeile = ergebnis.Ergebniszeile;

  // Der Kopf; bei N = 0 scheitert schon er.
  zeile = std::to_string(Z) + ':' + std::to_string(N) + '=' + std::to_string(Div(Z, N)) + ',';
  ergebnis.P = static_cast<int32_t>(zeile.size());
  int32_t r = Mod(Z, N);

  // Nie mehr als N Ziffern, nie mehr als die Schranke; einmal reservieren statt oft umkopieren.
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

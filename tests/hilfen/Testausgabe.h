// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "AusgabeInhalt.h"
#include "Ausgabefeld.h"
#include "Farben.h"
#include "Schriftangaben.h"

// Ein Ausgabefeld ohne Widget und ohne Umbruch: jeder Absatz ist eine Zeile. Damit prüfen die
// Tests unter dem Fenster die Schritte der Befehle.
class Testausgabe : public plattform::Ausgabefeld {
 public:
  void Leeren() override { inhalt.Leeren(); }
  void SetzeSchreibfarbe(plattform::Farbe farbe) override { schreibfarbe = farbe; }
  plattform::Farbe Grundfarbe() const override { return grundfarbe; }
  // The colour is read at the time of the call, so a later SetzeSchreibfarbe leaves paragraphs
  // already appended as they are.
  void ZeileAnhaengen(const QString& text) override { ZeileAnhaengen(text, schreibfarbe); }
  void ZeileAnhaengen(const QString& text, plattform::Farbe farbe) override {
    // The callback appends each piece ended by a line break; the return value is where the
    // unterminated remainder starts, which is appended below even when it is empty.
    const qsizetype rest = plattform::AnZeilenendenTeilen(text, [&](qsizetype von, qsizetype bis) {
      inhalt.AbsatzAnhaengen(text.mid(von, bis - von), farbe);
    });
    inhalt.AbsatzAnhaengen(text.mid(rest), farbe);
  }

  int32_t Zeilenzahl() const override { return static_cast<int32_t>(inhalt.Absaetze().size()); }
  QString Zeile(int32_t index) const override {
    // An index out of range yields a null string, so callers may probe past the end.
    if (index < 0 || index >= Zeilenzahl()) return {};
    return inhalt.Absaetze()[static_cast<size_t>(index)].text;
  }
  // Die letzte Zeile nimmt das Trennzeichen vor sich mit, jede andere das dahinter.
  void ZeileLoeschen(int32_t index) override {
    if (index < 0 || index >= Zeilenzahl()) return;
    const auto i = static_cast<size_t>(index);
    const qsizetype laenge = inhalt.Absaetze()[i].text.size();
    // With "abc", "def", "ghi", index 2 starts at 8, so 4 characters go from 7: the separator and
    // "ghi". Index 1 removes 4 from position 4. A sole paragraph has no separator on either side
    // and is emptied instead.
    if (index == Zeilenzahl() - 1 && index > 0)
      inhalt.Loeschen(inhalt.AnfangDesAbsatzes(i) - 1, laenge + 1);
    else if (Zeilenzahl() == 1)
      inhalt.Leeren();
    else
      inhalt.Loeschen(inhalt.AnfangDesAbsatzes(i), laenge + 1);
  }

  void AbsaetzeAbschneiden(size_t anzahl) override {
    if (anzahl >= inhalt.Absaetze().size()) return;
    const qsizetype anfang = inhalt.AnfangDesAbsatzes(anzahl);
    // Keeping 1 of "abc", "def", "ghi" gives anfang 4 and ab 3, so the separator after "abc" goes
    // too and no empty paragraph trails. With 0 kept there is no separator before the start to
    // step back over.
    const qsizetype ab = anzahl == 0 ? 0 : anfang - 1;
    inhalt.Loeschen(ab, inhalt.Laenge() - ab);
    if (anzahl == 0) inhalt.Leeren();
  }

  void Markiere(qsizetype anfang, qsizetype laenge) override {
    // Only records the range; colour changes once SetzeAuswahlfarbe is called, so Markiere has to
    // come first.
    auswahlAnfang = anfang;
    auswahlLaenge = laenge;
  }
  void SetzeAuswahlfarbe(plattform::Farbe farbe) override {
    inhalt.Faerben(auswahlAnfang, auswahlLaenge, farbe);
  }
  void SetzeCursor(qsizetype position) override {
    cursor = position;
    // Moving the cursor collapses the selection, so a following SetzeAuswahlfarbe gets a length of
    // 0.
    auswahlAnfang = position;
    auswahlLaenge = 0;
  }

  const plattform::AusgabeInhalt& Inhalt() const override { return inhalt; }
  void ErsetzeInhalt(std::vector<plattform::Absatz> absaetze) override {
    inhalt.Ersetzen(std::move(absaetze));
  }
  plattform::Schriftangaben AngabenDerSchrift() const override { return schrift; }

  plattform::AusgabeInhalt inhalt;
  plattform::Farbe grundfarbe = plattform::clRed;
  plattform::Farbe schreibfarbe = plattform::clBlack;
  plattform::Schriftangaben schrift{QStringLiteral("MS Sans Serif"), 8, true};
  qsizetype auswahlAnfang = 0;
  qsizetype auswahlLaenge = 0;
  qsizetype cursor = 0;
};

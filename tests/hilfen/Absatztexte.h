// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "AusgabeInhalt.h"

// Nur die Texte der Absätze, damit Tests einen Inhalt knapp mit erwarteten Zeilen vergleichen.
inline std::vector<QString> Texte(const std::vector<plattform::Absatz>& absaetze) {
  std::vector<QString> texte;
  for (const plattform::Absatz& absatz : absaetze) texte.push_back(absatz.text);
  return texte;
}

inline std::vector<QString> Texte(const plattform::AusgabeInhalt& inhalt) {
  return Texte(inhalt.Absaetze());
}

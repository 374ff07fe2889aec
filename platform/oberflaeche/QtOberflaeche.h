// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Oberflaeche.h"

namespace plattform {

// Die echte Oberfläche mit Qts Dialogen. Die Methoden stehen in
// Meldungen.cpp, Dateidialoge.cpp und QtOberflaeche.cpp.
class QtOberflaeche : public Oberflaeche {
 public:
  Knopf Meldung(const QString& text, Meldungsart art, const std::vector<Knopf>& knoepfe,
                const QString& titel = {}) override;
  std::optional<QString> DateiZumOeffnen(const Dateidialog& dialog) override;
  std::optional<QString> DateiZumSpeichern(const Dateidialog& dialog) override;
};

// Macht die Qt-Fassung zur Standardoberfläche des Programms.
void QtOberflaecheEinrichten();

}  // namespace plattform

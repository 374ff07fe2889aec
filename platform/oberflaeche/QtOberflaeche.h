// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Oberflaeche.h"

class QWidget;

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

// Wem Meldungen und Dateidialoge gehören: dem aktiven Fenster, sonst dem sichtbaren
// Hauptfenster. Ohne aktives Fenster (gleich nach dem Start, oder unter Wayland, bevor der
// Compositor das Fenster aktiviert hat) stünden sie sonst frei auf dem Schirm statt modal
// darüber.
QWidget* EigentuemerDerDialoge();

// Macht die Qt-Fassung zur Standardoberfläche des Programms.
void QtOberflaecheEinrichten();

}  // namespace plattform

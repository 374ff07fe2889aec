// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "Division.h"
#include "Raster.h"

// Der Rechenweg als reiner Text in festen Spalten, zum Einfügen in ein Arbeitsblatt: die
// Schreibweise mit der Periode in Klammern, die Art, die Begründung und die Schritte.
namespace rechenweg {

// Die Zeilen vor der Division: Schreibweise, Art, gegebenenfalls der Hinweis auf die Schranke,
// dann "Warum?" und die Begründung.
std::vector<QString> Kopfzeilen(const Division& division, bool schrankeErreicht);

// Der Text eines Ausschnitts, wie das Fenster ihn zeigt; jede Zeile endet mit '\n'.
QString Rechenwegtext(const Division& division, const Rastereinstellungen& einstellungen,
                      const Ausschnitt& ausschnitt, bool schrankeErreicht);

// So viele Schritte schreibt der ganze Text höchstens aus; mehr gibt es nur bei Nennern über der
// Schranke von Rechne.
inline constexpr int64_t kHoechstensAusgeschriebeneSchritte = 999999;
// Je so viele Schritte ein Block, links neu angesetzt, damit keine Zeile zu breit wird.
inline constexpr int64_t kSchritteJeBlock = 40;

// Der ganze Rechenweg mit allen Schritten, Zeile für Zeile (ohne '\n') an `zeile`, damit auch eine
// Million Schritte nicht auf einmal im Speicher stehen.
void GanzerRechenweg(const Division& division, const Rastereinstellungen& einstellungen,
                     bool schrankeErreicht, const std::function<void(const QString&)>& zeile);

}  // namespace rechenweg

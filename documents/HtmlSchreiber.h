// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "AusgabeInhalt.h"
#include "Schriftangaben.h"

namespace dokumente {

// Die Absätze als HTML für die Zwischenablage: ein <p> je Absatz, ein <span> je Farblauf, die
// Schrift am umschließenden <div>. Leerzeichen bleiben stehen (white-space: pre-wrap);
// Steuerzeichen außer dem Tabulator werden wie im Ausgabefeld zu Leerzeichen.
QString HtmlSchreiben(const std::vector<plattform::Absatz>& absaetze,
                      const plattform::Schriftangaben& schrift);

}  // namespace dokumente

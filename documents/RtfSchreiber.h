#pragma once

#include <QByteArray>
#include <vector>

#include "AusgabeInhalt.h"
#include "Schriftangaben.h"

namespace dokumente {

// Schreibt die Absätze als RTF 1.x in Windows-1252: gleiche Absätze geben gleiche Bytes. Von
// der Schrift gehen Name, Größe und Fett in die Datei.
QByteArray RtfSchreiben(const std::vector<plattform::Absatz>& absaetze,
                        const plattform::Schriftangaben& schrift);

}  // namespace dokumente

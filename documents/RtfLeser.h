// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <vector>

#include "AusgabeInhalt.h"
#include "Farben.h"

namespace dokumente {

// Beginnt die Datei mit "{\rtf"?
bool IstRtf(QByteArrayView daten);

// Liest RTF nachsichtig: Unbekanntes wird übergangen, eine abgeschnittene Datei gibt, was bis
// dahin stand. Text ohne Farbe ("auto", \cf0) bekommt `grundfarbe`. Wirft den Laufzeitfehler
// "Laden des Streams ist mißlungen", wenn die Datei die Grenzen aus Ladegrenzen.h sprengt.
std::vector<plattform::Absatz> RtfLesen(QByteArrayView daten, plattform::Farbe grundfarbe);

}  // namespace dokumente

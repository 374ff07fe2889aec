// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <utility>
#include <vector>

#include "AusgabeInhalt.h"
#include "Farben.h"
#include "HtmlSchreiber.h"
#include "Klartext.h"
#include "Ladegrenzen.h"
#include "RtfLeser.h"
#include "RtfSchreiber.h"

// Zwischen den Bytes einer Ergebnisdatei und dem Inhalt des Ausgabefelds. Kein Widget: Tests
// und der Fuzzer rufen das direkt auf.
//   Codeseite     Windows-1252 und die anderen einbytigen Codepages
//   RtfZerleger   die Bausteine einer RTF-Datei
//   RtfLeser      was jeder Baustein bewirkt
//   RtfSchreiber  RTF, Byte für Byte gleich bei gleichem Inhalt
//   Klartext      reiner Text in UTF-16, UTF-8 oder Windows-1252
//   HtmlSchreiber HTML für die Zwischenablage, mit den Farben
namespace dokumente {

// RTF, wenn die Daten damit beginnen, sonst reiner Text.
inline std::vector<plattform::Absatz> DokumentLesen(QByteArrayView daten,
                                                    plattform::Farbe grundfarbe) {
  return IstRtf(daten) ? RtfLesen(daten, grundfarbe) : KlartextLesen(daten, grundfarbe);
}

// Ebenso aus Bytes, die danach niemand braucht: reiner Text gibt ihren Speicher schon während des
// Lesens zurück.
inline std::vector<plattform::Absatz> DokumentVerbrauchen(QByteArray&& daten,
                                                          plattform::Farbe grundfarbe) {
  if (IstRtf(daten)) return RtfLesen(daten, grundfarbe);
  return KlartextVerbrauchen(std::move(daten), grundfarbe);
}

}  // namespace dokumente

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

#include "AusgabeInhalt.h"
#include "Schriftangaben.h"

namespace dokumente {

// Schreibt die Absätze als RTF 1.x in Windows-1252: gleiche Absätze geben gleiche Bytes. Von
// der Schrift gehen Name, Größe und Fett in die Datei.
QByteArray RtfSchreiben(const std::vector<plattform::Absatz>& absaetze,
                        const plattform::Schriftangaben& schrift);

// Dieselben Bytes, doch das Schreiben endet, sobald es mehr als `grenze` würden: dann nichts.
std::optional<QByteArray> RtfSchreibenHoechstens(const std::vector<plattform::Absatz>& absaetze,
                                                 const plattform::Schriftangaben& schrift,
                                                 qsizetype grenze);

}  // namespace dokumente

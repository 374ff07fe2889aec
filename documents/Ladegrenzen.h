// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <cstddef>

#include "Laufzeitfehler.h"

// Was Öffnen höchstens liest, für RTF und reinen Text gleich.
namespace dokumente {

// Größere Dateien werden nicht gelesen, damit eine falsch gewählte Datei den Speicher nicht
// aufbraucht.
inline constexpr qsizetype kGroessteDatei = qsizetype{64} * 1024 * 1024;
// So tief dürfen Gruppen mit Text geschachtelt sein; tiefer ist die Datei kaputt und wird mit
// "Laden des Streams ist mißlungen" abgelehnt. Übersprungene Gruppen zählen nicht.
inline constexpr std::size_t kTiefsteGruppe = 1000;
// Mehr Absätze (Zeilen) nimmt das Ausgabefeld nicht; auch das ist ein Ladefehler.
inline constexpr std::size_t kMeisteAbsaetze = 1'000'000;

[[noreturn]] inline void WirfLadefehler() {
  throw plattform::Laufzeitfehler(plattform::fehlertext::StreamLadenMisslungen());
}

}  // namespace dokumente

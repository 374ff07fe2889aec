// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "Ergebnisdatei.h"
#include "Laufzeitfehler.h"

// Speichern, das Ergebnis als Zahl, im Testprozess wie in zirkaden_speicherprobe (dort als
// Ausgangscode): 0 gelungen, 1 "nicht erstellbar", 2 "Speichern mißlungen" (samt dem zweiten
// Satz mit der Ursache), 3 anderes.
inline int Speicherergebnis(const QString& name, const QByteArray& daten) {
  try {
    dokumente::DateiSicherSchreiben(name, daten);
    return 0;
  } catch (const plattform::Laufzeitfehler& fehler) {
    if (fehler.Text() == plattform::fehlertext::DateiNichtErstellbar(name)) return 1;
    if (fehler.Text().startsWith(plattform::fehlertext::StreamSpeichernMisslungen())) return 2;
  } catch (...) {
  }
  return 3;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>

// Der belegte Speicher des Prozesses aus /proc/self (Linux), für Messungen der Spitze.
namespace speicherstand {

// Ein Wert in kB aus /proc/self/status, z. B. "VmHWM" (Höchststand) oder "VmRSS".
inline double StatusKilobyte(const char* schluessel) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  const QByteArray praefix = QByteArray(schluessel) + ':';
  for (const QByteArray& zeile : status.readAll().split('\n'))
    if (zeile.startsWith(praefix))
      return zeile.mid(praefix.size()).trimmed().split(' ')[0].toDouble();
  return 0;
}

inline double Megabyte(const char* schluessel) { return StatusKilobyte(schluessel) / 1024.0; }

// Setzt den Höchststand des belegten Speichers auf den jetzigen zurück.
inline void HoechststandZuruecksetzen() {
  QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
  if (clearRefs.open(QIODevice::WriteOnly)) clearRefs.write("5");
}

}  // namespace speicherstand

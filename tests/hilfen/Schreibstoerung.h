// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "Dateien.h"

// Schreibzugriffe, die an gewählten Stellen scheitern, wie ein voller oder defekter Datenträger.
// Jeder Zähler läuft über das ganze Speichern, auch über das Zurückschreiben danach.
class Schreibstoerung : public plattform::Schreibzugriffe {
 public:
  static constexpr long kImmer = std::numeric_limits<long>::max();

  // Nach `ab` Einheiten (Bytes beim Schreiben, sonst Aufrufe) scheitern die nächsten `anzahl`
  // Aufrufe mit `fehler`; danach gelingt es wieder.
  struct Ausfall {
    long ab = kImmer;
    long anzahl = 1;
    int fehler = EIO;
  };

  Ausfall schreiben;
  Ausfall sichern;
  Ausfall kuerzen;
  int reservierenFehler = 0;
  std::optional<plattform::Platzangabe> platz;
  // Attribute, deren Name so beginnt, lassen sich nicht setzen.
  std::vector<std::pair<QByteArray, int>> attributFehler;

  long geschriebeneBytes = 0;
  long aenderungen = 0;  // alle Aufrufe, die die Datei ändern könnten

  ssize_t Schreiben(int datei, const char* daten, std::size_t anzahl, off_t ab) override {
    ++aenderungen;
    const long frei = schreiben.ab - geschriebeneBytes;
    if (frei <= 0 && Trifft(schreiben, schreibausfaelle_)) return -1;
    if (frei > 0 && static_cast<long>(anzahl) > frei) anzahl = static_cast<std::size_t>(frei);
    const ssize_t geschrieben = ::pwrite(datei, daten, anzahl, ab);
    if (geschrieben > 0) geschriebeneBytes += geschrieben;
    return geschrieben;
  }
  int Sichern(int datei) override {
    if (Gezaehlt(sichern, sicherungen_, sicherausfaelle_)) return -1;
    return ::fsync(datei);
  }
  int Kuerzen(int datei, off_t laenge) override {
    ++aenderungen;
    if (Gezaehlt(kuerzen, kuerzungen_, kuerzausfaelle_)) return -1;
    return ::ftruncate(datei, laenge);
  }
  int Reservieren(int datei, off_t ab, off_t anzahl) override {
    ++aenderungen;
    if (reservierenFehler != 0) return std::exchange(reservierenFehler, 0);
    return Schreibzugriffe::Reservieren(datei, ab, anzahl);
  }
  int PlatzAbfragen(int datei, plattform::Platzangabe& angabe) override {
    if (!platz) return Schreibzugriffe::PlatzAbfragen(datei, angabe);
    angabe = *platz;
    return 0;
  }
  int AttributSetzen(int datei, const char* name, const void* wert, std::size_t laenge) override {
    for (const auto& [anfang, fehler] : attributFehler)
      if (std::strncmp(name, anfang.constData(), static_cast<std::size_t>(anfang.size())) == 0) {
        errno = fehler;
        return -1;
      }
    return Schreibzugriffe::AttributSetzen(datei, name, wert, laenge);
  }

 private:
  // Ein Ausfall trifft; zählt ihn und setzt errno.
  static bool Trifft(const Ausfall& ausfall, long& ausfaelle) {
    if (ausfaelle >= ausfall.anzahl) return false;
    ++ausfaelle;
    errno = ausfall.fehler;
    return true;
  }
  static bool Gezaehlt(const Ausfall& ausfall, long& aufrufe, long& ausfaelle) {
    return aufrufe++ >= ausfall.ab && Trifft(ausfall, ausfaelle);
  }

  long schreibausfaelle_ = 0;
  long sicherungen_ = 0;
  long sicherausfaelle_ = 0;
  long kuerzungen_ = 0;
  long kuerzausfaelle_ = 0;
};

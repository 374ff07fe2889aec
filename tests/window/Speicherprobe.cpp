// SPDX-License-Identifier: GPL-3.0-or-later
// Speichert in einem eigenen Prozess, für die Tests von Speichern unter einem anderen Benutzer
// oder einer Grenze der Dateigröße: ein Kind des Testprozesses mit laufender QApplication nach
// fork() wäre nicht sicher.
//   zirkaden_speicherprobe [--als UID:GID] [--grenze BYTES] DATEI DATEN
// Rückgabe: 0 gelungen, 1 "nicht erstellbar", 2 "Speichern mißlungen", 3 anderer Fehler,
// 100 falscher Aufruf oder Benutzerwechsel misslungen.
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "Speicherergebnis.h"

namespace {

constexpr int kFalscherAufruf = 100;

bool BenutzerWechseln(const char* angabe) {
  const char* trenner = std::strchr(angabe, ':');
  if (trenner == nullptr) return false;
  const auto uid = static_cast<uid_t>(std::strtoul(angabe, nullptr, 10));
  const auto gid = static_cast<gid_t>(std::strtoul(trenner + 1, nullptr, 10));
  return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
}

bool GrenzeSetzen(const char* angabe) {
  rlimit grenze{};
  if (::getrlimit(RLIMIT_FSIZE, &grenze) != 0) return false;
  grenze.rlim_cur = static_cast<rlim_t>(std::strtoull(angabe, nullptr, 10));
  return ::setrlimit(RLIMIT_FSIZE, &grenze) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Wie ein Programm, das von der Grenze nichts weiß: SIGXFSZ beendet es, wenn Speichern es
  // nicht selbst abfängt.
  std::signal(SIGXFSZ, SIG_DFL);
  int i = 1;
  for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
    const bool gelungen = std::strcmp(argv[i], "--als") == 0      ? BenutzerWechseln(argv[i + 1])
                          : std::strcmp(argv[i], "--grenze") == 0 ? GrenzeSetzen(argv[i + 1])
                                                                  : false;
    if (!gelungen) return kFalscherAufruf;
  }
  if (argc - i != 2) return kFalscherAufruf;
  return Speicherergebnis(QFile::decodeName(argv[i]), QByteArray(argv[i + 1]));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Eine Attrappe des Druckhelfers für DruckhelferTest.cpp: sie spricht wie zirkaden-drucken
// über Deskriptor 3, tut aber, was ZIRKADEN_ATTRAPPE sagt.
//   umgebung      meldet als Namen eines ablehnenden Druckers, wie sie gestartet wurde
//   namensdienst  bleibt beim Suchen der Adresse stehen
//   schweigt      sagt nichts und endet nie
//   stumm127      endet ohne ein Wort mit 127, wie der Lader ohne libcups
//   ganzstumm     sagt nicht einmal, welchen Dienst es fragt, und endet nie
//   absturz       endet mitten im Finden des Druckers
//   flut          schickt Einstellungen ohne Ende
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "Druckgespraech.h"

namespace {

using druckgespraech::Art;

void Senden(Art art, const std::string& daten) {
  const std::string rahmen = druckgespraech::Rahmen(art, daten);
  send(3, rahmen.data(), rahmen.size(), MSG_NOSIGNAL);
}

// Wie der Helfer gestartet wurde: eigene Sitzung, ein Terminal, Standardeingabe, offene
// Deskriptoren.
std::string Umgebung() {
  std::string bericht = getsid(0) == getpid() ? "sitzung=eigene" : "sitzung=geerbt";
  const int terminal = open("/dev/tty", O_RDONLY | O_NOCTTY);
  bericht += terminal < 0 ? " terminal=keins" : " terminal=da";
  struct stat eingabe {
  }, null{};
  fstat(0, &eingabe);
  stat("/dev/null", &null);
  bericht += eingabe.st_rdev == null.st_rdev && S_ISCHR(eingabe.st_mode) ? " eingabe=null"
                                                                         : " eingabe=anders";
  bericht += " offen=";
  for (int fd = 0; fd < 256; ++fd)
    if (fd != terminal && fcntl(fd, F_GETFD) >= 0) bericht += std::to_string(fd) + ",";
  return bericht;
}

}  // namespace

int main() {
  const char* art = std::getenv("ZIRKADEN_ATTRAPPE");
  const std::string was = art != nullptr ? art : "";
  if (was == "stumm127") return 127;
  if (was == "ganzstumm")
    for (;;) pause();
  Senden(Art::Dienst, "drucker.schule:631");
  if (was == "umgebung") {
    Senden(Art::Fehler,
           std::string(1, static_cast<char>(druckgespraech::Ursache::Abgelehnt)) + Umgebung());
    return 1;
  }
  if (was == "absturz") std::abort();
  if (was == "namensdienst") Senden(Art::Schritt, "a");
  if (was == "flut") {
    const std::string einstellung =
        "media-supported" + std::string(1, '\0') + std::string(1 << 20, 'x');
    for (;;) Senden(Art::Einstellung, einstellung);
  }
  for (;;) pause();
}

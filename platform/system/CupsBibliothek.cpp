// SPDX-License-Identifier: GPL-3.0-or-later
#include "CupsBibliothek.h"

#include <dlfcn.h>

#include "Laufzeitfehler.h"

namespace plattform {

CupsBibliothek CupsBibliothek::Laden(const char* datei) {
  // RTLD_LOCAL: die Namen von libcups bleiben unter sich und verdecken nichts im Programm.
  void* bibliothek = dlopen(datei, RTLD_NOW | RTLD_LOCAL);
  if (bibliothek == nullptr) throw Laufzeitfehler(fehlertext::DruckbibliothekFehlt());
  CupsBibliothek cups;
  const char* fehlt = nullptr;
#define ZIRKADEN_CUPS_AUFLOESEN(name)                                          \
  cups.name = reinterpret_cast<decltype(cups.name)>(dlsym(bibliothek, #name)); \
  if (cups.name == nullptr && fehlt == nullptr) fehlt = #name;
  ZIRKADEN_CUPS_FUNKTIONEN(ZIRKADEN_CUPS_AUFLOESEN)
#undef ZIRKADEN_CUPS_AUFLOESEN
  if (fehlt != nullptr) {
    dlclose(bibliothek);
    throw Laufzeitfehler(fehlertext::DruckbibliothekUnvollstaendig(QString::fromLatin1(fehlt)));
  }
  // Die Bibliothek bleibt geladen, solange das Programm läuft.
  return cups;
}

const CupsBibliothek& CupsBibliothek::System() {
  static const CupsBibliothek cups = Laden("libcups.so.2");
  return cups;
}

}  // namespace plattform

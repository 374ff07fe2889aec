// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cups/cups.h>

namespace plattform {

// Die Funktionen aus libcups, die das Drucken braucht. Gelinkt zöge libcups mit TLS, Kerberos
// und Avahi gut zwanzig Bibliotheken in jeden Programmstart, auch wenn nie gedruckt wird; sie
// wird deshalb erst beim ersten Druck geladen. Die Typen kommen aus dem Kopf von CUPS, der
// Übersetzer prüft also jeden Aufruf wie sonst. Jede Funktion steht nur in dieser Liste; aus
// ihr entstehen die Zeiger und ihr Laden.
#define ZIRKADEN_CUPS_FUNKTIONEN(X) \
  X(cupsCancelDestJob)              \
  X(cupsCopyDestInfo)               \
  X(cupsCreateDestJob)              \
  X(cupsEncryption)                 \
  X(cupsFindDestDefault)            \
  X(cupsFinishDestDocument)         \
  X(cupsFreeDestInfo)               \
  X(cupsFreeDests)                  \
  X(cupsGetDestMediaByName)         \
  X(cupsGetDestMediaDefault)        \
  X(cupsGetNamedDest)               \
  X(cupsGetOption)                  \
  X(cupsLastError)                  \
  X(cupsServer)                     \
  X(cupsSetServer)                  \
  X(cupsStartDestDocument)          \
  X(cupsWriteRequestData)           \
  X(httpClose)                      \
  X(httpConnect2)                   \
  X(httpSetTimeout)                 \
  X(ippGetResolution)               \
  X(ippPort)

struct CupsBibliothek {
#define ZIRKADEN_CUPS_ZEIGER(name) decltype(&::name) name = nullptr;
  ZIRKADEN_CUPS_FUNKTIONEN(ZIRKADEN_CUPS_ZEIGER)
#undef ZIRKADEN_CUPS_ZEIGER

  // Die Bibliothek des Systems, beim ersten Aufruf geladen. Ein Laufzeitfehler, wenn sie fehlt
  // oder ihr eine Funktion fehlt; dann versucht es der nächste Aufruf wieder.
  static const CupsBibliothek& System();
  // Lädt die Bibliothek `datei` (für Tests); wirft wie System().
  static CupsBibliothek Laden(const char* datei);
};

}  // namespace plattform

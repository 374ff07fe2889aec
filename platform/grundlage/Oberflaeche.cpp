// SPDX-License-Identifier: GPL-3.0-or-later
#include "Oberflaeche.h"

#include <cstdio>
#include <exception>

namespace plattform {

namespace {
// Holds the current user interface as two non-owning pointers and routes messages to it. An
// inserted interface takes precedence over the standard one, and with neither set the program
// terminates. Whoever sets a pointer must keep the object alive until it is replaced or reset.
Oberflaeche* standard = nullptr;
Oberflaeche* eingesetzt = nullptr;
}  // namespace

Oberflaeche& AktuelleOberflaeche() {
  if (eingesetzt != nullptr) return *eingesetzt;
  if (standard != nullptr) return *standard;
  // Ein Fehler im Aufbau des Programms, kein Laufzeitfehler: niemand könnte ihn zeigen.
  std::fputs("Zirkaden: keine Oberfläche eingerichtet\n", stderr);
  std::terminate();
}

void SetzeStandardoberflaeche(Oberflaeche* oberflaeche) { standard = oberflaeche; }

void SetzeOberflaeche(Oberflaeche* oberflaeche) { eingesetzt = oberflaeche; }

Knopf Meldung(const QString& text, Meldungsart art, const std::vector<Knopf>& knoepfe) {
  // No title is passed, so the empty default selects the title of the message kind.
  return AktuelleOberflaeche().Meldung(text, art, knoepfe);
}

QString TitelDerArt(Meldungsart art) {
  switch (art) {
    case Meldungsart::Fehler:
      return QStringLiteral("Fehler");
    case Meldungsart::Warnung:
      return QStringLiteral("Warnung");
    case Meldungsart::Bestaetigung:
      return QStringLiteral("Bestätigung");
    case Meldungsart::Information:
      return QStringLiteral("Information");
  }
  // Reached only with a value outside the enumerators; leaving out a default lets compilers warn
  // about an unhandled new kind.
  return {};
}

}  // namespace plattform

/*
 * Routes messages through one exchangeable surface: a plugged-in one wins, otherwise a Qt surface
 * built on first use and kept from then on.
 */
#include "platform/Oberflaeche.h"

#include "platform/QtOberflaeche.h"

namespace plattform {

namespace {
Oberflaeche* eingesetzt = nullptr;
}

Oberflaeche& AktuelleOberflaeche() {
  static QtOberflaeche qt;
  return eingesetzt != nullptr ? *eingesetzt : qt;
}

// Only the pointer is kept, so the object must outlive its use here; nullptr brings back the Qt
// surface.
void SetzeOberflaeche(Oberflaeche* oberflaeche) { eingesetzt = oberflaeche; }

Knopf Meldung(const QString& text, Meldungsart art, const std::vector<Knopf>& knoepfe) {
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
  return {};
}

}  // namespace plattform

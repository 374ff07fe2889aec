// SPDX-License-Identifier: GPL-3.0-or-later
#include "Laufzeitfehler.h"

#include <QChar>
#include <utility>

#include "Dateinamen.h"

namespace plattform {

// Builds the runtime errors and their German messages. The text is kept twice, and utf8_ is
// derived from text_ after the move, so text_ must stay declared first; the stored UTF-8 lets the
// noexcept what() return a pointer without converting. Quoted outside text passes through Auszug,
// names through Name as well, before it enters a message, and the Wirf functions throw the fixed
// arithmetic and range errors.
Laufzeitfehler::Laufzeitfehler(QString text) : text_(std::move(text)), utf8_(text_.toUtf8()) {}

namespace {

// Ein Zeichen, das sich an das vorige hängt, statt selbst Platz zu nehmen: Text daraus formt
// die Schrift als eine Kette, und deren Aufwand wächst schneller als ihre Länge.
bool HaengtSichAn(char32_t codepunkt) {
  // Other_Format covers joiners such as U+200D, which are not marks but also extend a chain.
  const QChar::Category art = QChar::category(codepunkt);
  return art == QChar::Mark_NonSpacing || art == QChar::Mark_SpacingCombining ||
         art == QChar::Mark_Enclosing || art == QChar::Other_Format;
}

// Foreign bytes turn into U+FFFD before the excerpt is taken, so the message carries no lone
// surrogate standing for them.
QString Name(const QString& name) { return Auszug(GezeigterName(name), kZitierteNamenszeichen); }

}  // namespace

// Walks by code point and stops at the first one that no longer fits. An empty text comes back
// empty, and a limit of 0 turns any other text into just the ellipsis.
QString Auszug(const QString& text, qsizetype hoechstens) {
  const qsizetype laenge = text.size();
  qsizetype i = 0;
  qsizetype codepunkte = 0;
  qsizetype angehaengt = 0;
  while (i < laenge) {
    const char16_t zeichen = text.at(i).unicode();
    const bool paar =
        QChar::isHighSurrogate(zeichen) && i + 1 < laenge && text.at(i + 1).isLowSurrogate();
    const char32_t codepunkt =
        paar ? QChar::surrogateToUcs4(zeichen, text.at(i + 1).unicode()) : zeichen;
    // Any character that does not attach resets the run, so the limit applies to each chain and
    // not to the whole text.
    angehaengt = HaengtSichAn(codepunkt) ? angehaengt + 1 : 0;
    // Tested before the current code point is counted: exactly 200 code points return whole, the
    // 201st causes the cut. Likewise 16 attached marks in a row stay and the 17th is dropped.
    // Cutting at i keeps a pair intact.
    if (codepunkte == hoechstens || angehaengt > kAngehaengteZeichen) return text.left(i) + u'…';
    ++codepunkte;
    i += paar ? 2 : 1;
  }
  return text;
}

namespace fehlertext {
QString DivisionDurchNull() { return QStringLiteral("Division durch Null"); }
QString Bereichspruefung() { return QStringLiteral("Fehler bei Bereichsprüfung"); }
QString Integerueberlauf() { return QStringLiteral("Integerüberlauf"); }
QString ZuWenigArbeitsspeicher() { return QStringLiteral("Zu wenig Arbeitsspeicher"); }
QString KeinGueltigerIntegerwert(const QString& text) {
  // With a single arg call, a "%1" inside the quoted text stays literal; a second chained call
  // would replace it.
  return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(Auszug(text));
}
QString DateiNichtErstellbar(const QString& datei) {
  return QStringLiteral("Datei %1 kann nicht erstellt werden").arg(Name(datei));
}
QString DateiNichtOeffenbar(const QString& datei) {
  return QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(Name(datei));
}
QString StreamSpeichernMisslungen() {
  return QStringLiteral("Speichern des Streams ist mißlungen");
}
QString StreamLadenMisslungen() { return QStringLiteral("Laden des Streams ist mißlungen"); }
QString KeinStandarddrucker() {
  return QStringLiteral("Zur Zeit ist kein Standarddrucker gewählt");
}
QString DruckauftragAbgelehnt(const QString& drucker) {
  return QStringLiteral("Der Drucker %1 hat den Druckauftrag abgelehnt").arg(Name(drucker));
}
QString DruckdienstAntwortetNicht(const QString& dienst) {
  return QStringLiteral("Der Druckdienst %1 antwortet nicht").arg(Name(dienst));
}
QString DruckbibliothekFehlt() {
  return QStringLiteral("Die Druckbibliothek libcups ist nicht installiert");
}
}  // namespace fehlertext

// These must not return: Div relies on it, since a / b follows its zero check directly.
void WirfDivisionDurchNull() { throw Laufzeitfehler(fehlertext::DivisionDurchNull()); }
void WirfBereichspruefung() { throw Laufzeitfehler(fehlertext::Bereichspruefung()); }
void WirfIntegerueberlauf() { throw Laufzeitfehler(fehlertext::Integerueberlauf()); }

}  // namespace plattform

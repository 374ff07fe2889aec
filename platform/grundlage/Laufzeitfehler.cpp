// SPDX-License-Identifier: GPL-3.0-or-later
#include "Laufzeitfehler.h"

#include <utility>

namespace plattform {

Laufzeitfehler::Laufzeitfehler(QString text) : text_(std::move(text)), utf8_(text_.toUtf8()) {}

namespace fehlertext {
QString DivisionDurchNull() { return QStringLiteral("Division durch Null"); }
QString Bereichspruefung() { return QStringLiteral("Fehler bei Bereichsprüfung"); }
QString Integerueberlauf() { return QStringLiteral("Integerüberlauf"); }
QString ZuWenigArbeitsspeicher() { return QStringLiteral("Zu wenig Arbeitsspeicher"); }
QString KeinGueltigerIntegerwert(const QString& text) {
  return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text);
}
QString DateiNichtErstellbar(const QString& datei) {
  return QStringLiteral("Datei %1 kann nicht erstellt werden").arg(datei);
}
QString DateiNichtOeffenbar(const QString& datei) {
  return QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(datei);
}
QString StreamSpeichernMisslungen() {
  return QStringLiteral("Speichern des Streams ist mißlungen");
}
QString StreamLadenMisslungen() { return QStringLiteral("Laden des Streams ist mißlungen"); }
QString KeinStandarddrucker() {
  return QStringLiteral("Zur Zeit ist kein Standarddrucker gewählt");
}
QString DruckauftragAbgelehnt(const QString& drucker) {
  return QStringLiteral("Der Drucker %1 hat den Druckauftrag abgelehnt").arg(drucker);
}
QString DruckdienstAntwortetNicht(const QString& dienst) {
  return QStringLiteral("Der Druckdienst %1 antwortet nicht").arg(dienst);
}
QString DruckbibliothekFehlt() {
  return QStringLiteral("Die Druckbibliothek libcups ist nicht installiert");
}
QString DruckbibliothekUnvollstaendig(const QString& funktion) {
  return QStringLiteral("Der installierten Druckbibliothek libcups fehlt die Funktion %1")
      .arg(funktion);
}
}  // namespace fehlertext

void WirfDivisionDurchNull() { throw Laufzeitfehler(fehlertext::DivisionDurchNull()); }
void WirfBereichspruefung() { throw Laufzeitfehler(fehlertext::Bereichspruefung()); }
void WirfIntegerueberlauf() { throw Laufzeitfehler(fehlertext::Integerueberlauf()); }

}  // namespace plattform

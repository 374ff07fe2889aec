// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace plattform {

// Laufzeitfehler beenden den laufenden Befehl; gezeigt werden sie zentral (Befehl.h).
class Laufzeitfehler : public std::exception {
 public:
  explicit Laufzeitfehler(QString text);
  const QString& Text() const noexcept { return text_; }
  const char* what() const noexcept override { return utf8_.constData(); }

 private:
  QString text_;
  QByteArray utf8_;
};

// Die deutschen Fehlertexte der Laufzeitbibliothek.
namespace fehlertext {
QString DivisionDurchNull();
QString Bereichspruefung();
QString Integerueberlauf();
QString ZuWenigArbeitsspeicher();
QString KeinGueltigerIntegerwert(const QString& text);
QString DateiNichtErstellbar(const QString& datei);
QString DateiNichtOeffenbar(const QString& datei);
QString StreamSpeichernMisslungen();
QString StreamLadenMisslungen();
QString KeinStandarddrucker();
QString DruckauftragAbgelehnt(const QString& drucker);
QString DruckdienstAntwortetNicht(const QString& dienst);
QString DruckbibliothekFehlt();
QString DruckbibliothekUnvollstaendig(const QString& funktion);
}  // namespace fehlertext

[[noreturn]] void WirfDivisionDurchNull();
[[noreturn]] void WirfBereichspruefung();
[[noreturn]] void WirfIntegerueberlauf();

}  // namespace plattform

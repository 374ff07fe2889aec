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

// Höchstens so viele Codepunkte eines fremden Texts (aus einem Feld, einer Datei) zitiert eine
// Meldung; ein Datei- oder Druckername darf länger sein, so lang, wie ein Pfad werden kann.
inline constexpr qsizetype kZitierteZeichen = 200;
inline constexpr qsizetype kZitierteNamenszeichen = 8192;
// Höchstens so viele Zeichen ohne eigene Breite (kombinierende Zeichen, Verbinder) folgen im
// Zitat aufeinander.
inline constexpr qsizetype kAngehaengteZeichen = 16;

// Der Anfang von `text`, wie ihn ein Fenster zeigen kann: höchstens `hoechstens` Codepunkte und
// keine längere Kette angehängter Zeichen als kAngehaengteZeichen; fehlt etwas, endet er mit
// "…". Ein Surrogatpaar bleibt ganz. Gelesen wird nur, was in den Auszug kommt, und ein Zeichen.
QString Auszug(const QString& text, qsizetype hoechstens = kZitierteZeichen);

// Die deutschen Fehlertexte der Laufzeitbibliothek. Was sie aus der Welt draußen zitieren,
// kommt als Auszug.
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
}  // namespace fehlertext

[[noreturn]] void WirfDivisionDurchNull();
[[noreturn]] void WirfBereichspruefung();
[[noreturn]] void WirfIntegerueberlauf();

}  // namespace plattform

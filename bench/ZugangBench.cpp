// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <memory>

#include "Ausgabe.h"
#include "Zirkaden.h"

// Ein Bildschirmleser liest das Ergebnis Zeile für Zeile, wie es angezeigt wird, und fragt am
// Anfang jeder Zeile nach der Farbe. Maßstab ist Referenz/999983 in RechnenBench.cpp.
namespace {

struct Gelesen {
  int64_t zeilen = 0;
  int64_t zeichen = 0;
};

// The walk follows the line ends reported by the interface: each call asks for the line at
// position, and its end becomes the next position. Lines reported as 0 to 40 and 40 to 75, for
// example, move position from 0 to 40 to 75. An empty text gives zero lines and zero characters.
Gelesen ZeilenweiseLesen(QAccessibleTextInterface& text) {
  Gelesen gelesen;
  const int gesamt = text.characterCount();
  for (int position = 0; position < gesamt;) {
    int anfang = 0, ende = 0;
    const QString zeile = text.textAtOffset(position, QAccessible::LineBoundary, &anfang, &ende);
    int laufAnfang = 0, laufEnde = 0;
    const QString merkmale = text.attributes(anfang, &laufAnfang, &laufEnde);
    // Keeps the attribute query in the measurement, since its result is not used anywhere else.
    benchmark::DoNotOptimize(merkmale.constData());
    gelesen.zeichen += zeile.size();
    ++gelesen.zeilen;
    // Without progress the loop would never end. This also catches an interface that leaves ende
    // at its initial 0. The line has already been counted by then, so the total in Messen shows
    // whether text is missing.
    if (ende <= position) break;
    position = ende;
  }
  return gelesen;
}

void Messen(benchmark::State& zustand, plattform::TAusgabe& ausgabe) {
  // The text is read through the interface Qt hands to a screen reader, not from the widget
  // directly. Either pointer may be null, and then the run is reported as an error instead of
  // being measured.
  QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&ausgabe);
  QAccessibleTextInterface* text = zugang != nullptr ? zugang->textInterface() : nullptr;
  if (text == nullptr) {
    zustand.SkipWithError("keine Textschnittstelle");
    return;
  }
  Gelesen gelesen;
  for (auto _ : zustand) gelesen = ZeilenweiseLesen(*text);
  // Checked after the timed loop, so it costs no measured time, and only for the last round. The
  // sum of the line lengths must equal the character count, so the returned lines have to include
  // their paragraph ends.
  if (gelesen.zeichen != text->characterCount()) zustand.SkipWithError("nicht alles gelesen");
  zustand.counters["Zeilen"] = static_cast<double>(gelesen.zeilen);
}

// Das Ergebnis von 1 : N, wie Rechne es in das Fenster schreibt.
void Barrierefreiheit(benchmark::State& zustand) {
  TZirkade zirkade;
  zirkade.show();
  QApplication::processEvents();
  zirkade.EditZaehler->setText(QStringLiteral("1"));
  zirkade.EditNenner->setText(QString::number(zustand.range(0)));
  zirkade.Rechne->trigger();
  Messen(zustand, *zirkade.Ausgabe);
  // The table is not a local of this function, so the end of the scope would not release it.
  RestStelle.Freigeben();
}
BENCHMARK(Barrierefreiheit)->Arg(999983)->Unit(benchmark::kMillisecond);

// Ein Absatz, dessen Zeichen abwechselnd schwarz und blau sind: so viele Farbläufe wie Zeichen.
void Barrierefreiheit_Farblaeufe(benchmark::State& zustand) {
  plattform::TAusgabe ausgabe;
  QFont schrift(QStringLiteral("MS Sans Serif"));
  schrift.setPixelSize(11);
  schrift.setBold(true);
  ausgabe.setFont(schrift);
  ausgabe.resize(473, 169);
  ausgabe.show();
  QApplication::processEvents();
  const auto laenge = static_cast<qsizetype>(zustand.range(0));
  plattform::Absatz absatz;
  absatz.text.reserve(laenge);
  // The check further down expects exactly one colour entry per character, so nothing a new Absatz
  // brings along may remain.
  absatz.farben.clear();
  absatz.farben.reserve(static_cast<size_t>(laenge));
  for (qsizetype i = 0; i < laenge; ++i) {
    absatz.text += QChar(static_cast<char16_t>(u'0' + i % 10));
    // Each entry starts at character i, and neighbours always differ in colour: 0 black, 1 blue, 2
    // black. That leaves no equal neighbours that could be merged into one run.
    absatz.farben.push_back({i, i % 2 == 0 ? plattform::clBlack : plattform::clBlue});
  }
  std::vector<plattform::Absatz> absaetze;
  absaetze.push_back(std::move(absatz));
  ausgabe.ErsetzeInhalt(std::move(absaetze));
  if (ausgabe.Inhalt().Absaetze().front().farben.size() != static_cast<size_t>(laenge))
    zustand.SkipWithError("Farbläufe zusammengelegt");
  Messen(zustand, ausgabe);
}
BENCHMARK(Barrierefreiheit_Farblaeufe)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QString>

#include "Aufgabenblatt.h"
#include "Blattseiten.h"
#include "Rueckweg.h"

// Üben: ein volles Blatt über den ganzen Nennerbereich und der Rückweg einer Zahl mit 36 Ziffern;
// beide im Verhältnis zu Referenz/999983 desselben Laufs.
namespace {

ueben::Blatteinstellungen VierzigBisZurGrenze() {
  ueben::Blatteinstellungen einstellungen;
  einstellungen.anzahl = 40;
  einstellungen.nennerVon = 2;
  einstellungen.nennerBis = ueben::kHoechsterNenner;
  einstellungen.periodeVon = 1;
  einstellungen.periodeBis = 1000;
  return einstellungen;
}

void Aufgabenblatt40(benchmark::State& zustand) {
  ueben::Blatteinstellungen einstellungen = VierzigBisZurGrenze();
  uint32_t nummer = 1;
  for (auto _ : zustand) {
    // Jede Runde ein anderes Blatt, damit kein Zufall ein leichtes Blatt misst.
    einstellungen.blattnummer = nummer;
    nummer = nummer % ueben::kHoechsteBlattnummer + 1;
    const ueben::Aufgabenblatt blatt = ueben::AufgabenErzeugen(einstellungen);
    if (blatt.aufgaben.size() != 40) zustand.SkipWithError("Blatt unvollständig");
    benchmark::DoNotOptimize(blatt.aufgaben.data());
  }
}
BENCHMARK(Aufgabenblatt40)->Unit(benchmark::kMillisecond);

// Dasselbe Blatt bis auf Papier: beide Blätter gesetzt und als PDF gemalt.
void Aufgabenblatt40_Pdf(benchmark::State& zustand) {
  ueben::Blatteinstellungen einstellungen = VierzigBisZurGrenze();
  uint32_t nummer = 1;
  for (auto _ : zustand) {
    einstellungen.blattnummer = nummer;
    nummer = nummer % ueben::kHoechsteBlattnummer + 1;
    const QByteArray pdf = ueben::BlattAlsPdf(ueben::AufgabenErzeugen(einstellungen));
    if (pdf.isEmpty()) zustand.SkipWithError("kein PDF");
    benchmark::DoNotOptimize(pdf.data());
  }
}
BENCHMARK(Aufgabenblatt40_Pdf)->Unit(benchmark::kMillisecond);

void Rueckweg36Ziffern(benchmark::State& zustand) {
  const QString eingabe = QStringLiteral("-123456789012,2345678901234(56789012345)");
  for (auto _ : zustand) {
    const ueben::Rueckwegergebnis ergebnis = ueben::InBruch(eingabe);
    if (!ergebnis.rueckweg) zustand.SkipWithError("nicht gelesen");
    benchmark::DoNotOptimize(ergebnis.rueckweg->bruch.nenner);
  }
}
BENCHMARK(Rueckweg36Ziffern)->Unit(benchmark::kMicrosecond);

}  // namespace

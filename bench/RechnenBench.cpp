// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdint>
#include <string>
#include <vector>

#include "Arithmetik.h"
#include "Langdivision.h"
#include "Speicherstand.h"
#include "Zirkaden.h"

// Die Langdivision für 1:999983 (999982 Ziffern Zirkade): ungeprüft als Untergrenze, geprüft
// wie im Programm und als ganzer Befehl bis zum ersten Zeichnen des Ausgabefelds.
namespace {

// Derselbe Algorithmus ohne jede Prüfung; nicht eingebettet, wie die Langdivision aus ihrer
// eigenen Übersetzungseinheit.
[[gnu::noinline]] std::string UngeprueftTeilen(int32_t Z, int32_t N,
                                               std::vector<int32_t>& tabelle) {
  tabelle.assign(static_cast<size_t>(N), 0);
  std::string zeile =
      std::to_string(Z) + ':' + std::to_string(N) + '=' + std::to_string(Z / N) + ',';
  zeile.reserve(zeile.size() + static_cast<size_t>(N));
  int32_t r = Z % N;
  int32_t stelle = 1;
  while (true) {
    const int32_t b = r % N;
    if (b == 0) {
      if (stelle == 1) zeile += '0';
      break;
    }
    if (tabelle[static_cast<size_t>(b)] > 0) break;
    tabelle[static_cast<size_t>(b)] = stelle++;
    r = 10 * b;
    zeile += static_cast<char>('0' + r / N);
    if (stelle == rechnen::Schranke) break;
  }
  return zeile;
}

// Die Untergrenze: dieselbe Schleife, der Rest aber über den 64-Bit-Kehrwert des festen Nenners
// (Quotient und Rest von 10 * b aus zwei Multiplikationen), sonst nichts.
[[gnu::noinline]] std::string MitKehrwertTeilen(int32_t Z, int32_t N,
                                                std::vector<int32_t>& tabelle) {
  tabelle.assign(static_cast<size_t>(N), 0);
  std::string zeile =
      std::to_string(Z) + ':' + std::to_string(N) + '=' + std::to_string(Z / N) + ',';
  const size_t kopf = zeile.size();
  zeile.resize(kopf + static_cast<size_t>(N));
  char* const ziffern = zeile.data() + kopf;
  const auto n = static_cast<uint32_t>(N);
  const uint64_t kehrwert = UINT64_MAX / n + 1;
  auto b = static_cast<uint32_t>(Z % N);
  int32_t stelle = 1;
  while (b != 0 && tabelle[b] == 0) {
    tabelle[b] = stelle;
    const uint32_t zehnfach = 10 * b;
    const auto q = static_cast<uint32_t>(plattform::ObereHaelfteDesProdukts(kehrwert, zehnfach));
    b = zehnfach - q * n;
    ziffern[stelle - 1] = static_cast<char>('0' + q);
    if (++stelle == rechnen::Schranke) break;
  }
  zeile.resize(kopf + static_cast<size_t>(stelle - 1));
  if (stelle == 1 && b == 0) zeile += '0';
  return zeile;
}

void Referenz(benchmark::State& zustand) {
  const auto N = static_cast<int32_t>(zustand.range(0));
  std::vector<int32_t> tabelle;
  for (auto _ : zustand) {
    std::string zeile = UngeprueftTeilen(1, N, tabelle);
    benchmark::DoNotOptimize(zeile.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Referenz)->Arg(999983)->Unit(benchmark::kMillisecond);

void Schleife(benchmark::State& zustand) {
  const auto N = static_cast<int32_t>(zustand.range(0));
  std::vector<int32_t> tabelle;
  if (MitKehrwertTeilen(1, N, tabelle) != UngeprueftTeilen(1, N, tabelle))
    zustand.SkipWithError("Kehrwert rechnet anders");
  for (auto _ : zustand) {
    std::string zeile = MitKehrwertTeilen(1, N, tabelle);
    benchmark::DoNotOptimize(zeile.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Schleife)->Arg(999983)->Unit(benchmark::kMillisecond);

void Langdivision(benchmark::State& zustand) {
  const auto N = static_cast<int32_t>(zustand.range(0));
  plattform::Ganzzahltabelle tabelle;
  for (auto _ : zustand) {
    tabelle.SetzeLaengeUndNulle(N);
    rechnen::Entwicklung ergebnis = rechnen::Langdivision(1, N, tabelle);
    benchmark::DoNotOptimize(ergebnis.Ergebniszeile.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Langdivision)->Arg(999983)->Unit(benchmark::kMillisecond);

// Der ganze Befehl mit Zähler 1 bis zum ersten Zeichnen. Den Speicherzuwachs über dem
// untätigen Fenster misst nur der erste Lauf im Prozess, und er gilt nur, wenn dieser Fall
// allein läuft (--benchmark_filter=^Rechne/): sonst behält die Speicherverwaltung Reste der
// anderen Fälle, die der Befehl dann wiederverwendet.
void Rechne(benchmark::State& zustand) {
  static double spitzeUeberUntaetig = -1;
  TZirkade zirkade;
  zirkade.resize(800, 600);
  zirkade.show();
  zirkade.EditZaehler->setText(QStringLiteral("1"));
  zirkade.EditNenner->setText(QString::number(zustand.range(0)));
  QCoreApplication::processEvents();

  const bool messen = spitzeUeberUntaetig < 0;
  speicherstand::HoechststandZuruecksetzen();
  const double untaetig = speicherstand::StatusKilobyte("VmRSS");
  for (auto _ : zustand) {
    zirkade.RechneClick(zirkade.Rechne);
    zirkade.Ausgabe->viewport()->repaint();
    zustand.PauseTiming();
    if (messen && spitzeUeberUntaetig < 0)
      spitzeUeberUntaetig = (speicherstand::StatusKilobyte("VmHWM") - untaetig) / 1024.0;
    QCoreApplication::processEvents();
    zustand.ResumeTiming();
  }
  zustand.counters["Spitze_MB_ueber_untaetig"] = spitzeUeberUntaetig;
  RestStelle.Freigeben();
}
BENCHMARK(Rechne)->Arg(999983)->Unit(benchmark::kMillisecond);

}  // namespace

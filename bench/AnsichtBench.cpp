// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>

#include "Zirkaden.h"

// Eine Stufe größer oder kleiner mit dem Ergebnis von 1 : 999983 im Fenster, bis das
// Ausgabefeld neu gemalt ist. Der Umbruch bleibt, wie er ist; gemessen wird, was die Stufe
// sonst kostet. Maßstab ist Referenz/999983 in RechnenBench.cpp; 1 : 7 zeigt, was davon nicht
// am Ergebnis liegt: Qts Malen des ganzen vergrößerten Fensters (allein die beiden Rollbalken
// des Fusion-Stils kosten fast ein Drittel davon).
namespace {

// Das Fenster mit dem Ergebnis von 1 : N, eine Stufe größer und wieder kleiner, abwechselnd.
// `malen`: bis das Ausgabefeld (und damit das ganze vergrößerte Fenster) neu gemalt ist.
void Messen(benchmark::State& zustand, bool malen) {
  TZirkade zirkade;
  zirkade.show();
  zirkade.EditZaehler->setText(QStringLiteral("1"));
  zirkade.EditNenner->setText(QString::number(zustand.range(0)));
  zirkade.Rechne->trigger();
  QApplication::processEvents();
  const int64_t umbrochen = zirkade.Ausgabe->UmbrocheneZeichen();
  bool groesser = true;
  for (auto _ : zustand) {
    (groesser ? zirkade.Groesser : zirkade.Kleiner)->trigger();
    if (malen) {
      zirkade.Ausgabe->viewport()->repaint();
    } else {
      zustand.PauseTiming();
      QApplication::processEvents();
      zustand.ResumeTiming();
    }
    groesser = !groesser;
  }
  if (zirkade.Zoom() != 100 && zirkade.Zoom() != 125) zustand.SkipWithError("keine Stufe");
  if (zirkade.Ausgabe->UmbrocheneZeichen() != umbrochen)
    zustand.SkipWithError("die Stufe hat neu umbrochen");
  zustand.counters["Anzeigezeilen"] = static_cast<double>(zirkade.Ausgabe->Zeilenzahl());
  RestStelle.Freigeben();
}

void Zoomstufe(benchmark::State& zustand) { Messen(zustand, true); }
BENCHMARK(Zoomstufe)->Arg(999983)->Arg(7)->Unit(benchmark::kMillisecond);

// Nur die Stufe selbst: Schriften, Plätze und Maßstab, ohne Qts Neuanordnen und Malen danach.
void ZoomstufeOhneMalen(benchmark::State& zustand) { Messen(zustand, false); }
BENCHMARK(ZoomstufeOhneMalen)->Arg(999983)->Unit(benchmark::kMillisecond);

}  // namespace

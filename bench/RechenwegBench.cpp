// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <memory>

#include "Rechenweg.h"
#include "Zahlentheorie.h"
#include "Zirkaden.h"

// Das Fenster Rechenweg mit 1 : 999983. Maßstab ist Referenz/999983 in RechnenBench.cpp.
namespace {

// Zählt, wie oft ein Widget gemalt wurde: gemessen wird der Weg, den auch der Schirm nimmt
// (Qt malt beim Abarbeiten der Ereignisse, was sich geändert hat, in den Zwischenspeicher des
// Fensters), und die Zählung zeigt, dass er wirklich gemalt hat.
class Malzaehler : public QObject {
 public:
  explicit Malzaehler(QWidget* widget) { widget->installEventFilter(this); }
  int64_t bilder = 0;

 protected:
  bool eventFilter(QObject*, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::Paint) ++bilder;
    return false;
  }
};

// Öffnen bis zum ersten Bild: Fenster anlegen, Bruch zeigen, zeigen, bis die Division gemalt ist.
void RechenwegOeffnen(benchmark::State& zustand) {
  const QString nenner = QString::number(zustand.range(0));
  for (auto _ : zustand) {
    auto fenster = std::make_unique<TRechenweg>(nullptr);
    Malzaehler zaehler(fenster->Divisionsbild);
    fenster->Zeige(QStringLiteral("1"), nenner, false);
    fenster->show();
    for (int i = 0; i < 100 && zaehler.bilder == 0; ++i) QApplication::processEvents();
    if (zaehler.bilder == 0) zustand.SkipWithError("nicht gemalt");
    // Das Schließen gehört nicht zum Öffnen.
    zustand.PauseTiming();
    fenster.reset();
    QApplication::processEvents();
    zustand.ResumeTiming();
  }
}
BENCHMARK(RechenwegOeffnen)->Arg(999983)->Unit(benchmark::kMillisecond);

// Zu einem Schritt gehen und malen, was sich dabei ändert (die Division, die Zeilen der Tabelle
// und ihre Rollleiste): 0 der erste, 1 die Mitte, 2 der letzte.
void RechenwegSchritt(benchmark::State& zustand) {
  TRechenweg fenster(nullptr);
  fenster.Zeige(QStringLiteral("1"), QStringLiteral("999983"), false);
  fenster.show();
  QApplication::processEvents();
  const int64_t ziel[] = {1, 499991, 999982};
  const int64_t hin = ziel[zustand.range(0)];
  const int64_t her = hin == 1 ? 2 : hin - 1;
  fenster.GeheZuSchritt(her);
  QApplication::processEvents();
  Malzaehler division(fenster.Divisionsbild);
  Malzaehler tabelle(fenster.Resttabelle->Ansicht->viewport());
  bool wechsel = false;
  int64_t durchlaeufe = 0;
  for (auto _ : zustand) {
    // Abwechselnd, damit jeder Durchlauf wirklich einen Schritt geht.
    fenster.GeheZuSchritt((wechsel = !wechsel) ? hin : her);
    QApplication::sendPostedEvents();
    ++durchlaeufe;
  }
  if (fenster.Schritt() != hin && fenster.Schritt() != her)
    zustand.SkipWithError("falscher Schritt");
  if (division.bilder < durchlaeufe || tabelle.bilder < durchlaeufe)
    zustand.SkipWithError("nicht jeder Schritt gemalt");
}
BENCHMARK(RechenwegSchritt)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Der Grund für einen Nenner bis 2^31 − 1, mit seinen Sätzen.
void RechenwegBegruendung(benchmark::State& zustand) {
  const int64_t N = zustand.range(0);
  for (auto _ : zustand) {
    const rechenweg::Grund grund = rechenweg::Begruende(1, N);
    const std::vector<QString> saetze = rechenweg::Begruendungssaetze(grund);
    benchmark::DoNotOptimize(saetze.data());
  }
}
BENCHMARK(RechenwegBegruendung)
    ->Arg(999983)
    ->Arg(2147483647)
    ->Arg(2147483646)
    ->Arg(2147483629)
    ->Arg(1999999973)
    ->Unit(benchmark::kMillisecond);

// Eine Stufe größer oder kleiner, samt Malen.
void RechenwegZoom(benchmark::State& zustand) {
  TRechenweg fenster(nullptr);
  fenster.Zeige(QStringLiteral("1"), QStringLiteral("999983"), false);
  fenster.show();
  QApplication::processEvents();
  Malzaehler division(fenster.Divisionsbild);
  bool groesser = false;
  int64_t durchlaeufe = 0;
  for (auto _ : zustand) {
    ((groesser = !groesser) ? fenster.Groesser : fenster.Kleiner)->trigger();
    QApplication::sendPostedEvents();
    ++durchlaeufe;
  }
  if (division.bilder < durchlaeufe) zustand.SkipWithError("nicht jede Stufe gemalt");
}
BENCHMARK(RechenwegZoom)->Unit(benchmark::kMillisecond);

// Spitze des Speichers in kB (VmHWM) und jetzt belegt (VmRSS).
int64_t Speicherangabe(const char* name) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& zeile : status.readAll().split('\n'))
    if (zeile.startsWith(name))
      return zeile.mid(static_cast<qsizetype>(qstrlen(name)))
          .trimmed()
          .split(' ')
          .front()
          .toLongLong();
  return -1;
}

// Wie viel das Fenster mit 1 : 999983 zur Spitze des Programms hinzufügt: erst rechnet das
// Hauptfenster, dann öffnet der Rechenweg, geht an Anfang, Mitte und Ende und malt jedes Mal.
void RechenwegSpeicher(benchmark::State& zustand) {
  for (auto _ : zustand) {
    TZirkade zirkade;
    zirkade.show();
    zirkade.EditZaehler->setText(QStringLiteral("1"));
    zirkade.EditNenner->setText(QStringLiteral("999983"));
    zirkade.Rechne->trigger();
    QApplication::processEvents();
    const int64_t spitzeVorher = Speicherangabe("VmHWM:");
    const int64_t jetztVorher = Speicherangabe("VmRSS:");
    zirkade.Rechenweg->trigger();
    TRechenweg* fenster = zirkade.Rechenwegfenster();
    for (const int64_t schritt : {int64_t{0}, int64_t{499991}, int64_t{999982}}) {
      fenster->GeheZuSchritt(schritt);
      QApplication::processEvents();
    }
    const int64_t spitzeNachher = Speicherangabe("VmHWM:");
    zustand.counters["Spitze_dazu_MB"] = static_cast<double>(spitzeNachher - spitzeVorher) / 1024;
    zustand.counters["belegt_dazu_MB"] =
        static_cast<double>(Speicherangabe("VmRSS:") - jetztVorher) / 1024;
    RestStelle.Freigeben();
  }
}
BENCHMARK(RechenwegSpeicher)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Testoberflaeche.h"
#include "Zirkaden.h"

// Speichern und Öffnen des Ergebnisses 1:999983 (eine Zeile mit 999982 Ziffern Zirkade), je
// als ganzer Befehl mit beantwortetem Dialog bis zum ersten Zeichnen des Ausgabefelds. Der
// Maßstab ist Referenz/999983 in RechnenBench.cpp.
namespace {

struct Fenster {
  explicit Fenster(int64_t nenner) {
    zirkade.resize(800, 600);
    zirkade.show();
    zirkade.EditZaehler->setText(QStringLiteral("1"));
    zirkade.EditNenner->setText(QString::number(nenner));
    zirkade.RechneClick(zirkade.Rechne);
    QCoreApplication::processEvents();
  }
  ~Fenster() { RestStelle.Freigeben(); }

  void Speichern(const QString& datei) {
    oberflaeche.dateiantworten.push_back(datei);
    zirkade.SpeichernClick(zirkade.Speichern);
  }

  Testoberflaeche oberflaeche;
  TZirkade zirkade;
};

void Speichern(benchmark::State& zustand) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("ergebnis.Zrk"));
  Fenster fenster(zustand.range(0));
  for (auto _ : zustand) {
    fenster.Speichern(datei);
    fenster.zirkade.Ausgabe->viewport()->repaint();
    zustand.PauseTiming();
    QCoreApplication::processEvents();
    zustand.ResumeTiming();
  }
  if (!fenster.oberflaeche.meldungen.empty()) zustand.SkipWithError("Speichern meldet etwas");
  zustand.counters["Datei_MB"] = static_cast<double>(QFileInfo(datei).size()) / (1024.0 * 1024.0);
}
BENCHMARK(Speichern)->Arg(999983)->Unit(benchmark::kMillisecond);

void Laden(benchmark::State& zustand) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("ergebnis.Zrk"));
  Fenster fenster(zustand.range(0));
  fenster.Speichern(datei);
  for (auto _ : zustand) {
    fenster.oberflaeche.dateiantworten.push_back(datei);
    fenster.zirkade.LadenClick(fenster.zirkade.Laden);
    fenster.zirkade.Ausgabe->viewport()->repaint();
    zustand.PauseTiming();
    QCoreApplication::processEvents();
    zustand.ResumeTiming();
  }
  if (!fenster.oberflaeche.meldungen.empty() || fenster.zirkade.Ausgabe->Zeilenzahl() < 3)
    zustand.SkipWithError("Öffnen ging schief");
}
BENCHMARK(Laden)->Arg(999983)->Unit(benchmark::kMillisecond);

}  // namespace

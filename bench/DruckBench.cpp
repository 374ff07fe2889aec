#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "QtDrucker.h"
#include "Testoberflaeche.h"
#include "Zirkaden.h"

// Drucken des Ergebnisses von 1:999983 (rund 13000 angezeigte Zeilen), mit Qts PDF-Ausgabe an
// Stelle des Druckers: vom Menübefehl bis zur fertigen Datei.
namespace {

void Drucken(benchmark::State& zustand) {
  Testoberflaeche oberflaeche;
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("ausdruck.pdf"));
  oberflaeche.druckerFabrik = [datei] { return plattform::QtDrucker::PdfDatei(datei); };

  TZirkade zirkade;
  zirkade.show();
  zirkade.EditZaehler->setText(QStringLiteral("1"));
  zirkade.EditNenner->setText(QString::number(zustand.range(0)));
  zirkade.RechneClick(zirkade.Rechne);
  QCoreApplication::processEvents();

  for (auto _ : zustand) {
    zirkade.DruckenClick(zirkade.Drucken);
    benchmark::ClobberMemory();
  }
  if (!oberflaeche.meldungen.empty() || QFileInfo(datei).size() == 0)
    zustand.SkipWithError("Drucken ist misslungen");
  zustand.counters["Anzeigezeilen"] = zirkade.Ausgabe->Zeilenzahl();
  zustand.counters["PDF_kB"] = static_cast<double>(QFileInfo(datei).size()) / 1024.0;
  RestStelle.Freigeben();
}
BENCHMARK(Drucken)->Arg(999983)->Unit(benchmark::kMillisecond);

}  // namespace

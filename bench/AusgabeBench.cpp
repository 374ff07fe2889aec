#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QPaintEvent>
#include <QString>

#include "Ausgabe.h"

namespace {

// Die Ergebniszeile von 1 : 999983, gekürzt auf `laenge` Zeichen: Kopf und Ziffern der
// schriftlichen Division, eine nach der anderen angehängt, wie sie die Rechnung baut.
QString Ergebniszeile(int64_t laenge) {
  QString zeile = QStringLiteral("1:999983=0,");
  int32_t rest = 1;
  while (zeile.size() < laenge) {
    rest *= 10;
    zeile += QChar(static_cast<char16_t>(u'0' + rest / 999983));
    rest %= 999983;
  }
  return zeile;
}

constexpr qsizetype kKopf = 11;  // "1:999983=0,"

// Zählt, wie oft wirklich gemalt wurde, damit kein Durchgang ohne Malen gemessen wird.
class GezaehlteAusgabe : public plattform::TAusgabe {
 public:
  int64_t gemalt = 0;

 protected:
  void paintEvent(QPaintEvent* ereignis) override {
    ++gemalt;
    TAusgabe::paintEvent(ereignis);
  }
};

// Die nackte Arbeit: die Zeile bauen.
void Ausgabe_Zeile_bauen(benchmark::State& zustand) {
  for (auto _ : zustand) {
    QString zeile = Ergebniszeile(zustand.range(0));
    benchmark::DoNotOptimize(zeile.constData());
  }
  zustand.SetItemsProcessed(zustand.iterations() * zustand.range(0));
}

// Was die Rechnung mit dem Feld tut, bis der erste Bildschirm gemalt ist: leeren, die Zeile
// anhängen, die Ziffern blau färben, die Marke an den Anfang, Zeilen zählen, malen.
void Ausgabe(benchmark::State& zustand) {
  GezaehlteAusgabe ausgabe;
  QFont schrift(QStringLiteral("MS Sans Serif"));
  schrift.setPixelSize(11);
  schrift.setBold(true);
  ausgabe.setFont(schrift);
  ausgabe.resize(473, 169);
  ausgabe.show();
  QApplication::processEvents();
  const QString zeile = Ergebniszeile(zustand.range(0));
  int64_t zeilen = 0;
  for (auto _ : zustand) {
    ausgabe.Leeren();
    ausgabe.SetzeSchreibfarbe(plattform::clBlack);
    ausgabe.ZeileAnhaengen(zeile);
    ausgabe.Markiere(kKopf, zeile.size() - kKopf);
    ausgabe.SetzeAuswahlfarbe(plattform::clBlue);
    ausgabe.SetzeCursor(0);
    zeilen = ausgabe.Zeilenzahl();
    ausgabe.viewport()->repaint();
    benchmark::DoNotOptimize(zeilen);
  }
  ausgabe.gemalt = 0;
  ausgabe.viewport()->repaint();
  if (ausgabe.gemalt != 1) zustand.SkipWithError("Das Feld malt nicht");
  zustand.counters["Anzeigezeilen"] = static_cast<double>(zeilen);
  zustand.SetItemsProcessed(zustand.iterations() * zustand.range(0));
}

}  // namespace

BENCHMARK(Ausgabe_Zeile_bauen)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Ausgabe)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);

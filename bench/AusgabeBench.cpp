// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QPaintEvent>
#include <QScrollBar>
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

// Ein Bild am Ende eines Absatzes mit einer Million Farbläufen (jedes Zeichen wechselt die
// Farbe), wie nach dem Öffnen einer solchen Datei und Blättern ans Ende.
void Ausgabe_Malen_Mio_Laeufe(benchmark::State& zustand) {
  GezaehlteAusgabe ausgabe;
  ausgabe.resize(473, 169);
  ausgabe.show();
  QApplication::processEvents();
  plattform::Absatz absatz(Ergebniszeile(zustand.range(0)), plattform::clBlack);
  absatz.farben.clear();
  for (qsizetype i = 0; i < absatz.text.size(); ++i)
    absatz.farben.push_back({i, i % 2 == 0 ? plattform::clBlack : plattform::clBlue});
  std::vector<plattform::Absatz> absaetze;
  absaetze.push_back(std::move(absatz));
  ausgabe.ErsetzeInhalt(std::move(absaetze));
  ausgabe.verticalScrollBar()->setValue(ausgabe.verticalScrollBar()->maximum());
  for (auto _ : zustand) ausgabe.viewport()->repaint();
  zustand.counters["Laeufe_je_Bild"] = static_cast<double>(ausgabe.LetzterMalaufwand().laeufe);
}

}  // namespace

BENCHMARK(Ausgabe_Malen_Mio_Laeufe)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(Ausgabe_Zeile_bauen)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Ausgabe)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);

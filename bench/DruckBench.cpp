// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "PdfDrucker.h"
#include "Testoberflaeche.h"
#include "Zirkaden.h"

// Drucken des Ergebnisses von 1:999983 (rund 13000 angezeigte Zeilen), mit Qts PDF-Ausgabe an
// Stelle des Druckers: vom Menübefehl bis zur fertigen Datei.
namespace {

// Misst Drucken, bis die PDF-Datei fertig ist; gemeldet werden darf nur, wie viele Zeilen die
// Seite hält.
void DruckenMessen(benchmark::State& zustand, TZirkade& zirkade, const Testoberflaeche& oberflaeche,
                   const QString& datei) {
  for (auto _ : zustand) {
    zirkade.DruckenClick(zirkade.Drucken);
    benchmark::ClobberMemory();
  }
  for (const auto& meldung : oberflaeche.meldungen)
    if (meldung.art != plattform::Meldungsart::Information)
      zustand.SkipWithError("Drucken ist misslungen");
  if (QFileInfo(datei).size() == 0) zustand.SkipWithError("Drucken ist misslungen");
  zustand.counters["Anzeigezeilen"] = zirkade.Ausgabe->Zeilenzahl();
  zustand.counters["PDF_kB"] = static_cast<double>(QFileInfo(datei).size()) / 1024.0;
}

void Drucken(benchmark::State& zustand) {
  Testoberflaeche oberflaeche;
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("ausdruck.pdf"));
  oberflaeche.druckerFabrik = [datei] {
    return std::make_unique<plattform::PdfDateiDrucker>(datei);
  };

  TZirkade zirkade;
  zirkade.show();
  zirkade.EditZaehler->setText(QStringLiteral("1"));
  zirkade.EditNenner->setText(QString::number(zustand.range(0)));
  zirkade.RechneClick(zirkade.Rechne);
  QCoreApplication::processEvents();

  DruckenMessen(zustand, zirkade, oberflaeche, datei);
  RestStelle.Freigeben();
}
BENCHMARK(Drucken)->Arg(999983)->Unit(benchmark::kMillisecond);

// Das Größte, was Öffnen annimmt: eine Datei von 64 MiB, fast ganz eine Zeile. Aufs Papier
// kommt davon nur, was auf die Seite passt.
void DruckenGrosseZeile(benchmark::State& zustand) {
  Testoberflaeche oberflaeche;
  QTemporaryDir ordner;
  const QString quelle = ordner.filePath(QStringLiteral("gross.Zrk"));
  const QString datei = ordner.filePath(QStringLiteral("ausdruck.pdf"));
  {
    const QByteArray beschriftung(
        "\r\nZirkadenlänge = 1\r\nZirkade von der 1-ten bis zur 1-ten Stelle");
    QByteArray inhalt("1:3=0,");
    // Leerzeichen brechen nicht um: die erste Anzeigezeile hält 32 MiB, viel breiter als das
    // Papier; die Ziffern danach ergeben über eine halbe Million Anzeigezeilen.
    inhalt.append(32 * 1024 * 1024, ' ');
    inhalt.append(64 * 1024 * 1024 - inhalt.size() - beschriftung.size(), '3');
    inhalt.append(beschriftung);
    QFile aus(quelle);
    if (!aus.open(QIODevice::WriteOnly) || aus.write(inhalt) != inhalt.size()) {
      zustand.SkipWithError("Datei nicht geschrieben");
      return;
    }
  }
  oberflaeche.druckerFabrik = [datei] {
    return std::make_unique<plattform::PdfDateiDrucker>(datei);
  };

  TZirkade zirkade;
  zirkade.show();
  oberflaeche.dateiantworten.push_back(quelle);
  zirkade.LadenClick(zirkade.Laden);
  QCoreApplication::processEvents();
  if (!oberflaeche.meldungen.empty()) {
    zustand.SkipWithError("Öffnen ist misslungen");
    return;
  }

  DruckenMessen(zustand, zirkade, oberflaeche, datei);
}
const auto* const grosseZeile =
    benchmark::RegisterBenchmark("Drucken/64MiB_Zeile", DruckenGrosseZeile)
        -> Unit(benchmark::kMillisecond);

}  // namespace

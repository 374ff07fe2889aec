// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <optional>

#include "Ausnahmegrenze.h"
#include "Laufzeitfehler.h"
#include "RichText.h"
#include "Speicherstand.h"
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

  // Wie über das Menü: ein Laufzeitfehler endet im Fehlerfenster der Testoberfläche.
  void Speichern(const QString& datei) {
    oberflaeche.dateiantworten.push_back(datei);
    zirkade.Speichern->trigger();
  }

  Testoberflaeche oberflaeche;
  TZirkade zirkade;
};

// Auf der Platte zählt das fsync mit, das jedes Speichern vor dem Umbenennen macht; im
// Arbeitsspeicher (tmpfs) bleibt die Arbeit des Programms allein.
void SpeichernIn(benchmark::State& zustand, const QString& vorlage) {
  QTemporaryDir ordner(vorlage);
  if (!ordner.isValid()) {
    zustand.SkipWithError("kein Ordner für die Datei");
    return;
  }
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
void Speichern(benchmark::State& zustand) { SpeichernIn(zustand, QString()); }
BENCHMARK(Speichern)->Arg(999983)->Unit(benchmark::kMillisecond);
void Speichern_tmpfs(benchmark::State& zustand) {
  SpeichernIn(zustand, QStringLiteral("/dev/shm/zirkaden-XXXXXX"));
}
BENCHMARK(Speichern_tmpfs)->Arg(999983)->Unit(benchmark::kMillisecond);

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

// Dateien, die Öffnen gerade noch annimmt (kGroessteDatei Bytes oder kMeisteAbsaetze Zeilen),
// je in einer Form, die einen anderen Teil des Wegs bis zum ersten Bild belastet.
constexpr qsizetype kGrenze = dokumente::kGroessteDatei;
const QByteArray kZweizeiligeBeschriftung =
    QByteArrayLiteral("\r\nZirkadenl\xC3\xA4nge = 6\r\nZirkade von der 1-ten bis zur 6-ten Stelle");

QByteArray Ziffern(qsizetype anzahl) {
  QByteArray ziffern;
  ziffern.reserve(anzahl);
  while (ziffern.size() + 6 <= anzahl) ziffern += "142857";
  ziffern += QByteArray("142857").left(anzahl - ziffern.size());
  return ziffern;
}

// Reiner Text: eine Ergebniszeile fast so groß wie die ganze Datei, dahinter die Beschriftung.
QByteArray GrosseZeile() {
  const QByteArray kopf = "1:7=0,";
  return kopf + Ziffern(kGrenze - kopf.size() - kZweizeiligeBeschriftung.size()) +
         kZweizeiligeBeschriftung;
}

// Reiner Text: so viele Zeilen, wie das Feld nimmt, jede so lang, wie es die Größe erlaubt.
QByteArray MillionZeilen() {
  constexpr qsizetype kZeilen = static_cast<qsizetype>(dokumente::kMeisteAbsaetze);
  const qsizetype laenge = kGrenze / kZeilen - 2;
  const QByteArray zeile = Ziffern(laenge) + "\r\n";
  QByteArray daten = "1:7=0," + Ziffern(laenge - 6) + "\r\n";
  daten.reserve(kGrenze);
  for (qsizetype i = 1; i < kZeilen - 2; ++i) daten += zeile;
  return daten + "Zirkadenl\xC3\xA4nge = 6\r\nZirkade von der 1-ten bis zur 6-ten Stelle";
}

// Dasselbe als RTF: jede Zeile ein \par.
QByteArray MillionZeilenRtf() {
  constexpr qsizetype kZeilen = static_cast<qsizetype>(dokumente::kMeisteAbsaetze);
  const QByteArray schluss =
      "Zirkadenl\\'e4nge = 6\\par Zirkade von der 1-ten bis zur 6-ten Stelle}";
  const qsizetype laenge = (kGrenze - schluss.size()) / kZeilen - 6;
  const QByteArray zeile = Ziffern(laenge) + "\\par ";
  QByteArray daten = "{\\rtf1 1:7=0," + Ziffern(laenge - 6) + "\\par ";
  daten.reserve(kGrenze);
  for (qsizetype i = 1; i < kZeilen - 2; ++i) daten += zeile;
  return daten + schluss;
}

// Reiner Text in UTF-8: eine Ergebniszeile aus Emoji (vier Bytes, im Feld ein Ersatzpaar, im RTF
// zweimal \uN), der teuerste Weg des Schreibers.
QByteArray Emoji() {
  const QByteArray kopf = "1:7=0,";
  const QByteArray emoji = "\xF0\x9F\x98\x80";
  QByteArray daten = kopf;
  daten.reserve(kGrenze);
  while (daten.size() + emoji.size() + kZweizeiligeBeschriftung.size() <= kGrenze) daten += emoji;
  return daten + kZweizeiligeBeschriftung;
}

// RTF: Ergebniszeile, dann ein Absatz, der bis an die Grenze aus `baustein` besteht, dann die
// zweizeilige Beschriftung.
QByteArray RtfGefuellt(const QByteArray& kopf, const QByteArray& baustein) {
  const QByteArray schluss =
      "\\par Zirkadenl\\'e4nge = 6\\par Zirkade von der 1-ten bis zur 6-ten Stelle\\par}";
  QByteArray daten = kopf + "1:7=0,142857\\par ";
  daten.reserve(kGrenze);
  while (daten.size() + baustein.size() + schluss.size() <= kGrenze) daten += baustein;
  return daten + schluss;
}

// Ein Absatz nur aus \tab, eine Anzeigezeile.
QByteArray Tabulatoren() { return RtfGefuellt("{\\rtf1\\ansi ", "\\tab"); }

// Ein Absatz, in dem jede Ziffer die Farbe wechselt; Millionen Farbläufe.
QByteArray Farbwechsel() {
  return RtfGefuellt("{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}",
                     "\\cf1 1\\cf2 4");
}

// Reiner Text: Ergebniszeile, dann die Beschriftung, deren zweite Zeile den Rest der Datei füllt.
QByteArray GrosseBeschriftung() {
  const QByteArray kopf = "1:7=0,142857\r\nZirkadenl\xC3\xA4nge = 6\r\n";
  return kopf + Ziffern(kGrenze - kopf.size());
}

// Legt die Datei mit dem Inhalt an und gibt ihre Größe; misslingt das, ist der Fall übersprungen.
std::optional<qsizetype> DateiAnlegen(benchmark::State& zustand, const QString& datei,
                                      const std::function<QByteArray()>& inhalt) {
  QFile ziel(datei);
  const QByteArray daten = inhalt();
  if (!ziel.open(QIODevice::WriteOnly) || ziel.write(daten) != daten.size()) {
    zustand.SkipWithError("Datei nicht geschrieben");
    return std::nullopt;
  }
  return daten.size();
}

enum class Messung { Oeffnen, Speichern, SpeichernAbgelehnt };

// Öffnen bis zum ersten Bild; sonst gemessen wird danach das Speichern desselben über das Menü.
// Wird das RTF größer, als Öffnen liest, ist "Speichern des Streams ist mißlungen" das
// erwartete Ende, und es entsteht keine Datei (Zähler Abgelehnt).
void Gross(benchmark::State& zustand, const std::function<QByteArray()>& inhalt, Messung messung) {
  const bool speichern = messung != Messung::Oeffnen;
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("gross.Zrk"));
  const std::optional<qsizetype> groesse = DateiAnlegen(zustand, datei, inhalt);
  if (!groesse) return;
  zustand.counters["Datei_MB"] = static_cast<double>(*groesse) / (1024.0 * 1024.0);
  Fenster fenster(7);
  const auto oeffnen = [&] {
    fenster.oberflaeche.dateiantworten.push_back(datei);
    fenster.zirkade.LadenClick(fenster.zirkade.Laden);
    fenster.zirkade.Ausgabe->viewport()->repaint();
    fenster.zirkade.LabelErg->repaint();
  };
  const QString gespeichert = ordner.filePath(QStringLiteral("gespeichert.Zrk"));
  if (speichern) oeffnen();
  if (!fenster.oberflaeche.meldungen.empty()) {
    qWarning("%s", qUtf8Printable(fenster.oberflaeche.meldungen.front().text));
    zustand.SkipWithError("Öffnen meldet etwas");
    return;
  }
  const QString abgelehnt =
      plattform::MitSchlusspunkt(plattform::fehlertext::StreamSpeichernMisslungen());
  int ablehnungen = 0;
  for (auto _ : zustand) {
    if (speichern) {
      fenster.Speichern(gespeichert);
      fenster.zirkade.Ausgabe->viewport()->repaint();
    } else {
      oeffnen();
    }
    zustand.PauseTiming();
    QCoreApplication::processEvents();
    std::vector<Testoberflaeche::Gezeigt>& meldungen = fenster.oberflaeche.meldungen;
    const bool erwartet = messung == Messung::SpeichernAbgelehnt;
    if (erwartet && meldungen.size() == 1 && meldungen.front().text == abgelehnt &&
        !QFileInfo::exists(gespeichert)) {
      ++ablehnungen;
      meldungen.clear();
    }
    if (!meldungen.empty()) {
      qWarning("%s", qUtf8Printable(meldungen.front().text));
      zustand.SkipWithError("Meldung statt Ergebnis");
      break;
    }
    if (erwartet && ablehnungen == 0) {
      zustand.SkipWithError("gespeichert statt abgelehnt");
      break;
    }
    zustand.ResumeTiming();
  }
  if (speichern)
    zustand.counters["Abgelehnt"] =
        benchmark::Counter(ablehnungen, benchmark::Counter::kAvgIterations);
}

// Öffnen einer Datei mit einer Million Zeilen, während schon eine offen ist: das alte Ergebnis
// bleibt, bis das neue ganz gelesen ist (ein misslungenes Öffnen ändert nichts). Gezählt wird
// der Höchststand des ganzen Prozesses beim ersten und bei jedem weiteren Öffnen, in MB; er gilt
// nur, wenn dieser Fall allein läuft (--benchmark_filter=^Laden_zweimal/), sonst behält die
// Speicherverwaltung Reste der anderen Fälle.
void LadenZweimal(benchmark::State& zustand, const std::function<QByteArray()>& inhalt) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("gross.Zrk"));
  if (!DateiAnlegen(zustand, datei, inhalt)) return;
  Fenster fenster(7);
  const auto oeffnen = [&] {
    fenster.oberflaeche.dateiantworten.push_back(datei);
    fenster.zirkade.LadenClick(fenster.zirkade.Laden);
    fenster.zirkade.Ausgabe->viewport()->repaint();
    QCoreApplication::processEvents();
  };
  speicherstand::HoechststandZuruecksetzen();
  zustand.counters["Untaetig_MB"] = speicherstand::Megabyte("VmRSS");
  oeffnen();
  zustand.counters["Spitze_MB_erstes"] = speicherstand::Megabyte("VmHWM");
  zustand.counters["Offen_MB"] = speicherstand::Megabyte("VmRSS");
  double zweites = 0;
  for (auto _ : zustand) {
    zustand.PauseTiming();
    speicherstand::HoechststandZuruecksetzen();
    zustand.ResumeTiming();
    oeffnen();
    zustand.PauseTiming();
    zweites = std::max(zweites, speicherstand::Megabyte("VmHWM"));
    zustand.ResumeTiming();
  }
  zustand.counters["Spitze_MB_zweites"] = zweites;
  if (!fenster.oberflaeche.meldungen.empty()) zustand.SkipWithError("Öffnen meldet etwas");
}

// `zuGross`: das RTF des geöffneten Inhalts samt Beschriftung wäre größer als kGroessteDatei.
void Registrieren(const char* form, QByteArray (*inhalt)(), bool zuGross) {
  const std::string name = form;
  benchmark::RegisterBenchmark(("Laden/" + name).c_str(), Gross, inhalt, Messung::Oeffnen)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("Speichern_nach_Laden/" + name).c_str(), Gross, inhalt,
                               zuGross ? Messung::SpeichernAbgelehnt : Messung::Speichern)
      ->Unit(benchmark::kMillisecond);
}

const bool kRegistriert = [] {
  Registrieren("64MiB_Zeile", GrosseZeile, true);
  Registrieren("Mio_Zeilen", MillionZeilen, true);
  Registrieren("64MiB_tab", Tabulatoren, true);
  Registrieren("64MiB_Farbwechsel", Farbwechsel, true);
  Registrieren("64MiB_Beschriftung", GrosseBeschriftung, true);
  Registrieren("64MiB_Emoji", Emoji, true);
  // Feste Wiederholungen: so läuft der Fall genau einmal, und das erste Öffnen ist das erste.
  benchmark::RegisterBenchmark("Laden_zweimal/Mio_Zeilen", LadenZweimal, MillionZeilen)
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Laden_zweimal/Mio_Zeilen_rtf", LadenZweimal, MillionZeilenRtf)
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

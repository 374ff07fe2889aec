// SPDX-License-Identifier: GPL-3.0-or-later
// Der PDF-Seitenmacher über den PDF-Dateidrucker: mehrere Seiten, dieselben Koordinaten bei
// jeder Auflösung, und die Datei entsteht wie beim Speichern ganz oder gar nicht.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "Laufzeitfehler.h"
#include "PdfDrucker.h"

namespace plattform {
namespace {

QString Ausfuehren(const QString& programm, const QStringList& argumente) {
  QProcess prozess;
  prozess.start(programm, argumente);
  if (!prozess.waitForFinished(30000)) prozess.kill();
  return QString::fromUtf8(prozess.readAllStandardOutput());
}

// Die Wörter einer Seite mit linker oberer Ecke und Höhe ihres Kastens in Punkten.
struct Wort {
  QString text;
  double x, y, hoehe;
};
std::vector<Wort> WoerterDerSeite(const QString& datei, int seite) {
  const QString xml = Ausfuehren("pdftotext", {"-bbox", "-f", QString::number(seite), "-l",
                                               QString::number(seite), datei, "-"});
  static const QRegularExpression muster(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<Wort> woerter;
  for (const auto& t : muster.globalMatch(xml))
    woerter.push_back({t.captured(4), t.captured(1).toDouble(), t.captured(2).toDouble(),
                       t.captured(3).toDouble() - t.captured(2).toDouble()});
  return woerter;
}

const Schriftangaben Schrift{QStringLiteral("DejaVu Sans"), 8, false, false, false, false};

TEST(PdfSeiten, JedeSeiteFuerSichMitDerselbenSchrift) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath("seiten.pdf");
  PdfDateiDrucker drucker(datei);
  Druckauftrag auftrag(drucker);
  drucker.SetzeSchrift(Schrift);
  drucker.SchreibeText(100, 200, QStringLiteral("eins"));
  drucker.NeueSeite();
  drucker.SchreibeText(100, 200, QStringLiteral("zwei"));
  drucker.NeueSeite();
  drucker.SchreibeText(100, 300, QStringLiteral("drei"));
  EXPECT_FALSE(QFile::exists(datei)) << "vor dem Ende keine Datei";
  auftrag.Beenden();
  EXPECT_TRUE(Ausfuehren("pdfinfo", {datei}).contains(QRegularExpression(R"(Pages:\s+3\n)")));
  const auto eins = WoerterDerSeite(datei, 1);
  const auto zwei = WoerterDerSeite(datei, 2);
  const auto drei = WoerterDerSeite(datei, 3);
  ASSERT_EQ(eins.size(), 1u);
  ASSERT_EQ(zwei.size(), 1u);
  ASSERT_EQ(drei.size(), 1u);
  EXPECT_EQ(eins[0].text, "eins");
  EXPECT_EQ(zwei[0].text, "zwei");
  EXPECT_EQ(drei[0].text, "drei");
  EXPECT_NEAR(zwei[0].y, eins[0].y, 0.01);
  EXPECT_NEAR(zwei[0].hoehe, eins[0].hoehe, 0.01);
  EXPECT_NEAR(drei[0].y - eins[0].y, 100 * 72.0 / 600, 0.05);
}

// Dieselben Geräteeinheiten bei jeder Auflösung: auf dem Papier rücken sie mit 72 / dpi Punkt
// je Einheit zusammen, die Schrift behält ihre Größe in Punkten.
TEST(PdfSeiten, JedeAufloesungBekommtDieselbenKoordinatenUndDieSchriftIhrePunkte) {
  QTemporaryDir ordner;
  std::vector<Wort> gelesen;
  for (const int dpi : {300, 600}) {
    const QString datei = ordner.filePath(QStringLiteral("seite%1.pdf").arg(dpi));
    PdfDateiDrucker drucker(datei, dpi);
    EXPECT_EQ(drucker.Aufloesung(), dpi);
    Druckauftrag auftrag(drucker);
    drucker.SetzeSchrift(Schrift);
    drucker.SchreibeText(150, 90, QStringLiteral("Dezimalbruch"));
    auftrag.Beenden();
    const auto woerter = WoerterDerSeite(datei, 1);
    ASSERT_EQ(woerter.size(), 1u);
    // Der Rand von 10 mm liegt bei jeder Auflösung an derselben Stelle.
    const double rand = 10 * 72 / 25.4;
    EXPECT_NEAR(woerter[0].x, rand + 150 * 72.0 / dpi, 0.6) << dpi;
    gelesen.push_back(woerter[0]);
  }
  // 150 Einheiten sind bei 300 dpi 36 Punkt, bei 600 dpi 18; die Schrift misst in beiden
  // Fällen 8 Punkt (bis auf die Rundung der Glyphen).
  EXPECT_NEAR(gelesen[0].x - gelesen[1].x, 18.0, 0.3);
  EXPECT_NEAR(gelesen[0].hoehe, gelesen[1].hoehe, 0.25);
}

TEST(PdfSeiten, MehrAls600DpiWerdenMit600Gesetzt) {
  QTemporaryDir ordner;
  PdfDateiDrucker drucker(ordner.filePath("x.pdf"), 1200);
  EXPECT_EQ(drucker.Aufloesung(), 600);
  EXPECT_NEAR(drucker.Seitenhoehe(), (297 - 20) / 25.4 * 600, 10);
  EXPECT_EQ(drucker.Papier(), QStringLiteral("A4 (210 × 297 mm)"));
}

// Meldungen nennen das Papier mit Namen, wo es einen hat, und seine Maße, wie es liegt.
TEST(PdfSeiten, DasPapierMitNamenUndMassen) {
  const auto papier = [](const QPageSize& groesse, QPageLayout::Orientation lage) {
    return PdfDateiDrucker(QStringLiteral("/x.pdf"),
                           QPageLayout(groesse, lage, QMarginsF(), QPageLayout::Millimeter), 600)
        .Papier();
  };
  EXPECT_EQ(papier(QPageSize(QPageSize::Letter), QPageLayout::Portrait),
            QStringLiteral("Letter / ANSI A (216 × 279 mm)"));
  EXPECT_EQ(papier(QPageSize(QPageSize::A4), QPageLayout::Landscape),
            QStringLiteral("A4 (297 × 210 mm)"));
  EXPECT_EQ(papier(QPageSize(QSizeF(0.4, 0.4), QPageSize::Inch, QString(), QPageSize::FuzzyMatch),
                   QPageLayout::Portrait),
            QStringLiteral("10,2 × 10,2 mm"));
}

TEST(PdfSeiten, EinAbgebrochenerAuftragLaesstDieAlteDateiStehen) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath("alt.pdf");
  {
    QFile alt(datei);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
  }
  ASSERT_EQ(chmod(QFile::encodeName(datei).constData(), 0640), 0);
  {
    PdfDateiDrucker drucker(datei);
    Druckauftrag auftrag(drucker);
    drucker.SchreibeText(100, 100, QStringLiteral("neu"));
  }
  QFile gelesen(datei);
  ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
  EXPECT_EQ(gelesen.readAll(), "alt");
  gelesen.close();

  // Ersetzt behält sie ihren Modus.
  PdfDateiDrucker drucker(datei);
  Druckauftrag auftrag(drucker);
  drucker.SchreibeText(100, 100, QStringLiteral("neu"));
  auftrag.Beenden();
  ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
  EXPECT_TRUE(gelesen.readAll().startsWith("%PDF-"));
  struct stat angaben {};
  ASSERT_EQ(stat(QFile::encodeName(datei).constData(), &angaben), 0);
  EXPECT_EQ(angaben.st_mode & 07777, 0640u);
}

TEST(PdfSeiten, EinOrdnerDenEsNichtGibtIstEinLaufzeitfehler) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath("fehlt/x.pdf");
  PdfDateiDrucker drucker(datei);
  Druckauftrag auftrag(drucker);
  try {
    auftrag.Beenden();
    FAIL() << "kein Fehler";
  } catch (const Laufzeitfehler& fehler) {
    EXPECT_EQ(fehler.Text(), fehlertext::DateiNichtErstellbar(datei));
  }
}

}  // namespace
}  // namespace plattform

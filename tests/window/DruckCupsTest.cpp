// Drucken bis aufs Papier: über einen eigenen CUPS-Dienst (starte-cups.sh) in eine PDF-Datei,
// die pdftotext wieder liest.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>

#include "QtDrucker.h"
#include "QtOberflaeche.h"
#include "Testoberflaeche.h"
#include "Zirkaden.h"

namespace {

// Ein gelesenes Wort bzw. eine Zeile aus Wörtern gleicher Höhe, in Punkten von oben links.
struct Gelesen {
  QString text;
  double x = 0;
  double y = 0;
};

QString Ausfuehren(const QString& programm, const QStringList& argumente, bool* ok = nullptr) {
  QProcess prozess;
  prozess.start(programm, argumente);
  const bool fertig = prozess.waitForFinished(30000);
  if (!fertig) prozess.kill();
  if (ok) *ok = fertig && prozess.exitStatus() == QProcess::NormalExit && prozess.exitCode() == 0;
  return QString::fromUtf8(prozess.readAllStandardOutput());
}

// Die Zeilen der ersten Seite, von oben nach unten, die Wörter einer Zeile mit einem
// Leerzeichen verbunden. Leer, wenn die Datei (noch) kein lesbares PDF ist.
std::vector<Gelesen> ZeilenImPdf(const QString& datei) {
  bool ok = false;
  const QString xml = Ausfuehren("pdftotext", {"-bbox", "-f", "1", "-l", "1", datei, "-"}, &ok);
  if (!ok) return {};
  static const QRegularExpression wortMuster(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
  std::vector<Gelesen> woerter;
  for (const auto& treffer : wortMuster.globalMatch(xml)) {
    QString text = treffer.captured(3);
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
    woerter.push_back({text, treffer.captured(1).toDouble(), treffer.captured(2).toDouble()});
  }
  std::stable_sort(woerter.begin(), woerter.end(), [](const Gelesen& a, const Gelesen& b) {
    return a.y < b.y - 0.5 || (std::abs(a.y - b.y) <= 0.5 && a.x < b.x);
  });
  std::vector<Gelesen> zeilen;
  for (const Gelesen& wort : woerter) {
    if (!zeilen.empty() && std::abs(zeilen.back().y - wort.y) <= 0.5)
      zeilen.back().text += u' ' + wort.text;
    else
      zeilen.push_back(wort);
  }
  return zeilen;
}

// Wartet, bis der Dienst keinen Auftrag mehr hat und die Datei ein lesbares PDF ist.
std::vector<Gelesen> WarteAufAusdruck(const QString& datei) {
  QDeadlineTimer frist(60000);
  while (!frist.hasExpired()) {
    const bool wartet = !Ausfuehren("lpstat", {"-o"}).trimmed().isEmpty();
    if (!wartet && QFileInfo(datei).size() > 0) {
      std::vector<Gelesen> zeilen = ZeilenImPdf(datei);
      if (!zeilen.empty()) return zeilen;
    }
    QThread::msleep(100);
  }
  return {};
}

class DruckCups : public ::testing::Test {
 protected:
  void SetUp() override {
    oberflaeche.druckerFabrik = [] { return plattform::QtOberflaeche().Standarddrucker(); };
    fenster.EditZaehler->setText("1");
    fenster.EditNenner->setText("109");
    fenster.Rechne->trigger();
    ASSERT_TRUE(oberflaeche.meldungen.empty());
    ASSERT_GT(fenster.Ausgabe->Zeilenzahl(), 3) << "die Ergebniszeile wird umbrochen";
  }

  // Was auf dem Papier stehen muss: Überschrift, die angezeigten Zeilen, die Beschriftung.
  QStringList ErwarteteZeilen() const {
    QStringList zeilen{"Dezimalbruch"};
    for (int32_t i = 0; i < fenster.Ausgabe->Zeilenzahl(); ++i) zeilen << fenster.Ausgabe->Zeile(i);
    zeilen << fenster.LabelErg->Caption().replace(u'\r', u' ');
    return zeilen;
  }

  // Prüft Texte, Reihenfolge und Lage gegen die Auflösung des Druckers: Geräteeinheit mal
  // 72 / dpi Punkte ab der linken oberen Ecke des bedruckbaren Bereichs.
  void PruefeSeite(const std::vector<Gelesen>& gelesen, int dpi, QPointF ursprung) const {
    const QStringList erwartet = ErwarteteZeilen();
    QStringList texte;
    for (const Gelesen& zeile : gelesen) texte << zeile.text;
    ASSERT_EQ(texte.join(u'\n').toStdString(), erwartet.join(u'\n').toStdString());

    const double punkt = 72.0 / dpi;
    EXPECT_NEAR(gelesen[0].x, ursprung.x() + 150 * punkt, 0.3);
    for (size_t i = 1; i < gelesen.size(); ++i)
      EXPECT_NEAR(gelesen[i].x, ursprung.x() + 100 * punkt, 0.3);
    // Die Oberkante des Texts liegt auf y; pdftotext misst sie am Schriftkasten.
    EXPECT_NEAR(gelesen[0].y, ursprung.y() + 90 * punkt, 1.0);
    EXPECT_NEAR(gelesen[1].y - gelesen[0].y, 110 * punkt, 0.05);
    for (size_t i = 2; i + 1 < gelesen.size(); ++i)
      EXPECT_NEAR(gelesen[i].y - gelesen[i - 1].y, 80 * punkt, 0.05) << "Zeile " << i;
    EXPECT_NEAR(gelesen.back().y - gelesen[gelesen.size() - 2].y, 160 * punkt, 0.05);
  }

  Testoberflaeche oberflaeche;
  TZirkade fenster;
};

TEST_F(DruckCups, DruckenAufDemStandarddrucker) {
  const QString datei = qEnvironmentVariable("ZIRKADEN_DRUCK_PDF");
  ASSERT_FALSE(datei.isEmpty());
  QFile::remove(datei);
  const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  ASSERT_EQ(standard.printerName(), "ZirkadenPDF");

  fenster.Drucken->trigger();
  ASSERT_TRUE(oberflaeche.meldungen.empty()) << oberflaeche.meldungen[0].text.toStdString();

  // Derselbe Drucker, wie das Programm ihn einrichtet, verrät Auflösung und Ränder.
  QPrinter probe(standard, QPrinter::HighResolution);
  const std::vector<Gelesen> gelesen = WarteAufAusdruck(datei);
  ASSERT_FALSE(gelesen.empty()) << "kein Ausdruck in " << datei.toStdString();
  PruefeSeite(gelesen, probe.resolution(),
              probe.pageLayout().paintRect(QPageLayout::Point).topLeft());

  // Der nächste Druck geht wieder.
  QFile::remove(datei);
  fenster.Drucken->trigger();
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(WarteAufAusdruck(datei).size(), gelesen.size());
}

TEST_F(DruckCups, OhneStandarddruckerDasFehlerfenster) {
  ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
  fenster.Drucken->trigger();
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, "Zur Zeit ist kein Standarddrucker gewählt.");
  EXPECT_EQ(oberflaeche.meldungen[0].art, plattform::Meldungsart::Fehler);
}

TEST_F(DruckCups, EinDruckerDerAblehntIstEinLaufzeitfehler) {
  ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), "ZirkadenPDF");
  fenster.Drucken->trigger();
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text,
            "Der Drucker ZirkadenPDF hat den Druckauftrag abgelehnt.");
  // Kein Rest des Auftrags bleibt im temporären Verzeichnis (eigenes je Dienst).
  EXPECT_TRUE(QDir::temp().entryList({"zirkaden-druck-*"}).isEmpty());
}

// Qts PDF-Ausgabe an Stelle des Druckers: dieselbe Seite, bei 1200 dpi.
TEST_F(DruckCups, PdfDateiStattDrucker) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath("seite.pdf");
  oberflaeche.druckerFabrik = [datei] { return plattform::QtDrucker::PdfDatei(datei); };
  fenster.Drucken->trigger();
  ASSERT_TRUE(oberflaeche.meldungen.empty());
  QPrinter probe(QPrinter::HighResolution);
  probe.setOutputFormat(QPrinter::PdfFormat);
  PruefeSeite(ZeilenImPdf(datei), probe.resolution(),
              probe.pageLayout().paintRect(QPageLayout::Point).topLeft());
}

}  // namespace

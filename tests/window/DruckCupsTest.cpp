// SPDX-License-Identifier: GPL-3.0-or-later
// Drucken bis aufs Papier: über einen eigenen CUPS-Dienst (starte-cups.sh) in eine PDF-Datei,
// die pdftotext wieder liest.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <fstream>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Ausdruck.h"
#include "Blattseiten.h"
#include "CupsDrucker.h"
#include "Fenstertest.h"
#include "Rechenweg.h"
#include "Uebendialoge.h"
#include "Zirkaden.h"

namespace {

// Ein gelesenes Wort bzw. eine Zeile aus Wörtern gleicher Höhe, in Punkten von oben links auf
// dem Blatt, wie es im PDF liegt; `hoehe` ist die Höhe des Schriftkastens.
struct Gelesen {
  QString text;
  double x = 0;
  double y = 0;
  double hoehe = 0;
};

QString Ausfuehren(const QString& programm, const QStringList& argumente, bool* ok = nullptr) {
  QProcess prozess;
  prozess.start(programm, argumente);
  const bool fertig = prozess.waitForFinished(30000);
  if (!fertig) prozess.kill();
  if (ok) *ok = fertig && prozess.exitStatus() == QProcess::NormalExit && prozess.exitCode() == 0;
  return QString::fromUtf8(prozess.readAllStandardOutput());
}

// Seitenzahl, Papiergröße (in Punkten, das Blatt ohne /Rotate) und /Rotate eines PDF.
struct PdfAngaben {
  int seiten = 0;
  QSizeF papier;
  int drehung = 0;
};

PdfAngaben AngabenDesPdf(const QString& datei) {
  const QString info = Ausfuehren("pdfinfo", {datei});
  PdfAngaben angaben;
  static const QRegularExpression seitenMuster(R"(Pages:\s+(\d+))");
  static const QRegularExpression papierMuster(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)");
  angaben.seiten = seitenMuster.match(info).captured(1).toInt();
  const auto papier = papierMuster.match(info);
  angaben.papier = QSizeF(papier.captured(1).toDouble(), papier.captured(2).toDouble());
  static const QRegularExpression drehungMuster(R"(Page rot:\s+(\d+))");
  angaben.drehung = drehungMuster.match(info).captured(1).toInt();
  return angaben;
}

// Die Zeilen der ersten Seite, von oben nach unten, die Wörter einer Zeile mit einem
// Leerzeichen verbunden. Leer, wenn die Datei (noch) kein lesbares PDF ist. pdftotext liest
// die Seite mit /Rotate gedreht; die Kästen gehen zurück aufs Blatt.
std::vector<Gelesen> ZeilenImPdf(const QString& datei) {
  bool ok = false;
  const QString xml = Ausfuehren("pdftotext", {"-bbox", "-f", "1", "-l", "1", datei, "-"}, &ok);
  if (!ok) return {};
  const PdfAngaben angaben = AngabenDesPdf(datei);
  static const QRegularExpression wortMuster(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<Gelesen> woerter;
  for (const auto& treffer : wortMuster.globalMatch(xml)) {
    QString text = treffer.captured(5);
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
    const QRectF kasten(QPointF(treffer.captured(1).toDouble(), treffer.captured(2).toDouble()),
                        QPointF(treffer.captured(3).toDouble(), treffer.captured(4).toDouble()));
    QRectF blatt = kasten;
    if (angaben.drehung == 90)
      blatt = QRectF(kasten.top(), angaben.papier.height() - kasten.right(), kasten.height(),
                     kasten.width());
    else if (angaben.drehung == 270)
      blatt = QRectF(angaben.papier.width() - kasten.bottom(), kasten.left(), kasten.height(),
                     kasten.width());
    woerter.push_back({text, blatt.x(), blatt.y(), blatt.height()});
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

// Die linke obere Ecke des bedruckbaren Bereichs auf `papier`, wie die PPD des Testdruckers
// sie angibt (über Qts eigene Lesart, nicht über das Programm).
// Quer legt CUPS die Seite gegen den Uhrzeigersinn aufs Blatt: oben liegt am linken Rand des
// Blatts, links am unteren.
QPointF UrsprungBeimDrucker(QPageSize::PageSizeId papier, bool quer = false) {
  QPrinter probe(QPrinterInfo::printerInfo("ZirkadenPDF"));
  probe.setPageSize(QPageSize(papier));
  const QMarginsF rand = probe.pageLayout().margins(QPageLayout::Point);
  return quer ? QPointF(rand.bottom(), rand.left()) : QPointF(rand.left(), rand.top());
}

// Der Drucker schreibt die Auflösung, die er bekommt, als PJL vor das PDF: der Auftrag fragt
// nie nach mehr als 600 dpi, auch wenn der Benutzer oder der Drucker mehr gewählt hat.
void PruefeAufloesungImAuftrag(const QString& datei) {
  QFile roh(datei);
  ASSERT_TRUE(roh.open(QIODevice::ReadOnly));
  const QByteArray ausgabe = roh.readAll();
  ASSERT_TRUE(ausgabe.contains("@PJL SET RESOLUTION="))
      << "keine Auflösung in " << datei.toStdString();
  EXPECT_TRUE(ausgabe.contains("@PJL SET RESOLUTION=600\n"));
  EXPECT_FALSE(ausgabe.contains("@PJL SET RESOLUTION=1200"));
}

class DruckCups : public Fenstertest {
 protected:
  void SetUp() override {
    plattform::SetzeDruckhelfer(QStringLiteral(ZIRKADEN_DRUCKHELFER));
    oberflaeche.druckerFabrik = [] { return plattform::CupsDrucker::Standarddrucker(); };
    Rechne("1", "109");
    ASSERT_GT(fenster.Ausgabe->Zeilenzahl(), 3) << "die Ergebniszeile wird umbrochen";
  }

  // Was auf dem Papier stehen muss: Überschrift, die ersten `zeilen` angezeigten Zeilen (ohne
  // Angabe alle), die Beschriftung.
  QStringList ErwarteteZeilen(int32_t zeilen = -1) const {
    if (zeilen < 0) zeilen = fenster.Ausgabe->Zeilenzahl();
    QStringList texte{"Dezimalbruch"};
    for (int32_t i = 0; i < zeilen; ++i) texte << fenster.Ausgabe->Zeile(i);
    texte << fenster.LabelErg->Caption().replace(u'\r', u' ');
    return texte;
  }

  // Prüft Texte, Reihenfolge und Lage gegen die Auflösung der Seite: Geräteeinheit mal
  // 72 / dpi Punkte ab der linken oberen Ecke des bedruckbaren Bereichs.
  static void PruefeSeite(const std::vector<Gelesen>& gelesen, const QStringList& erwartet, int dpi,
                          QPointF ursprung) {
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

  TZirkade& fenster = *zirkade;
};

// Ein Fall des Standarddruckers: die Einstellungen des Benutzers in ~/.cups/lpoptions, das
// Ergebnis, und was aus dem PDF des Druckers zurückgelesen wird.
struct Druckfall {
  const char* name;
  const char* lpoptions;
  const char* nenner;
  // Nicht null: TMPDIR für den Druck.
  const char* tmpdir;
  QPageSize::PageSizeId papier;
  // Das Blatt liegt quer (so legt CUPS zwei Seiten auf eines).
  bool quer;
  int seiten;
  // Die Koordinaten der Seite folgen dieser Auflösung (0: die Seite ist verkleinert, geprüft
  // werden nur die Wörter).
  int dpi;
  bool gekuerzt;
  friend void PrintTo(const Druckfall& fall, std::ostream* aus) { *aus << fall.name; }
};

class DruckCupsFall : public DruckCups, public ::testing::WithParamInterface<Druckfall> {
 protected:
  void TearDown() override {
    QFile::remove(Lpoptions());
    if (tmpdirVorher) qputenv("TMPDIR", *tmpdirVorher);
  }
  static QString Lpoptions() { return QDir::homePath() + "/.cups/lpoptions"; }
  std::optional<QByteArray> tmpdirVorher;
};

TEST_P(DruckCupsFall, DerAusdruckStehtSoAufDemPapier) {
  const Druckfall& fall = GetParam();
  const QString datei = qEnvironmentVariable("ZIRKADEN_DRUCK_PDF");
  ASSERT_FALSE(datei.isEmpty());
  QFile::remove(datei);
  ASSERT_TRUE(QDir().mkpath(QDir::homePath() + "/.cups"));
  {
    QFile optionen(Lpoptions());
    ASSERT_TRUE(optionen.open(QIODevice::WriteOnly));
    optionen.write(fall.lpoptions);
  }
  // Vorher: Qt braucht für die PPD ein temporäres Verzeichnis.
  const QPointF ursprung = UrsprungBeimDrucker(fall.papier, fall.quer);
  if (fall.tmpdir) {
    tmpdirVorher = qgetenv("TMPDIR");
    qputenv("TMPDIR", fall.tmpdir);
  }
  Rechne("1", fall.nenner);

  fenster.Drucken->trigger();
  int32_t gedruckt = fenster.Ausgabe->Zeilenzahl();
  if (fall.gekuerzt) {
    ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
    EXPECT_EQ(oberflaeche.meldungen[0].art, plattform::Meldungsart::Information);
    static const QRegularExpression muster(
        R"(^Das Ergebnis ist länger als die Seite: gedruckt sind (\d+) von (\d+) Zeilen und )"
        R"(darunter die Beschriftung\.$)");
    const auto treffer = muster.match(oberflaeche.meldungen[0].text);
    ASSERT_TRUE(treffer.hasMatch()) << oberflaeche.meldungen[0].text.toStdString();
    gedruckt = treffer.captured(1).toInt();
    EXPECT_EQ(treffer.captured(2).toInt(), fenster.Ausgabe->Zeilenzahl());
    EXPECT_GT(gedruckt, 50);
  } else {
    ASSERT_TRUE(oberflaeche.meldungen.empty()) << oberflaeche.meldungen[0].text.toStdString();
  }

  const std::vector<Gelesen> gelesen = WarteAufAusdruck(datei);
  ASSERT_FALSE(gelesen.empty()) << "kein Ausdruck in " << datei.toStdString();
  PruefeAufloesungImAuftrag(datei);

  const PdfAngaben angaben = AngabenDesPdf(datei);
  EXPECT_EQ(angaben.seiten, fall.seiten);
  QSizeF papier = QPageSize(fall.papier).size(QPageSize::Point);
  if (fall.quer) papier.transpose();
  EXPECT_NEAR(angaben.papier.width(), papier.width(), 1.0);
  EXPECT_NEAR(angaben.papier.height(), papier.height(), 1.0);

  const QStringList erwartet = ErwarteteZeilen(gedruckt);
  if (fall.dpi > 0) {
    PruefeSeite(gelesen, erwartet, fall.dpi, ursprung);
  } else {
    QStringList woerter;
    for (const Gelesen& zeile : gelesen) woerter << zeile.text.split(u' ');
    QStringList erwarteteWoerter = erwartet.join(u' ').split(u' ');
    woerter.sort();
    erwarteteWoerter.sort();
    EXPECT_EQ(woerter, erwarteteWoerter);
  }
  // Die Beschriftung steht ganz auf dem Papier, unter allen anderen Zeilen.
  if (fall.dpi > 0) {
    EXPECT_LT(gelesen.back().y + 8, papier.height());
  }
  // Die Schrift hat ihre Größe: ihre Kästen sind so hoch wie in der PDF-Datei ohne CUPS.
  if (fall.dpi > 0) {
    QTemporaryDir ordner(QFileInfo(datei).absolutePath() + "/vergleich-XXXXXX");
    ASSERT_TRUE(ordner.isValid());
    const QString vergleich = ordner.filePath("vergleich.pdf");
    oberflaeche.druckerFabrik = [vergleich] {
      return std::make_unique<plattform::PdfDateiDrucker>(vergleich, 600);
    };
    fenster.Drucken->trigger();
    const std::vector<Gelesen> ohneCups = ZeilenImPdf(vergleich);
    ASSERT_GE(ohneCups.size(), 3u);
    EXPECT_NEAR(gelesen[0].hoehe, ohneCups[0].hoehe, 0.05);
    EXPECT_NEAR(gelesen[1].hoehe, ohneCups[1].hoehe, 0.05);
    EXPECT_NEAR(gelesen.back().hoehe, ohneCups.back().hoehe, 0.05);
  }
  EXPECT_TRUE(QDir::temp().entryList({"zirkaden-druck-*"}).isEmpty());
}

// Der Testdrucker hat Letter als Papier und bietet bis 1200 dpi.
INSTANTIATE_TEST_SUITE_P(
    Standarddrucker, DruckCupsFall,
    ::testing::Values(
        Druckfall{"DasPapierDesDruckers", "", "109", nullptr, QPageSize::Letter, false, 1, 600,
                  false},
        Druckfall{"LangesErgebnisEndetMitDerBeschriftung", "", "23321", nullptr, QPageSize::Letter,
                  false, 1, 600, true},
        Druckfall{"PapierUndKopienAusLpoptions", "Dest ZirkadenPDF media=A4 copies=2\n", "109",
                  nullptr, QPageSize::A4, false, 2, 600, false},
        Druckfall{"EineInstanzAlsStandard",
                  "Dest ZirkadenPDF/kopien copies=3\nDefault ZirkadenPDF/kopien\n", "109", nullptr,
                  QPageSize::Letter, false, 3, 600, false},
        Druckfall{"HoeheAufloesungGibt600Einheiten", "Dest ZirkadenPDF Resolution=1200dpi\n", "109",
                  nullptr, QPageSize::Letter, false, 1, 600, false},
        Druckfall{"ZweiSeitenAufEinBlatt", "Dest ZirkadenPDF number-up=2\n", "109", nullptr,
                  QPageSize::Letter, true, 1, 0, false},
        Druckfall{"QuerformatAusLpoptions", "Dest ZirkadenPDF landscape\n", "109", nullptr,
                  QPageSize::Letter, true, 1, 600, false},
        Druckfall{"QuerformatAlsIppAttribut", "Dest ZirkadenPDF orientation-requested=4\n", "109",
                  nullptr, QPageSize::Letter, true, 1, 600, false},
        Druckfall{"OhneTemporaeresVerzeichnis", "", "109", "/nicht/vorhanden/zirkaden",
                  QPageSize::Letter, false, 1, 600, false}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST_F(DruckCups, DruckenAufDemStandarddrucker) {
  const QString datei = qEnvironmentVariable("ZIRKADEN_DRUCK_PDF");
  ASSERT_FALSE(datei.isEmpty());
  QFile::remove(datei);
  fenster.Drucken->trigger();
  ASSERT_TRUE(oberflaeche.meldungen.empty()) << oberflaeche.meldungen[0].text.toStdString();
  const std::vector<Gelesen> gelesen = WarteAufAusdruck(datei);
  ASSERT_FALSE(gelesen.empty()) << "kein Ausdruck in " << datei.toStdString();
  PruefeSeite(gelesen, ErwarteteZeilen(), 600, UrsprungBeimDrucker(QPageSize::Letter));

  // Der nächste Druck geht wieder.
  QFile::remove(datei);
  fenster.Drucken->trigger();
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(WarteAufAusdruck(datei).size(), gelesen.size());
}

// Hat der Drucker selbst 1200 dpi als Vorgabe (in seiner PPD), fragt der Auftrag ebenso nach
// 600 dpi, und die Seite ist mit 600 Einheiten je Zoll gesetzt.
TEST_F(DruckCups, VorgabeDesDruckers1200Dpi) {
  const QString datei = qEnvironmentVariable("ZIRKADEN_DRUCK_PDF");
  ASSERT_FALSE(datei.isEmpty());
  QFile::remove(datei);
  // Wie starte-cups.sh: lpadmin liegt oft außerhalb von PATH.
  static const QString lpadmin = [] {
    const QString gefunden = QStandardPaths::findExecutable("lpadmin");
    return gefunden.isEmpty() ? QStringLiteral("/usr/sbin/lpadmin") : gefunden;
  }();
  bool ok = false;
  Ausfuehren(lpadmin, {"-p", "ZirkadenPDF", "-o", "Resolution=1200dpi"}, &ok);
  ASSERT_TRUE(ok) << "lpadmin";
  // Die Vorgabe des Testdruckers kommt zurück, was auch geschieht.
  struct Zuruecksetzen {
    Zuruecksetzen() = default;
    Zuruecksetzen(const Zuruecksetzen&) = delete;
    Zuruecksetzen& operator=(const Zuruecksetzen&) = delete;
    ~Zuruecksetzen() { Ausfuehren(lpadmin, {"-p", "ZirkadenPDF", "-o", "Resolution=600dpi"}); }
  } zuruecksetzen;
  fenster.Drucken->trigger();
  ASSERT_TRUE(oberflaeche.meldungen.empty()) << oberflaeche.meldungen[0].text.toStdString();
  const std::vector<Gelesen> gelesen = WarteAufAusdruck(datei);
  ASSERT_FALSE(gelesen.empty()) << "kein Ausdruck in " << datei.toStdString();
  PruefeAufloesungImAuftrag(datei);
  PruefeSeite(gelesen, ErwarteteZeilen(), 600, UrsprungBeimDrucker(QPageSize::Letter));
}

TEST_F(DruckCups, OhneStandarddruckerDasFehlerfenster) {
  fenster.Drucken->trigger();
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, "Zur Zeit ist kein Standarddrucker gewählt.");
  EXPECT_EQ(oberflaeche.meldungen[0].art, plattform::Meldungsart::Fehler);
}

TEST_F(DruckCups, EinDruckerDerAblehntIstEinLaufzeitfehler) {
  fenster.Drucken->trigger();
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text,
            "Der Drucker ZirkadenPDF hat den Druckauftrag abgelehnt.");
  // Kein Rest des Auftrags bleibt im temporären Verzeichnis (eigenes je Dienst).
  EXPECT_TRUE(QDir::temp().entryList({"zirkaden-druck-*"}).isEmpty());
}

// Zählt, was der Prozess gerade offen hat: Dateien und Sockets, und Threads.
int OffeneDateien() {
  return static_cast<int>(
      QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::System).size());
}
int Threads() {
  return static_cast<int>(
      QDir("/proc/self/task").entryList(QDir::NoDotAndDotDot | QDir::Dirs).size());
}

// Ein Druckdienst, der die Verbindung annimmt und nie antwortet: die Meldung nennt ihn, nichts
// bleibt offen, und der nächste Druck geht an den richtigen Dienst.
TEST_F(DruckCups, EinDruckdienstDerNichtAntwortet) {
  const int schweiger = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(schweiger, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(schweiger, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
  ASSERT_EQ(listen(schweiger, 8), 0);
  socklen_t laenge = sizeof adresse;
  ASSERT_EQ(getsockname(schweiger, reinterpret_cast<sockaddr*>(&adresse), &laenge), 0);
  const QString dienst = QStringLiteral("127.0.0.1:%1").arg(ntohs(adresse.sin_port));

  const QByteArray richtig = qgetenv("CUPS_SERVER");
  const int dateien = OffeneDateien();
  const int threads = Threads();
  qputenv("CUPS_SERVER", dienst.toUtf8());
  fenster.Drucken->trigger();
  qputenv("CUPS_SERVER", richtig);
  EXPECT_EQ(OffeneDateien(), dateien);
  EXPECT_EQ(Threads(), threads);
  close(schweiger);

  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text,
            QStringLiteral("Der Druckdienst %1 antwortet nicht.").arg(dienst));
  EXPECT_EQ(oberflaeche.meldungen[0].art, plattform::Meldungsart::Fehler);

  fenster.Drucken->trigger();
  ASSERT_EQ(oberflaeche.meldungen.size(), 2u);
  EXPECT_EQ(oberflaeche.meldungen[1].text, "Zur Zeit ist kein Standarddrucker gewählt.");
}

// Der Dienst hält an, nachdem er den Drucker genannt hat: auch das Abschicken wartet nur
// begrenzt, und danach geht der nächste Druck wieder.
TEST_F(DruckCups, EinDruckdienstDerBeimAbschickenSchweigt) {
  const QString datei = qEnvironmentVariable("ZIRKADEN_DRUCK_PDF");
  QFile pidDatei(QFileInfo(datei).absolutePath() + "/../cupsd.pid");
  ASSERT_TRUE(pidDatei.open(QIODevice::ReadOnly));
  const pid_t dienst = pidDatei.readAll().trimmed().toInt();
  ASSERT_GT(dienst, 0);
  // Der Dienst läuft weiter, was auch geschieht.
  struct Fortsetzen {
    explicit Fortsetzen(pid_t p) : pid(p) {}
    Fortsetzen(const Fortsetzen&) = delete;
    Fortsetzen& operator=(const Fortsetzen&) = delete;
    ~Fortsetzen() { kill(pid, SIGCONT); }
    pid_t pid;
  };
  std::optional<Fortsetzen> angehalten;
  oberflaeche.druckerFabrik = [&] {
    auto drucker = plattform::CupsDrucker::Standarddrucker();
    EXPECT_EQ(kill(dienst, SIGSTOP), 0);
    angehalten.emplace(dienst);
    return drucker;
  };
  fenster.Drucken->trigger();
  angehalten.reset();
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Der Druckdienst %1 antwortet nicht.")
                                               .arg(qEnvironmentVariable("CUPS_SERVER")));

  // Den Auftrag, den der Dienst danach noch angelegt hat, räumt er erst nach langer Zeit weg.
  Ausfuehren("cancel", {"-a"});
  QFile::remove(datei);
  oberflaeche.druckerFabrik = [] { return plattform::CupsDrucker::Standarddrucker(); };
  fenster.Drucken->trigger();
  EXPECT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(WarteAufAusdruck(datei).size(), ErwarteteZeilen().size());
}

// Zwei Seiten in einem Auftrag kommen als zwei Seiten an, jede mit ihrem Text.
TEST_F(DruckCups, ZweiSeitenInEinemAuftrag) {
  const QString datei = qEnvironmentVariable("ZIRKADEN_DRUCK_PDF");
  ASSERT_FALSE(datei.isEmpty());
  QFile::remove(datei);
  const auto drucker = plattform::CupsDrucker::Standarddrucker();
  ausdruck::SeitenDrucken(
      {{{150, 90, QStringLiteral("Erste")}}, {{150, 90, QStringLiteral("Zweite")}}},
      {QStringLiteral("DejaVu Sans"), 10, false, false, false, false}, *drucker);
  const std::vector<Gelesen> erste = WarteAufAusdruck(datei);
  ASSERT_EQ(erste.size(), 1u);
  EXPECT_EQ(erste[0].text, "Erste");
  EXPECT_EQ(AngabenDesPdf(datei).seiten, 2);
  EXPECT_EQ(Ausfuehren("pdftotext", {"-f", "2", "-l", "2", datei, "-"}).trimmed(), "Zweite");
}

// Das Aufgabenblatt aus seinem Dialog: beide Blätter in einem Auftrag auf dem Standarddrucker,
// so viele Seiten, wie der Satz hat, Titel, Aufgaben und Lösungen als Wörter auf dem Papier.
TEST_F(DruckCups, AufgabenblattAufDemStandarddrucker) {
  const QString datei = qEnvironmentVariable("ZIRKADEN_DRUCK_PDF");
  ASSERT_FALSE(datei.isEmpty());
  QFile::remove(datei);
  oberflaeche.druckerFabrik = [] { return plattform::CupsDrucker::Standarddrucker(); };
  fenster::TAufgabenblattdialog dialog;
  dialog.SpinAnzahl->setValue(30);
  dialog.Drucken->click();
  ASSERT_TRUE(oberflaeche.meldungen.empty()) << oberflaeche.meldungen[0].text.toStdString();
  ASSERT_FALSE(WarteAufAusdruck(datei).empty());
  const ueben::Aufgabenblatt& blatt = dialog.Blatt();
  const int seiten = AngabenDesPdf(datei).seiten;
  EXPECT_GE(seiten, 4);
  const QString erste = Ausfuehren("pdftotext", {"-f", "1", "-l", "1", datei, "-"});
  const QString letzte = Ausfuehren(
      "pdftotext", {"-f", QString::number(seiten), "-l", QString::number(seiten), datei, "-"});
  EXPECT_TRUE(erste.contains(QStringLiteral("Periodische Dezimalbrüche"))) << erste.toStdString();
  EXPECT_TRUE(erste.contains(QStringLiteral("Name:"))) << erste.toStdString();
  EXPECT_TRUE(erste.contains(blatt.aufgaben.front().Bruchtext())) << erste.toStdString();
  EXPECT_TRUE(letzte.contains(QStringLiteral("Lösungen"))) << letzte.toStdString();
  EXPECT_TRUE(letzte.contains(blatt.aufgaben.back().Arttext())) << letzte.toStdString();
}

// Der Rechenweg von 1 : 97 aus seinem Fenster: ein Auftrag auf dem Standarddrucker, auf jeder
// Seite der Bruch und "Seite k von n", dazu Art und Begründung als Wörter auf dem Papier.
TEST_F(DruckCups, RechenwegAufDemStandarddrucker) {
  const QString datei = qEnvironmentVariable("ZIRKADEN_DRUCK_PDF");
  ASSERT_FALSE(datei.isEmpty());
  QFile::remove(datei);
  oberflaeche.druckerFabrik = [] { return plattform::CupsDrucker::Standarddrucker(); };
  fenster.EditZaehler->setText(QStringLiteral("1"));
  fenster.EditNenner->setText(QStringLiteral("97"));
  fenster.Rechne->trigger();
  fenster.Rechenweg->trigger();
  ASSERT_NE(fenster.Rechenwegfenster(), nullptr);
  fenster.Rechenwegfenster()->Drucken->trigger();
  ASSERT_TRUE(oberflaeche.meldungen.empty()) << oberflaeche.meldungen[0].text.toStdString();
  ASSERT_FALSE(WarteAufAusdruck(datei).empty());
  const int seiten = AngabenDesPdf(datei).seiten;
  ASSERT_GE(seiten, 1);
  for (int k = 1; k <= seiten; ++k) {
    const QString text =
        Ausfuehren("pdftotext", {"-f", QString::number(k), "-l", QString::number(k), datei, "-"});
    EXPECT_TRUE(text.contains(QStringLiteral("Rechenweg – 1 : 97"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von %2").arg(k).arg(seiten)))
        << text.toStdString();
    if (k == 1) {
      EXPECT_TRUE(text.contains(QStringLiteral("rein-periodisch, Periodenlänge 96")));
      EXPECT_TRUE(text.contains(QStringLiteral("97 ist eine lange Primzahl")));
    }
  }
}

// Qts PDF-Ausgabe an Stelle eines Druckers mit 1200 dpi: gesetzt wird mit 600 Einheiten je
// Zoll, so dass der Zeilenabstand von 80 Einheiten (9,6 Punkt) die 8-Punkt-Schrift fasst.
TEST_F(DruckCups, PdfDateiStattDrucker1200dpi) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath("seite.pdf");
  QPointF ursprung;
  oberflaeche.druckerFabrik = [datei, &ursprung] {
    auto drucker = std::make_unique<plattform::PdfDateiDrucker>(datei, 1200);
    ursprung = drucker->Seitenlayout().paintRect(QPageLayout::Point).topLeft();
    return drucker;
  };
  fenster.Drucken->trigger();
  ASSERT_TRUE(oberflaeche.meldungen.empty());
  const std::vector<Gelesen> gelesen = ZeilenImPdf(datei);
  PruefeSeite(gelesen, ErwarteteZeilen(), 600, ursprung);
  EXPECT_EQ(AngabenDesPdf(datei).seiten, 1);
}

}  // namespace

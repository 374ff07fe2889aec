// SPDX-License-Identifier: GPL-3.0-or-later
// Wie das Programm den Druckhelfer startet und wie lange es auf ihn wartet, mit einer Attrappe
// an seiner Stelle (Druckhelferattrappe.cpp).
#include <gtest/gtest.h>

#include <QDir>
#include <chrono>

#include <sys/wait.h>

#include "CupsDrucker.h"
#include "Laufzeitfehler.h"

namespace plattform {
namespace {

using Uhr = std::chrono::steady_clock;
constexpr std::chrono::milliseconds Frist{1500};

class Druckhelfer : public ::testing::Test {
 protected:
  void SetUp() override { SetzeDruckhelfer(QStringLiteral(ZIRKADEN_DRUCKHELFERATTRAPPE)); }
  void TearDown() override {
    SetzeDruckhelfer({});
    qunsetenv("ZIRKADEN_ATTRAPPE");
  }

  // Die Meldung, wenn die Attrappe `art` den Drucker finden soll, und wie lange es dauerte.
  QString Meldung(const char* art) {
    qputenv("ZIRKADEN_ATTRAPPE", art);
    const Uhr::time_point beginn = Uhr::now();
    QString text;
    try {
      CupsDrucker::Standarddrucker(Frist);
    } catch (const Laufzeitfehler& fehler) {
      text = fehler.Text();
    }
    gedauert = Uhr::now() - beginn;
    return text;
  }

  Uhr::duration gedauert{};
};

// Eine eigene Sitzung ohne Terminal, /dev/null als Standardeingabe und nur der Socket dazu:
// libcups kann nie auf einem Terminal nach einem Passwort fragen, und nichts vom Programm
// gelangt in den Helfer.
TEST_F(Druckhelfer, StartetOhneTerminalMitDevNullUndNurSeinemSocket) {
  EXPECT_EQ(Meldung("umgebung"),
            QStringLiteral("Der Drucker sitzung=eigene terminal=keins eingabe=null offen=0,1,2,3, "
                           "hat den Druckauftrag abgelehnt"));
}

// Schweigt er, endet er mit der Frist, und nichts bleibt zurück.
TEST_F(Druckhelfer, EinSchweigenderHelferWirdMitDerFristBeendet) {
  const QStringList vorher =
      QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System);
  EXPECT_EQ(Meldung("schweigt"),
            QStringLiteral("Der Druckdienst drucker.schule:631 antwortet nicht"));
  EXPECT_GE(gedauert, Frist);
  EXPECT_LT(gedauert, Frist + std::chrono::milliseconds(500));
  EXPECT_EQ(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System),
            vorher);
  // Kein Kind ist übrig, auch kein Zombie.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(Druckhelfer, SchweigtErSchonVorDemDienstFehltNurDessenName) {
  EXPECT_EQ(Meldung("ganzstumm"), QStringLiteral("Der Druckdienst antwortet nicht"));
}

TEST_F(Druckhelfer, SchweigtDerNamensdienstSagtDieMeldungDas) {
  EXPECT_EQ(Meldung("namensdienst"),
            QStringLiteral("Der Namensdienst antwortet nicht: die Adresse des Druckdienstes "
                           "drucker.schule:631 ist nicht zu finden"));
  EXPECT_LT(gedauert, Frist + std::chrono::milliseconds(500));
}

// Mehr als ein Drucker je an Angaben hat, nimmt das Programm nicht an.
TEST_F(Druckhelfer, EineFlutVonAngabenIstKeinDruckdienst) {
  EXPECT_EQ(Meldung("flut"), QStringLiteral("Unter drucker.schule:631 antwortet kein Druckdienst: "
                                            "die Antwort ist nicht die eines Druckdienstes"));
  EXPECT_LT(gedauert, Frist);
}

TEST_F(Druckhelfer, OhneLibcupsEndetErMit127) {
  EXPECT_EQ(Meldung("stumm127"), fehlertext::DruckbibliothekFehlt());
}

TEST_F(Druckhelfer, EinAbsturzIstKeinFehlerDesDruckdienstes) {
  EXPECT_EQ(Meldung("absturz"), QStringLiteral("Das Druckprogramm %1 hat unerwartet aufgehört")
                                    .arg(ZIRKADEN_DRUCKHELFERATTRAPPE));
}

TEST_F(Druckhelfer, FehltErNenntDieMeldungIhn) {
  SetzeDruckhelfer(QStringLiteral("/nicht/vorhanden/zirkaden-drucken"));
  EXPECT_EQ(Meldung("schweigt"),
            QStringLiteral("Das Druckprogramm /nicht/vorhanden/zirkaden-drucken fehlt oder lässt "
                           "sich nicht starten. Bitte Zirkaden neu installieren"));
}

}  // namespace
}  // namespace plattform

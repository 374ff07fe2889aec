// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTest>
#include <memory>
#include <vector>

#include "AusgabeInhalt.h"
#include "Programmstart.h"
#include "Testoberflaeche.h"
#include "Zirkaden.h"

// Meldungen, Dateidialoge und Druckerfragen beantwortet die Testoberflaeche, solange der Test
// läuft; danach ist die Tabelle der Reste wieder frei. Für Tests, die ihre Fenster selbst
// anlegen. Die Anwendung legt TestMain.cpp einmal für alle Tests an.
class Oberflaechentest : public ::testing::Test {
 protected:
  // Im Destruktor, damit auch abgeleitete Fixtures mit eigenem TearDown aufräumen.
  ~Oberflaechentest() override { RestStelle.Freigeben(); }

  Testoberflaeche oberflaeche;
};

// Dazu ein Hauptfenster je Test: die Testoberflaeche ist eingesetzt, bevor es entsteht, und
// wird erst nach ihm entfernt.
class Fenstertest : public Oberflaechentest {
 protected:
  ~Fenstertest() override { zirkade.reset(); }

  // Zeigt das Fenster wie das Programm und wartet, bis es aktiv ist.
  void Zeigen() {
    zirkade->show();
    zirkade->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(zirkade.get()));
  }

  // Über den Menüpunkt wie im Programm; ein gelungenes Rechne meldet nichts.
  void Rechne(const QString& zaehler, const QString& nenner) {
    zirkade->EditZaehler->setText(zaehler);
    zirkade->EditNenner->setText(nenner);
    zirkade->Rechne->trigger();
    ASSERT_TRUE(oberflaeche.meldungen.empty());
  }

  std::unique_ptr<TZirkade> zirkade = std::make_unique<TZirkade>();
};

// Dazu die Anwendung wie beim Programmstart eingerichtet (Name, Übersetzung, Schriften) und
// das Fenster sichtbar und aktiv.
class Programmfenstertest : public Fenstertest {
 protected:
  static void SetUpTestSuite() { fenster::AnwendungEinrichten(*qApp); }
  void SetUp() override { Zeigen(); }
};

// Das ganze sichtbare Ergebnis eines Fensters, um "hat sich nichts geändert" zu prüfen.
struct Fensterstand {
  std::vector<plattform::Absatz> absaetze;
  QString beschriftung;
  QString zaehler;
  QString nenner;
  friend bool operator==(const Fensterstand&, const Fensterstand&) = default;
};

inline Fensterstand Stand(const TZirkade& zirkade) {
  return {zirkade.Ausgabe->Inhalt().Absaetze(), zirkade.LabelErg->Caption(),
          zirkade.EditZaehler->text(), zirkade.EditNenner->text()};
}

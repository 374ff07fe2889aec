// SPDX-License-Identifier: GPL-3.0-or-later
// Das Hauptfenster unter einem echten Wayland-Compositor (waylandtest.sh startet ihn): Rechne,
// die echten Dateidialoge und eine Meldung über dem Hauptfenster, die Stufen der Anzeige.
// Nicht für die offscreen-Plattform: CTest ruft es nur über waylandtest.sh.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QWindow>

#include "Dialogeinstellungen.h"
#include "Fenstertest.h"
#include "Modalfenster.h"
#include "QtOberflaeche.h"

namespace {

class Wayland : public Programmfenstertest {
 protected:
  // Modal und als Kind des Hauptfensters beim Compositor (xdg_toplevel.set_parent).
  void ErwarteUeberDemHauptfenster(QWidget* dialog) {
    EXPECT_TRUE(dialog->isModal());
    ASSERT_NE(dialog->windowHandle(), nullptr);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), zirkade->windowHandle());
  }
  plattform::QtOberflaeche qt;
};

TEST_F(Wayland, NativUnterDemNamenDesMenueeintrags) {
  EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("zirkaden"));
  EXPECT_TRUE(zirkade->windowHandle()->isExposed());
}

TEST_F(Wayland, RechneZeigtDasErgebnis) {
  Rechne(QStringLiteral("1"), QStringLiteral("7"));
  EXPECT_EQ(zirkade->Ausgabe->Zeile(0), QStringLiteral("1:7=0,142857"));
  EXPECT_EQ(zirkade->LabelErg->Caption(),
            QStringLiteral("Zirkadenlänge = 6\rZirkade von der 1-ten bis zur 6-ten Stelle"));
}

TEST_F(Wayland, DialogeUndMeldungenModalUeberDemHauptfenster) {
  const plattform::Dateidialog oeffnen = fenster::Oeffnendialog();
  const plattform::Dateidialog speichern = fenster::Speicherdialog();
  int gesehen = 0;
  const auto pruefen = [&](QDialog* offen) {
    ErwarteUeberDemHauptfenster(offen);
    ++gesehen;
    offen->reject();
  };
  Sobald<QFileDialog>(pruefen);
  EXPECT_EQ(qt.DateiZumOeffnen(oeffnen), std::nullopt);
  Sobald<QFileDialog>(pruefen);
  EXPECT_EQ(qt.DateiZumSpeichern(speichern), std::nullopt);
  Sobald<QMessageBox>(pruefen);
  EXPECT_EQ(qt.Meldung(QStringLiteral("Willst du das Programm beenden?"),
                       plattform::Meldungsart::Bestaetigung,
                       {plattform::Knopf::Ja, plattform::Knopf::Nein}),
            plattform::Knopf::Nein);
  EXPECT_EQ(gesehen, 3);
}

TEST_F(Wayland, GroesserBisZurGroesstenStufeDieAufDenSchirmPasst) {
  const QSize vorher = zirkade->size();
  // Der Schirm des Compositors ist 1024 Pixel breit: 125 % (860) passt, 150 % (1032) nicht.
  ASSERT_EQ(zirkade->screen()->availableGeometry().width(), 1024);
  zirkade->Groesser->trigger();
  zirkade->Groesser->trigger();
  EXPECT_EQ(zirkade->Zoom(), 125);
  EXPECT_EQ(zirkade->centralWidget()->size(), QSize(860, 331));
  EXPECT_GT(zirkade->height(), vorher.height());
  // Das Fenster beim Compositor folgt.
  EXPECT_TRUE(QTest::qWaitFor([&] { return zirkade->windowHandle()->size() == zirkade->size(); }));
  zirkade->Originalgroesse->trigger();
  EXPECT_EQ(zirkade->size(), vorher);
  EXPECT_TRUE(oberflaeche.meldungen.empty());
}

}  // namespace

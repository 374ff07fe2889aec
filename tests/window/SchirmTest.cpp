// SPDX-License-Identifier: GPL-3.0-or-later
// Hauptfenster, Dateidialoge und Meldungen auf kleinen und skalierten Schirmen. Läuft unter
// CTest mehrmals mit verschiedenen Schirmen der offscreen-Plattform (tests/window/schirme).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>

#include "Ansicht.h"
#include "Bildschirmflaeche.h"
#include "Dialogeinstellungen.h"
#include "Fenstertest.h"
#include "Modalfenster.h"
#include "Programmstart.h"
#include "QtOberflaeche.h"
#include "Zirkaden.h"

namespace {

// Checks window geometry in two ways. Plain calculations with fixed rectangles need no window,
// while the fixture cases show the real main window and open real Qt dialogs on whatever primary
// screen the process runs with. Since those dialogs block, a callback is registered first, then
// the call that opens the dialog is made, and the callback measures the frame and rejects it so
// that the call returns.
QRect Verfuegbar() { return QGuiApplication::primaryScreen()->availableGeometry(); }

class Schirm : public Programmfenstertest {
 protected:
  // The order matters: the style is applied before the size is computed, and centring needs the
  // final size. Showing comes last, so the window appears in its place.
  void SetUp() override {
    zirkade->ensurePolished();
    zirkade->adjustSize();
    fenster::InDieMitte(*zirkade);
    Zeigen();
  }
  // Das Fenster liegt ganz im verfügbaren Bereich.
  static void ErwarteDarin(const QWidget* fenster) {
    const QRect rahmen = fenster->frameGeometry();
    // EXPECT rather than ASSERT: a failure is recorded and the calling callback still goes on to
    // reject the dialog, without which the modal call would not return.
    EXPECT_TRUE(Verfuegbar().contains(rahmen))
        << fenster->metaObject()->className() << " " << rahmen.x() << "," << rahmen.y() << " "
        << rahmen.width() << "x" << rahmen.height() << " in " << Verfuegbar().width() << "x"
        << Verfuegbar().height();
  }
  // Opens real dialogs, unlike the inherited oberflaeche, whose recorded messages are checked in
  // the zoom case.
  plattform::QtOberflaeche qt;
};

}  // namespace

TEST(Fensterlage, MittigWoEsPasstSonstLinksObenNieDavor) {
  const struct {
    QRect verfuegbar;
    QSize rahmen;
    QPoint lage;
  } faelle[] = {
      {{0, 0, 1024, 768}, {688, 290}, {168, 239}},
      {{0, 0, 688, 290}, {688, 290}, {0, 0}},            // genau passend
      {{0, 0, 640, 512}, {688, 290}, {0, 0}},            // Faktor 2 auf 1280 x 1024
      {{0, 0, 1024, 200}, {688, 290}, {0, 0}},           // nur zu hoch
      {{100, 30, 600, 900}, {688, 290}, {100, 30}},      // Leiste links und oben
      {{1280, 0, 1920, 1080}, {688, 290}, {1896, 395}},  // zweiter Schirm rechts
  };
  // Centring is half the free space plus the origin: (1024 - 688) / 2 = 168 and (768 - 290) / 2 =
  // 239; on the right-hand screen 1280 + (1920 - 688) / 2 = 1896. If one dimension is too large,
  // both coordinates fall back to the corner: at 1024x200 x is 0, not 168.
  for (const auto& fall : faelle) {
    const QPoint lage = plattform::Fensterlage(fall.verfuegbar, fall.rahmen);
    EXPECT_EQ(lage, fall.lage) << fall.verfuegbar.width() << "x" << fall.verfuegbar.height();
  }
  EXPECT_EQ(plattform::EingepassteGroesse({800, 500}, {0, 0, 1024, 600}, {0, 30}), QSize(800, 500));
  // The third argument is taken off the available area: 600 - 30 leaves 570 for the height, while
  // 1024 - 10 still holds the width of 800.
  EXPECT_EQ(plattform::EingepassteGroesse({800, 700}, {0, 0, 1024, 600}, {10, 30}),
            QSize(800, 570));
  EXPECT_EQ(plattform::EingepassteGroesse({800, 700}, {0, 0, 512, 300}, {0, 0}), QSize(512, 300));
}

TEST_F(Schirm, HauptfensterMittigOderLinksObenNieAusserhalb) {
  const QRect verfuegbar = Verfuegbar();
  const QRect rahmen = zirkade->frameGeometry();
  EXPECT_GE(rahmen.left(), verfuegbar.left());
  EXPECT_GE(rahmen.top(), verfuegbar.top());
  if (rahmen.width() > verfuegbar.width() || rahmen.height() > verfuegbar.height()) {
    EXPECT_EQ(rahmen.topLeft(), verfuegbar.topLeft());
  } else {
    // Die Menüleiste kann nach dem Zeigen noch um ein paar Pixel wachsen.
    EXPECT_LE((rahmen.center() - verfuegbar.center()).manhattanLength(), 8);
  }
}

TEST_F(Schirm, DateidialogeUndMeldungenPassenAufDenSchirm) {
  const plattform::Dateidialog dialog = fenster::Speicherdialog();
  // Starts as false, so the check after the call also fails if the callback never ran.
  bool fest = false;
  Sobald<QFileDialog>([&](QFileDialog* offen) {
    ErwarteDarin(offen);
    fest = offen->minimumSize() == offen->maximumSize();
    offen->reject();
  });
  EXPECT_EQ(qt.DateiZumSpeichern(dialog), std::nullopt);
  EXPECT_TRUE(fest) << "der Speicherdialog lässt sich in der Größe ändern";

  Sobald<QFileDialog>([&](QFileDialog* offen) {
    ErwarteDarin(offen);
    offen->reject();
  });
  EXPECT_EQ(qt.DateiZumOeffnen(dialog), std::nullopt);

  Sobald<QMessageBox>([&](QMessageBox* offen) {
    ErwarteDarin(offen);
    offen->reject();
  });
  qt.Meldung(QStringLiteral("Willst du das Programm beenden?"),
             plattform::Meldungsart::Bestaetigung, {plattform::Knopf::Ja, plattform::Knopf::Nein});
}

TEST_F(Schirm, GroesserHoechstensBisZurGroesstenStufeDiePasst) {
  const QSize schirm = Verfuegbar().size();
  // 1024 x 600: 125 % passt (860 Pixel breit), 150 % (1032) nicht. 1280 x 1024 mit Faktor 2:
  // schon 100 % ist zu groß, es bleibt dabei.
  const int erwartet = schirm.width() >= 1024 ? 125 : 100;
  // As many triggers as there are steps, so the surplus ones must leave the zoom alone and raise
  // no message.
  for (size_t i = 0; i < fenster::kZoomstufen.size(); ++i) zirkade->Groesser->trigger();
  EXPECT_EQ(zirkade->Zoom(), erwartet);
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  // At 100 % the window may be larger than a small screen, so containment is checked only after it
  // has grown.
  if (erwartet > 100) ErwarteDarin(zirkade.get());
  EXPECT_EQ(zirkade->centralWidget()->width(), 688 * erwartet / 100);
  zirkade->Originalgroesse->trigger();
  EXPECT_EQ(zirkade->centralWidget()->size(), QSize(688, 265));
}

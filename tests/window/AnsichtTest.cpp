// SPDX-License-Identifier: GPL-3.0-or-later
// Die Stufen der Anzeige auf einem großen Schirm, auf den jede Stufe passt, und einem kleinen
// daneben (CTest setzt beide).
#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>

#include "Ansicht.h"
#include "Aufzeichnungsdrucker.h"
#include "Ausdruck.h"
#include "Fenstertest.h"
#include "RichText.h"
#include "Zirkaden.h"

namespace {

using Ansicht = Programmfenstertest;

// Rounds to the nearest pixel, halves away from zero: 265 at 125 % is 331.25 and becomes 331,
// while 27 is 33.75 and becomes 34.
int Gross(int mass, int prozent) { return static_cast<int>(std::lround(mass * prozent / 100.0)); }

// Position and size are rounded separately, not the right and bottom edges. For x = 46 and width
// 47 at 125 % this gives 58 and 59, so the right end lies at 117, although 93 scaled would be 116.
QRect Gross(QRect platz, int prozent) {
  return {Gross(platz.x(), prozent), Gross(platz.y(), prozent), Gross(platz.width(), prozent),
          Gross(platz.height(), prozent)};
}

// Was Rechnen, Speichern, Drucken und ein Bildschirmleser vom Ausgabefeld sehen.
struct Ergebnisstand {
  // The lines as the output field has broken them, so a new line break at another zoom level would
  // show up here.
  std::vector<QString> zeilen;
  QByteArray datei;
  std::vector<Druckprotokoll::Eintrag> seite;
  QString beschriftung;
  QString zaehler;
  QString nenner;
  // Compares member by member, so a field added later takes part in the comparison by itself.
  friend bool operator==(const Ergebnisstand&, const Ergebnisstand&) = default;
};

// Takes one snapshot along each path that reads the output field: its lines, the RTF bytes, the
// recorded print and the visible texts. Two snapshots are equal only if zooming left no trace in
// any of them.
Ergebnisstand Ergebnis(const TZirkade& zirkade) {
  Ergebnisstand stand;
  for (int32_t i = 0; i < zirkade.Ausgabe->Zeilenzahl(); ++i)
    stand.zeilen.push_back(zirkade.Ausgabe->Zeile(i));
  stand.datei = dokumente::RtfSchreiben(zirkade.Ausgabe->Inhalt().Absaetze(),
                                        zirkade.Ausgabe->AngabenDerSchrift());
  // The log is shared with the printer and is still held here after printing, when its texts are
  // read.
  auto protokoll = std::make_shared<Druckprotokoll>();
  Aufzeichnungsdrucker drucker(protokoll, 6600);
  ausdruck::ErgebnisDrucken(*zirkade.Ausgabe, zirkade.LabelErg->Caption(), drucker);
  stand.seite = protokoll->Texte();
  stand.beschriftung = zirkade.LabelErg->text();
  stand.zaehler = zirkade.EditZaehler->text();
  stand.nenner = zirkade.EditNenner->text();
  return stand;
}

// Die Fläche nicht weißer Pixel im Bild des Ausgabefelds.
QRect Beschrieben(const QImage& bild) {
  // Starts empty and grows by one pixel at a time; for an entirely white picture it stays empty,
  // which the caller must check.
  QRect flaeche;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (bild.pixel(x, y) != qRgb(255, 255, 255)) flaeche |= QRect(x, y, 1, 1);
  return flaeche;
}

// Sends one wheel turn to the middle of the widget. The angle is in eighths of a degree, so 120 is
// one notch of an ordinary wheel. sendEvent returns after the event was handled, so the zoom can
// be checked right away.
void Rad(QWidget* ziel, int achtelgrad, Qt::KeyboardModifiers tasten) {
  const QPointF punkt(ziel->width() / 2.0, ziel->height() / 2.0);
  QWheelEvent rad(punkt, ziel->mapToGlobal(punkt), QPoint(), QPoint(0, achtelgrad), Qt::NoButton,
                  tasten, Qt::NoScrollPhase, false);
  QApplication::sendEvent(ziel, &rad);
}

}  // namespace

TEST(Zoomstufen, GroesserNurBisZurGroesstenStufeDiePasst) {
  const auto bis = [](size_t groesste) { return [groesste](size_t s) { return s <= groesste; }; };
  const struct {
    // These are indices into the zoom levels, not percentages. In the row 1, 3, 2, 2 the step from
    // 1 to 3 ends at 2, the largest level that fits.
    size_t jetzt, gewuenscht, groesstePassende, ziel;
  } faelle[] = {
      {0, 1, 5, 1}, {4, 5, 5, 5}, {5, 6, 5, 5},  // über 300 % hinaus bleibt es bei 300 %
      {0, 1, 0, 0},                              // schon 125 % passt nicht
      {1, 3, 2, 2},                              // die größte passende dazwischen
      {3, 2, 0, 2},                              // kleiner geht immer
      {3, 0, 0, 0},
  };
  for (const auto& fall : faelle)
    EXPECT_EQ(fenster::ZielStufe(fall.jetzt, fall.gewuenscht, bis(fall.groesstePassende)),
              fall.ziel)
        << fall.jetzt << " -> " << fall.gewuenscht;
  // The limit is inclusive: 265 doubled is 530, and with 30 pixels for the frame exactly 560. One
  // pixel less in the next line is too little. In the third, 688 at 125 % is 860, plus 2 makes 862
  // against 861.
  EXPECT_TRUE(fenster::PasstAufDenSchirm({688, 265}, 200, {0, 30}, {0, 0, 1376, 560}));
  EXPECT_FALSE(fenster::PasstAufDenSchirm({688, 265}, 200, {0, 30}, {0, 0, 1376, 559}));
  EXPECT_FALSE(fenster::PasstAufDenSchirm({688, 265}, 125, {2, 0}, {0, 0, 861, 2000}));
}

TEST_F(Ansicht, JedeStufeVergroessertDieFlaecheUndLaesstDasErgebnis) {
  Rechne(QStringLiteral("1"), QStringLiteral("65537"));
  const Ergebnisstand grundgroesse = Ergebnis(*zirkade);
  // Makes sure the result is long enough for the comparisons of lines and line breaks to mean
  // something.
  ASSERT_GT(grundgroesse.zeilen.size(), 100u);
  struct Grund {
    QWidget* komponente;
    // Place and font size at 100 %; the expected values of the other levels are computed from
    // these, not from the level before, so rounding errors cannot add up.
    QRect platz;
    int pixel;
  };
  const std::vector<Grund> grund = {
      {zirkade->LabelZaehler, {46, 12, 47, 19}, 16}, {zirkade->LabelNenner, {38, 60, 56, 19}, 16},
      {zirkade->LabelOben, {324, 16, 224, 24}, 19},  {zirkade->EditZaehler, {108, 8, 73, 27}, 16},
      {zirkade->EditNenner, {108, 56, 73, 27}, 16},  {zirkade->Ausgabe, {200, 48, 473, 169}, 11},
  };
  const QSize ergebnisGrund = zirkade->LabelErg->size();
  // Read after the calculation and the first snapshot. If the counter keeps this value through all
  // levels, no text was wrapped again.
  const int64_t umbrochen = zirkade->Ausgabe->UmbrocheneZeichen();
  // Each round checks the current level and then enlarges. It runs once past the last level, where
  // min holds the index, so the extra round checks that enlarging at 300 % changes nothing.
  for (size_t i = 0; i <= fenster::kZoomstufen.size(); ++i) {
    const int prozent = fenster::kZoomstufen[std::min(i, fenster::kZoomstufen.size() - 1)];
    SCOPED_TRACE(prozent);
    EXPECT_EQ(zirkade->Zoom(), prozent);
    EXPECT_EQ(zirkade->centralWidget()->size(), QSize(Gross(688, prozent), Gross(265, prozent)));
    // Equal limits mean the user cannot drag the window to another size; the zoom has to move both
    // limits along with it.
    EXPECT_EQ(zirkade->minimumSize(), zirkade->maximumSize());
    EXPECT_EQ(zirkade->size(), zirkade->minimumSize());
    for (const Grund& k : grund) {
      EXPECT_EQ(k.komponente->geometry(), Gross(k.platz, prozent));
      // Das Ausgabefeld malt vergrößert; seine Schrift ist die, die Speichern und Drucken lesen.
      const bool ausgabe = k.komponente == zirkade->Ausgabe;
      // The output field keeps its 11 pixels at each level and scales only while painting. A
      // larger font here would reach the saved file and the printout.
      EXPECT_EQ(k.komponente->font().pixelSize(), ausgabe ? k.pixel : Gross(k.pixel, prozent));
    }
    EXPECT_EQ(zirkade->Ausgabe->Massstab(), prozent / 100.0);
    EXPECT_EQ(zirkade->LabelErg->pos(), QPoint(Gross(16, prozent), Gross(224, prozent)));
    EXPECT_EQ(zirkade->LabelErg->font().pixelSize(), Gross(16, prozent));
    // Die Beschriftung wächst mit ihrem Text wie in der Grundgröße.
    EXPECT_EQ(zirkade->LabelErg->size(), zirkade->LabelErg->sizeHint());
    // The font height does not grow exactly in proportion, so two pixels are allowed.
    EXPECT_GE(zirkade->LabelErg->height(), ergebnisGrund.height() * prozent / 100 - 2);
    EXPECT_EQ(Ergebnis(*zirkade), grundgroesse);
    // Dieselben Zeilen ohne neuen Umbruch, auch nicht auf dem Weg.
    EXPECT_EQ(zirkade->Ausgabe->UmbrocheneZeichen(), umbrochen);
    zirkade->Groesser->trigger();
  }
  // The condition compares before it decrements, so i runs from the last index down to 1, and i -
  // 1 is the level expected after each step down.
  for (size_t i = fenster::kZoomstufen.size(); i-- > 1;) {
    zirkade->Kleiner->trigger();
    EXPECT_EQ(zirkade->Zoom(), fenster::kZoomstufen[i - 1]);
  }
  // One more step down at the smallest level must have no effect.
  zirkade->Kleiner->trigger();
  EXPECT_EQ(zirkade->Zoom(), 100);
  zirkade->Groesser->trigger();
  zirkade->Groesser->trigger();
  // Goes back from 150 % in one step, and the sizes below must match the start exactly.
  zirkade->Originalgroesse->trigger();
  EXPECT_EQ(zirkade->Zoom(), 100);
  EXPECT_EQ(zirkade->centralWidget()->size(), QSize(688, 265));
  EXPECT_EQ(zirkade->LabelErg->size(), ergebnisGrund);
  EXPECT_EQ(Ergebnis(*zirkade), grundgroesse);
  EXPECT_TRUE(oberflaeche.meldungen.empty());
}

TEST_F(Ansicht, TastenWirkenAuchInDenZahlenfeldernOhneZuTippen) {
  const struct {
    Qt::Key taste;
    Qt::KeyboardModifiers tasten;
    int prozent;
  } folge[] = {
      {Qt::Key_Plus, Qt::ControlModifier, 125},
      {Qt::Key_Equal, Qt::ControlModifier, 150},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 200},
      {Qt::Key_Minus, Qt::ControlModifier, 150},
      {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 125},
      {Qt::Key_0, Qt::ControlModifier, 100},
      {Qt::Key_Minus, Qt::ControlModifier, 100},  // an der Grenze: nichts, auch kein Minus
      {Qt::Key_0, Qt::ControlModifier, 100},      // und keine 0 im Feld
  };
  // The sequence ends at 100 %, so each widget begins at the same level as the one before.
  for (QWidget* ziel : std::initializer_list<QWidget*>{zirkade->EditZaehler, zirkade->EditNenner,
                                                       zirkade->Ausgabe}) {
    ziel->setFocus();
    for (const auto& schritt : folge) {
      QTest::keyClick(ziel, schritt.taste, schritt.tasten);
      EXPECT_EQ(zirkade->Zoom(), schritt.prozent) << ziel->accessibleName().toStdString();
    }
    // Both fields still hold the values from the start. A shortcut that also reached the field as
    // typing would change them.
    EXPECT_EQ(zirkade->EditZaehler->text(), QStringLiteral("1"));
    EXPECT_EQ(zirkade->EditNenner->text(), QStringLiteral("109"));
  }
  EXPECT_TRUE(oberflaeche.meldungen.empty());
}

TEST_F(Ansicht, StrgMausradZoomtStattZuRollen) {
  // The long result gives the field something to scroll; the last check depends on that.
  Rechne(QStringLiteral("1"), QStringLiteral("65537"));
  QScrollBar* balken = zirkade->Ausgabe->verticalScrollBar();
  QWidget* innen = zirkade->Ausgabe->viewport();
  Rad(innen, 120, Qt::ControlModifier);
  EXPECT_EQ(zirkade->Zoom(), 125);
  EXPECT_EQ(balken->value(), 0);
  // Ein Touchpad schickt kleine Schritte; erst eine ganze Raste zählt.
  Rad(innen, 60, Qt::ControlModifier);
  EXPECT_EQ(zirkade->Zoom(), 125);
  // The half notch from before is kept although this one arrives at another widget: 60 + 60 makes
  // one notch, from 125 to 150 %.
  Rad(zirkade->LabelOben, 60, Qt::ControlModifier);
  EXPECT_EQ(zirkade->Zoom(), 150);
  // Two notches in a single event count as two steps down, from 150 over 125 to 100 %.
  Rad(zirkade->EditNenner, -240, Qt::ControlModifier);
  EXPECT_EQ(zirkade->Zoom(), 100);
  EXPECT_EQ(balken->value(), 0);
  // Ohne Strg rollt das Rad wie immer.
  Rad(innen, -120, Qt::NoModifier);
  EXPECT_GT(balken->value(), 0);
  EXPECT_EQ(zirkade->Zoom(), 100);
}

TEST_F(Ansicht, DasAusgabefeldMaltVergroessertUndDieMausTrifftDasZeichen) {
  Rechne(QStringLiteral("1"), QStringLiteral("7"));
  // Pending events are handled first, so that the picture shows the level just chosen and not the
  // one before.
  const auto bild = [&] {
    QApplication::processEvents();
    return zirkade->Ausgabe->viewport()->grab().toImage();
  };
  const QRect grund = Beschrieben(bild());
  // An empty area would turn the comparisons below into comparisons of nothing.
  ASSERT_FALSE(grund.isEmpty());
  zirkade->Groesser->trigger();
  zirkade->Groesser->trigger();
  zirkade->Groesser->trigger();
  ASSERT_EQ(zirkade->Zoom(), 200);
  const QRect doppelt = Beschrieben(bild());
  // Gemalt wird dasselbe, doppelt so groß (bis auf die Kanten der geglätteten Schrift).
  EXPECT_NEAR(doppelt.left(), 2 * grund.left(), 3);
  EXPECT_NEAR(doppelt.top(), 2 * grund.top(), 3);
  // The width depends on two edges, each of which may be off a little, hence the wider tolerance.
  EXPECT_NEAR(doppelt.width(), 2 * grund.width(), 4);
  EXPECT_NEAR(doppelt.height(), 2 * grund.height(), 4);

  // Ein Klick auf die linke Hälfte eines Zeichens setzt die Marke davor.
  plattform::TAusgabe* ausgabe = zirkade->Ausgabe;
  for (qsizetype zeichen : {0, 2, 6, 11}) {  // Ziffern, keine schmalen Zeichen
    const QRect feld = ausgabe->Zeichenfeld(zeichen);
    // At 200 % a digit is at least 8 pixels wide, so the point one pixel from its left edge surely
    // lies in the left half.
    EXPECT_GE(feld.width(), 2 * 4) << zeichen;
    QTest::mouseClick(ausgabe->viewport(), Qt::LeftButton, {},
                      QPoint(feld.left() + 1, feld.center().y()));
    EXPECT_EQ(ausgabe->CursorPosition(), zeichen);
    // The query without a click must give the same position as the click, at the same magnified
    // coordinates.
    EXPECT_EQ(ausgabe->PositionAm(QPoint(feld.left() + 1, feld.center().y())), zeichen);
  }
}

TEST_F(Ansicht, AufEinemKleinerenSchirmDieGroessteStufeDieDortPasst) {
  const QList<QScreen*> schirme = QGuiApplication::screens();
  ASSERT_EQ(schirme.size(), 2);
  // Five steps lead from 100 to 300 %, which works only on the large screen.
  for (int i = 0; i < 5; ++i) zirkade->Groesser->trigger();
  ASSERT_EQ(zirkade->Zoom(), 300);
  // 1024 x 600: 125 % (860 Pixel) passt, 150 % nicht.
  zirkade->windowHandle()->setScreen(schirme[1]);
  // The adjustment may come only with later events, so the test waits for it instead of reading
  // the zoom at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return zirkade->Zoom() == 125; }));
  // 860 pixels fit into 1024, whereas 150 % would need 1032; the height of 331.25 is rounded down.
  EXPECT_EQ(zirkade->centralWidget()->size(), QSize(860, 331));
  // Zurück auf dem großen bleibt es dabei; größer wird es nur auf Wunsch.
  zirkade->windowHandle()->setScreen(schirme[0]);
  // Gives an unwanted enlargement the chance to happen before the next line rules it out.
  QApplication::processEvents();
  EXPECT_EQ(zirkade->Zoom(), 125);
  zirkade->Groesser->trigger();
  EXPECT_EQ(zirkade->Zoom(), 150);
}

TEST_F(Ansicht, MitDenZugriffstastenUeberDasMenue) {
  // The focus starts in a number field, so a letter that missed the menu could end up in its text;
  // the last check would notice.
  zirkade->EditNenner->setFocus();
  QTest::keyClick(zirkade.get(), Qt::Key_A, Qt::AltModifier);
  // Without the open menu the next key would not test the access key, so the test ends here if it
  // is missing.
  ASSERT_EQ(QApplication::activePopupWidget(), zirkade->Ansicht);
  QTest::keyClick(zirkade->Ansicht, Qt::Key_G);
  EXPECT_EQ(zirkade->Zoom(), 125);
  QTest::keyClick(zirkade.get(), Qt::Key_A, Qt::AltModifier);
  QTest::keyClick(zirkade->Ansicht, Qt::Key_K);
  EXPECT_EQ(zirkade->Zoom(), 100);
  QTest::keyClick(zirkade.get(), Qt::Key_A, Qt::AltModifier);
  // The zoom is already at 100 %, so this entry must change nothing and still close the menu.
  QTest::keyClick(zirkade->Ansicht, Qt::Key_O);
  EXPECT_EQ(zirkade->Zoom(), 100);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(zirkade->EditNenner->text(), QStringLiteral("109"));
}

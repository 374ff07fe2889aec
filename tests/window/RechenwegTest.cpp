// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "Aufzeichnungsdrucker.h"
#include "Ausdruck.h"
#include "Befehlszeile.h"
#include "Ergebnisdatei.h"
#include "Fenstertest.h"
#include "Rechenweg.h"
#include "Rechenwegseiten.h"
#include "Rechenwegtext.h"

// Operates the window with the worked division through menu actions, keys and files, and checks
// what it shows, copies, saves as PDF and prints. Most tests set a fraction with Rechne, fetch the
// window with Oeffnen and then read its widgets; an open window has to follow later results by
// itself. Dialog answers, printers and messages go through oberflaeche, so a test queues an answer
// or sets a factory before the action and clears the messages it provoked. PrintTo makes
// googletest show a QString as readable text when a comparison fails.
void PrintTo(const QString& text, std::ostream* aus) { *aus << '"' << text.toStdString() << '"'; }

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

class Rechenwegfenster : public Fenstertest {
 protected:
  // Über das Menü, und wartet, bis das Fenster aktiv ist: seine Tasten gelten nur dann.
  TRechenweg& Oeffnen() {
    // The ASSERT macros work only in functions returning void, so this helper has to check with
    // EXPECT.
    zirkade->Rechenweg->trigger();
    TRechenweg* fenster = zirkade->Rechenwegfenster();
    EXPECT_NE(fenster, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
    return *fenster;
  }

  // Rechne wie im Fenster, auch wenn es ein Fehlerfenster gibt.
  void RechneMitFehler(const QString& zaehler, const QString& nenner) {
    zirkade->EditZaehler->setText(zaehler);
    zirkade->EditNenner->setText(nenner);
    zirkade->Rechne->trigger();
  }

  // Eine Ergebnisdatei mit diesen Zeilen, als reiner Text; Öffnen liest sie.
  QString Datei(const QByteArray& inhalt) {
    EXPECT_TRUE(ordner.isValid());
    // The counter gives each file of a test a new name (e1.Zrk, e2.Zrk), so a later file does not
    // overwrite an earlier one.
    const QString name = ordner.filePath(QStringLiteral("e%1.Zrk").arg(++dateien));
    QFile datei(name);
    EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
    // The data is flushed when datei is destroyed on return, before the caller opens the file by
    // its name.
    datei.write(inhalt);
    return name;
  }

  // Reduces a grid to its texts, so that expectations can be written as plain string lists without
  // the kind and bar of each row.
  static QStringList Texte(const rechenweg::Raster& raster) {
    QStringList texte;
    for (const auto& z : raster.Zeilen) texte << z.Text;
    return texte;
  }

  QTemporaryDir ordner;
  int dateien = 0;
};

}  // namespace

TEST_F(Rechenwegfenster, ImMenueAnsichtHinterDrucken) {
  const QList<QAction*> leiste = zirkade->MainMenu1->actions();
  const qsizetype drucken = leiste.indexOf(zirkade->Drucken);
  // indexOf returns -1 for a missing action. The two assertions keep the index drucken + 1 inside
  // the list.
  ASSERT_GE(drucken, 0);
  ASSERT_LT(drucken + 1, leiste.size());
  EXPECT_EQ(leiste[drucken + 1], zirkade->Ansicht->menuAction());
  EXPECT_EQ(leiste[drucken + 1]->text(), U("&Ansicht"));
  EXPECT_EQ(zirkade->Ansicht->actions().back(), zirkade->Rechenweg);
  EXPECT_EQ(zirkade->Rechenweg->text(), U("&Rechenweg"));
  EXPECT_EQ(zirkade->Rechenweg->shortcut(), QKeySequence(U("Ctrl+Shift+R")));
  // Das Kürzel kommt nie im Zahlenfeld an.
  Zeigen();
  zirkade->EditNenner->setFocus();
  const QString vorher = zirkade->EditNenner->text();
  // The key is sent to the number field itself: its text has to stay as it was, and the window has
  // to open all the same.
  QTest::keyClick(zirkade->EditNenner, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(zirkade->EditNenner->text(), vorher);
  ASSERT_NE(zirkade->Rechenwegfenster(), nullptr);
  EXPECT_TRUE(zirkade->Rechenwegfenster()->isVisible());
}

// Without a result the hint takes the place of the content. The window is not modal, so the main
// window stays usable beside it.
TEST_F(Rechenwegfenster, VorDemErstenErgebnisUndWiederOeffnen) {
  TRechenweg& fenster = Oeffnen();
  EXPECT_EQ(fenster.windowTitle(), U("Rechenweg"));
  EXPECT_TRUE(fenster.Hinweis->isVisible());
  EXPECT_EQ(fenster.Hinweis->text(), U("Erst Rechne wählen: dann steht hier der Rechenweg."));
  EXPECT_FALSE(fenster.Inhalt->isVisible());
  EXPECT_FALSE(fenster.isModal());
  EXPECT_TRUE(fenster.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  // Ein zweites Mal: dasselbe Fenster, nach vorn geholt.
  fenster.hide();
  zirkade->Rechenweg->trigger();
  // Comparing addresses shows that the hidden window is brought back and no second one is built.
  EXPECT_EQ(zirkade->Rechenwegfenster(), &fenster);
  EXPECT_TRUE(fenster.isVisible());
}

TEST_F(Rechenwegfenster, FolgtRechneUndLaesstEinenFehlerAus) {
  Rechne(U("1"), U("7"));
  TRechenweg& fenster = Oeffnen();
  EXPECT_EQ(fenster.windowTitle(), U("Rechenweg – 1 : 7"));
  ASSERT_EQ(fenster.Notation->Zeilen().size(), 1u);
  EXPECT_EQ(fenster.Notation->Zeilen()[0].Text, U("1 : 7 = 0,142857"));
  EXPECT_EQ(fenster.Art->text(), U("rein-periodisch, Periodenlänge 6"));
  EXPECT_TRUE(fenster.Begruendung->text().contains(U("7 ist eine lange Primzahl")));
  // A new result starts with all its steps shown, here the six digits of the period of 1 : 7.
  EXPECT_EQ(fenster.Schritt(), 6);

  // The window is already open here, so from this point the test covers updating and not opening.
  Rechne(U("1"), U("12"));
  EXPECT_EQ(fenster.windowTitle(), U("Rechenweg – 1 : 12"));
  EXPECT_EQ(fenster.Art->text(), U("gemischt-periodisch: Vorperiode 2 Ziffern, Periode 1 Ziffer"));

  // Ein Rechne mit Fehlerfenster lässt das Fenster, wie es war.
  RechneMitFehler(U("1"), U("0"));
  // The messages are not cleared between the three failing runs, so the count goes from 1 here to
  // 3 below.
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(fenster.windowTitle(), U("Rechenweg – 1 : 12"));
  RechneMitFehler(U("-1"), U("7"));
  EXPECT_EQ(fenster.windowTitle(), U("Rechenweg – 1 : 12"));
  RechneMitFehler(U(""), U("7"));
  EXPECT_EQ(fenster.windowTitle(), U("Rechenweg – 1 : 12"));
  EXPECT_EQ(oberflaeche.meldungen.size(), 3u);
  oberflaeche.meldungen.clear();

  // Der negative Zähler, den der Nenner teilt: Division des Betrags, Vorzeichen im Ergebnis.
  Rechne(U("-14"), U("7"));
  // The sign appears only in the notation. The grid divides 14 by 7, and its first row therefore
  // has neither the minus of the numerator nor that of the result.
  EXPECT_EQ(fenster.Notation->Zeilen()[0].Text, U("-14 : 7 = -2"));
  EXPECT_EQ(Texte(fenster.Divisionsbild->Gezeigt()).front(), U(" 14 : 7 = 2"));
}

TEST_F(Rechenwegfenster, FolgtOeffnenAuchMitFeldernOhneBruch) {
  TRechenweg& fenster = Oeffnen();
  // The output of the calculation without a window serves as the result file, so it has to be
  // readable by the main window as it is.
  zirkade->StartdateiOeffnen(Datei(fenster::OhneFensterRechnen(U("22"), U("7")).standardausgabe));
  ASSERT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(fenster.windowTitle(), U("Rechenweg – 22 : 7"));
  EXPECT_EQ(fenster.Notation->Zeilen()[0].Text, U("22 : 7 = 3,142857"));

  // Pairs the first line of a file with the sentence the window has to show. Opening accepts these
  // fields, although Rechne would refuse to calculate with them, so the window has to give the
  // reason itself.
  const struct {
    const char* zeile;
    const char* satz;
  } faelle[] = {
      {"abc:7=0,1", "Im Zähler steht „abc“, und das ist keine Zahl, mit der Rechne rechnet."},
      {"1:0=0,1", "Der Nenner ist 0, und durch 0 kann man nicht teilen."},
      {"1:x=0,1", "Im Nenner steht „x“, und das ist keine Zahl, mit der Rechne rechnet."},
      {"-1:7=0,1",
       "Der Zähler ist negativ, und Rechne rechnet damit nur, wenn der Nenner ihn teilt."},
  };
  for (const auto& f : faelle) {
    // The two lines on the period are the same for each case and match the 0,1 of its first line.
    // Only the fraction differs.
    zirkade->StartdateiOeffnen(Datei(
        QByteArray(f.zeile) + "\nZirkadenlänge = 1\nZirkade von der 1-ten bis zur 1-ten Stelle\n"));
    // Opening must not raise a message. The reason belongs in the hint of the window.
    ASSERT_TRUE(oberflaeche.meldungen.empty()) << f.zeile;
    EXPECT_EQ(fenster.Hinweis->text(), U(f.satz));
    EXPECT_TRUE(fenster.Hinweis->isVisible());
    EXPECT_FALSE(fenster.Inhalt->isVisible());
    // The title drops the previous fraction, so no case can pass with the state left by 22 : 7.
    EXPECT_EQ(fenster.windowTitle(), U("Rechenweg"));
  }
  // Ein Nenner über der Schranke: Rechne hörte auf; Schritte und Begründung auf Wunsch.
  zirkade->StartdateiOeffnen(
      Datei("1:1111111111=0,000000000900000000\nNoch keine Zirkade entdeckt! Das Ergebnis hat mehr "
            "als 999999 Ziffern!!!\n"));
  // For such a denominator the steps stay hidden until the button is clicked, while the kind of
  // the fraction is shown at once.
  EXPECT_TRUE(fenster.Schranke->isVisible());
  EXPECT_TRUE(fenster.AufAbruf->isVisible());
  EXPECT_FALSE(fenster.Divisionsbild->isVisible());
  // The period is 10 because 9 times 1111111111 is 9999999999, that is 10 to the power of 10 minus
  // 1. The window gives this length although the file says that no period was found.
  EXPECT_EQ(fenster.Art->text(), U("rein-periodisch, Periodenlänge 10"));
  fenster.AufAbruf->click();
  EXPECT_TRUE(fenster.Divisionsbild->isVisible());
  EXPECT_TRUE(fenster.Begruendung->isVisible());
  EXPECT_EQ(fenster.Schritt(), 10);
}

// Walks through a division of 999982 steps with the keyboard and the table. Division, table and
// step number have to agree after each way of moving, although only a small part of the steps is
// held as rows.
TEST_F(Rechenwegfenster, SchritteMitDerTastaturAuf1Durch999983) {
  Rechne(U("1"), U("999983"));
  TRechenweg& fenster = Oeffnen();
  EXPECT_EQ(fenster.Schritt(), 999982);
  EXPECT_EQ(fenster.Restmodell->Gesamt(), 999982);
  // Die Tabelle hält nur die sichtbaren Zeilen; die letzte ist gewählt.
  EXPECT_LT(fenster.Restmodell->rowCount(), 200);
  EXPECT_EQ(fenster.Resttabelle->AktuelleStelle(), 999982);
  // The bar counts first rows, not steps: at its maximum the last step sits in the last visible
  // row.
  EXPECT_EQ(fenster.Resttabelle->Leiste->maximum(), 999982 - fenster.Restmodell->rowCount());

  QTest::keyClick(&fenster, Qt::Key_Home);
  // Step 0 is the state before the first digit, so the steps run from 0 to 999982.
  EXPECT_EQ(fenster.Schritt(), 0);
  QTest::keyClick(&fenster, Qt::Key_Right);
  EXPECT_EQ(fenster.Schritt(), 1);
  // Der erste Schritt: 10 durch 999983 gleich 0.
  EXPECT_EQ(Texte(fenster.Divisionsbild->Gezeigt()).mid(0, 5),
            QStringList({U(" 1 : 999983 = 0,0"), U(" 10"), U(" -0"), U(" --"), U(" 100")}));
  // The space bar moves on by one step, like the right arrow.
  QTest::keyClick(&fenster, Qt::Key_Space);
  EXPECT_EQ(fenster.Schritt(), 2);
  QTest::keyClick(&fenster, Qt::Key_Left);
  EXPECT_EQ(fenster.Schritt(), 1);
  EXPECT_EQ(fenster.Resttabelle->AktuelleStelle(), 1);
  // Row numbers count from the start of the visible part. Row 0 is step 1 here because the table
  // stands at its beginning.
  EXPECT_EQ(fenster.Resttabelle->Ansicht->currentIndex().row(), 0);

  // Gehe zu Stelle: Strg+G, die Zahl, Eingabe.
  QTest::keyClick(&fenster, Qt::Key_G, Qt::ControlModifier);
  EXPECT_TRUE(fenster.Stellenfeld->hasFocus());
  QTest::keyClicks(fenster.Stellenfeld, U("499991"));
  QTest::keyClick(fenster.Stellenfeld, Qt::Key_Return);
  EXPECT_EQ(fenster.Schritt(), 499991);
  EXPECT_EQ(fenster.Resttabelle->AktuelleStelle(), 499991);
  // In the middle of the table the row number says nothing about the step, so the position is read
  // from the first column of the chosen row.
  const QModelIndex gewaehlt = fenster.Resttabelle->Ansicht->currentIndex();
  EXPECT_EQ(fenster.Restmodell->data(gewaehlt.siblingAtColumn(0), Qt::DisplayRole).toString(),
            U("499991"));
  const rechenweg::Raster mitte = fenster.Divisionsbild->Gezeigt();
  // Guards the access to row 1, where the fold is expected below the header.
  ASSERT_GE(mitte.Zeilen.size(), 3u);
  EXPECT_EQ(mitte.Zeilen[1].Art, rechenweg::Zeilenart::Falte);
  const rechenweg::Ausschnitt sichtbar = fenster.Divisionsbild->Sichtbar();
  // The fold stands for the steps before the first visible one. If the visible part starts at step
  // Von, those are Von - 1 steps.
  EXPECT_EQ(mitte.Zeilen[1].Text, rechenweg::Faltentext(sichtbar.Von - 1));
  EXPECT_EQ(sichtbar.Bis, 499991);
  // Die Treppe bleibt im Bild.
  const QFontMetricsF metrik(fenster::Rasterschrift(fenster.Divisionsbild->font().pixelSize()));
  // The grid width counts characters, so it is multiplied by the width of one digit. This works
  // only with a font of fixed width; the extra pixel allows for rounding.
  EXPECT_LE(static_cast<qreal>(mitte.Breite) * metrik.horizontalAdvance(u'0'),
            fenster.Divisionsbild->width() + 1);

  QTest::keyClick(&fenster, Qt::Key_End);
  EXPECT_EQ(fenster.Schritt(), 999982);
  const rechenweg::Raster ende = fenster.Divisionsbild->Gezeigt();
  // The last row is the closing sentence and no longer a remainder. The division starts with
  // remainder 1, so that is the one that returns.
  EXPECT_EQ(ende.Zeilen.back().Text,
            U("Der Rest 1 kam schon vor der 1. Nachkommastelle vor: ab hier wiederholen sich die "
              "Ziffern."));
  // The bar marks the period in the header row.
  EXPECT_FALSE(ende.Zeilen.front().Balken.Leer());

  // Eine Stelle, die es nicht gibt, ändert nichts und sagt, welche es gibt.
  QTest::keyClick(&fenster, Qt::Key_G, Qt::ControlModifier);
  // 999983 is one more than the last step and so the smallest number above the range that has to
  // be refused.
  QTest::keyClicks(fenster.Stellenfeld, U("999983"));
  QTest::keyClick(fenster.Stellenfeld, Qt::Key_Return);
  EXPECT_EQ(fenster.Schritt(), 999982);
  EXPECT_EQ(fenster.statusBar()->currentMessage(), U("Es gibt nur die Stellen 1 bis 999982."));

  // Eine Zeile der Tabelle wählen führt die Division zu ihrem Schritt, Auf und Ab auch über den
  // Rand des Ausschnitts.
  fenster.Resttabelle->Leiste->setValue(0);
  fenster.Resttabelle->Ansicht->setCurrentIndex(fenster.Restmodell->index(1, 0));
  EXPECT_EQ(fenster.Schritt(), 2);
  fenster.Resttabelle->Ansicht->setFocus();
  QTest::keyClick(fenster.Resttabelle->Ansicht, Qt::Key_Up);
  EXPECT_EQ(fenster.Schritt(), 1);
  QTest::keyClick(fenster.Resttabelle->Ansicht, Qt::Key_Up);
  // The first row is the upper end for the arrow keys: step 0 has no row and cannot be reached
  // from the table.
  EXPECT_EQ(fenster.Schritt(), 1);
  for (int i = 0; i < 3; ++i) QTest::keyClick(fenster.Resttabelle->Ansicht, Qt::Key_PageDown);
  // Each page moves on by the number of rows held, so three pages lead from step 1 to 1 + 3 *
  // rowCount.
  EXPECT_EQ(fenster.Schritt(), 1 + 3 * fenster.Restmodell->rowCount());
  // The visible part has moved with the selection, since the step now lies outside the first rows.
  EXPECT_GT(fenster.Restmodell->Anfang(), 0);
}

TEST_F(Rechenwegfenster, ResttabelleMitKoepfenUndMarkiertenZeilen) {
  Rechne(U("1"), U("12"));
  TRechenweg& fenster = Oeffnen();
  const fenster::TRestmodell& modell = *fenster.Restmodell;
  ASSERT_EQ(modell.rowCount(), 3);
  ASSERT_EQ(modell.Gesamt(), 3);
  QStringList koepfe;
  for (int s = 0; s < modell.columnCount(); ++s)
    koepfe << modell.headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
  EXPECT_EQ(koepfe,
            QStringList({U("Stelle"), U("Rest"), U("Rest · 10"), U("Ziffer"), U("neuer Rest")}));
  // Joins the five cells of a row with blanks, so a whole row can be compared with one string.
  auto zeile = [&](int r) {
    QStringList werte;
    for (int s = 0; s < 5; ++s)
      werte << modell.data(modell.index(r, s), Qt::DisplayRole).toString();
    return werte.join(u' ');
  };
  // The rows follow 1 : 12 by hand: 10 holds 12 zero times and leaves 10, 100 holds it 8 times and
  // leaves 4, 40 holds it 3 times and leaves 4 again. The new remainder of a row is the remainder
  // of the next.
  EXPECT_EQ(zeile(0), U("1 1 10 0 10"));
  EXPECT_EQ(zeile(1), U("2 10 100 8 4"));
  EXPECT_EQ(zeile(2), U("3 4 40 3 4"));
  // Erstes Auftreten (Rest 4 vor Stelle 3) und Wiederkehr (neuer Rest 4) sind dieselbe Zeile.
  EXPECT_TRUE(modell.data(modell.index(2, 0), Qt::BackgroundRole).isValid());
  // Row 0 belongs to the preperiod and has no background of its own, so the mark cannot simply
  // cover the whole table.
  EXPECT_FALSE(modell.data(modell.index(0, 0), Qt::BackgroundRole).isValid());
}

TEST_F(Rechenwegfenster, EinstellungenMinuszeichenUndKurzform) {
  Rechne(U("22"), U("7"));
  TRechenweg& fenster = Oeffnen();
  QStringList mit = Texte(fenster.Divisionsbild->Gezeigt());
  // 3 times 7 is 21, the first product that is subtracted from 22.
  EXPECT_EQ(mit[1], U("-21"));
  fenster.Minuszeichen->trigger();
  QStringList ohne = Texte(fenster.Divisionsbild->Gezeigt());
  EXPECT_EQ(ohne[1], U("21"));
  fenster.Kurzform->trigger();
  const QStringList kurz = Texte(fenster.Divisionsbild->Gezeigt());
  // The short form leaves out products and lines and keeps the remainders with the 0 brought down:
  // 22 - 21 gives 10, then 10 - 7 gives 30.
  EXPECT_EQ(kurz.mid(0, 3), QStringList({U("22 : 7 = 3,142857"), U(" 10"), U("  30")}));
  // Without products there is no minus sign to switch, so the option is disabled.
  EXPECT_FALSE(fenster.Minuszeichen->isEnabled());
}

TEST_F(Rechenwegfenster, KopierenIstDerTextDerBefehlszeile) {
  Rechne(U("1"), U("7"));
  TRechenweg& fenster = Oeffnen();
  // Emptied first, so that an older text cannot satisfy the comparison.
  QApplication::clipboard()->clear();
  QTest::keyClick(&fenster, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(),
            QString::fromUtf8(fenster::RechenwegOhneFenster(U("1"), U("7")).standardausgabe));
  // Nur die gezeigten Schritte: nach zwei Schritten steht der Kopf mit 0,14.
  QTest::keyClick(&fenster, Qt::Key_Home);
  QTest::keyClick(&fenster, Qt::Key_Right);
  QTest::keyClick(&fenster, Qt::Key_Right);
  QTest::keyClick(&fenster, Qt::Key_C, Qt::ControlModifier);
  const QString text = QApplication::clipboard()->text();
  EXPECT_TRUE(text.startsWith(U("1 : 7 = 0,(142857)\nrein-periodisch, Periodenlänge 6\n")));
  // After two steps the copy ends with the brought-down 20 (10 - 7 leaves 3, 30 - 28 leaves 2) and
  // without the closing sentence. The notation at the top still has the full period.
  EXPECT_TRUE(text.endsWith(
      U("Schriftliche Division\n 1 : 7 = 0,14\n 10\n -7\n --\n  30\n -28\n  --\n   20\n")))
      << qPrintable(text);
}

TEST_F(Rechenwegfenster, ZoomVon50Bis400Prozent) {
  Rechne(U("1"), U("999983"));
  TRechenweg& fenster = Oeffnen();
  EXPECT_EQ(fenster.Zoom(), 100);
  const int grund = fenster.Divisionsbild->font().pixelSize();
  QTest::keyClick(&fenster, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(fenster.Zoom(), 110);
  EXPECT_GT(fenster.Divisionsbild->font().pixelSize(), grund);
  // Twenty steps are more than the way up to 400 needs, so the rest of them have to stop at the
  // limit.
  for (int i = 0; i < 20; ++i) fenster.Groesser->trigger();
  EXPECT_EQ(fenster.Zoom(), 400);
  // At the upper limit the action itself is disabled, not merely without effect.
  EXPECT_FALSE(fenster.Groesser->isEnabled());
  // Auch bei 400 % bleibt der letzte Schritt zu sehen, die Treppe im Bild.
  EXPECT_EQ(fenster.Divisionsbild->Sichtbar().Bis, 999982);
  QTest::keyClick(&fenster, Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(fenster.Zoom(), 100);
  // The same from the other side: further key presses have to leave the zoom at 50.
  for (int i = 0; i < 20; ++i) QTest::keyClick(&fenster, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(fenster.Zoom(), 50);

  // Strg+Mausrad über der Division: eine Raste, eine Stufe.
  QWidget* ziel = fenster.Divisionsbild;
  const QPointF mitte = QPointF(ziel->rect().center());
  // An angle of 120 is one notch of an ordinary mouse wheel. The control modifier has to be part
  // of the event, because no key is really held down here.
  QWheelEvent rad(mitte, ziel->mapToGlobal(mitte), {}, QPoint(0, 120), Qt::NoButton,
                  Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(ziel, &rad);
  // One notch up from 50 leads to 67, while one step up from 100 led to 110: the zoom follows
  // fixed levels and not a constant difference.
  EXPECT_EQ(fenster.Zoom(), 67);
}

TEST_F(Rechenwegfenster, BildschirmleserLiestGesprochenUndDenSchritt) {
  Rechne(U("1"), U("7"));
  TRechenweg& fenster = Oeffnen();
  // The spoken form names the start of the period in words, where the eye sees a bar.
  EXPECT_EQ(fenster.Notation->accessibleName(),
            U("null Komma Periode eins vier zwei acht fünf sieben"));
  QTest::keyClick(&fenster, Qt::Key_Home);
  QTest::keyClick(&fenster, Qt::Key_Right);
  QTest::keyClick(&fenster, Qt::Key_Right);
  // The second step begins with the 3 left over from 10 - 7, hence 30 divided by 7.
  EXPECT_EQ(
      fenster.Divisionsbild->accessibleDescription(),
      U("Schritt 2 von 6: 30 durch 7 gleich 4, 4 mal 7 gleich 28, 30 minus 28 gleich 2, die 0 "
        "herunterholen: 20"));
  // Queries the table as a screen reader does, through the accessibility interface and not through
  // the model.
  QAccessibleInterface* tabelle =
      QAccessible::queryAccessibleInterface(fenster.Resttabelle->Ansicht);
  ASSERT_NE(tabelle, nullptr);
  ASSERT_NE(tabelle->tableInterface(), nullptr);
  // One row for each of the six steps of 1 : 7, without a header row in the count.
  EXPECT_EQ(tabelle->tableInterface()->rowCount(), 6);
  EXPECT_EQ(tabelle->tableInterface()->columnCount(), 5);
  QAccessibleInterface* zelle = tabelle->tableInterface()->cellAt(0, 2);
  ASSERT_NE(zelle, nullptr);
  EXPECT_EQ(tabelle->tableInterface()->columnDescription(2), U("Rest · 10"));
  EXPECT_EQ(zelle->text(QAccessible::Name), U("10"));
}

TEST_F(Rechenwegfenster, SchliesstMitDemHauptfenster) {
  Zeigen();
  TRechenweg& fenster = Oeffnen();
  EXPECT_TRUE(fenster.isVisible());
  zirkade->close();
  // The reference is still used after closing, so closing the main window may hide this window but
  // must not delete it.
  EXPECT_FALSE(fenster.isVisible());
}

// Calculates, saves, loads and prints 1 : 97 in a main window of its own for each pass, and
// compares file, state and print record of the two passes.
TEST_F(Rechenwegfenster, SpeichernOeffnenDruckenBleibenGleich) {
  // Einmal ohne, einmal mit offenem Rechenweg: dieselben Bytes, dieselben Seiten.
  auto lauf = [&](bool mitRechenweg) {
    std::unique_ptr<TZirkade> fenster = std::make_unique<TZirkade>();
    if (mitRechenweg) fenster->Rechenweg->trigger();
    fenster->EditZaehler->setText(U("1"));
    fenster->EditNenner->setText(U("97"));
    fenster->Rechne->trigger();
    // The flag becomes 0 or 1 in the name, so the passes write s0.Zrk and s1.Zrk and do not touch
    // each other's file.
    const QString datei = ordner.filePath(QStringLiteral("s%1.Zrk").arg(mitRechenweg));
    oberflaeche.dateiantworten.push_back(datei);
    fenster->Speichern->trigger();
    QFile gespeichert(datei);
    EXPECT_TRUE(gespeichert.open(QIODevice::ReadOnly));
    const QByteArray bytes = gespeichert.readAll();
    // Saving has used up its answer, so loading needs one of its own in the queue.
    oberflaeche.dateiantworten.push_back(datei);
    fenster->Laden->trigger();
    // Shared with the printer, so the record outlives the printer that the factory hands over.
    auto protokoll = std::make_shared<Druckprotokoll>();
    oberflaeche.druckerFabrik = [protokoll] {
      return std::make_unique<Aufzeichnungsdrucker>(protokoll, 6600);
    };
    fenster->Drucken->trigger();
    oberflaeche.druckerFabrik = nullptr;
    return std::tuple{bytes, Stand(*fenster), protokoll->eintraege};
  };
  const auto ohne = lauf(false);
  const auto mit = lauf(true);
  // Without this check two empty files would count as equal.
  EXPECT_FALSE(std::get<0>(ohne).isEmpty());
  EXPECT_EQ(std::get<0>(mit), std::get<0>(ohne));
  EXPECT_TRUE(std::get<1>(mit) == std::get<1>(ohne));
  EXPECT_EQ(std::get<2>(mit), std::get<2>(ohne));
  EXPECT_TRUE(oberflaeche.meldungen.empty());
}

namespace {

// Der Text eines PDF, wie pdftotext ihn liest (Seiten durch Seitenvorschub getrennt).
QString PdfText(const QString& datei) {
  QProcess prozess;
  // The dash as output name sends the text to standard output. If pdftotext cannot be started or
  // hangs, the result is empty and the checks for contained text fail.
  prozess.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), datei, QStringLiteral("-")});
  if (!prozess.waitForFinished(30000)) {
    prozess.kill();
    prozess.waitForFinished();
    return {};
  }
  return QString::fromUtf8(prozess.readAllStandardOutput());
}

}  // namespace

// Lays out a long division on pages, paints each page on an image, and then prints the same
// content as PDF.
TEST_F(Rechenwegfenster, SeitenMitBruchUndSeitenzahlAufJedemPainter) {
  // Alle 96 Schritte von 1 : 97: mehr als eine Seite A4.
  const rechenweg::Division d(1, 97);
  rechenweg::Ausschnitt alle;
  // Without a lower bound of its own the section begins at its default, so it reaches up to the
  // last of the 96 steps.
  alle.Bis = d.Schritte();
  fenster::Druckinhalt inhalt;
  inhalt.Bruch = U("1 : 97");
  inhalt.Notation = rechenweg::Schreibweise(d);
  inhalt.Art = rechenweg::Artangabe(d);
  inhalt.Begruendung = rechenweg::Begruendungssaetze(d.Begruendung());
  inhalt.Division = rechenweg::Rasteraufbau(d, {}, alle);
  // A4 mit 2 cm Rand bei 100 dpi.
  const QSize bereich(669, 1012);
  const fenster::Rechenwegseiten seiten(inhalt, QSizeF(bereich), 100.0 / 72);
  ASSERT_GT(seiten.Anzahl(), 1);
  for (int k = 1; k <= seiten.Anzahl(); ++k) {
    QImage bild(bereich, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
      // The painter has to be finished before the pixels are read, hence the inner block.
      QPainter maler(&bild);
      seiten.Male(maler, k);
    }
    // Etwas steht oben (Kopf), etwas unten (Seitenzahl), und die Periode ist blau.
    auto zeileBeschrieben = [&](int y) {
      // One pixel that is not pure white is enough, so the edges of smoothed letters count as
      // well.
      for (int x = 0; x < bild.width(); ++x)
        if (bild.pixel(x, y) != qRgb(255, 255, 255)) return true;
      return false;
    };
    bool oben = false, unten = false;
    for (int y = 0; y < 40; ++y) oben = oben || zeileBeschrieben(y);
    for (int y = bild.height() - 40; y < bild.height(); ++y) unten = unten || zeileBeschrieben(y);
    EXPECT_TRUE(oben) << k;
    EXPECT_TRUE(unten) << k;
    if (k == 1) {
      bool blau = false;
      // Looks for pure blue in the upper 200 rows and stops at the first hit. Here a blended edge
      // does not count.
      for (int y = 0; y < 200 && !blau; ++y)
        for (int x = 0; x < bild.width() && !blau; ++x) blau = bild.pixel(x, y) == qRgb(0, 0, 255);
      EXPECT_TRUE(blau);
      bild.save(QStringLiteral("/tmp/rechenweg-seite1.png"));
    }
  }
  // Als PDF: dieselben Seiten, jede mit ihrer Zahl.
  ASSERT_TRUE(ordner.isValid());
  const QString datei = ordner.filePath(QStringLiteral("seiten.pdf"));
  // The output device is a temporary and is gone at the end of this statement, before PdfText
  // opens the file.
  fenster::RechenwegDrucken(inhalt, *ausdruck::PdfDateiWieSpeichern(datei));
  const QString text = PdfText(datei);
  EXPECT_TRUE(text.contains(U("Seite 1 von "))) << qPrintable(text);
  EXPECT_TRUE(text.contains(U("Seite 2 von ")));
  // Equal counts mean that as many pages carry the fraction as carry a page number.
  EXPECT_EQ(text.count(U("Rechenweg – 1 : 97")), text.count(U("Seite ")));
}

TEST_F(Rechenwegfenster, AlsPdfSpeichernUeberDenDialog) {
  Rechne(U("1"), U("7"));
  TRechenweg& fenster = Oeffnen();
  ASSERT_TRUE(ordner.isValid());
  const QString datei = ordner.filePath(QStringLiteral("rechenweg.pdf"));
  // Eine vorhandene Datei behält ihren Modus, wie bei Speichern.
  {
    QFile alt(datei);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
  }
  ASSERT_TRUE(
      QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  // Read back from the file, because Qt reports the rights of the current user along with those of
  // the owner.
  const QFile::Permissions rechte = QFile::permissions(datei);
  oberflaeche.dateiantworten.push_back(datei);
  fenster.AlsPdf->trigger();
  ASSERT_TRUE(oberflaeche.meldungen.empty());
  ASSERT_EQ(oberflaeche.dateidialoge.size(), 1u);
  EXPECT_EQ(oberflaeche.dateidialoge[0].dateityp.muster, QStringList{U("*.pdf")});
  EXPECT_EQ(QFile::permissions(datei), rechte);
  EXPECT_FALSE(QFile::permissions(datei).testFlag(QFile::ReadOther));
  const QString text = PdfText(datei);
  EXPECT_TRUE(text.contains(U("Rechenweg – 1 : 7"))) << qPrintable(text);
  // The six steps of 1 : 7 fit on one page together with the reasoning.
  EXPECT_TRUE(text.contains(U("Seite 1 von 1")));
  EXPECT_TRUE(text.contains(U("rein-periodisch, Periodenlänge 6")));
  EXPECT_TRUE(text.contains(U("Warum?")));
  EXPECT_TRUE(text.contains(U("Der Rest 1 kam schon vor der 1. Nachkommastelle vor")));

  // Abgebrochen: die Warnung wie bei Speichern, die Datei bleibt.
  const QByteArray vorher = [&] {
    QFile f(datei);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  // No answer is queued this time, and the dialog counts as cancelled.
  fenster.AlsPdf->trigger();
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, U("Die Datei wurde nicht gespeichert!"));
  QFile f(datei);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), vorher);
  oberflaeche.meldungen.clear();

  // Ein Ordner, den es nicht gibt: ein Fehlerfenster, nichts entsteht.
  const QString nirgends = ordner.filePath(QStringLiteral("fehlt/rechenweg.pdf"));
  // The dialog is answered here, so the message comes from the failed writing and not from a
  // cancellation.
  oberflaeche.dateiantworten.push_back(nirgends);
  fenster.AlsPdf->trigger();
  EXPECT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_FALSE(QFile::exists(nirgends));
  oberflaeche.meldungen.clear();
}

TEST_F(Rechenwegfenster, DruckenAufDemStandarddruckerInEinemAuftrag) {
  // Alle Schritte von 1 : 97 (Kurzform aus, Fenster klein): mehrere Seiten, ein Auftrag.
  Rechne(U("1"), U("97"));
  TRechenweg& fenster = Oeffnen();
  auto protokoll = std::make_shared<Druckprotokoll>();
  // The factory stands in for the default printer. Each printer it makes writes to the same
  // record, so a second job would show in the count.
  oberflaeche.druckerFabrik = [protokoll] {
    auto drucker = std::make_unique<Aufzeichnungsdrucker>(protokoll, 1400);
    drucker->seitenbreite = 1000;
    return drucker;
  };
  QTest::keyClick(&fenster, Qt::Key_P, Qt::ControlModifier);
  oberflaeche.druckerFabrik = nullptr;
  ASSERT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(protokoll->auftraege, 1);
  const fenster::Druckinhalt inhalt = fenster.Druckinhalt();
  // Computes the page layout a second time for comparison. With 254 units per inch one unit is a
  // tenth of a millimetre, so the area is 190 by 266 mm, with the 1.4 proportion of the 1000 by
  // 1400 printer page.
  const fenster::Rechenwegseiten seiten(inhalt, QSizeF(1900, 1900 * 1.4), 254.0 / 72.0);
  // An assertion, because the first picture is used below.
  ASSERT_EQ(protokoll->bilder.size(), static_cast<size_t>(seiten.Anzahl()));
  EXPECT_EQ(protokoll->Ablauf().front(), Druckprotokoll::Art::Beginn);
  EXPECT_EQ(protokoll->Ablauf().back(), Druckprotokoll::Art::Ende);
  // Jede Seite malt etwas, auch blau (die Periode) auf der ersten.
  QImage bild(1000, 1400, QImage::Format_RGB32);
  bild.fill(Qt::white);
  {
    QPainter maler(&bild);
    // Replays the recorded painting on an image, since a recorded picture has no pixels to
    // examine.
    protokoll->bilder.front().play(&maler);
  }
  bool blau = false;
  for (int y = 0; y < bild.height() && !blau; ++y)
    for (int x = 0; x < bild.width() && !blau; ++x) blau = bild.pixel(x, y) == qRgb(0, 0, 255);
  EXPECT_TRUE(blau);

  // Ohne Standarddrucker: das Fehlerfenster, kein Auftrag.
  fenster.Drucken->trigger();
  EXPECT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(protokoll->auftraege, 1);
  oberflaeche.meldungen.clear();
}

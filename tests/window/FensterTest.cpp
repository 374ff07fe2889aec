// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Farben.h"
#include "Fenstertest.h"
#include "Programmstart.h"
#include "RichText.h"
#include "Zirkaden.h"

using namespace plattform;

// Lesbare Texte in den Meldungen fehlgeschlagener Prüfungen.
void PrintTo(const QString& text, std::ostream* aus) { *aus << '"' << text.toStdString() << '"'; }

namespace {

// Ein sichtbares, aktives Hauptfenster, wie das Programm es zeigt.
using Fenster = Programmfenstertest;

// The casts are tried in turn, and qobject_cast gives nullptr on a mismatch. A widget of neither
// type yields a null QString, which QString compares as equal to an empty one. That is how the
// Ausgabe row of the component table passes with the text "".
QString TextVon(QWidget* komponente) {
  if (auto* beschriftung = qobject_cast<TBeschriftung*>(komponente)) return beschriftung->Caption();
  if (auto* feld = qobject_cast<QLineEdit*>(komponente)) return feld->text();
  return {};
}

// Die Schriftfarbe: beim Ausgabefeld die Grundfarbe, bei Feldern die des Texts.
QColor FarbeVon(QWidget* komponente) {
  // fromRgb() ignores the alpha part and makes the colour opaque, so the result compares equal to
  // a QColor built the same way from a Farbe constant.
  if (auto* ausgabe = qobject_cast<TAusgabe*>(komponente))
    return QColor::fromRgb(ausgabe->Grundfarbe());
  // QLineEdit paints its text with the palette role Text, while labels use WindowText. Asking for
  // the wrong role would compare a colour that does not appear on screen.
  if (qobject_cast<QLineEdit*>(komponente)) return komponente->palette().color(QPalette::Text);
  return komponente->palette().color(QPalette::WindowText);
}

// Ob im Bild ein Pixel nahe an der Farbe liegt (Kanten sind geglättet, die Mitte der
// fetten Striche nicht).
bool EnthaeltFarbe(const QImage& bild, QRect bereich, Farbe farbe) {
  // The area is given in image pixels and must lie inside the image. An empty area gives false,
  // because neither loop runs.
  const QColor gesucht = QColor::fromRgb(farbe);
  // QRect::bottom() and right() are top + height - 1 and left + width - 1, so <= visits the last
  // row and column and does not step beyond them.
  for (int y = bereich.top(); y <= bereich.bottom(); ++y)
    for (int x = bereich.left(); x <= bereich.right(); ++x) {
      const QColor pixel = bild.pixelColor(x, y);
      // The distances of the three channels are added and may reach 24 in total. A pixel that is
      // off by 10, 10 and 4 still counts, one that is off by 10, 10 and 5 does not.
      if (std::abs(pixel.red() - gesucht.red()) + std::abs(pixel.green() - gesucht.green()) +
              std::abs(pixel.blue() - gesucht.blue()) <=
          24)
        return true;
    }
  // Reached when no pixel was close enough; a hit returns from inside the loops at once.
  return false;
}

TEST_F(Fenster, RahmenTitelUndFesteGroesse) {
  EXPECT_EQ(zirkade->objectName(), QStringLiteral("Zirkade"));
  EXPECT_EQ(zirkade->windowTitle(), QStringLiteral("Zirkadenberechnung von Dezimalbrüchen"));
  QWidget* flaeche = zirkade->centralWidget();
  EXPECT_EQ(flaeche->size(), QSize(688, 265));
  // The central widget begins right below the menu bar, so the window height is the bar's height
  // plus 265. The bar's height depends on font and style and is therefore read, not written as a
  // number.
  EXPECT_EQ(flaeche->y(), zirkade->menuBar()->height());
  EXPECT_EQ(zirkade->size(), QSize(688, zirkade->menuBar()->height() + 265));
  // Equal minimum and maximum sizes are what fix the window. QWidget::resize() clamps to them, so
  // the later request for 900 x 500 leaves the area at 688 x 265.
  EXPECT_EQ(zirkade->minimumSize(), zirkade->maximumSize());
  EXPECT_EQ(zirkade->minimumSize(), zirkade->size());
  const Qt::WindowFlags knoepfe = zirkade->windowFlags();
  EXPECT_FALSE(knoepfe.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(knoepfe.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(knoepfe.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(knoepfe.testFlag(Qt::WindowSystemMenuHint));
  // Auch ein Versuch des Programms selbst ändert die Größe nicht.
  zirkade->resize(900, 500);
  EXPECT_EQ(flaeche->size(), QSize(688, 265));

  EXPECT_FALSE(zirkade->windowIcon().isNull());
  EXPECT_TRUE(zirkade->windowIcon().availableSizes().contains(QSize(32, 32)));
  EXPECT_FALSE(fenster::Programmsymbol().pixmap(256).isNull());
}

TEST_F(Fenster, KomponentenStehenWieBeschrieben) {
  // One row per component: platz is relative to the central widget, schrift is the font name the
  // component asks for, and pixel is the font height in pixels. The strings are UTF-8 and go
  // through fromUtf8() before they are compared.
  struct Komponente {
    QWidget* widget;
    QRect platz;
    const char* text;
    const char* schrift;
    int pixel;
    Farbe farbe;
  };
  // clang-format off
  const std::vector<Komponente> tabelle = {
      {zirkade->LabelZaehler, {46, 12, 47, 19},    "Zähler",                 "Arial",         16, clGreen},
      {zirkade->LabelNenner,  {38, 60, 56, 19},    "Nenner",                 "Arial",         16, clRed},
      {zirkade->LabelErg,     {16, 224, 69, 19},   "Ergebnis",               "Arial",         16, clYellow},
      {zirkade->LabelOben,    {324, 16, 224, 24},  "nur für Mathe A - Kurs", "Kids",          19, clBlue},
      {zirkade->EditZaehler,  {108, 8, 73, 27},    "1",                      "Arial",         16, clGreen},
      {zirkade->EditNenner,   {108, 56, 73, 27},   "109",                    "Arial",         16, clRed},
      {zirkade->Ausgabe,      {200, 48, 473, 169}, "",                       "MS Sans Serif", 11, clRed},
  };
  // clang-format on
  // Gezeichnet wird mit dem Ersatz; die Komponenten behalten den Namen.
  const std::map<QString, QString> ersatz = {
      {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("Kids"), QStringLiteral("Comic Neue")},
  };
  for (const Komponente& k : tabelle) {
    // The class name is part of the trace because the row for Ausgabe has an empty text and could
    // not be told apart by it.
    SCOPED_TRACE(k.widget->metaObject()->className() + std::string(" ") + k.text);
    const QString schrift = QString::fromUtf8(k.schrift);
    EXPECT_EQ(k.widget->parentWidget(), zirkade->centralWidget());
    EXPECT_EQ(k.widget->geometry(), k.platz);
    EXPECT_EQ(TextVon(k.widget), QString::fromUtf8(k.text));
    // font().family() returns the name that was requested, QFontInfo the family that was really
    // matched. Both are checked, so a lost substitution shows up even though the component still
    // carries the old name.
    EXPECT_EQ(k.widget->font().family(), schrift);
    // at() throws for a font name missing from the map, so a row with a new font needs an entry in
    // ersatz as well.
    EXPECT_EQ(QFontInfo(k.widget->font()).family(), ersatz.at(schrift));
    EXPECT_EQ(k.widget->font().pixelSize(), k.pixel);
    EXPECT_TRUE(k.widget->font().bold());
    EXPECT_EQ(FarbeVon(k.widget), QColor::fromRgb(k.farbe));
  }
  EXPECT_EQ(zirkade->EditZaehler->maxLength(), 6);
  EXPECT_EQ(zirkade->EditNenner->maxLength(), 6);
  EXPECT_EQ(zirkade->Ausgabe->Zeilenzahl(), 0);
  EXPECT_EQ(zirkade->Ausgabe->AngabenDerSchrift().name, QStringLiteral("MS Sans Serif"));
  // The output reports its font size in points, the widgets in pixels. At 96 dpi, 8 points are 8 *
  // 96 / 72 = 10.67 pixels, in line with the 11 in the table.
  EXPECT_EQ(zirkade->Ausgabe->AngabenDerSchrift().punkte, 8);
  EXPECT_EQ(zirkade->centralWidget()->font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(zirkade->centralWidget()->font().pixelSize(), 11);
  // RestStelle is not reached through the window, so its state has to be checked separately:
  // nothing has been calculated yet, and it must be empty.
  EXPECT_EQ(RestStelle.Laenge(), 0);

  // So nennt sie ein Bildschirmleser; das Ergebnis liest er mit seinem Text vor.
  auto name = [](QWidget* komponente) {
    // Without an accessible interface the lambda returns an empty name, so the comparison below
    // fails with a message instead of the test crashing on a null pointer.
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(komponente);
    return zugang != nullptr ? zugang->text(QAccessible::Name) : QString();
  };
  EXPECT_EQ(name(zirkade->EditZaehler), QStringLiteral("Zähler"));
  EXPECT_EQ(name(zirkade->EditNenner), QStringLiteral("Nenner"));
  EXPECT_EQ(name(zirkade->Ausgabe), QStringLiteral("Ausgabe"));
  EXPECT_EQ(name(zirkade->LabelErg), QStringLiteral("Ergebnis"));
  zirkade->LabelErg->SetzeCaption(
      QStringLiteral("Zirkadenlänge = 6\rZirkade von der 1-ten bis zur 6-ten Stelle"));
  // Only the beginning is compared, which leaves open how the accessible name renders the line
  // break that the caption holds as \r.
  EXPECT_TRUE(name(zirkade->LabelErg).startsWith(QStringLiteral("Zirkadenlänge = 6")));
}

TEST_F(Fenster, BeschriftungenStehenFarbigAufSchwarz) {
  // The image shows the central widget alone, so its coordinates match the geometry() of the
  // components, whose parent it is. The menu bar does not shift them.
  const QImage bild = zirkade->centralWidget()->grab().toImage();
  EXPECT_EQ(bild.pixelColor(2, 2), QColor(Qt::black));
  // This is the last pixel of the 688 x 265 area; together with the one near the opposite corner
  // it shows that the black background reaches across the whole area.
  EXPECT_EQ(bild.pixelColor(687, 264), QColor(Qt::black));
  EXPECT_EQ(bild.pixelColor(100, 150), QColor(Qt::black));
  EXPECT_TRUE(EnthaeltFarbe(bild, zirkade->LabelZaehler->geometry(), clGreen));
  EXPECT_TRUE(EnthaeltFarbe(bild, zirkade->LabelNenner->geometry(), clRed));
  EXPECT_TRUE(EnthaeltFarbe(bild, zirkade->LabelErg->geometry(), clYellow));
  EXPECT_TRUE(EnthaeltFarbe(bild, zirkade->LabelOben->geometry(), clBlue));
  EXPECT_TRUE(EnthaeltFarbe(bild, zirkade->EditZaehler->geometry(), clGreen));
  EXPECT_TRUE(EnthaeltFarbe(bild, zirkade->EditNenner->geometry(), clRed));
}

// Die Beschriftung des Ergebnisses kann aus einer Datei kommen; keine deutet HTML.
TEST_F(Fenster, BeschriftungenSindReinerText) {
  const QList<QLabel*> beschriftungen = zirkade->findChildren<QLabel*>();
  // Without this check the loop would pass for an empty list and prove nothing.
  ASSERT_FALSE(beschriftungen.isEmpty());
  for (const QLabel* beschriftung : beschriftungen)
    EXPECT_EQ(beschriftung->textFormat(), Qt::PlainText)
        << beschriftung->objectName().toStdString();
  zirkade->LabelErg->SetzeCaption(QStringLiteral("<b>fett</b>\r<i>schief</i>"));
  // The tags must survive as visible characters. Only the line break changes: the caption has \r,
  // the label's text has \n.
  EXPECT_EQ(zirkade->LabelErg->text(), QStringLiteral("<b>fett</b>\n<i>schief</i>"));
  EXPECT_EQ(zirkade->LabelErg->textFormat(), Qt::PlainText);
}

TEST_F(Fenster, ErgebnisWaechstMitZweizeiligemText) {
  const QString zweiZeilen =
      QStringLiteral("Zirkadenlänge = 108\rZirkade von der 1-ten bis zur 108-ten Stelle");
  zirkade->LabelErg->SetzeCaption(zweiZeilen);
  // The position must stay while the size grows, so the label extends to the right and downwards.
  // The bounds are loose because exact text widths depend on the font: more than 207 pixels wide,
  // at least 36 high.
  EXPECT_EQ(zirkade->LabelErg->pos(), QPoint(16, 224));
  EXPECT_GT(zirkade->LabelErg->width(), 69 * 3);
  EXPECT_GE(zirkade->LabelErg->height(), 2 * 18);
}

// Das Etikett zeigt von einer riesigen Beschriftung nur den Anfang jeder Zeile; Caption() (für
// Speichern und Drucken) behält den ganzen Text.
TEST(Beschriftung, ZeigtHoechstensZweiGekappteZeilen) {
  // The limit applies to each of the two lines separately and counts UTF-16 units, not characters.
  // The ellipsis comes on top of it, so a cut line can be one unit longer than kZeichen.
  const qsizetype kZeichen = TBeschriftung::kGezeigteZeichen;
  const QString a(kZeichen, u'a');
  const QString paar = QStringLiteral("\U0001D11E");  // ein Zeichen, zwei UTF-16-Einheiten
  // Two cases are easy to break. "a\rb\rc" becomes "a\nb…": the third line is dropped and the
  // ellipsis goes to the end of the second. With a surrogate pair starting at unit kZeichen, a
  // plain cut would leave half a pair, so the line ends one unit earlier, after kZeichen - 1
  // letters.
  const struct {
    const char* name;
    QString caption;
    QString gezeigt;
  } faelle[] = {
      {"leer", QString(), QString()},
      {"zwei Zeilen", QStringLiteral("a\rb"), QStringLiteral("a\nb")},
      {"LF bleibt", QStringLiteral("a\nb"), QStringLiteral("a\nb")},
      {"CR LF ist ein Zeilenende", QStringLiteral("a\r\nb"), QStringLiteral("a\nb")},
      {"zwei leere", QStringLiteral("\r"), QStringLiteral("\n")},
      {"genau voll", a + u'\r' + a, a + u'\n' + a},
      {"eins zu lang", a + u'b' + u'\r' + u'c', a + u'…' + u'\n' + u'c'},
      {"zweite zu lang", QStringLiteral("c\r") + a + a, QStringLiteral("c\n") + a + u'…'},
      {"drei Zeilen", QStringLiteral("a\rb\rc"), QStringLiteral("a\nb…")},
      {"Paar an der Grenze", a.left(kZeichen - 1) + paar + u'x', a.left(kZeichen - 1) + u'…'},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    EXPECT_EQ(GezeigteBeschriftung(fall.caption), fall.gezeigt);
  }

  // From here the same rule is checked through the widget: Caption() must return the full million
  // digits, while text() holds the shortened form.
  TBeschriftung beschriftung(QStringLiteral("Ergebnis"));
  const QString riesig = QStringLiteral("Zirkadenlänge = 6\r") + QString(1'000'000, u'7');
  beschriftung.SetzeCaption(riesig);
  EXPECT_EQ(beschriftung.Caption(), riesig);
  EXPECT_EQ(beschriftung.text(),
            QStringLiteral("Zirkadenlänge = 6\n") + QString(kZeichen, u'7') + u'…');
}

TEST_F(Fenster, TabulatorFolgtDerReihenfolge) {
  // The rest of the test depends on this starting point. The receiver is asked for again before
  // every key, so each key goes to the widget that the previous one focused.
  EXPECT_EQ(QApplication::focusWidget(), zirkade->EditZaehler);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), zirkade->EditNenner);
  // So schickt X11 den Tabulator: mit dem Text 0x09.
  QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_Tab, QStringLiteral("\t"),
                      Qt::NoModifier);
  // The tab character must move the focus although it arrives as text that a field or the output
  // might otherwise handle as input.
  EXPECT_EQ(QApplication::focusWidget(), zirkade->Ausgabe);
  // The output has to hand Tab on as well; if it kept the key for itself, keyboard users could not
  // leave it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), zirkade->EditZaehler);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), zirkade->Ausgabe);
}

// Ein Tastendruck: die Taste, ihre Umschalter und, wo X11 ihn anders schickt als QTest,
// der Text.
struct Taste {
  Qt::Key taste;
  Qt::KeyboardModifiers umschalter = Qt::NoModifier;
  // Without a value QTest derives the text from the key. An empty QString is something else: it
  // sends the key with an explicitly empty text.
  std::optional<QString> text = std::nullopt;
};

// Sends the keys in order straight to the field, each as press and release. The state carries over
// from key to key, so a sequence can test how several of them work together.
void Druecke(QLineEdit* feld, const std::vector<Taste>& tasten) {
  for (const Taste& t : tasten) {
    if (t.text)
      QTest::sendKeyEvent(QTest::Click, feld, t.taste, *t.text, t.umschalter);
    else
      QTest::keyClick(feld, t.taste, t.umschalter);
  }
}

TEST_F(Fenster, ZeichenfilterLaesstNurZiffernUndRuecktasteDurch) {
  // The starting state is the field, its text and the cursor position; tasten is then typed, and
  // nachher is the text expected at the end.
  struct Fall {
    const char* name;
    bool nenner;
    QString vorher;
    int schreibmarke;
    std::vector<Taste> tasten;
    QString nachher;
  };
  // X11 sends Delete with the character 0x7F. It is not a digit, yet the key must still delete, so
  // the filter may not judge this key by its text.
  const QString x11Entf = QString(QChar(0x7F));
  // Traced example, "123" with Home, Right, 4, End, Left, 5: the 4 goes in after the 1 and gives
  // "1423", the 5 before the last digit and gives "14253". In the last case, "1234567" with the
  // cursor at 3 becomes "124567", the 9 is refused because six digits remain, the next Backspace
  // gives "14567", and now the 8 fits: "184567".
  const std::vector<Fall> faelle = {
      {"Ziffern", false, "1", 1, {{Qt::Key_2}, {Qt::Key_0}, {Qt::Key_9}}, "1209"},
      {"Ziffernblock", true, "", 0, {{Qt::Key_7, Qt::KeypadModifier}}, "7"},
      {"Buchstaben",
       false,
       "1",
       1,
       {{Qt::Key_A}, {Qt::Key_Z, Qt::ShiftModifier}, {Qt::Key_E}},
       "1"},
      {"Umlaut und Zeichen",
       true,
       "109",
       3,
       {{Qt::Key_Adiaeresis, Qt::NoModifier, QStringLiteral("ä")},
        {Qt::Key_At, Qt::NoModifier, QStringLiteral("@")}},
       "109"},
      {"Leerzeichen, Minus, Punkt, Komma, Plus",
       true,
       "109",
       3,
       {{Qt::Key_Space}, {Qt::Key_Minus}, {Qt::Key_Period}, {Qt::Key_Comma}, {Qt::Key_Plus}},
       "109"},
      {"Eingabe und Escape",
       true,
       "109",
       3,
       {{Qt::Key_Return}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Escape}},
       "109"},
      {"Rücktaste", true, "109", 3, {{Qt::Key_Backspace}}, "10"},
      {"Rücktaste mit X11-Text",
       true,
       "109",
       2,
       {{Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")}},
       "19"},
      {"Entf", false, "123", 0, {{Qt::Key_Delete}}, "23"},
      {"Entf mit X11-Text 0x7F",
       false,
       "123",
       1,
       {{Qt::Key_Delete, Qt::NoModifier, x11Entf}},
       "13"},
      {"Pfeile, Pos1 und Ende",
       false,
       "123",
       3,
       {{Qt::Key_Home}, {Qt::Key_Right}, {Qt::Key_4}, {Qt::Key_End}, {Qt::Key_Left}, {Qt::Key_5}},
       "14253"},
      {"siebte Ziffer", true, "123456", 6, {{Qt::Key_7}}, "123456"},
      {"Ziffer vorn bei sechs Ziffern", true, "123456", 0, {{Qt::Key_7}}, "123456"},
      {"Rücktaste macht Platz", true, "123456", 6, {{Qt::Key_Backspace}, {Qt::Key_9}}, "123459"},
      // Längere Texte setzt nur Öffnen; getippt wird keiner länger, gekürzt gilt die Grenze.
      {"längerer Text wächst nicht", true, "1234567", 7, {{Qt::Key_8}}, "1234567"},
      {"längerer Text wächst auch vorn nicht", false, "1234567", 0, {{Qt::Key_8}}, "1234567"},
      {"längerer Text gekürzt bis zur Grenze",
       true,
       "12345678",
       8,
       {{Qt::Key_Backspace}, {Qt::Key_9}, {Qt::Key_Backspace}, {Qt::Key_9}},
       "123456"},
      {"Rücktaste mitten in einem längeren Text",
       false,
       "1234567",
       3,
       {{Qt::Key_Backspace}, {Qt::Key_9}, {Qt::Key_Backspace}, {Qt::Key_8}},
       "184567"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // The pointer keeps the type TEingabefeld on purpose. QLineEdit::setText() is not virtual and
    // cuts to the maximum length, so through a QLineEdit pointer the starting texts with seven and
    // eight digits could not be relied on.
    plattform::TEingabefeld* feld = fall.nenner ? zirkade->EditNenner : zirkade->EditZaehler;
    feld->setFocus();
    feld->setText(fall.vorher);
    // This must follow setText(), which moves the cursor to the end.
    feld->setCursorPosition(fall.schreibmarke);
    Druecke(feld, fall.tasten);
    EXPECT_EQ(feld->text(), fall.nachher);
  }
}

// A commit string reaches the field without a key press, so a filter that looks at key events
// alone would miss it. Of "é9 -" just the 9 may remain, which turns "10" into "109".
TEST_F(Fenster, EingabemethodeGehtDurchDenselbenFilter) {
  QLineEdit* feld = zirkade->EditNenner;
  feld->setFocus();
  feld->setText(QStringLiteral("10"));
  feld->setCursorPosition(2);
  // Etwa eine Tottaste mit Compose: das fertige Zeichen kommt als Eingabemethoden-Text.
  QInputMethodEvent eingabe;
  eingabe.setCommitString(QStringLiteral("é9 -"));
  // sendEvent() delivers synchronously, so the event may live on the stack and the result can be
  // checked right away.
  QCoreApplication::sendEvent(feld, &eingabe);
  EXPECT_EQ(feld->text(), QStringLiteral("109"));
}

TEST_F(Fenster, ZwischenablageTastenTunNichts) {
  QClipboard* ablage = QGuiApplication::clipboard();
  for (QLineEdit* feld : {zirkade->EditZaehler, zirkade->EditNenner}) {
    SCOPED_TRACE(feld->accessibleName().toStdString());
    feld->setFocus();
    // Both forms of the key event are tried, since a field could recognise the shortcut by its key
    // or by its text.
    for (bool x11 : {false, true}) {
      // X11 schickt Strg+C als Zeichen 3, QTest als "c" mit Strg.
      auto strg = [x11](Qt::Key taste, char16_t buchstabe) {
        // Control characters are numbered from the letter a: c gives 99 - 97 + 1 = 3, v gives 22
        // and x gives 24.
        return x11 ? Taste{taste, Qt::ControlModifier, QString(QChar(buchstabe - u'a' + 1))}
                   : Taste{taste, Qt::ControlModifier};
      };
      // The clipboard holds something other than the field, so a copy that did work would show as
      // "109". Clipboard and text are set anew in each round to keep the rounds independent.
      ablage->setText(QStringLiteral("42"));
      feld->setText(QStringLiteral("109"));
      // Copy and cut need a selection to have any effect; without it the two checks below would
      // pass for the wrong reason.
      feld->selectAll();
      Druecke(feld, {strg(Qt::Key_C, u'c'), strg(Qt::Key_X, u'x')});
      EXPECT_EQ(ablage->text(), QStringLiteral("42"));
      EXPECT_EQ(feld->text(), QStringLiteral("109"));
      // This drops the selection and puts the cursor at the end, where a working paste would give
      // "10942".
      feld->setCursorPosition(3);
      Druecke(feld, {strg(Qt::Key_V, u'v'), strg(Qt::Key_A, u'a'), strg(Qt::Key_Z, u'z')});
      EXPECT_EQ(feld->text(), QStringLiteral("109"));
    }
  }
}

TEST_F(Fenster, AnwendungHeisstZirkadenUndSprichtDeutsch) {
  EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Zirkaden"));
  EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Zirkaden"));
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  // Qts eigene Texte, etwa in Dateidialogen und Meldungsknöpfen.
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"),
            QStringLiteral("Datei&name:"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  // Unter GNOME nähme Qt sonst den Dateidialog von GTK, der der Systemsprache folgt.
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
}

TEST_F(Fenster, EinfuegenUeberDasKontextmenueBleibtBeiSechsZeichen) {
  // Seven characters, with a minus and a letter among them, so that the result tells the length
  // limit apart from the digit filter: pasting is subject to the first but not to the second.
  QGuiApplication::clipboard()->setText(QStringLiteral("-3a4567"));
  QLineEdit* feld = zirkade->EditZaehler;
  feld->setText(QStringLiteral("1"));
  feld->setCursorPosition(1);
  // Das Menü, wie ein Rechtsklick es zeigt: ohne Kürzel wie Strg+V, die im Feld nichts tun,
  // auch wo das Thema sie sonst zeigt (unter offscreen zeigt es keine).
  QStyleHints* hinweise = QGuiApplication::styleHints();
  // The setting belongs to the whole application. It is remembered here and put back below so that
  // other tests do not see the change.
  const bool zeigte = hinweise->showShortcutsInContextMenus();
  hinweise->setShowShortcutsInContextMenus(true);
  const std::unique_ptr<QMenu> kontextmenue = zirkade->EditZaehler->ErzeugeKontextmenue();
  QAction* einfuegen = nullptr;
  for (QAction* punkt : kontextmenue->actions()) {
    if (punkt->isSeparator()) continue;
    // Qt appends a shortcut to the menu text after a tab character, so both the text and the
    // shortcut property are examined.
    EXPECT_FALSE(punkt->text().contains(u'\t')) << punkt->text().toStdString();
    EXPECT_TRUE(punkt->shortcut().isEmpty()) << punkt->text().toStdString();
    // The & marks the mnemonic and may stand inside the word, so it is removed before the search.
    // text() returns a copy; the action itself keeps its label.
    if (punkt->text().remove(u'&').contains(QStringLiteral("Einfügen"))) einfuegen = punkt;
  }
  ASSERT_NE(einfuegen, nullptr) << "Kontextmenü nicht deutsch";
  // Qts eigenes Menü nennt die Kürzel; ohne sie fehlte hier nichts zu prüfen.
  const std::unique_ptr<QMenu> qtMenue(feld->createStandardContextMenu());
  const QList<QAction*> qtPunkte = qtMenue->actions();
  EXPECT_TRUE(std::any_of(qtPunkte.begin(), qtPunkte.end(),
                          [](QAction* punkt) { return punkt->text().contains(u'\t'); }));
  hinweise->setShowShortcutsInContextMenus(zeigte);
  // The action belongs to kontextmenue, which therefore has to stay alive until the last
  // trigger(). One character is present and six are allowed, so the first five of the clipboard go
  // in: "-3a45".
  einfuegen->trigger();
  EXPECT_EQ(feld->text(), QStringLiteral("1-3a45"));

  // Ein längerer Text aus einer Datei wird durch Einfügen nicht länger.
  zirkade->EditZaehler->setText(QStringLiteral("1234567"));
  // The text is already past the limit, so there is no room left and the same action must insert
  // nothing.
  feld->setCursorPosition(7);
  einfuegen->trigger();
  EXPECT_EQ(feld->text(), QStringLiteral("1234567"));
}

TEST_F(Fenster, KopierenGibtTextRtfWieSpeichernUndHtmlMitDerBlauenZirkade) {
  Rechne(QStringLiteral("1"), QStringLiteral("7"));
  TAusgabe* ausgabe = zirkade->Ausgabe;
  // Selects, copies by keyboard and returns the clipboard's data. The clipboard owns that object
  // and replaces it at the next copy, so the checks on alles must come before the second call.
  const auto kopiert = [&](qsizetype anfang, qsizetype laenge) {
    ausgabe->setFocus();
    ausgabe->Markiere(anfang, laenge);
    QTest::keyClick(ausgabe, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->mimeData();
  };
  // Alles: dieselben Bytes, die Speichern (ohne die angehängte Beschriftung) schriebe.
  const QMimeData* alles = kopiert(0, ausgabe->Zeichenzahl());
  EXPECT_EQ(alles->data(QStringLiteral("text/rtf")),
            dokumente::RtfSchreiben(ausgabe->Inhalt().Absaetze(), ausgabe->AngabenDerSchrift()));
  EXPECT_EQ(alles->text(), ausgabe->Inhalt().Text(0, ausgabe->Zeichenzahl()));
  // Ein Stück der Ergebniszeile: die Periode bleibt blau.
  const QMimeData* stueck = kopiert(4, 5);
  EXPECT_EQ(stueck->text(), QStringLiteral("0,142"));
  const QByteArray rtf = stueck->data(QStringLiteral("application/rtf"));
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252")) << rtf.toStdString();
  EXPECT_TRUE(rtf.contains("\\red0\\green0\\blue255;")) << rtf.toStdString();
  // The copied RTF is read back to check the colours by position: in "0,142" index 1 is the comma
  // and still black, index 2 is the first digit of the period and blue. clRed is passed in as a
  // colour that neither check expects.
  const std::vector<Absatz> gelesen = dokumente::RtfLesen(rtf, clRed);
  // Must be an ASSERT, because the lines below access gelesen[0].
  ASSERT_EQ(gelesen.size(), 1u);
  EXPECT_EQ(gelesen[0].text, QStringLiteral("0,142"));
  EXPECT_EQ(gelesen[0].FarbeBei(1), clBlack);
  EXPECT_EQ(gelesen[0].FarbeBei(2), clBlue);
  EXPECT_TRUE(stueck->html().contains(QStringLiteral("<span style=\"color:#0000ff\">142</span>")))
      << stueck->html().toStdString();
}

TEST_F(Fenster, FilterPrueftJedesZeichen) {
  for (char16_t code = 0; code < 0x250; ++code) {
    QChar Key(code);
    // The handler is called directly, without a key event. It takes Key by reference and rejects a
    // character by setting it to 0.
    zirkade->EditZaehlerKeyPress(zirkade->EditZaehler, Key);
    // Code 8 is Backspace. 0x7F falls among the rejected codes, although the Delete key itself has
    // to keep working in the field.
    const bool durch = code == 8 || (code >= u'0' && code <= u'9');
    EXPECT_EQ(Key, durch ? QChar(code) : QChar(0)) << int(code);
  }
}

TEST_F(Fenster, MenueWieBeschrieben) {
  const QList<QAction*> leiste = zirkade->MainMenu1->actions();
  // Die Punkte der Leiste in ihrer Reihenfolge, Extras nach Ansicht am Ende.
  ASSERT_EQ(leiste.size(), 5);
  EXPECT_EQ(leiste[4], zirkade->Extras->menuAction());
  EXPECT_EQ(leiste[4]->text(), QStringLiteral("&Extras"));
  EXPECT_EQ(zirkade->menuBar(), zirkade->MainMenu1);
  EXPECT_EQ(leiste[0], zirkade->Datei->menuAction());
  EXPECT_EQ(leiste[0]->text(), QStringLiteral("&Datei"));
  EXPECT_EQ(leiste[1], zirkade->Rechne);
  EXPECT_EQ(leiste[1]->text(), QStringLiteral("&Rechne"));
  // An entry without a submenu runs its command directly when clicked. With a menu attached, a
  // click would open that menu instead.
  EXPECT_EQ(leiste[1]->menu(), nullptr);
  EXPECT_EQ(leiste[2], zirkade->Drucken);
  EXPECT_EQ(leiste[2]->text(), QStringLiteral("&Drucken"));
  EXPECT_EQ(leiste[2]->menu(), nullptr);
  // Dahinter, was zur Anzeige gehört.
  EXPECT_EQ(leiste[3], zirkade->Ansicht->menuAction());
  EXPECT_EQ(leiste[3]->text(), QStringLiteral("&Ansicht"));

  const QList<QAction*> datei = zirkade->Datei->actions();
  ASSERT_EQ(datei.size(), 4);
  EXPECT_EQ(datei[0], zirkade->Laden);
  EXPECT_EQ(datei[0]->text(), QStringLiteral("Ö&ffnen"));
  EXPECT_EQ(datei[1], zirkade->Speichern);
  EXPECT_EQ(datei[1]->text(), QStringLiteral("&Speichern"));
  EXPECT_EQ(datei[2], zirkade->N1);
  EXPECT_TRUE(datei[2]->isSeparator());
  EXPECT_EQ(datei[3], zirkade->Beenden);
  EXPECT_EQ(datei[3]->text(), QStringLiteral("&Beenden"));

  const QList<QAction*> ansicht = zirkade->Ansicht->actions();
  ASSERT_EQ(ansicht.size(), 5);
  EXPECT_EQ(ansicht[0], zirkade->Groesser);
  EXPECT_EQ(ansicht[0]->text(), QStringLiteral("&Größer"));
  EXPECT_EQ(ansicht[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl++")));
  EXPECT_EQ(ansicht[1], zirkade->Kleiner);
  EXPECT_EQ(ansicht[1]->text(), QStringLiteral("&Kleiner"));
  EXPECT_EQ(ansicht[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
  EXPECT_EQ(ansicht[2], zirkade->Originalgroesse);
  EXPECT_EQ(ansicht[2]->text(), QStringLiteral("&Originalgröße"));
  EXPECT_EQ(ansicht[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
  EXPECT_TRUE(ansicht[3]->isSeparator());
  EXPECT_EQ(ansicht[4], zirkade->Rechenweg);
  EXPECT_EQ(ansicht[4]->text(), QStringLiteral("&Rechenweg"));
}

TEST_F(Fenster, RechneUndDruckenLaufenVonDerLeisteAus) {
  QSignalSpy rechne(zirkade->Rechne, &QAction::triggered);
  QSignalSpy drucken(zirkade->Drucken, &QAction::triggered);
  QMenuBar* leiste = zirkade->MainMenu1;

  // actionGeometry() is relative to the menu bar, which is also the widget receiving the click, so
  // no conversion is needed.
  QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(zirkade->Rechne).center());
  EXPECT_EQ(rechne.count(), 1);
  // Der echte Befehl lief: 1:109 steht in der Ausgabe.
  EXPECT_GT(zirkade->Ausgabe->Zeilenzahl(), 0);
  EXPECT_NE(zirkade->LabelErg->Caption(), QStringLiteral("Ergebnis"));
  QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(zirkade->Drucken).center());
  EXPECT_EQ(drucken.count(), 1);

  // Alt+R auch aus einem Zahlenfeld heraus.
  zirkade->EditNenner->setFocus();
  QTest::keyClick(zirkade->EditNenner, Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(rechne.count(), 2);
  // The letter must not end up in the field, and the shortcut must work although the field has the
  // focus.
  EXPECT_EQ(zirkade->EditNenner->text(), QStringLiteral("109"));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Fenster, AltDOeffnetImmerDatei) {
  QSignalSpy drucken(zirkade->Drucken, &QAction::triggered);
  // Datei and Drucken share the mnemonic D. Qt can cycle through entries with the same mnemonic,
  // so a single press would not be enough to show that Alt+D keeps opening Datei.
  for (int mal = 0; mal < 3; ++mal) {
    SCOPED_TRACE(mal);
    QTest::keyClick(zirkade.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), zirkade->Datei);
    EXPECT_EQ(zirkade->Datei->activeAction(), zirkade->Laden);
    // The popup has to be closed before the next round; otherwise it would receive the key in
    // place of the window.
    zirkade->Datei->close();
  }
  EXPECT_EQ(drucken.count(), 0);
  EXPECT_TRUE(oberflaeche.meldungen.empty());

  // Mit der Tastatur bleibt Drucken erreichbar: Alt allein, dann D wählt ohne auszuführen,
  // erst die Eingabetaste führt aus.
  QTest::keyClick(zirkade->EditZaehler, Qt::Key_Alt, Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), zirkade->MainMenu1);
  // D may land on Datei first, since both entries carry that letter, so up to two presses are
  // allowed. The loop stops as soon as Drucken is selected, because a further press could move on.
  for (int mal = 0; mal < 2 && zirkade->MainMenu1->activeAction() != zirkade->Drucken; ++mal)
    QTest::keyClick(zirkade->MainMenu1, Qt::Key_D);
  EXPECT_EQ(zirkade->MainMenu1->activeAction(), zirkade->Drucken);
  EXPECT_EQ(drucken.count(), 0);
  QTest::keyClick(zirkade->MainMenu1, Qt::Key_Return);
  EXPECT_EQ(drucken.count(), 1);
}

TEST_F(Fenster, BeendenMitNeinLaesstAllesStehen) {
  zirkade->EditZaehler->setText(QStringLiteral("1"));
  zirkade->EditNenner->setText(QStringLiteral("7"));
  zirkade->Rechne->trigger();
  const QString ergebnis = zirkade->LabelErg->Caption();
  // auto makes this a copy of its own, so the comparison at the end is against the state before
  // the question and not against the live output.
  const auto ausgabe = zirkade->Ausgabe->Inhalt().Absaetze();
  ASSERT_FALSE(ausgabe.empty());

  // The dialogs are answered from this list instead of being shown, and what they asked is
  // collected in meldungen.
  oberflaeche.antworten = {Knopf::Nein};
  zirkade->Beenden->trigger();

  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Willst du das Programm beenden?"));
  EXPECT_EQ(oberflaeche.meldungen[0].art, Meldungsart::Bestaetigung);
  // The extra parentheses keep the comma inside the braces from being read as a separator of macro
  // arguments.
  EXPECT_EQ(oberflaeche.meldungen[0].knoepfe, (std::vector<Knopf>{Knopf::Ja, Knopf::Nein}));
  EXPECT_TRUE(zirkade->isVisible());
  EXPECT_EQ(zirkade->EditZaehler->text(), QStringLiteral("1"));
  EXPECT_EQ(zirkade->EditNenner->text(), QStringLiteral("7"));
  EXPECT_EQ(zirkade->LabelErg->Caption(), ergebnis);
  EXPECT_EQ(zirkade->Ausgabe->Inhalt().Absaetze(), ausgabe);
}

TEST_F(Fenster, BeendenMitJaWarntUndSchliesst) {
  // The answers are in the order of the dialogs: Ja for the question, then OK for the warning that
  // follows it.
  oberflaeche.antworten = {Knopf::Ja, Knopf::OK};
  zirkade->Beenden->trigger();

  ASSERT_EQ(oberflaeche.meldungen.size(), 2u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Willst du das Programm beenden?"));
  EXPECT_EQ(oberflaeche.meldungen[1].text, QStringLiteral("Das Programm wird beendet!"));
  EXPECT_EQ(oberflaeche.meldungen[1].art, Meldungsart::Warnung);
  EXPECT_EQ(oberflaeche.meldungen[1].knoepfe, std::vector<Knopf>{Knopf::OK});
  EXPECT_FALSE(zirkade->isVisible());
}

TEST_F(Fenster, SchliessenUeberDieTitelleisteFragtNicht) {
  // close() returns true once the window has accepted the request. The question is tied to the
  // menu entry Beenden; moving it into the window's close handling would break this test.
  EXPECT_TRUE(zirkade->close());
  EXPECT_FALSE(zirkade->isVisible());
  EXPECT_TRUE(oberflaeche.meldungen.empty());
}

}  // namespace

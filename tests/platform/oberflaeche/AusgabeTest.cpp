// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "Absatztexte.h"
#include "Ausgabe.h"

using namespace plattform;

namespace {

// Collects the lines as displayed after wrapping, not the paragraphs; one long paragraph gives
// many entries.
std::vector<QString> Zeilen(const TAusgabe& ausgabe) {
  std::vector<QString> zeilen;
  for (int32_t i = 0; i < ausgabe.Zeilenzahl(); ++i) zeilen.push_back(ausgabe.Zeile(i));
  return zeilen;
}

// Die Ergebniszeile von 1:999983 gekürzt auf `laenge` Zeichen, ohne ein Leerzeichen.
QString Ergebniszeile(qsizetype laenge) {
  // The head has 11 characters and is never shortened, so a smaller length still returns all 11.
  // After it, the digit at position i is i % 10, which makes a misplaced piece of text
  // recognisable.
  QString zeile = QStringLiteral("1:999983=0,");
  while (zeile.size() < laenge) zeile += QChar(static_cast<char16_t>(u'0' + zeile.size() % 10));
  return zeile;
}

// Das Ausgabefeld in der Größe und Schrift des Hauptfensters, nie gezeigt.
struct Feld : ::testing::Test {
  // Each test gets a fresh field. Font and size are fixed here because the wrapping, and with it
  // every line count below, depends on both.
  TAusgabe ausgabe;
  Feld() {
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPixelSize(11);
    schrift.setBold(true);
    ausgabe.setFont(schrift);
    ausgabe.resize(473, 169);
  }
};

}  // namespace

TEST_F(Feld, UmbruchbreiteGiltSchonVorDemZeigen) {
  ausgabe.ZeileAnhaengen(Ergebniszeile(5000));
  // Line count and wrapping width are taken while the field is hidden. If the width differed from
  // what the shown viewport offers, showing the field would wrap the text again and could change
  // the count.
  const int32_t verborgen = ausgabe.Zeilenzahl();
  const qreal breite = ausgabe.Umbruchbreite();
  ausgabe.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ausgabe));
  EXPECT_EQ(ausgabe.viewport()->width() - 4, breite);
  EXPECT_EQ(ausgabe.Zeilenzahl(), verborgen);

  // Schmaler: alles wird einmal neu umbrochen, der Text bleibt derselbe.
  ausgabe.resize(300, 169);
  EXPECT_GT(ausgabe.Zeilenzahl(), verborgen);
  // Joining the lines without a separator gives back the paragraph, since there is only one and
  // wrapping neither drops nor adds characters.
  QString zusammen;
  for (const QString& zeile : Zeilen(ausgabe)) zusammen += zeile;
  EXPECT_EQ(zusammen, Ergebniszeile(5000));
}

// Keine konstante Abfrage bricht um: ein verborgenes Feld, das schmaler wird, bekommt kein
// Ereignis, und Zeilen, Stellen und Rollbalken bleiben, wie sie waren, bis das Feld geändert,
// gezeigt oder gemalt wird.
TEST_F(Feld, KonstanteAbfragenBrechenNichtUm) {
  ausgabe.ZeileAnhaengen(Ergebniszeile(5000));
  QScrollBar* balken = ausgabe.verticalScrollBar();
  const int hoechste = balken->maximum();
  ASSERT_GT(hoechste, 0);
  const int32_t zeilen = ausgabe.Zeilenzahl();
  // This counter grows with the characters that are wrapped, so it reveals a repeated wrapping
  // even where the visible result would be the same.
  const int64_t umbrochen = ausgabe.UmbrocheneZeichen();
  ausgabe.resize(300, 169);
  // The spy starts after the resize and therefore counts only what the queries and the later
  // cursor move cause.
  QSignalSpy bereich(balken, &QScrollBar::rangeChanged);
  EXPECT_EQ(ausgabe.Zeilenzahl(), zeilen);
  EXPECT_FALSE(ausgabe.Zeile(zeilen - 1).isEmpty());
  EXPECT_GE(ausgabe.PositionAm(QPoint(5, 5)), 0);
  EXPECT_FALSE(ausgabe.Zeichenfeld(0).isEmpty());
  EXPECT_EQ(ausgabe.UmbrocheneZeichen(), umbrochen);
  EXPECT_EQ(bereich.count(), 0);
  EXPECT_EQ(balken->maximum(), hoechste);

  // Setting the cursor changes the field and so catches up on the pending wrapping. The counter
  // doubles because the whole content is wrapped exactly once more, and the scroll bar reports its
  // new range in a single step.
  ausgabe.SetzeCursor(0);
  EXPECT_EQ(ausgabe.UmbrocheneZeichen(), 2 * umbrochen);
  EXPECT_GT(ausgabe.Zeilenzahl(), zeilen);
  EXPECT_EQ(bereich.count(), 1);
  EXPECT_GT(balken->maximum(), hoechste);
}

// Das Feld zeigt, was sich in seinem Dokument ändert, auch wenn jemand das Dokument selbst
// ändert: Rollbalken und Bild folgen den Meldungen des Dokuments.
TEST_F(Feld, FolgtAenderungenAmDokument) {
  ausgabe.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ausgabe));
  QScrollBar* balken = ausgabe.verticalScrollBar();
  // The change goes to the document directly, past the methods of the field, so the scroll bar can
  // only be right if the field listens to the document.
  ausgabe.Dokument().ZeileAnhaengen(Ergebniszeile(5000));
  EXPECT_EQ(balken->maximum(), ausgabe.Zeilenzahl() - balken->pageStep());
  // Scrolling to the end first gives the check for 0 below its meaning; otherwise the bar would
  // already stand at the top.
  balken->setValue(balken->maximum());
  ausgabe.Dokument().ErsetzeInhalt({Absatz(Ergebniszeile(3000), clBlue)});
  EXPECT_EQ(balken->value(), 0);  // ein neuer Inhalt beginnt oben
  EXPECT_EQ(balken->maximum(), ausgabe.Zeilenzahl() - balken->pageStep());
  ausgabe.Dokument().Leeren();
  EXPECT_EQ(balken->maximum(), 0);
}

// Wie Speichern die angehängte Beschriftung wieder wegnimmt: die Absätze ab einer Stelle auf
// einmal, ohne die übrigen neu umzubrechen oder Auswahl und Bildlauf zu verlieren.
TEST_F(Feld, AbsaetzeAbschneidenNimmtDasEndeInEinemSchritt) {
  const QString lang = Ergebniszeile(3000);
  ausgabe.ZeileAnhaengen(QStringLiteral("kurz"));
  ausgabe.ZeileAnhaengen(lang);
  const std::vector<QString> zeilen = Zeilen(ausgabe);
  // "kurz" and its separator take positions 0 to 4, so this selection, 20 up to 50, lies wholly in
  // the long paragraph that is kept.
  ausgabe.Markiere(20, 30);
  ausgabe.verticalScrollBar()->setValue(5);
  const int64_t umbrochen = ausgabe.UmbrocheneZeichen();

  // Each \r ends a paragraph: the call appends the long text, an empty paragraph and "b", which
  // makes five in all. Cutting back to 2 removes these three together.
  ausgabe.ZeileAnhaengen(lang + QStringLiteral("\r\rb"));
  ausgabe.AbsaetzeAbschneiden(2);
  EXPECT_EQ(Texte(ausgabe.Inhalt()), (std::vector<QString>{QStringLiteral("kurz"), lang}));
  EXPECT_EQ(Zeilen(ausgabe), zeilen);
  // The three appended paragraphs hold 3000 + 0 + 1 characters. Any further count would mean that
  // cutting had wrapped the remaining paragraphs again.
  EXPECT_EQ(ausgabe.UmbrocheneZeichen() - umbrochen, lang.size() + 1);  // nur das Anhängen
  EXPECT_EQ(ausgabe.AuswahlAnfang(), 20);
  EXPECT_EQ(ausgabe.AuswahlLaenge(), 30);
  EXPECT_EQ(ausgabe.ErsteSichtbareZeile(), 5);

  // Eine Auswahl bis ins Weggenommene endet am neuen Ende; zu viele behalten heißt nichts tun.
  ausgabe.ZeileAnhaengen(QStringLiteral("weg"));
  ausgabe.AllesMarkieren();
  ausgabe.AbsaetzeAbschneiden(2);
  EXPECT_EQ(ausgabe.AuswahlAnfang() + ausgabe.AuswahlLaenge(), ausgabe.Inhalt().Laenge());
  ausgabe.AbsaetzeAbschneiden(5);
  EXPECT_EQ(Zeilen(ausgabe), zeilen);
  // Keeping none leaves no display line at all, unlike an empty paragraph, which still takes one.
  ausgabe.AbsaetzeAbschneiden(0);
  EXPECT_EQ(ausgabe.Zeilenzahl(), 0);
  EXPECT_TRUE(ausgabe.Inhalt().IstLeer());
}

TEST_F(Feld, KopierenGibtDieGewaehltenAbsaetzeDenReichtextschreibernErstBeimEinfuegen) {
  ausgabe.ZeileAnhaengen(QStringLiteral("abc"));
  ausgabe.SetzeSchreibfarbe(clBlue);
  ausgabe.ZeileAnhaengen(QStringLiteral("142857"));
  // Ohne Schreiber nur reiner Text.
  ausgabe.Markiere(1, 6);
  // The paragraph separator counts as one position: six characters from position 1 of
  // "abc\n142857" are "bc", the separator and "142".
  ausgabe.Kopieren();
  EXPECT_EQ(QApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bc\n142"));

  int geschrieben = 0;
  std::vector<Absatz> bekommen;
  // Both writers count their calls and the first also records its paragraphs, so the test can tell
  // when they run, how often and with what content.
  ausgabe.SetzeReichtextschreiber(
      {[&](const std::vector<Absatz>& absaetze, const Schriftangaben& schrift) {
         ++geschrieben;
         bekommen = absaetze;
         EXPECT_EQ(schrift, ausgabe.AngabenDerSchrift());
         return QByteArray("{\\rtf1 x}");
       },
       [&](const std::vector<Absatz>&, const Schriftangaben&) {
         ++geschrieben;
         return QStringLiteral("<p>x</p>");
       }});
  // Copying again is necessary, because the data already on the clipboard was offered without the
  // writers. The pointer fetched next belongs to the clipboard and is valid only until its content
  // is replaced.
  ausgabe.Kopieren();
  const QMimeData* daten = QApplication::clipboard()->mimeData();
  EXPECT_EQ(daten->formats(), (QStringList{"text/plain", "text/html", "text/rtf", "application/rtf",
                                           "text/richtext"}));
  // Geschrieben wird erst, wenn jemand einfügt; das Feld darf sich bis dahin ändern.
  EXPECT_EQ(geschrieben, 0);
  // Emptying the field before the first paste shows that the copy holds its own excerpt and does
  // not read the field later.
  ausgabe.Leeren();
  EXPECT_EQ(daten->data(QStringLiteral("text/rtf")), QByteArray("{\\rtf1 x}"));
  EXPECT_EQ(daten->data(QStringLiteral("application/rtf")), QByteArray("{\\rtf1 x}"));
  EXPECT_EQ(daten->html(), QStringLiteral("<p>x</p>"));
  EXPECT_EQ(daten->text(), QStringLiteral("bc\n142"));
  // Four requests cost only two writer calls: one for RTF, whose result serves both RTF formats,
  // and one for HTML. Plain text needs no writer.
  EXPECT_EQ(geschrieben, 2);
  // clRed only fills the place of the first colour and is overwritten below: "abc" was appended
  // before the writing colour was set, so it carries the base colour of the field.
  std::vector<Absatz> erwartet{Absatz(QStringLiteral("bc"), clRed),
                               Absatz(QStringLiteral("142"), clBlue)};
  erwartet[0].farben.front().farbe = ausgabe.Grundfarbe();
  EXPECT_EQ(bekommen, erwartet);
}

TEST_F(Feld, TastaturMarkiertUndStrgCKopiert) {
  ausgabe.ZeileAnhaengen(QStringLiteral("abc"));
  ausgabe.ZeileAnhaengen(Ergebniszeile(300));
  QApplication::clipboard()->setText(QStringLiteral("alt"));

  // Five characters from position 1 are "bc", the separator and "1:", so the copy crosses a
  // paragraph boundary.
  ausgabe.Markiere(1, 5);
  QTest::keyClick(&ausgabe, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bc\n1:"));

  // Umschalt+Ende markiert bis zum Ende der angezeigten Zeile, nicht des Absatzes.
  ausgabe.SetzeCursor(4);
  QTest::keyClick(&ausgabe, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(ausgabe.Dokument().AusgewaehlterText(), ausgabe.Zeile(1));
  QTest::keyClick(&ausgabe, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(ausgabe.AuswahlLaenge(), ausgabe.Zeile(1).size() - 1);
  // An arrow without Shift drops the selection and leaves the cursor at its right edge instead of
  // moving one character further.
  QTest::keyClick(&ausgabe, Qt::Key_Right);
  EXPECT_EQ(ausgabe.AuswahlLaenge(), 0);
  EXPECT_EQ(ausgabe.CursorPosition(), 4 + ausgabe.Zeile(1).size() - 1);

  QTest::keyClick(&ausgabe, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&ausgabe, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc\n") + Ergebniszeile(300));

  // Ohne Auswahl bleibt die Zwischenablage, wie sie war.
  ausgabe.SetzeCursor(0);
  QTest::keyClick(&ausgabe, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc\n") + Ergebniszeile(300));
}

TEST_F(Feld, PfeileSpringenUeberSurrogatpaare) {
  ausgabe.ZeileAnhaengen(
      QString::fromUtf8("a\xF0\x9F\x98\x80"
                        "b"));
  // Positions count UTF-16 units: "a" is 0, the pair takes 1 and 2, and "b" is 3. One step to the
  // right from 1 must therefore land on 3, never inside the pair.
  ausgabe.SetzeCursor(1);
  QTest::keyClick(&ausgabe, Qt::Key_Right);
  EXPECT_EQ(ausgabe.CursorPosition(), 3);
  QTest::keyClick(&ausgabe, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(ausgabe.CursorPosition(), 1);
  EXPECT_EQ(ausgabe.AuswahlLaenge(), 2);
}

TEST_F(Feld, RolltZurSchreibmarke) {
  ausgabe.ZeileAnhaengen(Ergebniszeile(20000));
  ausgabe.ZeileAnhaengen(QStringLiteral("ende"));
  const int32_t zeilen = ausgabe.Zeilenzahl();
  QScrollBar* balken = ausgabe.verticalScrollBar();
  const int sichtbar = balken->pageStep();
  // The highest scroll position puts the last line at the bottom of the view. Since every line is
  // wrapped to the width, the horizontal bar has nothing to scroll.
  EXPECT_EQ(balken->maximum(), zeilen - sichtbar);
  EXPECT_EQ(ausgabe.horizontalScrollBar()->maximum(), 0);

  QTest::keyClick(&ausgabe, Qt::Key_PageDown);
  EXPECT_EQ(ausgabe.ErsteSichtbareZeile(), sichtbar);
  QTest::keyClick(&ausgabe, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(ausgabe.CursorPosition(), ausgabe.Inhalt().Laenge());
  EXPECT_EQ(ausgabe.ErsteSichtbareZeile(), balken->maximum());
  // Wie nach der Rechnung: die Auswahl reicht ans Ende, die Marke kehrt an den Anfang zurück.
  ausgabe.Markiere(11, 19989);
  // The selection before this ends at 11 + 19989 = 20000, the end of the first paragraph; moving
  // the cursor to 0 has to bring the top line back into view.
  ausgabe.SetzeCursor(0);
  EXPECT_EQ(ausgabe.ErsteSichtbareZeile(), 0);
  QTest::keyClick(&ausgabe, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(ausgabe.Dokument().AusgewaehlterText(), ausgabe.Zeile(0));
}

TEST_F(Feld, MausMarkiertVonKlickBisUmschaltKlick) {
  ausgabe.ZeileAnhaengen(Ergebniszeile(300));
  ausgabe.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ausgabe));
  // The line height comes from the font the field draws with, so half of it hits the middle of the
  // first row whatever font is installed.
  const int hoehe = QFontMetrics(ausgabe.Zeichenschrift()).lineSpacing();
  QTest::mouseClick(ausgabe.viewport(), Qt::LeftButton, {}, QPoint(0, hoehe / 2));
  EXPECT_EQ(ausgabe.CursorPosition(), 0);
  // Weit rechts in der zweiten Zeile: deren Ende, also Anfang der dritten.
  QTest::mouseClick(ausgabe.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    QPoint(ausgabe.viewport()->width() - 1, hoehe + hoehe / 2));
  // The end of a wrapped line and the start of the next are the same position, so the selection
  // covers both lines completely.
  EXPECT_EQ(ausgabe.Dokument().AusgewaehlterText(), ausgabe.Zeile(0) + ausgabe.Zeile(1));
}

TEST_F(Feld, KontextmenueKopiertUndMarkiertAlles) {
  ausgabe.ZeileAnhaengen(QStringLiteral("eins"));
  ausgabe.ZeileAnhaengen(QStringLiteral("zwei"));
  std::unique_ptr<QMenu> menue = ausgabe.ErzeugeKontextmenue();
  // Separators are actions too and are left out, so that the indices below refer to real menu
  // entries.
  std::vector<QAction*> punkte;
  for (QAction* punkt : menue->actions())
    if (!punkt->isSeparator()) punkte.push_back(punkt);
  ASSERT_EQ(punkte.size(), 2u);
  EXPECT_EQ(punkte[0]->text(), QStringLiteral("&Kopieren"));
  // Nothing is selected yet, so there is nothing to copy. The other entry is triggered through its
  // action, without opening the menu.
  EXPECT_FALSE(punkte[0]->isEnabled());
  EXPECT_EQ(punkte[1]->text(), QStringLiteral("Alles &markieren"));
  punkte[1]->trigger();
  EXPECT_EQ(ausgabe.Dokument().AusgewaehlterText(), QStringLiteral("eins\nzwei"));
}

TEST_F(Feld, MaltJedenLaufInSeinerFarbeUndDieAuswahlHinterlegt) {
  ausgabe.SetzeGrundfarbe(clRed);
  ausgabe.ZeileAnhaengen(QStringLiteral("rot rot rot"));
  ausgabe.SetzeSchreibfarbe(clBlack);
  ausgabe.ZeileAnhaengen(Ergebniszeile(2000));
  // The first paragraph has 11 characters, so the second starts at 12 and its digits, after a head
  // of 11, at 23. The selection runs from there to the end at 2012: the head stays black and the
  // digits turn blue.
  ausgabe.Markiere(12 + 11, 2000 - 11);
  ausgabe.SetzeAuswahlfarbe(clBlue);
  // Drops the selection again; otherwise its background would already be in the picture when the
  // text colours are counted.
  ausgabe.SetzeCursor(0);
  ausgabe.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ausgabe));
  const int hoehe = QFontMetrics(ausgabe.Zeichenschrift()).lineSpacing();
  const QRect flaeche = ausgabe.viewport()->rect();

  // Zählt die Punkte einer Zeile, deren Farbe nahe an `farbe` liegt.
  const auto punkte = [&](int zeile, QColor farbe, int abstand = 60) {
    // The viewport is rendered afresh on each call, so a count reflects the current state. The
    // tolerance applies to each colour channel and admits the blended edges of the letters; 0
    // demands the exact colour.
    QImage bild(flaeche.size(), QImage::Format_RGB32);
    ausgabe.viewport()->render(&bild);
    int anzahl = 0;
    for (int y = zeile * hoehe; y < (zeile + 1) * hoehe; ++y)
      for (int x = 0; x < bild.width(); ++x) {
        const QColor punkt = bild.pixelColor(x, y);
        anzahl += std::abs(punkt.red() - farbe.red()) <= abstand &&
                  std::abs(punkt.green() - farbe.green()) <= abstand &&
                  std::abs(punkt.blue() - farbe.blue()) <= abstand;
      }
    return anzahl;
  };
  EXPECT_GT(punkte(0, Qt::red), 10);
  EXPECT_EQ(punkte(0, Qt::blue), 0);
  EXPECT_GT(punkte(1, Qt::black), 10);  // der schwarze Kopf
  // Row 1 holds the head together with the first digits, so row 2 consists of digits alone and
  // must not contain any black.
  EXPECT_GT(punkte(2, Qt::blue), 50);
  EXPECT_EQ(punkte(2, Qt::black), 0);

  // The expected background comes from the inactive colour group of the palette, so the check
  // depends on the field painting its selection with that group here.
  const QColor hinterlegt = ausgabe.palette().color(QPalette::Inactive, QPalette::Highlight);
  // Checked before selecting, to make sure that this colour does not occur in the row by itself.
  EXPECT_EQ(punkte(2, hinterlegt, 0), 0);
  ausgabe.Markiere(0, 1000);
  // The 1000 selected characters reach beyond row 2. More than half of its pixels must show the
  // background exactly; the rest is left for the glyphs and the margins.
  EXPECT_GT(punkte(2, hinterlegt, 0), flaeche.width() * hoehe / 2);
}

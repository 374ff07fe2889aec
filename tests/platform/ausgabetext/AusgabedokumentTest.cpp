// SPDX-License-Identifier: GPL-3.0-or-later
// Das Ausgabefeld ohne Widget: Inhalt, Umbruch, Marke und Auswahl, die Bewegungen der Tasten
// und die Meldungen an Ansicht und Bildschirmleser.
#include <gtest/gtest.h>

#include <QFont>
#include <QString>
#include <functional>
#include <vector>

#include "Absatztexte.h"
#include "Ausgabedokument.h"

using namespace plattform;

namespace {

// Goes through Zeilenzahl() and Zeile(i), so it returns display lines, not paragraphs.
// Texte(dokument.Inhalt()) is the counterpart for paragraphs, and the two agree only while nothing
// is wrapped.
std::vector<QString> Zeilen(const Ausgabedokument& dokument) {
  std::vector<QString> zeilen;
  for (int32_t i = 0; i < dokument.Zeilenzahl(); ++i) zeilen.push_back(dokument.Zeile(i));
  return zeilen;
}

// Die Ergebniszeile von 1:999983 gekürzt auf `laenge` Zeichen, ohne ein Leerzeichen.
QString Ergebniszeile(qsizetype laenge) {
  // The head is 11 characters long, so the digits start at position 11 and the character at
  // position i is the digit i % 10. Tests rely on this: Markiere(11, 989) covers exactly the
  // digits of a line of 1000. The loop only appends, so a `laenge` below 11 would still return the
  // whole head.
  QString zeile = QStringLiteral("1:999983=0,");
  while (zeile.size() < laenge) zeile += QChar(static_cast<char16_t>(u'0' + zeile.size() % 10));
  return zeile;
}

// Die Schrift des Ausgabefelds im Hauptfenster.
QFont Feldschrift() {
  QFont schrift(QStringLiteral("MS Sans Serif"));
  // Set in pixels, not points. At 96 dots per inch 11 pixels are 11 * 72 / 96 = 8.25 points, which
  // fits the 8 that SchriftangabenInGanzenPunkten expects.
  schrift.setPixelSize(11);
  schrift.setBold(true);
  return schrift;
}

// Ein Dokument, das wie das Feld des Hauptfensters umbricht.
struct Feldbreit : ::testing::Test {
  static constexpr qreal kBreite = 450;
  Ausgabedokument dokument;
  // The wrap is set before any text arrives, so an appended paragraph is wrapped once, at the
  // final width. The tests that count UmbrocheneZeichen() depend on this order.
  Feldbreit() { dokument.SetzeUmbruch(Zeichenbreiten(Zeichenschrift(Feldschrift())), kBreite); }
};

}  // namespace

TEST(Ausgabedokument, OhneUmbruchIstJederAbsatzEineZeile) {
  Ausgabedokument dokument;
  EXPECT_EQ(dokument.Zeilenzahl(), 0);
  // Without any line, index 0 is already out of range and yields an empty string.
  EXPECT_EQ(dokument.Zeile(0), QString());

  // \r, \n and the pair \r\n each count as one separator, so this single call creates four
  // paragraphs.
  dokument.ZeileAnhaengen(QStringLiteral("a\rb\nc\r\nd"));
  dokument.ZeileAnhaengen(QString());
  // One separator parts two empty paragraphs, whereas the empty string before it adds just one.
  // With the four letters and the long line that makes 4 + 1 + 2 + 1 = 8 lines, indices 0 to 7.
  dokument.ZeileAnhaengen(QStringLiteral("\r\n"));
  dokument.ZeileAnhaengen(Ergebniszeile(100000));
  const std::vector<QString> erwartet{"a", "b", "c", "d", "", "", "", Ergebniszeile(100000)};
  EXPECT_EQ(Texte(dokument.Inhalt()), erwartet);
  EXPECT_EQ(Zeilen(dokument), erwartet);
  EXPECT_EQ(dokument.Zeile(-1), QString());
  // 8 is the first index past the end. Both directions out of range give an empty string, which
  // looks the same as an empty line, so callers have to go by Zeilenzahl().
  EXPECT_EQ(dokument.Zeile(8), QString());
  // Ohne Umbruch wird nichts vermessen.
  EXPECT_EQ(dokument.UmbrocheneZeichen(), 0);

  dokument.Leeren();
  EXPECT_EQ(dokument.Zeilenzahl(), 0);
}

TEST_F(Feldbreit, LangeZeileBrichtAnDerBreiteUm) {
  const QString lang = Ergebniszeile(2000);
  dokument.ZeileAnhaengen(QStringLiteral("kurz"));
  dokument.ZeileAnhaengen(lang);
  dokument.ZeileAnhaengen(QStringLiteral("ende"));
  // With at least six lines, four or more belong to the long paragraph, so the loop below really
  // sees full lines. ASSERT stops here, because the checks after it would prove little otherwise.
  ASSERT_GT(dokument.Zeilenzahl(), 5);

  const Zeichenbreiten& breiten = dokument.Breiten();
  QString zusammen;
  // Leaves out the first and the last line, which hold "kurz" and "ende"; what remains are the
  // pieces of `lang`.
  for (int32_t i = 1; i + 1 < dokument.Zeilenzahl(); ++i) {
    const QString zeile = dokument.Zeile(i);
    const qreal breite = breiten.Summe(zeile, 0, zeile.size());
    EXPECT_LE(breite, kBreite) << i;
    // Jede Zeile ist so voll wie möglich: das nächste Zeichen hätte nicht mehr gepasst.
    if (i + 2 < dokument.Zeilenzahl()) {
      // `zusammen` still holds only the lines before this one, so its size plus the size of this
      // line is the index in `lang` of the first character of the next line. The last piece is
      // exempt, since no character follows it.
      EXPECT_GT(breite + breiten.Breite(lang, zusammen.size() + zeile.size()), kBreite) << i;
    }
    // Has to come after the width check, which uses the old size as an offset. Put together, the
    // pieces must give `lang` again: wrapping neither drops nor doubles a character.
    zusammen += zeile;
  }
  EXPECT_EQ(zusammen, lang);
  EXPECT_EQ(dokument.Zeile(0), QStringLiteral("kurz"));
  EXPECT_EQ(dokument.Zeile(dokument.Zeilenzahl() - 1), QStringLiteral("ende"));
}

TEST_F(Feldbreit, WoerterBrechenNachDemLeerzeichenUm) {
  QString text;
  // Each word carries its own trailing space, the last one included. That is why the loop below
  // can demand a space at the end of each line without an exception for the final one.
  for (int i = 0; i < 60; ++i) text += QStringLiteral("Wort%1 ").arg(i);
  dokument.ZeileAnhaengen(text);
  const std::vector<QString> zeilen = Zeilen(dokument);
  ASSERT_GT(zeilen.size(), 2u);
  QString zusammen;
  for (const QString& zeile : zeilen) {
    EXPECT_TRUE(zeile.endsWith(u' ')) << zeile.toStdString();
    // A line starting with anything else would mean a break inside a word or a space pushed to the
    // start of the next line.
    EXPECT_TRUE(zeile.startsWith(QStringLiteral("Wort"))) << zeile.toStdString();
    zusammen += zeile;
  }
  EXPECT_EQ(zusammen, text);
}

// Umbrochen wird, wenn sich der Inhalt, die Breite oder die Schrift ändert, und nur dann: keine
// Abfrage tut es, und dieselbe Breite noch einmal kostet nichts.
TEST_F(Feldbreit, NurAenderungenBrechenUm) {
  dokument.ZeileAnhaengen(Ergebniszeile(5000));
  const int64_t umbrochen = dokument.UmbrocheneZeichen();
  // The counter goes up by the characters wrapped, so one paragraph of 5000 characters wrapped
  // once gives 5000. This is the baseline for the rest of the test.
  EXPECT_EQ(umbrochen, 5000);
  const int32_t zeilen = dokument.Zeilenzahl();
  for (int32_t i = 0; i < zeilen; ++i) (void)dokument.Zeile(i);
  (void)dokument.AnzeigezeileBei(4000);
  (void)dokument.StelleInZeile(3, 100);
  (void)dokument.XDerPosition(4000, false);
  // The fixture has already set this width, so the call must change nothing.
  dokument.SetzeUmbruchbreite(kBreite);
  // 11 + 4989 = 5000, so the selection runs from the first digit to the end of the text. Colouring
  // it and then moving the cursor must not add to the counter either.
  dokument.Markiere(11, 4989);
  dokument.SetzeAuswahlfarbe(clBlue);
  dokument.ZeileAb(false);
  EXPECT_EQ(dokument.UmbrocheneZeichen(), umbrochen);

  dokument.SetzeUmbruchbreite(kBreite / 2);
  // The counter accumulates and is not reset: 5000 from appending plus 5000 for the new width.
  EXPECT_EQ(dokument.UmbrocheneZeichen(), 2 * umbrochen);
  EXPECT_GT(dokument.Zeilenzahl(), zeilen);
  QString zusammen;
  for (const QString& zeile : Zeilen(dokument)) zusammen += zeile;
  EXPECT_EQ(zusammen, Ergebniszeile(5000));
}

// Wie Speichern die angehängte Beschriftung wieder wegnimmt: die Absätze ab einer Stelle auf
// einmal, ohne die übrigen neu umzubrechen oder ihre Auswahl zu verlieren.
TEST_F(Feldbreit, AbsaetzeAbschneidenNimmtDasEndeInEinemSchritt) {
  const QString lang = Ergebniszeile(3000);
  dokument.ZeileAnhaengen(QStringLiteral("kurz"));
  dokument.ZeileAnhaengen(lang);
  const std::vector<QString> zeilen = Zeilen(dokument);
  // "kurz" and its separator take positions 0 to 4, so the selection from 20 to 50 lies inside
  // `lang`, well before the place where the text is cut later.
  dokument.Markiere(20, 30);
  const int64_t umbrochen = dokument.UmbrocheneZeichen();

  // Adds three paragraphs: `lang`, an empty one and "b". Separators do not count as wrapped
  // characters, hence the lang.size() + 1 expected below.
  dokument.ZeileAnhaengen(lang + QStringLiteral("\r\rb"));
  // The argument is the number of paragraphs to keep, which is also the index of the first one to
  // go.
  dokument.AbsaetzeAbschneiden(2);
  EXPECT_EQ(Texte(dokument.Inhalt()), (std::vector<QString>{QStringLiteral("kurz"), lang}));
  EXPECT_EQ(Zeilen(dokument), zeilen);
  EXPECT_EQ(dokument.UmbrocheneZeichen() - umbrochen, lang.size() + 1);  // nur das Anhängen
  EXPECT_EQ(dokument.AuswahlAnfang(), 20);
  EXPECT_EQ(dokument.AuswahlLaenge(), 30);

  // Eine Auswahl bis ins Weggenommene endet am neuen Ende; zu viele behalten heißt nichts tun.
  dokument.ZeileAnhaengen(QStringLiteral("weg"));
  // The selection now reaches over "weg", so the cut has to pull its end back to the new length of
  // the text.
  dokument.AllesMarkieren();
  dokument.AbsaetzeAbschneiden(2);
  EXPECT_EQ(dokument.AuswahlAnfang() + dokument.AuswahlLaenge(), dokument.Inhalt().Laenge());
  dokument.AbsaetzeAbschneiden(5);
  EXPECT_EQ(Zeilen(dokument), zeilen);
  // Keeping none leaves a document without any line, not one with an empty paragraph.
  dokument.AbsaetzeAbschneiden(0);
  EXPECT_EQ(dokument.Zeilenzahl(), 0);
  EXPECT_TRUE(dokument.Inhalt().IstLeer());
}

TEST_F(Feldbreit, FaerbtEinenBereichUeberUmbrocheneZeilenHinweg) {
  dokument.SetzeSchreibfarbe(clBlack);
  dokument.ZeileAnhaengen(Ergebniszeile(1000));
  dokument.ZeileAnhaengen(QStringLiteral("Zirkadenlänge = 989"));
  const int32_t zeilen = dokument.Zeilenzahl();
  // The selection ends exactly at the end of the first paragraph, 11 + 989 = 1000. The separator
  // and the second paragraph stay outside, so the latter must remain black throughout.
  dokument.Markiere(11, 989);
  dokument.SetzeAuswahlfarbe(clBlue);
  // Gives up the selection; the colour already belongs to the text and stays.
  dokument.SetzeCursor(0);

  // A run names only its start and lasts until the next one or the end of the paragraph. The blue
  // run reaches the end, so no third entry follows it.
  const std::vector<Farblauf> erwartet{{0, clBlack}, {11, clBlue}};
  EXPECT_EQ(dokument.Inhalt().Absaetze()[0].farben, erwartet);
  EXPECT_EQ(dokument.Inhalt().Absaetze()[1].farben, (std::vector<Farblauf>{{0, clBlack}}));
  // A change of colour must not move any line break.
  EXPECT_EQ(dokument.Zeilenzahl(), zeilen);
  EXPECT_EQ(dokument.AuswahlAnfang(), 0);
  EXPECT_EQ(dokument.AuswahlLaenge(), 0);
}

TEST(Ausgabedokument, MarkiereUndSetzeCursorBleibenImInhalt) {
  Ausgabedokument dokument;
  dokument.ZeileAnhaengen(QStringLiteral("abc"));
  dokument.ZeileAnhaengen(QStringLiteral("de"));  // 6 Stellen samt Trennzeichen
  const struct {
    // Start and length are limited separately. {-3, 2} becomes start 0 with the full length 2, not
    // the part of the range that lies inside; {4, 100} is cut to 6 - 4 = 2; {10, 5} lands at the
    // end with length 0; a negative length counts as 0 and does not select backwards.
    qsizetype anfang, laenge, erwarteterAnfang, erwarteteLaenge;
  } faelle[] = {
      {1, 3, 1, 3}, {-3, 2, 0, 2}, {4, 100, 4, 2}, {10, 5, 6, 0}, {2, -4, 2, 0},
  };
  for (const auto& fall : faelle) {
    dokument.Markiere(fall.anfang, fall.laenge);
    EXPECT_EQ(dokument.AuswahlAnfang(), fall.erwarteterAnfang) << fall.anfang;
    EXPECT_EQ(dokument.AuswahlLaenge(), fall.erwarteteLaenge) << fall.anfang;
    // After Markiere the cursor stands at the end of the selection, and the anchor at its start.
    EXPECT_EQ(dokument.CursorPosition(), fall.erwarteterAnfang + fall.erwarteteLaenge);
  }
  // The last case left a selection of length 0, so there is no text to return.
  EXPECT_EQ(dokument.AusgewaehlterText(), QString());
  dokument.Markiere(1, 4);
  // Positions 1 to 4 are "b", "c", the separator and "d". The separator takes one position and
  // comes out as \n.
  EXPECT_EQ(dokument.AusgewaehlterText(), QStringLiteral("bc\nd"));
  dokument.SetzeCursor(100);
  EXPECT_EQ(dokument.AuswahlAnfang(), 6);
  EXPECT_EQ(dokument.AuswahlLaenge(), 0);
  dokument.SetzeCursor(-1);
  EXPECT_EQ(dokument.AuswahlAnfang(), 0);
}

TEST(Ausgabedokument, GrundfarbeGiltBisZurErstenSchreibfarbe) {
  Ausgabedokument dokument;
  dokument.SetzeGrundfarbe(clRed);
  dokument.ZeileAnhaengen(QStringLiteral("rot"));
  dokument.SetzeSchreibfarbe(clBlack);
  // Once a writing colour is set, the base colour is still stored and returned by Grundfarbe(),
  // but new text no longer takes it. The paragraph already written in red keeps its colour as
  // well.
  dokument.SetzeGrundfarbe(clGreen);
  dokument.ZeileAnhaengen(QStringLiteral("schwarz"));
  // A colour passed along applies to this call alone; the next paragraph is black again.
  dokument.ZeileAnhaengen(QStringLiteral("gelb"), clYellow);
  dokument.ZeileAnhaengen(QStringLiteral("wieder schwarz"));
  EXPECT_EQ(dokument.Grundfarbe(), clGreen);
  std::vector<Farbe> farben;
  for (const Absatz& absatz : dokument.Inhalt().Absaetze()) farben.push_back(absatz.FarbeBei(0));
  EXPECT_EQ(farben, (std::vector<Farbe>{clRed, clBlack, clYellow, clBlack}));
}

TEST(Ausgabedokument, SchriftangabenInGanzenPunkten) {
  Ausgabedokument dokument;
  dokument.SetzeSchrift(Feldschrift());
  EXPECT_EQ(dokument.AngabenDerSchrift(),
            (Schriftangaben{QStringLiteral("MS Sans Serif"), 8, true, false, false, false}));
  // This constructor takes points, so 13 must come back unchanged. The second SetzeSchrift
  // replaces all details, so the bold of the first font is gone.
  QFont punkte(QStringLiteral("Arial"), 13);
  punkte.setItalic(true);
  punkte.setUnderline(true);
  punkte.setStrikeOut(true);
  dokument.SetzeSchrift(punkte);
  EXPECT_EQ(dokument.AngabenDerSchrift(),
            (Schriftangaben{QStringLiteral("Arial"), 13, false, true, true, true}));
}

namespace {

// Jedes Zeichen 10 breit, 10 Zeichen je Zeile. Die Anzeigezeilen:
//   0: [0, 10)  1: [10, 20)  2: [20, 25)  des ersten Absatzes "abcdefghijklmnopqrstuvwxy",
//   3: [26, 31) "ab cd",  4: der leere dritte Absatz an 32, dem Ende.
struct Bewegungen : ::testing::Test {
  Ausgabedokument dokument;
  Bewegungen() {
    // Fixed widths make the expected positions independent of installed fonts: 100 / 10 = 10
    // characters per line.
    dokument.SetzeUmbruch(Zeichenbreiten::Fest(10), 100);
    // The first paragraph has no space, so it breaks purely by width into 10 + 10 + 5. Its
    // separator sits at 25, the second one at 31, and the trailing \r opens the empty paragraph at
    // 32.
    dokument.ZeileAnhaengen(QStringLiteral("abcdefghijklmnopqrstuvwxy\rab cd\r"));
  }
  // Anker und Marke an diese Stellen, ohne gemerkte waagrechte Lage.
  void Setze(qsizetype anker, qsizetype cursor, bool amEnde = false) {
    // The first call, with false, puts anchor and cursor on the same place; the second, with true,
    // moves only the cursor. In the reverse order the anchor would end up in the wrong place.
    dokument.SetzeMarke({anker, false}, false);
    dokument.SetzeMarke({cursor, amEnde}, true);
  }
};

}  // namespace

TEST_F(Bewegungen, JedeTasteEinzeln) {
  // The positions in the table hold only for this layout, so the test stops if it differs.
  ASSERT_EQ(dokument.Zeilenzahl(), 5);
  ASSERT_EQ(dokument.Zeichenzahl(), 32);
  using Schritt = std::function<void(Ausgabedokument&)>;
  const struct {
    const char* name;
    qsizetype anker, cursor;
    bool amEnde;
    Schritt schritt;
    qsizetype neuerAnker, neueMarke;
    bool neuAmEnde;
  } faelle[] = {
      {"Zeichen vor", 0, 0, false, [](auto& d) { d.ZeichenVor(false); }, 1, 1, false},
      {"Zeichen vor, erweitert", 3, 3, false, [](auto& d) { d.ZeichenVor(true); }, 3, 4, false},
      {"Zeichen vor ans Ende der Auswahl", 2, 5, false, [](auto& d) { d.ZeichenVor(false); }, 5, 5,
       false},
      {"Zeichen vor ans Ende einer rückwärts gezogenen Auswahl", 5, 2, false,
       [](auto& d) { d.ZeichenVor(false); }, 5, 5, false},
      {"Zeichen vor am Ende", 32, 32, false, [](auto& d) { d.ZeichenVor(false); }, 32, 32, false},
      {"Zeichen zurück am Anfang", 0, 0, false, [](auto& d) { d.ZeichenZurueck(false); }, 0, 0,
       false},
      {"Zeichen zurück an den Anfang der Auswahl", 2, 5, false,
       [](auto& d) { d.ZeichenZurueck(false); }, 2, 2, false},
      {"Zeichen zurück, erweitert", 2, 5, false, [](auto& d) { d.ZeichenZurueck(true); }, 2, 4,
       false},
      {"Wort vor über das Absatzende", 0, 0, false, [](auto& d) { d.WortVor(false); }, 26, 26,
       false},
      {"Wort vor über das Leerzeichen", 26, 26, false, [](auto& d) { d.WortVor(true); }, 26, 29,
       false},
      {"Wort zurück", 29, 29, false, [](auto& d) { d.WortZurueck(false); }, 26, 26, false},
      {"Wort zurück über das Absatzende", 26, 26, false, [](auto& d) { d.WortZurueck(false); }, 0,
       0, false},
      {"Zeile ab", 3, 3, false, [](auto& d) { d.ZeileAb(false); }, 13, 13, false},
      {"Zeile ab in den nächsten Absatz", 23, 23, false, [](auto& d) { d.ZeileAb(true); }, 23, 29,
       false},
      {"Zeile ab in der letzten Zeile", 32, 32, false, [](auto& d) { d.ZeileAb(false); }, 32, 32,
       false},
      {"Zeile auf in der ersten Zeile", 4, 4, false, [](auto& d) { d.ZeileAuf(false); }, 4, 4,
       false},
      {"Zeile auf", 13, 13, false, [](auto& d) { d.ZeileAuf(false); }, 3, 3, false},
      {"Zeile auf vom Ende einer umbrochenen Zeile", 20, 20, true,
       [](auto& d) { d.ZeileAuf(false); }, 10, 10, true},
      {"Seite ab", 3, 3, false, [](auto& d) { d.SeiteAb(2, false); }, 23, 23, false},
      {"Seite ab über das Ende hinaus", 3, 3, false, [](auto& d) { d.SeiteAb(10, false); }, 32, 32,
       false},
      {"Seite auf", 23, 23, false, [](auto& d) { d.SeiteAuf(2, true); }, 23, 3, false},
      {"Zeilenende einer umbrochenen Zeile", 13, 13, false, [](auto& d) { d.Zeilenende(false); },
       20, 20, true},
      {"Zeilenende der letzten Zeile des Absatzes", 21, 21, false,
       [](auto& d) { d.Zeilenende(false); }, 25, 25, false},
      {"Zeilenanfang", 23, 23, false, [](auto& d) { d.Zeilenanfang(true); }, 23, 20, false},
      // Am Ende einer umbrochenen Zeile steht die Marke in dieser Zeile, nicht in der nächsten.
      {"Zeilenanfang vom Ende der Zeile", 20, 20, true, [](auto& d) { d.Zeilenanfang(false); }, 10,
       10, false},
      {"Zeilenende vom Ende der Zeile", 20, 20, true, [](auto& d) { d.Zeilenende(false); }, 20, 20,
       true},
      {"Zeilenanfang am Anfang derselben Stelle", 20, 20, false,
       [](auto& d) { d.Zeilenanfang(false); }, 20, 20, false},
      {"Anfang", 7, 7, false, [](auto& d) { d.Dokumentanfang(false); }, 0, 0, false},
      {"Ende, erweitert", 5, 5, false, [](auto& d) { d.Dokumentende(true); }, 5, 32, false},
  };
  for (const auto& fall : faelle) {
    // Sets the complete state for each case, so no case depends on what the one before it left
    // behind.
    Setze(fall.anker, fall.cursor, fall.amEnde);
    fall.schritt(dokument);
    const Marke& marke = dokument.Schreibmarke();
    EXPECT_EQ(marke.anker, fall.neuerAnker) << fall.name;
    EXPECT_EQ(marke.cursor, fall.neueMarke) << fall.name;
    EXPECT_EQ(marke.amEnde, fall.neuAmEnde) << fall.name;
  }
}

// Auf und Ab merken sich die waagrechte Lage über eine kurze Zeile hinweg; jede andere Bewegung
// vergisst sie.
TEST_F(Bewegungen, ZeilenweiseBleibtDieWaagrechteLage) {
  // Column 8, that is x = 80, is the position the following steps have to remember.
  Setze(8, 8);
  std::vector<qsizetype> marken;
  for (int i = 0; i < 3; ++i) {
    dokument.ZeileAb(false);
    marken.push_back(dokument.CursorPosition());
  }
  dokument.ZeileAuf(false);
  marken.push_back(dokument.CursorPosition());
  dokument.ZeileAuf(false);
  marken.push_back(dokument.CursorPosition());
  EXPECT_EQ(marken, (std::vector<qsizetype>{18, 25, 31, 25, 18}));

  dokument.ZeileAb(false);  // 25, am Ende der kurzen Zeile
  // Goes to 24, column 4, and drops the remembered x. The next step up therefore gives 14; with
  // the old x it would be 18.
  dokument.ZeichenZurueck(false);
  dokument.ZeileAuf(false);
  EXPECT_EQ(dokument.CursorPosition(), 14);
  dokument.Markiere(27, 0);
  dokument.ZeileAuf(false);
  EXPECT_EQ(dokument.CursorPosition(), 21);
}

TEST_F(Bewegungen, MausUndDoppelklick) {
  const struct {
    // May lie outside the lines, as it does when the mouse is above or below the text;
    // StelleInZeile then takes the first or last line.
    int64_t zeile;
    qreal x;
    qsizetype position;
    bool amEnde;
  } stellen[] = {
      {1, 14, 11, false},    // näher an der linken Kante von "l"
      {1, 16, 12, false},    // über die Mitte hinaus
      {1, 1000, 20, true},   // rechts vom Ende einer umbrochenen Zeile
      {2, 1000, 25, false},  // rechts vom Ende eines Absatzes
      {-5, 0, 0, false},     // über dem Text: erste Zeile
      {99, 30, 32, false},   // darunter: letzte Zeile
  };
  for (const auto& stelle : stellen) {
    const Ausgabedokument::Zeilenstelle gefunden = dokument.StelleInZeile(stelle.zeile, stelle.x);
    EXPECT_EQ(gefunden.position, stelle.position) << stelle.zeile << " " << stelle.x;
    EXPECT_EQ(gefunden.amEnde, stelle.amEnde) << stelle.zeile << " " << stelle.x;
  }
  dokument.SetzeMarke(dokument.StelleInZeile(1, 1000), false);
  EXPECT_EQ(dokument.XDerPosition(20, true), 100);
  EXPECT_EQ(dokument.XDerPosition(20, false), 0);

  // 27 lies inside "ab". The word is selected without the space after it.
  dokument.WortMarkieren(27);
  EXPECT_EQ(dokument.AusgewaehlterText(), QStringLiteral("ab"));
  dokument.WortMarkieren(5);
  // The word is selected as a whole even though it is spread over three display lines.
  EXPECT_EQ(dokument.AuswahlLaenge(), 25);
  dokument.WortMarkieren(32);  // im leeren letzten Absatz gibt es nichts zu markieren
  EXPECT_EQ(dokument.AuswahlLaenge(), 0);
  EXPECT_EQ(dokument.CursorPosition(), 32);
}

TEST(Ausgabedokument, MarkeSpringtUeberSurrogatpaare) {
  Ausgabedokument dokument;
  // The literal is split because a hex escape takes in all hex digits that follow, and "b" is one.
  // In UTF-16 the text has four units: "a" at 0, the pair at 1 and 2, "b" at 3.
  dokument.ZeileAnhaengen(
      QString::fromUtf8("a\xF0\x9F\x98\x80"
                        "b"));
  dokument.SetzeCursor(1);
  dokument.ZeichenVor(false);
  EXPECT_EQ(dokument.CursorPosition(), 3);
  // Extends back over the whole pair, so the selection is two units long although it shows a
  // single character.
  dokument.ZeichenZurueck(true);
  EXPECT_EQ(dokument.CursorPosition(), 1);
  EXPECT_EQ(dokument.AuswahlLaenge(), 2);
  // Die Maus trifft nie die Mitte des Paars.
  EXPECT_EQ(dokument.StelleInZeile(0, 1.4).position, 1);
  // The border between the two answers is the middle of the whole pair. Position 2, between its
  // halves, must not come out.
  EXPECT_EQ(dokument.StelleInZeile(0, 1.6).position, 3);
}

TEST(Ausgabedokument, BewegungenImLeerenDokument) {
  Ausgabedokument dokument;
  // The steps run one after another on the same document, so a mark left behind by one of them
  // would also show up in the next.
  for (const auto& schritt : std::vector<std::function<void()>>{
           [&] { dokument.ZeichenVor(false); }, [&] { dokument.ZeichenZurueck(true); },
           [&] { dokument.WortVor(false); }, [&] { dokument.WortZurueck(false); },
           [&] { dokument.ZeileAb(false); }, [&] { dokument.SeiteAuf(5, true); },
           [&] { dokument.Zeilenanfang(false); }, [&] { dokument.Zeilenende(true); },
           [&] { dokument.Dokumentende(false); }, [&] { dokument.AllesMarkieren(); },
           [&] { dokument.WortMarkieren(0); }}) {
    schritt();
    // Without text 0 is the only position. Anchor, cursor and flag must keep their initial values,
    // even for the extending movements.
    EXPECT_EQ(dokument.Schreibmarke(), Marke{});
  }
  EXPECT_EQ(dokument.StelleInZeile(0, 50).position, 0);
  EXPECT_EQ(dokument.XDerPosition(0, false), 0);
}

namespace {

// Schreibt jede Meldung des Dokuments mit.
struct Mitschrift : Dokumentbeobachter {
  std::vector<QString> meldungen;
  void TextAendertSich(qsizetype anfang, qsizetype laenge) override {
    // Reports the range with its old length; TextGeaendert then reports the same start with the
    // new length. Together they tell an observer what was replaced by how much.
    meldungen.push_back(QStringLiteral("ändert %1+%2").arg(anfang).arg(laenge));
  }
  void TextGeaendert(qsizetype anfang, qsizetype neu, bool ganz) override {
    meldungen.push_back(QStringLiteral("geändert %1+%2%3")
                            .arg(anfang)
                            .arg(neu)
                            .arg(ganz ? QStringLiteral(" ganz") : QString()));
  }
  void FarbeGeaendert() override { meldungen.push_back(QStringLiteral("Farbe")); }
  void MarkeGeaendert(const Marke& vorher) override {
    // Records only where the cursor was before. The new position shows up as the old one in the
    // next message of this kind.
    meldungen.push_back(QStringLiteral("Marke von %1").arg(vorher.cursor));
  }
  void Umbrochen() override { meldungen.push_back(QStringLiteral("umbrochen")); }
};

}  // namespace

TEST(Ausgabedokument, MeldetJedeAenderungNachDerAenderung) {
  Ausgabedokument dokument;
  Mitschrift mitschrift;
  dokument.Beobachten(mitschrift);
  // Clears the list first, so the result holds only the messages of this one action. It returns a
  // copy, which the next call cannot change.
  const auto nach = [&](const std::function<void()>& handlung) {
    mitschrift.meldungen.clear();
    handlung();
    return mitschrift.meldungen;
  };
  using Liste = std::vector<QString>;
  // The new length 6 counts the separator: 3 + 1 + 2. The cursor stays at 0 while text is
  // appended, so no message about the mark follows.
  EXPECT_EQ(nach([&] { dokument.ZeileAnhaengen(QStringLiteral("abc\rde")); }),
            (Liste{"ändert 0+0", "geändert 0+6"}));
  EXPECT_EQ(nach([&] { dokument.Markiere(1, 2); }), Liste{"Marke von 0"});
  EXPECT_EQ(nach([&] { dokument.SetzeAuswahlfarbe(clBlue); }), Liste{"Farbe"});
  // The writing colour affects only text appended later, so there is nothing to report.
  EXPECT_EQ(nach([&] { dokument.SetzeSchreibfarbe(clRed); }), Liste{});
  // Takes away positions 3 to 5, the separator and "de". The selection from 1 to 3 ends right
  // before them and is kept, hence no message about the mark.
  EXPECT_EQ(nach([&] { dokument.AbsaetzeAbschneiden(1); }), (Liste{"ändert 3+3", "geändert 3+0"}));
  EXPECT_EQ(nach([&] { dokument.SetzeUmbruch(Zeichenbreiten::Fest(1), 2); }), Liste{"umbrochen"});
  // The width is already 2, so nothing is wrapped and nothing reported.
  EXPECT_EQ(nach([&] { dokument.SetzeUmbruchbreite(2); }), Liste{});
  EXPECT_EQ(nach([&] { dokument.SetzeUmbruchbreite(3); }), Liste{"umbrochen"});
  // Replacing the content puts the cursor back from 3 to 0, and that message comes last, after the
  // text has been reported. The following step confirms it by starting from 0.
  EXPECT_EQ(nach([&] { dokument.ErsetzeInhalt({Absatz(QStringLiteral("neu"), clGreen)}); }),
            (Liste{"ändert 0+3", "geändert 0+3 ganz", "Marke von 3"}));
  EXPECT_EQ(nach([&] { dokument.ZeichenVor(false); }), Liste{"Marke von 0"});
  EXPECT_EQ(nach([&] { dokument.Leeren(); }),
            (Liste{"ändert 0+3", "geändert 0+0 ganz", "Marke von 1"}));

  // Wer aufhört zu beobachten, hört nichts mehr.
  dokument.NichtMehrBeobachten(mitschrift);
  // The line is still appended; it is just no longer reported to this observer.
  EXPECT_EQ(nach([&] { dokument.ZeileAnhaengen(QStringLiteral("x")); }), Liste{});
}

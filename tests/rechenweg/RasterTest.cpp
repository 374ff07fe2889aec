// SPDX-License-Identifier: GPL-3.0-or-later
#include "Raster.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "QStringAusgabe.h"
#include "Rechenwegtext.h"

using namespace rechenweg;

namespace {

// The three layouts the expected grids are written in. Einstellungen turns them into two flags;
// Kurz shows just the partial dividends and the final remainder, without products and rules.
enum class Form { MitMinus, OhneMinus, Kurz };

// Joins the row texts with line breaks but puts none after the last row. An expected text
// therefore ends directly with the closing sentence, or with the next partial dividend if the
// excerpt stops early.
QString AlsText(const Raster& raster) {
  QStringList zeilen;
  for (const Rasterzeile& z : raster.Zeilen) zeilen << z.Text;
  return zeilen.join(u'\n');
}

// At most one flag is set: OhneMinus leaves both false, and Kurz leaves Minuszeichen false too. So
// the texts for MitMinus start with a column for the sign, and the other two do not.
Rastereinstellungen Einstellungen(Form form) {
  Rastereinstellungen e;
  e.Minuszeichen = form == Form::MitMinus;
  e.Kurzform = form == Form::Kurz;
  return e;
}

// Lays out steps von to bis, both included. A negative bis is replaced by the number of the last
// step, so the defaults cover the whole division; a bis of 0 is passed on as it is.
QString Division_(int64_t Z, int64_t N, Form form, int64_t von = 1, int64_t bis = -1) {
  const Division d(Z, N);
  Ausschnitt a;
  a.Von = von;
  a.Bis = bis < 0 ? d.Schritte() : bis;
  return AlsText(Rasteraufbau(d, Einstellungen(form), a));
}

// Holds for 22 : 7, where 1 is left over after the digit 3, and for 1 : 7, where the dividend
// itself is already the remainder 1.
const QString kRest1 = QStringLiteral(
    "Der Rest 1 kam schon vor der 1. Nachkommastelle vor: ab hier wiederholen sich die Ziffern.");
const QString kGehtAuf = QStringLiteral("Der Rest ist 0: die Division geht auf.");

// The expected text ends with the line break after the last remainder. The closing sentence is
// missing from the table because the test appends it.
struct Fall {
  int64_t Z, N;
  Form form;
  const char16_t* erwartet;
};

// Von Hand geschrieben, wie im Heft: das Produkt rechtsbündig unter dem Teildividenden, der Strich,
// die Differenz mit der heruntergeholten Ziffer daneben.
const Fall kFaelle[] = {
    {1, 7, Form::MitMinus,
     u" 1 : 7 = 0,142857\n"
     u" 10\n -7\n --\n  30\n -28\n  --\n   20\n  -14\n   --\n    60\n   -56\n    --\n"
     u"     40\n    -35\n     --\n      50\n     -49\n      --\n       1\n"},
    {1, 7, Form::Kurz, u"1 : 7 = 0,142857\n10\n 30\n  20\n   60\n    40\n     50\n      1\n"},
    {22, 7, Form::MitMinus,
     u" 22 : 7 = 3,142857\n"
     u"-21\n --\n  10\n  -7\n  --\n   30\n  -28\n   --\n    20\n   -14\n    --\n"
     u"     60\n    -56\n     --\n      40\n     -35\n      --\n       50\n      -49\n"
     u"       --\n        1\n"},
    {22, 7, Form::OhneMinus,
     u"22 : 7 = 3,142857\n"
     u"21\n--\n 10\n  7\n --\n  30\n  28\n  --\n   20\n   14\n   --\n"
     u"    60\n    56\n    --\n     40\n     35\n     --\n      50\n      49\n      --\n"
     u"       1\n"},
    {1, 6, Form::MitMinus, u" 1 : 6 = 0,16\n 10\n -6\n --\n  40\n -36\n  --\n   4\n"},
    {1, 6, Form::Kurz, u"1 : 6 = 0,16\n10\n 40\n  4\n"},
    // Der Teildividend 10 ist kleiner als 12: Ziffer 0, und der Schritt steht da.
    {1, 12, Form::MitMinus,
     u" 1 : 12 = 0,083\n 10\n -0\n --\n 100\n -96\n ---\n   40\n  -36\n   --\n    4\n"},
    {1, 12, Form::Kurz, u"1 : 12 = 0,083\n10\n100\n  40\n   4\n"},
    {3, 8, Form::MitMinus,
     u" 3 : 8 = 0,375\n 30\n-24\n --\n  60\n -56\n  --\n   40\n  -40\n   --\n    0\n"},
    {3, 8, Form::Kurz, u"3 : 8 = 0,375\n30\n 60\n  40\n   0\n"},
    // Zwei Schritte vor dem Komma; das Komma kommt mit der ersten angehängten 0.
    {100, 7, Form::MitMinus,
     u" 100 : 7 = 14,285714\n"
     u" -7\n --\n  30\n -28\n  --\n   20\n  -14\n   --\n    60\n   -56\n    --\n"
     u"     40\n    -35\n     --\n      50\n     -49\n      --\n       10\n       -7\n"
     u"       --\n        30\n       -28\n        --\n         2\n"},
    {100, 7, Form::Kurz,
     u"100 : 7 = 14,285714\n 30\n  20\n   60\n    40\n     50\n      10\n       30\n        2\n"},
    {1, 1, Form::MitMinus, u" 1 : 1 = 1\n-1\n -\n 0\n"},
    {1, 1, Form::Kurz, u"1 : 1 = 1\n0\n"},
    {0, 5, Form::MitMinus, u" 0 : 5 = 0\n"},
    {0, 5, Form::Kurz, u"0 : 5 = 0\n"},
    {7, 7, Form::MitMinus, u" 7 : 7 = 1\n-7\n -\n 0\n"},
    {7, 7, Form::OhneMinus, u"7 : 7 = 1\n7\n-\n0\n"},
    // Geteilt wird der Betrag; das Vorzeichen steht in der Schreibweise.
    {-14, 7, Form::MitMinus, u" 14 : 7 = 2\n-14\n --\n  0\n"},
    {-14, 7, Form::Kurz, u"14 : 7 = 2\n 0\n"},
};

}  // namespace

TEST(Raster, SchriftlicheDivisionWieVonHand) {
  for (const Fall& f : kFaelle) {
    const Division d(f.Z, f.N);
    QString erwartet = QString::fromUtf16(f.erwartet);
    // For periodic fractions the sentence comes from Schlusssatz itself, so the comparison below
    // proves that it stands in the last row, not that its wording is right. The literal texts
    // after the loop pin the wording.
    erwartet += d.Periodisch() ? Schlusssatz(d) : kGehtAuf;
    EXPECT_EQ(Division_(f.Z, f.N, f.form), erwartet)
        << f.Z << " : " << f.N << " Form " << static_cast<int>(f.form);
  }
  EXPECT_EQ(Schlusssatz(Division(22, 7)), kRest1);
  // 1 : 12 leaves the remainders 10, 4, 4. The 4 first appears after two decimals, before the
  // third, and comes back after the third.
  EXPECT_EQ(Schlusssatz(Division(1, 12)),
            QStringLiteral("Der Rest 4 kam schon vor der 3. Nachkommastelle vor: ab hier "
                           "wiederholen sich die Ziffern."));
}

// Step 1 takes 1234 at once: 1234 - 789 = 445, bring down 5. Step 4 divides 3720 and gives the
// first decimal, 4; 564 remains and becomes 5640. As the excerpt ends before the last step, no
// closing sentence follows. In the second excerpt the head still carries the digits of all 20
// steps, though only 18 to 20 are laid out.
TEST(Raster, NullenImQuotientenUndSchritteVorDemKomma) {
  // 123456 : 789: drei Schritte vor dem Komma, 156; danach das Komma.
  EXPECT_EQ(Division_(123456, 789, Form::MitMinus, 1, 4),
            QStringLiteral(" 123456 : 789 = 156,4\n"
                           " -789\n ----\n  4455\n -3945\n  ----\n   5106\n  -4734\n   ----\n"
                           "    3720\n   -3156\n    ----\n     5640"));
  // Schritt 18 bis 20: 240 ist kleiner als 789, Ziffer 0; dasselbe bei 330. Nach der Falte
  // beginnt der Teildividend links.
  EXPECT_EQ(Division_(123456, 789, Form::MitMinus, 18, 20),
            QStringLiteral(" 123456 : 789 = 156,47148288973384030\n"
                           "… 17 Schritte …\n"
                           " 240\n  -0\n ---\n 2400\n-2367\n ----\n   330\n    -0\n   ---\n"
                           "   3300"));
  // With digit 0 nothing is subtracted, so 240 and 2400 begin in the same column, as do 330 and
  // 3300. Between them 2400 - 2367 = 33 moves the start two columns to the right.
  EXPECT_EQ(Division_(123456, 789, Form::Kurz, 18, 20),
            QStringLiteral("123456 : 789 = 156,47148288973384030\n"
                           "… 17 Schritte …\n240\n2400\n  330\n  3300"));
}

// The comma arrives with the step that brings down the first appended 0: 22 : 7 shows nothing
// before step 1 and "3," after it. In 1 : 7 the dividend is smaller than the divisor, so "0,"
// stands there before any step. Divisions that come out even at the units get no comma.
TEST(Raster, KopfWaechstMitDenSchritten) {
  const Division d(22, 7);
  EXPECT_EQ(Quotient(d, 0, 60).Text, QString());
  EXPECT_EQ(Quotient(d, 1, 60).Text, QStringLiteral("3,"));
  EXPECT_EQ(Quotient(d, 3, 60).Text, QStringLiteral("3,14"));
  const Division e(1, 7);
  EXPECT_EQ(Quotient(e, 0, 60).Text, QStringLiteral("0,"));
  EXPECT_EQ(Quotient(Division(7, 7), 1, 60).Text, QStringLiteral("1"));
  EXPECT_EQ(Quotient(Division(0, 5), 0, 60).Text, QStringLiteral("0"));

  // Der Strich erst, wenn die Periode fertig ist, und nur über ihr.
  Ausschnitt a;
  // 1 : 6 takes two steps, one for the 1 before the period and one for the repeating 6. After one
  // step the period is incomplete, so the head has no bar.
  a.Bis = 1;
  EXPECT_TRUE(Rasteraufbau(Division(1, 6), {}, a).Zeilen.front().Balken.Leer());
  a.Bis = 2;
  const Rasterzeile kopf = Rasteraufbau(Division(1, 6), {}, a).Zeilen.front();
  EXPECT_EQ(kopf.Text, QStringLiteral(" 1 : 6 = 0,16"));
  // The span is half open and counts from 0, including the sign column: index 11 is the digit 1,
  // index 12 the 6.
  EXPECT_EQ(kopf.Balken, (Spanne{12, 13}));
}

TEST(Raster, MarkiertDenWiederkehrendenRestUndSeinErstesAuftreten) {
  // Writes each marked piece of text with its step number, for example "1@6". Step 0 is the state
  // before the first division.
  auto markiert = [](int64_t Z, int64_t N, Form form) {
    const Division d(Z, N);
    Ausschnitt a;
    a.Bis = d.Schritte();
    QStringList teile;
    for (const Rasterzeile& z : Rasteraufbau(d, Einstellungen(form), a).Zeilen)
      if (!z.Markiert.Leer())
        teile << z.Text.mid(z.Markiert.von, z.Markiert.bis - z.Markiert.von) + u'@' +
                     QString::number(z.Schritt);
    return teile.join(u' ');
  };
  // For 1 : 7 the dividend 1 counts as the first occurrence, hence step 0; for 22 : 7 the 1 arises
  // in step 1. Where a 0 has been brought down beside the remainder, it stays unmarked. 3 : 8 ends
  // with remainder 0, which repeats nothing.
  EXPECT_EQ(markiert(1, 7, Form::MitMinus), QStringLiteral("1@0 1@6"));
  EXPECT_EQ(markiert(22, 7, Form::MitMinus), QStringLiteral("1@1 1@7"));
  EXPECT_EQ(markiert(1, 12, Form::Kurz), QStringLiteral("4@2 4@3"));
  EXPECT_EQ(markiert(3, 8, Form::MitMinus), QString());
  // Vor dem Ende nichts.
  const Division d(1, 7);
  Ausschnitt a;
  a.Bis = 5;
  for (const Rasterzeile& z : Rasteraufbau(d, {}, a).Zeilen) EXPECT_TRUE(z.Markiert.Leer());
}

TEST(Raster, LangeDivisionFaltetUndBleibtSchmal) {
  const Division d(1, 999983);
  ASSERT_EQ(d.Schritte(), 999982);
  // Start, middle and end of the division, with a window of at most six steps. At bis 1 the lower
  // limit is held at 1, so nothing is folded away; otherwise bis - 6 steps lie before the window.
  for (const int64_t bis : {int64_t{1}, int64_t{499991}, int64_t{999982}}) {
    Ausschnitt a;
    a.Bis = bis;
    a.Von = std::max<int64_t>(1, bis - 5);
    const Raster r = Rasteraufbau(d, {}, a);
    EXPECT_LT(r.Breite, 100) << bis;
    if (bis > 6) {
      EXPECT_EQ(r.Zeilen[1].Art, Zeilenart::Falte);
      EXPECT_EQ(r.Zeilen[1].Text, Faltentext(bis - 6));
    }
  }
  Ausschnitt ende;
  ende.Bis = d.Schritte();
  ende.Von = d.Schritte();
  const Raster r = Rasteraufbau(d, {}, ende);
  // Kopf, Falte, Teildividend, Produkt, Strich, Rest, Schlusssatz.
  ASSERT_EQ(r.Zeilen.size(), 7u);
  // The head shows ten decimals, an ellipsis and the last 49 digits. Ziffernfolge counts positions
  // from 1: 49 digits from 999934 on end exactly at 999982.
  EXPECT_EQ(r.Zeilen[0].Text, QStringLiteral(" 1 : 999983 = 0,0000010000…") +
                                  QString::fromLatin1(d.Ziffernfolge(999982 - 48, 49)));
  EXPECT_FALSE(r.Zeilen[0].Balken.Leer());
  EXPECT_EQ(r.Zeilen[1].Text, QStringLiteral("… 999981 Schritte …"));
  EXPECT_EQ(r.Zeilen[5].Text.trimmed(), QStringLiteral("1"));
  EXPECT_FALSE(r.Zeilen[5].Markiert.Leer());
}

// The digit brought down is an appended 0 in 1 : 7, but the dividend's own 5 in step 1 of 123456 :
// 789. The last step has nothing to bring down, so its sentence ends with the remainder.
TEST(Raster, SchrittsatzZumVorlesen) {
  const Division d(1, 7);
  EXPECT_EQ(Schrittsatz(d.SchrittNr(2), 7),
            QStringLiteral("30 durch 7 gleich 4, 4 mal 7 gleich 28, 30 minus 28 gleich 2, die 0 "
                           "herunterholen: 20"));
  EXPECT_EQ(Schrittsatz(d.SchrittNr(6), 7),
            QStringLiteral("50 durch 7 gleich 7, 7 mal 7 gleich 49, 50 minus 49 gleich 1"));
  EXPECT_EQ(Schrittsatz(Division(123456, 789).SchrittNr(1), 789),
            QStringLiteral("1234 durch 789 gleich 1, 1 mal 789 gleich 789, 1234 minus 789 gleich "
                           "445, die 5 herunterholen: 4455"));
}

// The heading gives the result with brackets around the period, while the grid further down
// repeats it as plain digits. The leading blank there is the sign column, which the default
// settings include.
TEST(Rechenwegtext, GanzerTextMitBloeckenUndKlammern) {
  QStringList zeilen;
  GanzerRechenweg(Division(1, 7), {}, false, [&](const QString& z) { zeilen << z; });
  EXPECT_EQ(zeilen.front(), QStringLiteral("1 : 7 = 0,(142857)"));
  EXPECT_EQ(zeilen[1], QStringLiteral("rein-periodisch, Periodenlänge 6"));
  EXPECT_TRUE(zeilen.contains(QStringLiteral("Warum?")));
  EXPECT_EQ(zeilen.back(), kRest1);
  EXPECT_TRUE(zeilen.contains(QStringLiteral(" 1 : 7 = 0,142857")));

  // Über 40 Schritte: neue Blöcke, links angesetzt, keine Zeile breiter als nötig.
  zeilen.clear();
  // 1 : 97 has a period of 96 digits, hence 96 steps in blocks of 40, 40 and 16. The list is
  // emptied first because the callback only appends.
  GanzerRechenweg(Division(1, 97), {}, false, [&](const QString& z) { zeilen << z; });
  EXPECT_TRUE(zeilen.contains(QStringLiteral("Weiter mit Schritt 41:")));
  EXPECT_TRUE(zeilen.contains(QStringLiteral("Weiter mit Schritt 81:")));
  for (const QString& z : zeilen) EXPECT_LE(z.size(), 160) << qPrintable(z);
}

// The excerpt limits the grid alone: the first line already names the full result 0,1(6), while
// the grid stops after step 1 with the next partial dividend 40 and without a closing sentence.
TEST(Rechenwegtext, FensterTextEntsprichtDemAusschnitt) {
  const Division d(1, 6);
  Ausschnitt a;
  a.Bis = 1;
  const QString text = Rechenwegtext(d, {}, a, false);
  EXPECT_TRUE(text.startsWith(QStringLiteral("1 : 6 = 0,1(6)\ngemischt-periodisch")));
  EXPECT_TRUE(
      text.endsWith(QStringLiteral("Schriftliche Division\n 1 : 6 = 0,1\n 10\n -6\n --\n  40\n")))
      << qPrintable(text);
  EXPECT_TRUE(Rechenwegtext(Division(1, 1500000), {}, a, true).contains(SchrankeHinweis()));
}

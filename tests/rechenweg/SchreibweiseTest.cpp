// SPDX-License-Identifier: GPL-3.0-or-later
#include "Schreibweise.h"

#include <gtest/gtest.h>

#include "QStringAusgabe.h"

using namespace rechenweg;

namespace {

// Die Ziffern unter dem Strich, über alle Zeilen.
QString UnterDemStrich(const std::vector<Notationszeile>& zeilen) {
  // Cuts the digits under the bar out of each row and ends each piece with a stroke. "57|1428|"
  // thus also shows where the row breaks; a result without any bar gives an empty text.
  QString text;
  for (const Notationszeile& z : zeilen)
    if (!z.Balken.Leer()) text += z.Text.mid(z.Balken.von, z.Balken.bis - z.Balken.von) + u'|';
  return text;
}

}  // namespace

// The minus sign belongs to this notation: -14 : 7 gives -2 here, while the grid of the written
// division works with the absolute values.
TEST(Schreibweise, StrichNurUeberDerPeriode) {
  const struct {
    int64_t Z, N;
    const char16_t* zeile;
    const char16_t* klammern;
    const char16_t* unterStrich;
  } faelle[] = {
      {1, 7, u"1 : 7 = 0,142857", u"1 : 7 = 0,(142857)", u"142857|"},
      {1, 6, u"1 : 6 = 0,16", u"1 : 6 = 0,1(6)", u"6|"},
      {1, 8, u"1 : 8 = 0,125", u"1 : 8 = 0,125", u""},
      {22, 7, u"22 : 7 = 3,142857", u"22 : 7 = 3,(142857)", u"142857|"},
      {1, 12, u"1 : 12 = 0,083", u"1 : 12 = 0,08(3)", u"3|"},
      {7, 7, u"7 : 7 = 1", u"7 : 7 = 1", u""},
      {0, 5, u"0 : 5 = 0", u"0 : 5 = 0", u""},
      {-14, 7, u"-14 : 7 = -2", u"-14 : 7 = -2", u""},
      {1, 3, u"1 : 3 = 0,3", u"1 : 3 = 0,(3)", u"3|"},
  };
  for (const auto& f : faelle) {
    const Division d(f.Z, f.N);
    const auto zeilen = Schreibweise(d);
    // Has to be an ASSERT, since the following lines access the first row directly.
    ASSERT_EQ(zeilen.size(), 1u) << f.Z << ":" << f.N;
    EXPECT_EQ(zeilen[0].Text, QString::fromUtf16(f.zeile));
    EXPECT_EQ(UnterDemStrich(zeilen), QString::fromUtf16(f.unterStrich));
    // Brackets and bar exclude each other: with brackets the same digits appear, but the row
    // carries no span.
    Notationsform klammern;
    klammern.Klammern = true;
    const auto text = Schreibweise(d, klammern);
    EXPECT_EQ(text[0].Text, QString::fromUtf16(f.klammern));
    EXPECT_TRUE(text[0].Balken.Leer());
  }
}

TEST(Schreibweise, LangeErgebnisseUmbrechenJeZeileMitIhremStrich) {
  // 1 : 28 = 0,03(571428): Vorperiode 2, Periode 6; 4 Ziffern je Zeile.
  Notationsform form;
  // Eight decimals in rows of four give 0357 and 1428. The bar of the first row begins at the 5,
  // because 03 comes before the period. The second row is indented by 11 characters, the length of
  // "1 : 28 = 0,", so its digits stand under the first decimals.
  form.ZiffernJeZeile = 4;
  form.ZeilenAmRand = 5;
  const auto zeilen = Schreibweise(Division(1, 28), form);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0].Text, QStringLiteral("1 : 28 = 0,0357"));
  EXPECT_EQ(zeilen[1].Text, QStringLiteral("           1428"));
  EXPECT_EQ(UnterDemStrich(zeilen), QStringLiteral("57|1428|"));

  // 1 : 97: 96 Ziffern in zwei Zeilen zu 50 und 46.
  const auto lang = Schreibweise(Division(1, 97));
  ASSERT_EQ(lang.size(), 2u);
  EXPECT_EQ(lang[0].Balken.bis - lang[0].Balken.von, 50);
  EXPECT_EQ(lang[1].Balken.bis - lang[1].Balken.von, 46);
  EXPECT_TRUE(
      lang[1].Text.endsWith(QStringLiteral("9690721649484536082474226804123711340206185567")));
}

// Two rows of 50 digits from the start, the row with the ellipsis, and two rows of 50 from the
// end. The number in the middle row is the length of the whole period, 999982, not the count of
// the 999782 digits left out.
TEST(Schreibweise, SehrLangePeriodeZeigtAnfangUndEnde) {
  const Division d(1, 999983);
  const auto zeilen = Schreibweise(d);
  ASSERT_EQ(zeilen.size(), 5u);
  EXPECT_TRUE(zeilen[0].Text.startsWith(QStringLiteral("1 : 999983 = 0,000001000017000289")));
  EXPECT_TRUE(zeilen[2].Auslassung);
  EXPECT_EQ(zeilen[2].Text.trimmed(), QStringLiteral("… 999982 Ziffern …"));
  EXPECT_TRUE(zeilen[2].Balken.Leer());
  // Die letzte Zeile endet mit der letzten Ziffer der Periode.
  const QString ende = QString::fromLatin1(d.Ziffernfolge(999982 - 49, 50));
  EXPECT_EQ(zeilen[4].Text.trimmed(), ende);
  for (const size_t i : {0u, 1u, 3u, 4u})
    EXPECT_EQ(zeilen[i].Balken.bis - zeilen[i].Balken.von, 50) << i;
  // Alle Ziffernzeilen in derselben Spalte.
  EXPECT_EQ(zeilen[3].Balken.von, zeilen[0].Balken.von);

  // Bis 300 Ziffern (1 : 601) steht alles da, darüber (1 : 1957, 306 Ziffern) nicht mehr.
  const auto ganz = Schreibweise(Division(1, 601));
  EXPECT_EQ(ganz.size(), 6u);
  for (const auto& z : ganz) EXPECT_FALSE(z.Auslassung);
  EXPECT_TRUE(Schreibweise(Division(1, 1957))[2].Auslassung);
}

// The whole part is read as one number ("vierzehn"), the decimals digit by digit, with "Periode"
// spoken before the first repeating digit. Of a very long period twelve digits are read, then its
// length follows.
TEST(Schreibweise, GesprochenWieManEsVorliest) {
  const struct {
    int64_t Z, N;
    const char* gesprochen;
  } faelle[] = {
      {1, 7, "null Komma Periode eins vier zwei acht fünf sieben"},
      {1, 6, "null Komma eins Periode sechs"},
      {3, 8, "null Komma drei sieben fünf"},
      {22, 7, "drei Komma Periode eins vier zwei acht fünf sieben"},
      {100, 7, "vierzehn Komma Periode zwei acht fünf sieben eins vier"},
      {-14, 7, "minus zwei"},
      {0, 5, "null"},
      {7, 7, "eins"},
      {1, 999983,
       "null Komma Periode null null null null null eins null null null null eins sieben und so "
       "weiter, 999982 Ziffern"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Gesprochen(Division(f.Z, f.N)), QString::fromUtf8(f.gesprochen)) << f.Z << ":" << f.N;
}

// The cases cover the irregular spots: "eins" at the end but "ein" inside a word, the shortened
// "sechzehn" and "siebzehn", the ß in "dreißig", and "hundert" and "tausend" without a leading
// "ein". From a million on, separate words with "eine" or a plural are used. The last value is the
// largest signed 32-bit number.
TEST(Schreibweise, Zahlwoerter) {
  const struct {
    int64_t zahl;
    const char* wort;
  } faelle[] = {
      {0, "null"},
      {1, "eins"},
      {11, "elf"},
      {16, "sechzehn"},
      {17, "siebzehn"},
      {21, "einundzwanzig"},
      {30, "dreißig"},
      {71, "einundsiebzig"},
      {100, "hundert"},
      {101, "hunderteins"},
      {1000, "tausend"},
      {1001, "tausendeins"},
      {21000, "einundzwanzigtausend"},
      {123456, "hundertdreiundzwanzigtausendvierhundertsechsundfünfzig"},
      {1000000, "eine Million"},
      {2000001, "zwei Millionen eins"},
      {2147483647,
       "zwei Milliarden hundertsiebenundvierzig Millionen "
       "vierhundertdreiundachtzigtausendsechshundertsiebenundvierzig"},
  };
  for (const auto& f : faelle) EXPECT_EQ(Zahlwort(f.zahl), QString::fromUtf8(f.wort));
}

// Singular stands for exactly 1, so 0 takes the plural. In the mixed form the choice is made
// separately for the two lengths: 1 : 14 has "1 Ziffer" and "6 Ziffern" in one sentence.
TEST(Schreibweise, ArtInWortenMitEinzahlUndMehrzahl) {
  const struct {
    int64_t Z, N;
    const char* art;
  } faelle[] = {
      {3, 8, "abbrechend, 3 Nachkommastellen"},
      {1, 2, "abbrechend, 1 Nachkommastelle"},
      {7, 7, "abbrechend, 0 Nachkommastellen"},
      {1, 7, "rein-periodisch, Periodenlänge 6"},
      {1, 3, "rein-periodisch, Periodenlänge 1"},
      {1, 6, "gemischt-periodisch: Vorperiode 1 Ziffer, Periode 1 Ziffer"},
      {1, 12, "gemischt-periodisch: Vorperiode 2 Ziffern, Periode 1 Ziffer"},
      {1, 14, "gemischt-periodisch: Vorperiode 1 Ziffer, Periode 6 Ziffern"},
  };
  for (const auto& f : faelle) EXPECT_EQ(Artangabe(Division(f.Z, f.N)), QString::fromUtf8(f.art));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <iterator>
#include <vector>

#include "Umbruch.h"
#include "Zeichenbreiten.h"

using namespace plattform;

namespace {

// Die Ergebniszeile von 1:999983 gekürzt auf `laenge` Zeichen, ohne ein Leerzeichen.
QString Ergebniszeile(qsizetype laenge) {
  QString zeile = QStringLiteral("1:999983=0,");
  while (zeile.size() < laenge) zeile += QChar(static_cast<char16_t>(u'0' + zeile.size() % 10));
  return zeile;
}

}  // namespace

TEST(Umbruch, BrichtNachLeerzeichenUndTrenntZuLangeWoerter) {
  const struct {
    const char* text;
    qreal breite;
    std::vector<qsizetype> anfaenge;
  } faelle[] = {
      {"", 5, {0}},
      {"abc", 5, {0}},
      {"abcde", 5, {0}},
      {"abcdef", 3, {0, 3}},
      {"ab cd ef", 5, {0, 6}},      // das Leerzeichen hinter "cd" ragt über den Rand
      {"ab cdefgh", 4, {0, 3, 7}},  // das Wort passt nicht in eine Zeile
      {"a    b", 3, {0, 5}},        // Leerzeichen brechen nie selbst um
      {"a bcdefgh", 3, {0, 2, 5, 8}},
      {"abc", 0.5, {0, 1, 2}},  // schmaler als ein Zeichen: eines je Zeile
      {"a\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 1.5, {0, 1, 3}},  // Surrogatpaare bleiben ganz
  };
  const Zeichenbreiten breiten = Zeichenbreiten::Fest(1);
  for (const auto& fall : faelle)
    EXPECT_EQ(Umbrechen(QString::fromUtf8(fall.text), breiten, fall.breite), fall.anfaenge)
        << fall.text << " bei " << fall.breite;
}

// Eine Zeile, die die Zeichengrenze erreicht, bricht dort um, auch ohne jede Breite, in
// Ziffernläufen (am Stück wie einzeln), in Leerzeichen und nie in einem Surrogatpaar.
TEST(Umbruch, BrichtAnDerZeichengrenze) {
  constexpr qsizetype k = kZeichenJeZeile;
  const QString paar = QStringLiteral("😀");
  const struct {
    QString text;
    qreal zeichenbreite, breite;
    std::vector<qsizetype> anfaenge;
  } faelle[] = {
      {QString(k, u'x'), 0, 10, {0}},
      {QString(2 * k + 5, u'x'), 0, 10, {0, k, 2 * k}},
      {QString(2 * k + 5, u'7'), 0, 10, {0, k, 2 * k}},
      {QString(2 * k + 5, u'7'), 1, 1e7, {0, k, 2 * k}},
      {QString(k + 1, u' '), 1, 10, {0, k}},
      {QString(k - 1, u'x') + paar + u'b', 0, 10, {0, k + 1}},
      {QString(k - 2, u'x') + QStringLiteral("12345"), 0, 10, {0, k}},
      // Der Umbruch nach Breite bleibt, wie er war; die Grenze zählt ab dem Anfang der Zeile.
      {QStringLiteral("ab ") + QString(k, u'7'), 1, 5,
       [] {
         std::vector<qsizetype> anfaenge{0, 3};
         for (qsizetype a = 8; a < k + 3; a += 5) anfaenge.push_back(a);
         return anfaenge;
       }()},
      {QString(k + 10, QChar(0x0301)) + QStringLiteral(":7"), 0, 10, {0, k}},
  };
  for (const auto& fall : faelle)
    EXPECT_EQ(Umbrechen(fall.text, Zeichenbreiten::Fest(fall.zeichenbreite), fall.breite),
              fall.anfaenge)
        << fall.text.left(8).toStdString() << "… (" << fall.text.size() << ") bei " << fall.breite;
}

namespace {

// Der Umbruch, wie er vor den Ziffernläufen war: jede Breite einzeln in double summiert.
// Gegen ihn muss jeder Umbruch dieselben Zeilenanfänge geben.
std::vector<qsizetype> UmbrechenEinzeln(const QString& text, const Zeichenbreiten& breiten,
                                        qreal breite) {
  const auto leer = [](QChar c) { return c == u' ' || c == u'\t'; };
  const auto paarRest = [&text](qsizetype i) {
    return i > 0 && text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate();
  };
  std::vector<qsizetype> anfaenge{0};
  qsizetype anfang = 0;
  qreal x = 0;
  qsizetype nachLeer = -1;
  qreal breiteNachLeer = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i - anfang >= kZeichenJeZeile && !paarRest(i)) {
      anfang = i;
      x = 0;
      breiteNachLeer = 0;
      nachLeer = -1;
      anfaenge.push_back(anfang);
    }
    const qreal w = breiten.Breite(text, i);
    if (leer(text.at(i))) {
      x += w;
      nachLeer = i + 1;
      breiteNachLeer = 0;
      continue;
    }
    if (x + w > breite && i > anfang && !paarRest(i)) {
      if (nachLeer > anfang) {
        anfang = nachLeer;
        x = breiteNachLeer;
        anfaenge.push_back(anfang);
      }
      if (x + w > breite && i > anfang) {
        anfang = i;
        x = 0;
        breiteNachLeer = 0;
        anfaenge.push_back(anfang);
      }
      nachLeer = -1;
    }
    x += w;
    breiteNachLeer += w;
  }
  return anfaenge;
}

}  // namespace

// Ziffernläufe werden in ganzen Vierundsechzigsteln am Stück umbrochen; das muss genau die
// Umbrüche der Einzelsumme geben, in echten Schriften (gleich und ungleich breite Ziffern) wie in
// festen Breiten außerhalb des Rasters, bei Ziffernläufen und gemischten Texten.
TEST(Umbruch, ZiffernlaeufeBrechenWieDieEinzelsumme) {
  std::vector<Zeichenbreiten> schriften;
  for (const char* name : {"MS Sans Serif", "DejaVu Sans", "DejaVu Serif", "Liberation Mono",
                           "URW Gothic", "Comic Neue", "Z003", "P052"}) {
    for (qreal punkte : {7.0, 8.25, 11.0, 13.7}) {
      QFont schrift{QString::fromLatin1(name)};
      schrift.setPointSizeF(punkte);
      schrift.setBold(punkte == 11.0);
      schrift.setKerning(false);
      schrift.setHintingPreference(punkte == 13.7 ? QFont::PreferNoHinting
                                                  : QFont::PreferDefaultHinting);
      schriften.emplace_back(schrift);
    }
  }
  for (qreal breite : {1.0, 0.1, 7.5, 1.0 / 3}) schriften.push_back(Zeichenbreiten::Fest(breite));
  int gleich = 0, ungleich = 0, ausserhalb = 0;
  for (const Zeichenbreiten& breiten : schriften)
    (!breiten.ZiffernImRaster() ? ausserhalb : breiten.ZiffernGleich() ? gleich : ungleich)++;
  EXPECT_GT(gleich, 0);
  EXPECT_GT(ungleich, 0);
  EXPECT_GT(ausserhalb, 0);

  std::vector<QString> texte{Ergebniszeile(5000), QStringLiteral("0123456789").repeated(300)};
  // Gemischt: Ziffern zwischen Wörtern, Leerzeichen, Tabulatoren, Umlauten und Surrogatpaaren.
  const QString bausteine[] = {QStringLiteral("0"),  QStringLiteral("7"),  QStringLiteral("1"),
                               QStringLiteral("42"), QStringLiteral(" "),  QStringLiteral("\t"),
                               QStringLiteral("W"),  QStringLiteral("ä"),  QStringLiteral("€"),
                               QStringLiteral("😀"),  QStringLiteral("  "), QStringLiteral(",")};
  uint32_t zufall = 12345;
  for (int t = 0; t < 40; ++t) {
    QString text;
    for (int i = 0; i < 400; ++i) {
      zufall = zufall * 1103515245u + 12345u;
      const uint32_t wahl = (zufall >> 16) % 24;
      // Oft lange Ziffernläufe, damit sie über Zeilengrenzen reichen.
      text += wahl < 12 ? bausteine[wahl] : QString::number(zufall % 100000007u);
    }
    texte.push_back(text);
  }
  // Außerhalb von Latin-1: Emoji, CJK, kombinierende Zeichen und einzelne Surrogate, auch solche,
  // die sich im Zwischenspeicher der Breiten gegenseitig verdrängen.
  const QString selten[] = {
      QStringLiteral("😀"),          QStringLiteral("👍🏽"), QStringLiteral("漢字"),
      QStringLiteral("かな"),       QStringLiteral("e\u0301"),  QStringLiteral("a\u0308\u0323"),
      QStringLiteral("\u20AC"),     QString(QChar(0xD83D)),     QString(QChar(0xDE00)),
      QStringLiteral("\U00011000"), QStringLiteral("\u1000"),   QStringLiteral("\U00021000"),
      QStringLiteral(" "),          QStringLiteral("12"),       QStringLiteral("W")};
  for (int t = 0; t < 20; ++t) {
    QString text;
    for (int i = 0; i < 400; ++i) {
      zufall = zufall * 1103515245u + 12345u;
      text += selten[(zufall >> 16) % std::size(selten)];
    }
    texte.push_back(text);
  }
  for (const Zeichenbreiten& breiten : schriften)
    for (qreal breite : {0.0, 0.5, 3.0, 17.25, 100.0, 100.3, 469.0, 1e7})
      for (const QString& text : texte)
        ASSERT_EQ(Umbrechen(text, breiten, breite), UmbrechenEinzeln(text, breiten, breite))
            << "Breite " << breite << ", Text " << text.left(40).toStdString();
}

// Der Zwischenspeicher der Breiten gibt genau die Vorschubbreite der Schrift für das einzelne
// Zeichen, auch nach dem Verdrängen (gleiche untere Bits des Codepunkts) und wiederholt.
TEST(Zeichenbreiten, SelteneZeichenHabenDieBreiteDerSchrift) {
  QFont schrift{QStringLiteral("DejaVu Sans")};
  schrift.setPointSizeF(8.25);
  schrift.setKerning(false);
  const Zeichenbreiten breiten(schrift);
  const QFontMetricsF masse(schrift);
  std::vector<char32_t> codepunkte;
  for (char32_t c = 0x100; c < 0x3000; c += 7) codepunkte.push_back(c);
  for (char32_t c : {0x1F600u, 0x1F44Du, 0x1F3FDu, 0x4E00u, 0x6F22u, 0x0301u, 0x11000u, 0x21000u,
                     0x1000u, 0x2000u, 0x10FFFFu, 0xFFFDu})
    codepunkte.push_back(c);
  for (int runde = 0; runde < 3; ++runde) {
    for (char32_t c : codepunkte) {
      const QString text = QStringLiteral("a") + QString::fromUcs4(&c, 1) + QStringLiteral("b");
      ASSERT_EQ(breiten.Breite(text, 1), masse.horizontalAdvance(text.mid(1, text.size() - 2)))
          << std::hex << static_cast<uint32_t>(c);
      if (c > 0xFFFF) {
        EXPECT_EQ(breiten.Breite(text, 2), 0);
      }
    }
  }
  // Ein einzelnes Surrogat zählt als eigenes Zeichen.
  for (char16_t surrogat : {char16_t{0xD83D}, char16_t{0xDE00}}) {
    const QString text = QStringLiteral("x") + QChar(surrogat) + QStringLiteral("y");
    EXPECT_EQ(breiten.Breite(text, 1), masse.horizontalAdvance(QString(QChar(surrogat))));
  }
  // Feste Breiten: ein Surrogatpaar zählt als eines.
  const Zeichenbreiten fest = Zeichenbreiten::Fest(2.5);
  const QString emoji = QStringLiteral("😀漢");
  EXPECT_EQ(fest.Breite(emoji, 0), 2.5);
  EXPECT_EQ(fest.Breite(emoji, 1), 0);
  EXPECT_EQ(fest.Breite(emoji, 2), 2.5);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Die Anzeigezeilen eines Dokuments, in ein Bild gemalt statt in ein Widget.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

#include "Ausgabedokument.h"
#include "Ausgabemaler.h"
#include "Umbruch.h"

using namespace plattform;

namespace {

constexpr int kInnenrand = 2;
const QColor kHinterlegt = QColor(0, 120, 215);
const QColor kUngemalt = QColor(0, 255, 0);

// Ein Bild von der Größe des Ausgabefelds, in der Schrift des Hauptfensters; Breiten und Maße
// gelten für das Bild, wie im Feld für den Bildschirm.
struct Bild : ::testing::Test {
  QImage bild{450, 150, QImage::Format_RGB32};
  Ausgabedokument dokument;
  Malweise weise;

  Bild() {
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPixelSize(11);
    schrift.setBold(true);
    weise.schrift = Zeichenschrift(schrift);
    weise.zeilenhoehe = QFontMetrics(weise.schrift, &bild).lineSpacing();
    weise.oberlaenge = QFontMetricsF(weise.schrift, &bild).ascent();
    weise.innenrand = kInnenrand;
    weise.hinterlegt = kHinterlegt;
    weise.hervorgehoben = Qt::white;
    dokument.SetzeUmbruch(Zeichenbreiten(weise.schrift, &bild), bild.width() - 2 * kInnenrand);
    bild.fill(kUngemalt);
  }

  Malaufwand Malen(int64_t ersteZeile, QRect flaeche) {
    QPainter maler(&bild);
    return AnzeigezeilenMalen(maler, dokument, ersteZeile, flaeche, weise);
  }
  Malaufwand Malen(int64_t ersteZeile = 0) { return Malen(ersteZeile, bild.rect()); }

  // Zählt die Punkte im Bereich der Positionen [von, bis) der Anzeigezeile `zeile` (gemalt als
  // `sichtbar`-te Zeile von oben), deren Farbe nahe an `farbe` liegt.
  int Punkte(int sichtbar, qsizetype von, qsizetype bis, QColor farbe, int abstand = 60) const {
    const int links = static_cast<int>(std::floor(kInnenrand + dokument.XDerPosition(von, false)));
    const int rechts =
        bis < 0 ? bild.width()
                : static_cast<int>(std::ceil(kInnenrand + dokument.XDerPosition(bis, true)));
    int anzahl = 0;
    for (int y = sichtbar * weise.zeilenhoehe; y < (sichtbar + 1) * weise.zeilenhoehe; ++y)
      for (int x = links; x < std::min(rechts, bild.width()); ++x) {
        const QColor punkt = bild.pixelColor(x, y);
        anzahl += std::abs(punkt.red() - farbe.red()) <= abstand &&
                  std::abs(punkt.green() - farbe.green()) <= abstand &&
                  std::abs(punkt.blue() - farbe.blue()) <= abstand;
      }
    return anzahl;
  }
};

}  // namespace

// Wie nach Rechne für 1 : 7: der Kopf schwarz, die Zirkade blau, darunter die Ausgangszeilen.
TEST_F(Bild, ZirkadeBlauUndKopfSchwarz) {
  dokument.ZeileAnhaengen(QStringLiteral("1:7=0,142857"));
  dokument.ZeileAnhaengen(QStringLiteral("Zirkadenlänge = 6"));
  dokument.Markiere(6, 6);
  dokument.SetzeAuswahlfarbe(clBlue);
  dokument.SetzeCursor(0);
  Malen();

  EXPECT_GT(Punkte(0, 0, 6, Qt::black), 20);  // "1:7=0,"
  EXPECT_EQ(Punkte(0, 0, 6, Qt::blue), 0);
  EXPECT_GT(Punkte(0, 6, 12, Qt::blue), 20);  // "142857"
  EXPECT_EQ(Punkte(0, 6, 12, Qt::black), 0);
  EXPECT_GT(Punkte(1, 13, 30, Qt::black), 20);
  EXPECT_EQ(Punkte(1, 13, 30, Qt::blue), 0);
  // Der Grund ist weiß, auch unter den Zeilen; ohne Marke und Auswahl nichts sonst.
  EXPECT_EQ(Punkte(0, 12, -1, Qt::white, 0) + Punkte(0, 12, -1, Qt::black),
            Punkte(0, 12, -1, Qt::white, 255));
  EXPECT_EQ(bild.pixelColor(bild.width() - 1, bild.height() - 1), QColor(Qt::white));
  EXPECT_EQ(Punkte(0, 0, -1, kHinterlegt, 0), 0);
}

TEST_F(Bild, AuswahlHinterlegtUndSchreibmarke) {
  dokument.ZeileAnhaengen(QStringLiteral("1:7=0,142857"));
  dokument.ZeileAnhaengen(QStringLiteral("ende"));
  // Die Auswahl reicht über das Absatzende: hinter der ersten Zeile ein schmales Feld.
  dokument.Markiere(6, 7);
  Malen();
  const int zeichenhoehe = weise.zeilenhoehe;
  EXPECT_EQ(Punkte(0, 0, 6, kHinterlegt, 0), 0);
  EXPECT_GT(Punkte(0, 6, 12, kHinterlegt, 0), 6 * zeichenhoehe);
  EXPECT_GT(Punkte(0, 6, 12, Qt::white, 30), 5);  // die Ziffern hervorgehoben
  const int hinterEnde =
      static_cast<int>(std::ceil(kInnenrand + dokument.XDerPosition(12, false))) + 1;
  EXPECT_EQ(bild.pixelColor(hinterEnde, zeichenhoehe / 2), kHinterlegt);
  EXPECT_EQ(Punkte(1, 13, 17, kHinterlegt, 0), 0);

  // Die Marke ist ein senkrechter Strich, nur ohne Auswahl und nur, wenn verlangt.
  dokument.SetzeCursor(15);
  const int x = static_cast<int>(std::round(kInnenrand + dokument.XDerPosition(15, false)));
  const auto strich = [&] {
    int schwarz = 0;
    for (int y = zeichenhoehe; y < 2 * zeichenhoehe; ++y)
      schwarz += bild.pixelColor(x, y) == QColor(Qt::black);
    return schwarz;
  };
  Malen();
  const int ohneMarke = strich();
  weise.schreibmarke = true;
  Malen();
  EXPECT_EQ(strich(), zeichenhoehe);
  EXPECT_LT(ohneMarke, zeichenhoehe);
}

// Vergrößert malt derselbe Maler dieselben Zeilen, nur größer: gemessen und gesetzt wird in der
// Grundgröße, die Fläche zählt in Punkten des Bilds.
TEST_F(Bild, MasstabVergroessertNurDasMalen) {
  dokument.ZeileAnhaengen(QStringLiteral("1:7=0,142857"));
  dokument.ZeileAnhaengen(QStringLiteral("Zirkadenlänge = 6"));
  dokument.Markiere(6, 6);
  dokument.SetzeAuswahlfarbe(clBlue);
  dokument.SetzeCursor(0);
  const int32_t zeilen = dokument.Zeilenzahl();
  Malen();
  const QImage klein = bild.copy(0, 0, bild.width() / 2, bild.height() / 2);

  weise.massstab = 2;
  bild.fill(kUngemalt);
  Malen();
  EXPECT_EQ(dokument.Zeilenzahl(), zeilen);
  // Jeder Punkt der Grundgröße wird zu vier: die Farben stehen an den doppelten Stellen.
  const auto zaehle = [](const QImage& b, QRect bereich, QColor farbe) {
    int anzahl = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
      for (int x = bereich.left(); x <= bereich.right(); ++x) {
        const QColor p = b.pixelColor(x, y);
        anzahl += std::abs(p.red() - farbe.red()) + std::abs(p.green() - farbe.green()) +
                      std::abs(p.blue() - farbe.blue()) <=
                  90;
      }
    return anzahl;
  };
  const int h = weise.zeilenhoehe;
  const int links = static_cast<int>(kInnenrand + dokument.XDerPosition(6, false));
  const int rechts = static_cast<int>(kInnenrand + dokument.XDerPosition(12, false));
  const QRect blau(links, 0, rechts - links, h);
  const QRect kopf(0, 0, links, h);
  const QRect doppelt = [](QRect r) {
    return QRect(2 * r.left(), 2 * r.top(), 2 * r.width(), 2 * r.height());
  }(blau);
  const QRect kopfDoppelt(0, 0, 2 * links, 2 * h);
  EXPECT_GT(zaehle(bild, doppelt, Qt::blue), 2 * zaehle(klein, blau, Qt::blue));
  EXPECT_EQ(zaehle(bild, kopfDoppelt, Qt::blue), 0);
  EXPECT_GT(zaehle(bild, kopfDoppelt, Qt::black), 2 * zaehle(klein, kopf, Qt::black));
  // Die zweite Zeile steht bei der doppelten Zeilenhöhe, in der Grundgröße ganz darüber.
  EXPECT_GT(zaehle(bild, QRect(0, 2 * h, bild.width(), 2 * h), Qt::black),
            2 * zaehle(klein, QRect(0, h, klein.width(), h), Qt::black));
}

// Gemalt wird, was in der Fläche liegt, ab der verlangten Zeile; daneben bleibt das Bild.
TEST_F(Bild, MaltNurDieZeilenDerFlaeche) {
  for (const char* zeile : {"null", "eins", "zwei", "drei"})
    dokument.ZeileAnhaengen(QString::fromLatin1(zeile), clBlue);
  const int hoehe = weise.zeilenhoehe;
  Malen(2, QRect(0, hoehe, bild.width(), hoehe));
  EXPECT_EQ(bild.pixelColor(0, 0), kUngemalt);
  EXPECT_EQ(bild.pixelColor(0, 2 * hoehe), kUngemalt);
  EXPECT_EQ(bild.pixelColor(0, hoehe), QColor(Qt::white));
  // Die Zeile 3 ("drei") steht als zweite von oben.
  EXPECT_GT(Punkte(1, 15, 19, Qt::blue), 10);
  const QImage erst = bild.copy(0, hoehe, bild.width(), hoehe);

  bild.fill(kUngemalt);
  Malen(3);
  EXPECT_EQ(bild.copy(0, 0, bild.width(), hoehe), erst);
  EXPECT_EQ(bild.pixelColor(0, hoehe), QColor(Qt::white));  // unter dem Text nur Grund
}

// Malen fasst nur an, was zu sehen ist: den ersten Farblauf einer Zeile findet es ohne die
// Läufe davor abzugehen, und eine Zeile, die weit über den rechten Rand reicht, misst es nur
// bis dorthin.
TEST_F(Bild, MaltNurWasZuSehenIst) {
  // Jedes Zeichen ein eigener Lauf, abwechselnd schwarz und blau; gezeigt wird das Ende.
  QString ziffern = QStringLiteral("1:999983=0,");
  while (ziffern.size() < 20000)
    ziffern += QChar(static_cast<char16_t>(u'0' + ziffern.size() % 10));
  Absatz bunt(ziffern, clBlack);
  bunt.farben.clear();
  for (qsizetype i = 0; i < bunt.text.size(); ++i)
    bunt.farben.push_back({i, i % 2 ? clBlue : clBlack});
  std::vector<Absatz> absaetze;
  absaetze.push_back(std::move(bunt));
  dokument.ErsetzeInhalt(std::move(absaetze));
  const int sichtbar = bild.height() / weise.zeilenhoehe;
  const int64_t erste = dokument.Zeilen().Zahl() - sichtbar;
  ASSERT_GT(erste, 100);
  qsizetype zeichen = 0;
  for (int64_t i = erste; i < dokument.Zeilen().Zahl(); ++i)
    zeichen += dokument.Zeile(static_cast<int32_t>(i)).size();
  EXPECT_LE(Malen(erste).laeufe, zeichen + sichtbar);
  EXPECT_GT(Punkte(0, 0, -1, Qt::black), 5);
  EXPECT_GT(Punkte(0, 0, -1, Qt::blue), 5);

  // Tabulatoren ragen über den Rand und brechen nicht selbst um, erst an der Zeichengrenze;
  // gemessen wird je Zeile nur bis zum Rand, und "ende" steht unter ihnen.
  dokument.Leeren();
  dokument.ZeileAnhaengen(QString(100000, u'\t') + QStringLiteral("ende"), clBlue);
  ASSERT_EQ(dokument.Zeile(dokument.Zeilenzahl() - 1), QStringLiteral("ende"));
  EXPECT_EQ(dokument.Zeilenzahl(), (100000 + kZeichenJeZeile - 1) / kZeichenJeZeile + 1);
  EXPECT_LE(Malen().zeichen, sichtbar * (bild.width() + 4));
  Malen(dokument.Zeilen().Zahl() - 1);
  EXPECT_GT(Punkte(0, 100000, -1, Qt::blue), 10);
}

// Zeichen ohne Breite bringen den Rand nie näher: eine Anzeigezeile bricht an der Zeichengrenze
// um, damit jedes Zeichen auf einer Zeile steht, die man malen und drucken kann, auch das, was
// hinter 200000 kombinierenden Zeichen steht. Gemalt wird je Zeile höchstens die Grenze.
TEST_F(Bild, JedesZeichenStehtAufEinerAnzeigezeile) {
  const int sichtbar = bild.height() / weise.zeilenhoehe;
  for (const QChar ohneBreite : {QChar(0x0301), QChar(0x200B)}) {
    SCOPED_TRACE(static_cast<int>(ohneBreite.unicode()));
    const QString absatz =
        QStringLiteral("1") + QString(200000, ohneBreite) + QStringLiteral(":7=0,142857");
    dokument.Leeren();
    dokument.ZeileAnhaengen(absatz);
    ASSERT_EQ(dokument.Zeilenzahl(), (200012 + kZeichenJeZeile - 1) / kZeichenJeZeile);
    QString zusammen;
    for (int32_t i = 0; i < dokument.Zeilenzahl(); ++i) {
      EXPECT_LE(dokument.Zeile(i).size(), kZeichenJeZeile);
      zusammen += dokument.Zeile(i);
    }
    EXPECT_EQ(zusammen, absatz);
    EXPECT_TRUE(dokument.Zeile(dokument.Zeilenzahl() - 1).endsWith(QStringLiteral(":7=0,142857")));
    bild.fill(kUngemalt);
    const int64_t erste = dokument.Zeilen().Zahl() - sichtbar;
    EXPECT_LE(Malen(erste).zeichen, sichtbar * kZeichenJeZeile);
    // In der Reihe der letzten Zeile steht schwarze Schrift auf dem weißen Grund.
    EXPECT_GT(Punkte(sichtbar - 1, 0, -1, Qt::black), 10);
  }
}

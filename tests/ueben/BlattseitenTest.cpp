// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "Blattseiten.h"

using namespace ueben;

namespace {

const QSizeF kA4 = QSizeF(1900, 2770);

Aufgabenblatt Blatt(int anzahl, uint32_t nennerBis = 50) {
  Blatteinstellungen e;
  e.anzahl = anzahl;
  e.nennerBis = nennerBis;
  return AufgabenErzeugen(e);
}

// Jede Aufgabe steht genau einmal auf dem Aufgabenblatt und einmal auf dem Lösungsblatt, der
// Reihe nach, und jeder Teil hat seine Seiten von 1 an.
void SeitenDecken(const Blattsatz& satz, int anzahl) {
  int aufgaben = 0;
  int loesungen = 0;
  int aufgabenseite = 0;
  int loesungsseite = 0;
  for (const Blattseite& seite : satz.seiten) {
    int& naechste = seite.teil == Blattteil::Aufgaben ? aufgaben : loesungen;
    int& nummer = seite.teil == Blattteil::Aufgaben ? aufgabenseite : loesungsseite;
    EXPECT_EQ(seite.von, naechste);
    EXPECT_GE(seite.bis, seite.von);
    EXPECT_EQ(seite.nummer, ++nummer);
    naechste = seite.bis;
  }
  EXPECT_EQ(aufgaben, anzahl);
  EXPECT_EQ(loesungen, anzahl);
  EXPECT_EQ(aufgabenseite, satz.aufgabenseiten);
  EXPECT_EQ(loesungsseite, satz.loesungsseiten);
  EXPECT_GE(satz.aufgabenseiten, 1);
  EXPECT_GE(satz.loesungsseiten, 1);
  // Erst alle Aufgaben, dann alle Lösungen.
  EXPECT_EQ(satz.seiten.at(static_cast<size_t>(satz.aufgabenseiten)).teil, Blattteil::Loesungen);
}

TEST(Blattseiten, VierzehnAufgabenJeSeiteUndDieLoesungenDahinter) {
  const Aufgabenblatt blatt = Blatt(40);
  const Blattsatz satz = BlattSetzen(blatt, kA4);
  SeitenDecken(satz, 40);
  EXPECT_EQ(satz.aufgabenseiten, 3);
  EXPECT_EQ(satz.seiten[0].bis, 14);
  EXPECT_EQ(Fusszeile(satz, 0), QStringLiteral("Aufgaben – Seite 1 von 3"));
  EXPECT_EQ(Fusszeile(satz, 3),
            QStringLiteral("Lösungen – Seite 1 von %1").arg(satz.loesungsseiten));
}

TEST(Blattseiten, LangePeriodenUndWinzigeSeiten) {
  // Perioden bis fast eine Million Ziffern: die Schreibweise lässt aus, die Seiten bleiben wenige.
  const Aufgabenblatt gross = Blatt(40, kHoechsterNenner);
  const Blattsatz satz = BlattSetzen(gross, kA4);
  SeitenDecken(satz, 40);
  EXPECT_LE(satz.loesungsseiten, 10);
  // Eine Seite, auf die nicht einmal eine Aufgabe passt, bekommt trotzdem je eine.
  const Blattsatz winzig = BlattSetzen(Blatt(3), QSizeF(500, 300));
  SeitenDecken(winzig, 3);
  EXPECT_EQ(winzig.loesungsseiten, 3);
}

TEST(Blattseiten, KeineAufgabeGibtLeereSeiten) {
  Aufgabenblatt leer;
  const Blattsatz satz = BlattSetzen(leer, kA4);
  SeitenDecken(satz, 0);
  EXPECT_EQ(satz.seiten.size(), 2u);
}

// Jede Seite malt in ein Bild, wohin der Maler auch zeigt, und bleibt in ihrem Rechteck.
TEST(Blattseiten, MaltInJedenMalerInnerhalbDesZiels) {
  const Aufgabenblatt blatt = Blatt(16);
  const Blattsatz satz = BlattSetzen(blatt, kA4);
  for (int seite = 0; seite < static_cast<int>(satz.seiten.size()); ++seite) {
    SCOPED_TRACE(seite);
    QImage bild(400, 600, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
      QPainter maler(&bild);
      BlattseiteMalen(maler, QRectF(100, 150, 190, 277), blatt, satz, seite);
    }
    int dunkel = 0;
    for (int y = 0; y < bild.height(); ++y) {
      for (int x = 0; x < bild.width(); ++x) {
        if (qGray(bild.pixel(x, y)) > 200) continue;
        ++dunkel;
        EXPECT_TRUE(x >= 100 && x < 291 && y >= 150 && y < 428) << x << ", " << y;
      }
    }
    EXPECT_GT(dunkel, 100);
  }
}

TEST(Blattseiten, PdfMitAllenSeiten) {
  const QByteArray pdf = BlattAlsPdf(Blatt(20));
  ASSERT_TRUE(pdf.startsWith("%PDF-"));
  const Blattsatz satz = BlattSetzen(Blatt(20), kA4);
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
            static_cast<qsizetype>(satz.seiten.size()));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Die Schritte von Speichern, Öffnen und Drucken ohne Fenster, auf einem Ausgabefeld ohne Widget.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "Aufzeichnungsdrucker.h"
#include "Ausdruck.h"
#include "Ergebnisdatei.h"
#include "Farben.h"
#include "Testausgabe.h"

namespace {

Testausgabe Periodisch() {
  Testausgabe ausgabe;
  ausgabe.ZeileAnhaengen(QStringLiteral("1:3=0,3"));
  ausgabe.ZeileAnhaengen(QStringLiteral("Zirkadenlänge = 1"));
  ausgabe.ZeileAnhaengen(QStringLiteral("Zirkade von der 1-ten bis zur 1-ten Stelle"));
  ausgabe.inhalt.Faerben(6, 1, plattform::clBlue);
  return ausgabe;
}

const QString kCaption =
    QStringLiteral("Zirkadenlänge = 1\rZirkade von der 1-ten bis zur 1-ten Stelle");

}  // namespace

TEST(DokumenteOhneFenster, AngehaengteBeschriftungGehtWiederWeg) {
  Testausgabe ausgabe = Periodisch();
  const std::vector<plattform::Absatz> vorher = ausgabe.Inhalt().Absaetze();
  {
    const dokumente::BeschriftungAngehaengt beschriftung(ausgabe, kCaption);
    EXPECT_EQ(ausgabe.Zeilenzahl(), 5);
    EXPECT_EQ(ausgabe.Zeile(4), QStringLiteral("Zirkade von der 1-ten bis zur 1-ten Stelle"));
  }
  EXPECT_EQ(ausgabe.Inhalt().Absaetze(), vorher);
}

// Was Speichern anhängt, ist genau das, was die Befehlszeile und künftige Ausgaben über
// GespeicherteAbsaetze bekommen: die Beschriftung schwarz, an jedem Zeilenende geteilt.
TEST(DokumenteOhneFenster, AngehaengteBeschriftungIstDieGespeicherte) {
  for (const QString& caption :
       {kCaption, QStringLiteral("Abbrechend"), QStringLiteral("a\r\nb\nc\r"), QString()}) {
    Testausgabe ausgabe = Periodisch();
    const std::vector<plattform::Absatz> vorher = ausgabe.Inhalt().Absaetze();
    ausgabe.SetzeSchreibfarbe(plattform::clRed);
    const dokumente::BeschriftungAngehaengt beschriftung(ausgabe, caption);
    EXPECT_EQ(ausgabe.Inhalt().Absaetze(), dokumente::GespeicherteAbsaetze(vorher, caption))
        << caption.toStdString();
  }
}

TEST(DokumenteOhneFenster, SpeichernUndOeffnenGebenDasErgebnisZurueck) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QString datei = ordner.filePath(QStringLiteral("a.Zrk"));
  Testausgabe ausgabe = Periodisch();
  const std::vector<plattform::Absatz> vorher = ausgabe.Inhalt().Absaetze();
  {
    const dokumente::BeschriftungAngehaengt beschriftung(ausgabe, kCaption);
    dokumente::ErgebnisSpeichern(datei, ausgabe);
  }

  Testausgabe geoeffnet;
  const dokumente::GeoeffnetesErgebnis ergebnis = dokumente::ErgebnisOeffnen(datei, geoeffnet);
  EXPECT_EQ(ergebnis.caption, kCaption);
  EXPECT_EQ(ergebnis.zahlen, (dokumente::Zahlentexte{QStringLiteral("1"), QStringLiteral("3")}));
  EXPECT_EQ(geoeffnet.Inhalt().Absaetze(), vorher);
}

TEST(DokumenteOhneFenster, DruckenSetztUeberschriftZeilenUndBeschriftung) {
  auto protokoll = std::make_shared<Druckprotokoll>();
  Aufzeichnungsdrucker drucker(protokoll, 600, 6000);
  const Testausgabe ausgabe = Periodisch();
  const ausdruck::Gedruckt gedruckt = ausdruck::ErgebnisDrucken(ausgabe, kCaption, drucker);
  EXPECT_EQ(gedruckt.gesetzteZeilen, 3);
  EXPECT_EQ(gedruckt.zeilenzahl, 3);
  ASSERT_EQ(protokoll->schriften.size(), 1u);
  EXPECT_EQ(protokoll->schriften[0], ausgabe.schrift);
  const std::vector<Druckprotokoll::Eintrag> texte = protokoll->Texte();
  ASSERT_FALSE(texte.empty());
  EXPECT_EQ(texte.front().text, QStringLiteral("Dezimalbruch"));
  EXPECT_EQ(texte.back().text,
            QStringLiteral("Zirkadenlänge = 1 Zirkade von der 1-ten bis zur 1-ten Stelle"));
  EXPECT_EQ(protokoll->Ablauf().back(), Druckprotokoll::Art::Ende);
}

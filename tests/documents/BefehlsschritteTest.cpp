// SPDX-License-Identifier: GPL-3.0-or-later
// Die Schritte von Speichern, Öffnen und Drucken ohne Fenster, auf einem Ausgabefeld ohne Widget.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "Aufzeichnungsdrucker.h"
#include "Ausdruck.h"
#include "Ausgabedokument.h"
#include "Ergebnisdatei.h"
#include "Farben.h"
#include "Laufzeitfehler.h"

using plattform::Ausgabedokument;

namespace {

// Die Schrift des Ausgabefelds, wie Datei und Drucker sie bekommen.
QFont Feldschrift() {
  // The print test below expects exactly this family, size and weight in the print log, so a
  // change here must be made there too.
  QFont schrift(QStringLiteral("MS Sans Serif"), 8);
  schrift.setBold(true);
  return schrift;
}

// Das Ergebnis von 1 : 3, wie Rechne es schreibt, in einem Ausgabefeld ohne Widget und ohne
// Umbruch: jeder Absatz ist eine Zeile.
void Periodisch(Ausgabedokument& ausgabe) {
  ausgabe.SetzeSchrift(Feldschrift());
  // Red differs from the black and blue of the text, so a run that fell back to the base colour
  // would stand out.
  ausgabe.SetzeGrundfarbe(plattform::clRed);
  ausgabe.ZeileAnhaengen(QStringLiteral("1:3=0,3"), plattform::clBlack);
  ausgabe.ZeileAnhaengen(QStringLiteral("Zirkadenlänge = 1"), plattform::clBlack);
  ausgabe.ZeileAnhaengen(QStringLiteral("Zirkade von der 1-ten bis zur 1-ten Stelle"),
                         plattform::clBlack);
  // "1:3=0," fills the positions 0 to 5, so the one repeating digit sits at 6. The colour below
  // applies to the selection, which is why it is marked first.
  ausgabe.Markiere(6, 1);
  ausgabe.SetzeAuswahlfarbe(plattform::clBlue);
  ausgabe.SetzeCursor(0);
}

const QString kCaption =
    QStringLiteral("Zirkadenlänge = 1\rZirkade von der 1-ten bis zur 1-ten Stelle");

}  // namespace

TEST(DokumenteOhneFenster, AngehaengteBeschriftungGehtWiederWeg) {
  Ausgabedokument ausgabe;
  Periodisch(ausgabe);
  // A copy, taken before anything is appended, so later changes to the field cannot reach it.
  const std::vector<plattform::Absatz> vorher = ausgabe.Inhalt().Absaetze();
  {
    // The object needs a name: a temporary would take the caption away again at the end of this
    // statement. Three result lines and two caption lines make five.
    const dokumente::BeschriftungAngehaengt beschriftung(ausgabe, kCaption);
    EXPECT_EQ(ausgabe.Zeilenzahl(), 5);
    EXPECT_EQ(ausgabe.Zeile(4), QStringLiteral("Zirkade von der 1-ten bis zur 1-ten Stelle"));
  }
  EXPECT_EQ(ausgabe.Inhalt().Absaetze(), vorher);
}

// Was Speichern anhängt, ist genau das, was die Befehlszeile und künftige Ausgaben über
// GespeicherteAbsaetze bekommen: die Beschriftung schwarz, an jedem Zeilenende geteilt.
TEST(DokumenteOhneFenster, AngehaengteBeschriftungIstDieGespeicherte) {
  // Besides the usual two lines the list holds a single line, a mix of \r\n, \n and a closing \r,
  // and an empty caption, so both ways of splitting must agree on each of them.
  for (const QString& caption :
       {kCaption, QStringLiteral("Abbrechend"), QStringLiteral("a\r\nb\nc\r"), QString()}) {
    Ausgabedokument ausgabe;
    Periodisch(ausgabe);
    const std::vector<plattform::Absatz> vorher = ausgabe.Inhalt().Absaetze();
    // With red as the current writing colour, caption lines that merely took it over would differ
    // from the expected black ones.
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
  Ausgabedokument ausgabe;
  Periodisch(ausgabe);
  const std::vector<plattform::Absatz> vorher = ausgabe.Inhalt().Absaetze();
  {
    // The file is written while the caption is attached, so it holds five lines. The block ends
    // before the file is opened, which leaves ausgabe as it was.
    const dokumente::BeschriftungAngehaengt beschriftung(ausgabe, kCaption);
    dokumente::ErgebnisSpeichern(datei, ausgabe);
  }

  Ausgabedokument geoeffnet;
  const dokumente::GeoeffnetesErgebnis ergebnis = dokumente::ErgebnisOeffnen(datei, geoeffnet);
  // Opening undoes the layout: the last two lines become the caption again, the numbers come from
  // the head "1:3=" of the first line, and three coloured paragraphs remain in the field.
  EXPECT_EQ(ergebnis.caption, kCaption);
  EXPECT_EQ(ergebnis.zahlen, (dokumente::Zahlentexte{QStringLiteral("1"), QStringLiteral("3")}));
  EXPECT_EQ(geoeffnet.Inhalt().Absaetze(), vorher);
}

TEST(DokumenteOhneFenster, DruckenSetztUeberschriftZeilenUndBeschriftung) {
  // Shared with the printer, so the test can still read the log after printing.
  auto protokoll = std::make_shared<Druckprotokoll>();
  Aufzeichnungsdrucker drucker(protokoll, 6000);
  Ausgabedokument ausgabe;
  Periodisch(ausgabe);
  const ausdruck::Gedruckt gedruckt = ausdruck::ErgebnisDrucken(ausgabe, kCaption, drucker);
  EXPECT_EQ(gedruckt.gesetzteZeilen, 3);
  EXPECT_EQ(gedruckt.zeilenzahl, 3);
  ASSERT_EQ(protokoll->schriften.size(), 1u);
  EXPECT_EQ(protokoll->schriften[0],
            (plattform::Schriftangaben{QStringLiteral("MS Sans Serif"), 8, true}));
  const std::vector<Druckprotokoll::Eintrag> texte = protokoll->Texte();
  ASSERT_FALSE(texte.empty());
  EXPECT_EQ(texte.front().text, QStringLiteral("Dezimalbruch"));
  // On paper the caption is one text: the \r between its two lines has become a space.
  EXPECT_EQ(texte.back().text,
            QStringLiteral("Zirkadenlänge = 1 Zirkade von der 1-ten bis zur 1-ten Stelle"));
  EXPECT_EQ(protokoll->Ablauf().back(), Druckprotokoll::Art::Ende);
}

// Mehrere Seiten in einem Auftrag; ein Fehler auf einer späteren Seite bricht alles ab.
TEST(DokumenteOhneFenster, MehrereSeitenInEinemAuftrag) {
  const plattform::Schriftangaben schrift{
      QStringLiteral("DejaVu Sans"), 10, false, false, false, false};
  // The third page has no text at all and must still come out as a page of its own.
  const std::vector<std::vector<ausdruck::Textstelle>> seiten{
      {{150, 90, QStringLiteral("Seite 1")}, {100, 200, QStringLiteral("a")}},
      {{150, 90, QStringLiteral("Seite 2")}},
      {}};
  auto protokoll = std::make_shared<Druckprotokoll>();
  Aufzeichnungsdrucker drucker(protokoll, 6000);
  ausdruck::SeitenDrucken(seiten, schrift, drucker);
  using Art = Druckprotokoll::Art;
  // Three pages give only two Seite entries, because the first page opens with Beginn and Seite
  // marks the change to a next one.
  EXPECT_EQ(protokoll->Ablauf(),
            (std::vector{Art::Beginn, Art::Schrift, Art::Seite, Art::Seite, Art::Ende}));
  const auto gedruckt = protokoll->Seiten();
  ASSERT_EQ(gedruckt.size(), 3u);
  EXPECT_EQ(gedruckt[0].size(), 2u);
  ASSERT_EQ(gedruckt[1].size(), 1u);
  EXPECT_EQ(gedruckt[1][0].text, QStringLiteral("Seite 2"));
  EXPECT_TRUE(gedruckt[2].empty());

  // Seite is first reported on the change to the second page, so the error strikes when the job
  // has already begun. It must reach the caller, and the job must end with Abbruch instead of
  // Ende.
  drucker.stoerung = [](Art art) {
    if (art == Art::Seite) throw plattform::Laufzeitfehler(QStringLiteral("kaputt"));
  };
  EXPECT_THROW(ausdruck::SeitenDrucken(seiten, schrift, drucker), plattform::Laufzeitfehler);
  EXPECT_EQ(protokoll->Ablauf().back(), Art::Abbruch);
}

// Als PDF gespeichert wird wie beim Speichern: dieselben Meldungen, und die Datei entsteht ganz.
TEST(DokumenteOhneFenster, PdfWieSpeichern) {
  QTemporaryDir ordner;
  // The link points into a folder that does not exist, so writing through it has to fail.
  const QString verweis = ordner.filePath(QStringLiteral("ergebnis.pdf"));
  ASSERT_TRUE(QFile::link(ordner.filePath(QStringLiteral("fehlt/ziel.pdf")), verweis));
  // Turns a thrown error into its text; an empty text means that writing succeeded.
  const auto meldung = [](const std::function<void()>& schreiben) {
    try {
      schreiben();
    } catch (const plattform::Laufzeitfehler& fehler) {
      return fehler.Text();
    }
    return QString();
  };
  const std::vector<std::vector<ausdruck::Textstelle>> seiten{{{100, 100, QStringLiteral("x")}}};
  const plattform::Schriftangaben schrift{
      QStringLiteral("DejaVu Sans"), 10, false, false, false, false};
  // The PDF printer is created inside the lambda, so an error while setting it up is caught as
  // well as one while printing.
  const QString alsPdf = meldung(
      [&] { ausdruck::SeitenDrucken(seiten, schrift, *ausdruck::PdfDateiWieSpeichern(verweis)); });
  EXPECT_EQ(alsPdf, meldung([&] { dokumente::DateiSicherSchreiben(verweis, "x"); }));
  // Two equal texts could also both be empty or name another cause, so the message is checked for
  // the link as well.
  EXPECT_TRUE(alsPdf.contains(QStringLiteral("Der Verweis"))) << alsPdf.toStdString();

  const QString datei = ordner.filePath(QStringLiteral("seiten.pdf"));
  ausdruck::SeitenDrucken({seiten[0], seiten[0]}, schrift, *ausdruck::PdfDateiWieSpeichern(datei));
  QFile pdf(datei);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // Looks only at the signature at the start of the file, not at the two pages.
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
}

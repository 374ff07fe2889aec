// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ergebnisdatei.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>

#include "Absatztexte.h"
#include "Eingabefeld.h"
#include "Farben.h"
#include "Fenstertest.h"
#include "Laufzeitfehler.h"
#include "RichText.h"
#include "Schreibstoerung.h"
#include "Speicherergebnis.h"
#include "Testdateien.h"
#include "Umgebung.h"
#include "Zirkaden.h"

using plattform::Absatz;
using plattform::Knopf;
using plattform::Meldungsart;

namespace {

class Ergebnisdatei : public Fenstertest {
 protected:
  void SetUp() override { ASSERT_TRUE(ordner.isValid()); }

  QString Pfad(const QString& name) const { return ordner.filePath(name); }

  // Über die Menüpunkte, damit Laufzeitfehler wie im Programm gemeldet werden.
  void Speichere(const QString& antwort) {
    oberflaeche.dateiantworten.push_back(antwort);
    fenster->Speichern->trigger();
  }
  void Oeffne(const QString& antwort) {
    oberflaeche.dateiantworten.push_back(antwort);
    fenster->Laden->trigger();
  }

  Fensterstand Stand() const { return ::Stand(*fenster); }

  // Ein anderes Ergebnis, damit sichtbar wird, was Öffnen zurückholt.
  void Ueberschreiben() { Rechne(QStringLiteral("1"), QStringLiteral("3")); }

  void ErwarteFehler(const QString& text) {
    ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
    EXPECT_EQ(oberflaeche.meldungen[0].text, text);
    EXPECT_EQ(oberflaeche.meldungen[0].art, Meldungsart::Fehler);
    EXPECT_EQ(oberflaeche.meldungen[0].titel, QStringLiteral("Zirkaden"));
    oberflaeche.meldungen.clear();
  }

  QTemporaryDir ordner;
  std::unique_ptr<TZirkade>& fenster = zirkade;
};

TEST_F(Ergebnisdatei, PeriodischesErgebnisKommtUnveraendertZurueck) {
  Rechne(QStringLiteral("22"), QStringLiteral("7"));
  const Fensterstand gerechnet = Stand();

  Speichere(Pfad(QStringLiteral("22durch7.Zrk")));
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(Stand(), gerechnet);
  ASSERT_EQ(oberflaeche.dateidialoge.size(), 1u);
  const plattform::Dateityp zrk{QStringLiteral("Zirkaden-Dateien"), {QStringLiteral("*.Zrk")}};
  EXPECT_EQ(oberflaeche.dateidialoge[0].dateityp, zrk);
  EXPECT_EQ(oberflaeche.dateidialoge[0].standardEndung, QStringLiteral("Zrk"));
  EXPECT_TRUE(oberflaeche.dateidialoge[0].vorUeberschreibenFragen);

  // In der Datei: die drei Zeilen und danach die zwei Zeilen der Beschriftung.
  const std::vector<Absatz> inDatei =
      dokumente::RtfLesen(Lies(Pfad(QStringLiteral("22durch7.Zrk"))), plattform::clRed);
  EXPECT_EQ(
      Texte(inDatei),
      (std::vector<QString>{QStringLiteral("22:7=3,142857"), QStringLiteral("Zirkadenlänge = 6"),
                            QStringLiteral("Zirkade von der 1-ten bis zur 6-ten Stelle"),
                            QStringLiteral("Zirkadenlänge = 6"),
                            QStringLiteral("Zirkade von der 1-ten bis zur 6-ten Stelle")}));

  Ueberschreiben();
  Oeffne(Pfad(QStringLiteral("22durch7.Zrk")));
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(Stand(), gerechnet);
  EXPECT_EQ(fenster->Ausgabe->Zeilenzahl(), 3);
  EXPECT_EQ(fenster->Ausgabe->Inhalt().Absaetze()[0].farben,
            (std::vector<plattform::Farblauf>{{0, plattform::clBlack}, {7, plattform::clBlue}}));
  EXPECT_EQ(oberflaeche.dateidialoge.back().dateityp, zrk);
}

// Einzeilige Beschriftungen: abbrechend (von Rechne) und Schranke erreicht (von Hand, denn mit
// sechsstelligen Zahlen ist sie nicht erreichbar).
TEST_F(Ergebnisdatei, EinzeiligeBeschriftungKommtUnveraendertZurueck) {
  Rechne(QStringLiteral("1"), QStringLiteral("8"));
  Fensterstand abbrechend = Stand();
  Speichere(Pfad(QStringLiteral("abbrechend.Zrk")));
  EXPECT_EQ(Texte(dokumente::RtfLesen(Lies(Pfad(QStringLiteral("abbrechend.Zrk"))), 0)),
            (std::vector<QString>{QStringLiteral("1:8=0,125"),
                                  QStringLiteral("abbrechender Dezimalbruch der Länge 3"),
                                  QStringLiteral("abbrechender Dezimalbruch der Länge 3")}));

  fenster->Ausgabe->Leeren();
  fenster->Ausgabe->SetzeSchreibfarbe(plattform::clBlack);
  fenster->Ausgabe->ZeileAnhaengen(QStringLiteral("1:999999=0,") + QString(2000, u'0'));
  fenster->LabelErg->SetzeCaption(
      QStringLiteral("Noch keine Zirkade entdeckt! Das Ergebnis hat mehr als 999999 Ziffern!!!"));
  fenster->EditZaehler->setText(QStringLiteral("1"));
  fenster->EditNenner->setText(QStringLiteral("999999"));
  const Fensterstand schranke = Stand();
  Speichere(Pfad(QStringLiteral("schranke.Zrk")));
  EXPECT_EQ(Texte(dokumente::RtfLesen(Lies(Pfad(QStringLiteral("schranke.Zrk"))), 0)).size(), 2u);

  Ueberschreiben();
  Oeffne(Pfad(QStringLiteral("abbrechend.Zrk")));
  EXPECT_EQ(Stand(), abbrechend);
  Ueberschreiben();
  Oeffne(Pfad(QStringLiteral("schranke.Zrk")));
  EXPECT_EQ(Stand(), schranke);
  EXPECT_TRUE(oberflaeche.meldungen.empty());
}

TEST_F(Ergebnisdatei, ZweimalSpeichernGibtGleicheDateienUndDasFeldWaechstNicht) {
  Rechne(QStringLiteral("1"), QStringLiteral("109"));
  const Fensterstand gerechnet = Stand();
  Speichere(Pfad(QStringLiteral("eins.Zrk")));
  Speichere(Pfad(QStringLiteral("zwei.Zrk")));
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(Stand(), gerechnet);
  EXPECT_FALSE(Lies(Pfad(QStringLiteral("eins.Zrk"))).isEmpty());
  EXPECT_EQ(Lies(Pfad(QStringLiteral("eins.Zrk"))), Lies(Pfad(QStringLiteral("zwei.Zrk"))));
  // Wieder auf dieselbe Datei: ersetzt sie durch dieselben Bytes.
  Speichere(Pfad(QStringLiteral("eins.Zrk")));
  EXPECT_EQ(Lies(Pfad(QStringLiteral("eins.Zrk"))), Lies(Pfad(QStringLiteral("zwei.Zrk"))));
  EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 2);
}

// Was auch in der Beschriftung steht: die Datei bekommt ihre Zeilen, das Feld sieht danach aus
// wie vorher, auch mit umbrochenen oder leeren Zeilen.
TEST_F(Ergebnisdatei, SpeichernNimmtDieBeschriftungWiederWeg) {
  struct Fall {
    const char* name;
    std::vector<QString> zeilen;
    QString beschriftung;
    std::vector<QString> beschriftungInDatei;
  };
  const QString lang = QString(60, u'x') + u' ' + QString(300, u'y');
  const std::vector<Fall> faelle = {
      {"Ergebnis",
       {QStringLiteral("1:7=0,142857")},
       QStringLiteral("Ergebnis"),
       {QStringLiteral("Ergebnis")}},
      {"leer", {QStringLiteral("1:7=0,142857")}, QString(), {QString()}},
      {"zwei leere", {QStringLiteral("a")}, QStringLiteral("\r"), {QString(), QString()}},
      {"umbrochen", {QStringLiteral("a"), lang}, lang + u'\r' + lang, {lang, lang}},
      {"leere letzte Zeile im Feld",
       {QStringLiteral("a"), QString()},
       QStringLiteral("b\rc"),
       {QStringLiteral("b"), QStringLiteral("c")}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    fenster->Ausgabe->Leeren();
    for (const QString& zeile : fall.zeilen) fenster->Ausgabe->ZeileAnhaengen(zeile);
    fenster->LabelErg->SetzeCaption(fall.beschriftung);
    const Fensterstand vorher = Stand();
    Speichere(Pfad(QStringLiteral("fall.Zrk")));
    EXPECT_TRUE(oberflaeche.meldungen.empty());
    EXPECT_EQ(Stand(), vorher);
    std::vector<QString> erwartet = fall.zeilen;
    erwartet.insert(erwartet.end(), fall.beschriftungInDatei.begin(),
                    fall.beschriftungInDatei.end());
    EXPECT_EQ(Texte(dokumente::RtfLesen(Lies(Pfad(QStringLiteral("fall.Zrk"))), 0)), erwartet);
  }
}

// Wer im langen Ergebnis geblättert und markiert hat, sieht nach dem Speichern dieselbe Stelle.
TEST_F(Ergebnisdatei, SpeichernLaesstDenBildlaufStehen) {
  Rechne(QStringLiteral("1"), QStringLiteral("999983"));
  ASSERT_GT(fenster->Ausgabe->Zeilenzahl(), 40);
  fenster->Ausgabe->Markiere(5, 7);
  QScrollBar* bildlauf = fenster->Ausgabe->verticalScrollBar();
  ASSERT_GT(bildlauf->maximum(), 20);
  bildlauf->setValue(bildlauf->maximum() / 2);
  const int stelle = bildlauf->value();
  Speichere(Pfad(QStringLiteral("lang.Zrk")));
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(bildlauf->value(), stelle);
  EXPECT_EQ(fenster->Ausgabe->AuswahlAnfang(), 5);
  EXPECT_EQ(fenster->Ausgabe->AuswahlLaenge(), 7);
}

TEST_F(Ergebnisdatei, AbbrechenSchreibtNichtsUndAendertNichts) {
  Rechne(QStringLiteral("1"), QStringLiteral("7"));
  const Fensterstand gerechnet = Stand();
  Speichere(QString());
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Die Datei wurde nicht gespeichert!"));
  EXPECT_EQ(oberflaeche.meldungen[0].art, Meldungsart::Warnung);
  EXPECT_EQ(oberflaeche.meldungen[0].knoepfe, std::vector<Knopf>{Knopf::OK});
  EXPECT_EQ(Stand(), gerechnet);
  EXPECT_TRUE(QDir(ordner.path()).isEmpty());

  oberflaeche.meldungen.clear();
  Oeffne(QString());
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Es wurde keine Datei gewählt!"));
  EXPECT_EQ(oberflaeche.meldungen[0].art, Meldungsart::Fehler);
  EXPECT_EQ(Stand(), gerechnet);
}

TEST_F(Ergebnisdatei, OhneDatenKeinDialog) {
  Speichere(Pfad(QStringLiteral("leer.Zrk")));
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Keine Daten!"));
  EXPECT_EQ(oberflaeche.meldungen[0].art, Meldungsart::Bestaetigung);
  EXPECT_EQ(oberflaeche.meldungen[0].knoepfe, std::vector<Knopf>{Knopf::OK});
  EXPECT_TRUE(oberflaeche.dateidialoge.empty());
  EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

TEST_F(Ergebnisdatei, KlartextMitErgebniszeileUndZweiZeilen) {
  Schreib(Pfad(QStringLiteral("text.Zrk")),
          "5:7=0,714285\r\nZirkadenl\xc3\xa4nge = 6\nZirkade von der 1-ten bis zur 6-ten Stelle\r");
  Oeffne(Pfad(QStringLiteral("text.Zrk")));
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(
      Stand(),
      (Fensterstand{{Absatz(QStringLiteral("5:7=0,714285"), fenster->Ausgabe->Grundfarbe())},
                    QStringLiteral("Zirkadenlänge = 6\rZirkade von der 1-ten bis zur 6-ten Stelle"),
                    QStringLiteral("5"),
                    QStringLiteral("7")}));
}

// Eine Beschriftungszeile, die das Feld in viele Anzeigezeilen umbräche: das Etikett zeigt nur
// ihren Anfang, Speichern schreibt sie ganz und bricht sie dabei nur beim Anhängen einmal um,
// nicht nach jeder wieder gelöschten Anzeigezeile neu.
TEST_F(Ergebnisdatei, LangeBeschriftungBleibtGanzUndWirdEinmalUmgebrochen) {
  const QString lang(3000, u'7');
  Schreib(Pfad(QStringLiteral("lang.Zrk")),
          "1:7=0,142857\r\nZirkadenl\xc3\xa4nge = 6\r\n" + lang.toLatin1());
  Oeffne(Pfad(QStringLiteral("lang.Zrk")));
  ASSERT_TRUE(oberflaeche.meldungen.empty());
  const QString beschriftung = QStringLiteral("Zirkadenlänge = 6\r") + lang;
  EXPECT_EQ(fenster->LabelErg->Caption(), beschriftung);
  EXPECT_LE(fenster->LabelErg->text().size(), 2 * plattform::TBeschriftung::kGezeigteZeichen + 2);
  EXPECT_EQ(fenster->EditNenner->text(), QStringLiteral("7"));

  fenster->Ausgabe->ZeileAnhaengen(lang);  // auch das Feld selbst endet mit einem langen Absatz
  const Fensterstand vorher = Stand();
  const int32_t zeilen = fenster->Ausgabe->Zeilenzahl();
  ASSERT_GT(zeilen, 20);
  const int64_t umbrochen = fenster->Ausgabe->UmbrocheneZeichen();
  Speichere(Pfad(QStringLiteral("gespeichert.Zrk")));
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(Stand(), vorher);
  EXPECT_EQ(fenster->Ausgabe->Zeilenzahl(), zeilen);
  EXPECT_LE(fenster->Ausgabe->UmbrocheneZeichen() - umbrochen, beschriftung.size());
  EXPECT_EQ(Texte(dokumente::RtfLesen(Lies(Pfad(QStringLiteral("gespeichert.Zrk"))), 0)),
            (std::vector<QString>{QStringLiteral("1:7=0,142857"), lang,
                                  QStringLiteral("Zirkadenlänge = 6"), lang}));
}

// Die Felder nehmen den ganzen Kopf, auch über sechs Zeichen; Rechne rechnet dann, was die Datei
// hält, statt eines gekürzten Bruchs.
TEST_F(Ergebnisdatei, LangeZahlenImKopfBleibenGanzUndRechneRechnetSie) {
  const struct {
    QByteArray kopf;
    QString zaehler, nenner;
    QString ergebniszeile, beschriftung;
  } faelle[] = {
      {"1234567:8=154320,875", QStringLiteral("1234567"), QStringLiteral("8"),
       QStringLiteral("1234567:8=154320,875"),
       QStringLiteral("abbrechender Dezimalbruch der Länge 3")},
      {"12:9876543=0,00000", QStringLiteral("12"), QStringLiteral("9876543"),
       QStringLiteral("12:9876543=0,00000"),
       QStringLiteral("Noch keine Zirkade entdeckt! Das Ergebnis hat mehr als 999999 Ziffern!!!")},
      // Was keine Zahl ist, meldet erst Rechne, mit dem ganzen Text.
      {"1:12345678901=0,0", QStringLiteral("1"), QStringLiteral("12345678901"), {}, {}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.kopf.toStdString());
    Schreib(Pfad(QStringLiteral("lang.Zrk")), fall.kopf + "\nerste\nzweite\n");
    Oeffne(Pfad(QStringLiteral("lang.Zrk")));
    ASSERT_TRUE(oberflaeche.meldungen.empty());
    EXPECT_EQ(fenster->EditZaehler->text(), fall.zaehler);
    EXPECT_EQ(fenster->EditNenner->text(), fall.nenner);

    fenster->Rechne->trigger();
    if (fall.ergebniszeile.isEmpty()) {
      ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
      EXPECT_EQ(oberflaeche.meldungen[0].text,
                QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(fall.nenner));
      oberflaeche.meldungen.clear();
      continue;
    }
    EXPECT_TRUE(oberflaeche.meldungen.empty());
    EXPECT_EQ(fenster->Ausgabe->Zeile(0), fall.ergebniszeile);
    EXPECT_EQ(fenster->LabelErg->Caption(), fall.beschriftung);
  }
}

// Ein Kopf aus "1" und 200000 kombinierenden Akzenten: das Feld behält ihn ganz, zeigt aber nur
// einen Auszug, den es flüssig formen kann; Rechne meldet ihn als keine Zahl und zitiert ihn
// gekappt. Wer das Gezeigte bearbeitet, rechnet mit dem Bearbeiteten. Das Ausgabefeld zeigt den
// ganzen Kopf samt dem, was hinter den Akzenten steht.
TEST_F(Ergebnisdatei, KombinierendeZeichenImKopfHaltenNichtsAuf) {
  const QString akzente(200000, QChar(0x0301));
  const QString zaehler = u'1' + akzente;
  Schreib(Pfad(QStringLiteral("akzente.Zrk")),
          (zaehler + QStringLiteral(":7=0,142857\r\nZirkadenlänge = 6\r\nZirkade von der 1-ten "
                                    "bis zur 6-ten Stelle\r\n"))
              .toUtf8());
  Oeffne(Pfad(QStringLiteral("akzente.Zrk")));
  ASSERT_TRUE(oberflaeche.meldungen.empty());
  plattform::TEingabefeld& feld = *fenster->EditZaehler;
  EXPECT_EQ(feld.text(), zaehler);
  const QString gezeigt = u'1' + akzente.left(plattform::kAngehaengteZeichen) + u'…';
  EXPECT_EQ(feld.GezeigterText(), gezeigt);
  EXPECT_EQ(fenster->EditNenner->text(), QStringLiteral("7"));
  // Die Beschriftung ist im Etikett; die Zeilen des Felds sind der eine Absatz.
  ASSERT_GT(fenster->Ausgabe->Zeilenzahl(), 1);
  EXPECT_TRUE(fenster->Ausgabe->Zeile(fenster->Ausgabe->Zeilenzahl() - 1)
                  .endsWith(QStringLiteral(":7=0,142857")));

  fenster->Rechne->trigger();
  ErwarteFehler(QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(gezeigt));

  // Ein kurzer Text nach dem langen zeigt sich ganz und ist wieder, was das Feld hält.
  feld.setText(QStringLiteral("12"));
  EXPECT_EQ(feld.text(), QStringLiteral("12"));
  EXPECT_EQ(feld.GezeigterText(), QStringLiteral("12"));
  feld.setText(zaehler);
  feld.setFocus();
  feld.end(false);
  QTest::keyClick(&feld, Qt::Key_Backspace);
  EXPECT_EQ(feld.text(), gezeigt.chopped(1));
  EXPECT_EQ(feld.GezeigterText(), gezeigt.chopped(1));
  fenster->Rechne->trigger();
  ErwarteFehler(QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(gezeigt.chopped(1)));
}

TEST_F(Ergebnisdatei, DateiDesRichEditFeldsMitUmlaut) {
  Oeffne(QStringLiteral(ZIRKADEN_KORPUS "/wordpad.Zrk"));
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  const Fensterstand stand = Stand();
  EXPECT_EQ(
      Texte(stand.absaetze),
      (std::vector<QString>{QStringLiteral("1:7=0,142857"), QStringLiteral("Zirkadenlänge = 6"),
                            QStringLiteral("Zirkade von der 1-ten bis zur 6-ten Stelle")}));
  EXPECT_EQ(stand.absaetze[0].farben,
            (std::vector<plattform::Farblauf>{{0, plattform::clBlack}, {6, plattform::clBlue}}));
  EXPECT_EQ(stand.beschriftung,
            QStringLiteral("Zirkadenlänge = 6\rZirkade von der 1-ten bis zur 6-ten Stelle"));
  EXPECT_EQ(stand.zaehler, QStringLiteral("1"));
  EXPECT_EQ(stand.nenner, QStringLiteral("7"));
}

// Weniger als zwei Zeilen: fehlende Zeilen sind leer, nichts scheitert.
TEST_F(Ergebnisdatei, DateienMitWenigerAlsZweiZeilen) {
  struct Fall {
    QByteArray inhalt;
    QString beschriftung;
    std::vector<QString> zeilen;
  };
  const std::vector<Fall> faelle = {
      {"", QStringLiteral("\r"), {}},
      {"{\\rtf1 }", QStringLiteral("\r"), {}},
      {"7:3=2,3", QStringLiteral("\r7:3=2,3"), {}},
      {"abbrechender Dezimalbruch der L\xc3\xa4nge 0",
       QStringLiteral("abbrechender Dezimalbruch der Länge 0"),
       {}},
      {"4:2=2,0\nabbrechender Dezimalbruch der L\xc3\xa4nge 0",
       QStringLiteral("abbrechender Dezimalbruch der Länge 0"),
       {QStringLiteral("4:2=2,0")}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.inhalt.toStdString());
    Schreib(Pfad(QStringLiteral("kurz.Zrk")), fall.inhalt);
    Oeffne(Pfad(QStringLiteral("kurz.Zrk")));
    EXPECT_TRUE(oberflaeche.meldungen.empty());
    EXPECT_EQ(fenster->LabelErg->Caption(), fall.beschriftung);
    EXPECT_EQ(Texte(fenster->Ausgabe->Inhalt().Absaetze()), fall.zeilen);
  }
  EXPECT_EQ(fenster->EditZaehler->text(), QStringLiteral("4"));
  EXPECT_EQ(fenster->EditNenner->text(), QStringLiteral("2"));
}

TEST_F(Ergebnisdatei, MisslungenesOeffnenAendertNichts) {
  Rechne(QStringLiteral("1"), QStringLiteral("7"));
  const Fensterstand gerechnet = Stand();

  const QString fehlt = Pfad(QStringLiteral("fehlt.Zrk"));
  Oeffne(fehlt);
  ErwarteFehler(QStringLiteral("Datei %1 kann nicht geöffnet werden.").arg(fehlt));
  EXPECT_EQ(Stand(), gerechnet);

  Oeffne(ordner.path());
  ErwarteFehler(QStringLiteral("Datei %1 kann nicht geöffnet werden.").arg(ordner.path()));
  EXPECT_EQ(Stand(), gerechnet);

  // Größer als erlaubt: abgelehnt, bevor etwas gelesen wird (die Datei ist dünn besetzt).
  {
    QFile riesig(Pfad(QStringLiteral("riesig.Zrk")));
    ASSERT_TRUE(riesig.open(QIODevice::WriteOnly));
    ASSERT_TRUE(riesig.resize(dokumente::kGroessteDatei + 1));
  }
  Oeffne(Pfad(QStringLiteral("riesig.Zrk")));
  ErwarteFehler(QStringLiteral("Laden des Streams ist mißlungen."));
  EXPECT_EQ(Stand(), gerechnet);

  Schreib(Pfad(QStringLiteral("tief.Zrk")),
          "{\\rtf1 " + QByteArray(5000, '{') + "1:2=0,5" + QByteArray(5000, '}') + "}");
  Oeffne(Pfad(QStringLiteral("tief.Zrk")));
  ErwarteFehler(QStringLiteral("Laden des Streams ist mißlungen."));
  EXPECT_EQ(Stand(), gerechnet);
}

TEST_F(Ergebnisdatei, DateiInFehlendemOrdnerKannNichtErstelltWerden) {
  Rechne(QStringLiteral("1"), QStringLiteral("7"));
  const Fensterstand gerechnet = Stand();
  const QString name = Pfad(QStringLiteral("fehlt/ergebnis.Zrk"));
  Speichere(name);
  ErwarteFehler(QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(name));
  EXPECT_EQ(Stand(), gerechnet);
}

// Begrenzt die Dateigröße des Prozesses, solange es lebt: Schreiben darüber hinaus scheitert
// mitten in der Datei, auch für root.
class Dateigroessengrenze {
 public:
  explicit Dateigroessengrenze(rlim_t bytes) {
    alteBehandlung_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &alt_);
    rlimit neu = alt_;
    neu.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &neu);
  }
  ~Dateigroessengrenze() {
    setrlimit(RLIMIT_FSIZE, &alt_);
    std::signal(SIGXFSZ, alteBehandlung_);
  }

 private:
  rlimit alt_{};
  void (*alteBehandlung_)(int) = nullptr;
};

TEST_F(Ergebnisdatei, MisslungenesSchreibenLaesstVorhandeneDateiUnversehrt) {
  const QString ziel = Pfad(QStringLiteral("alt.Zrk"));
  Schreib(ziel, "alter Inhalt");
  Rechne(QStringLiteral("1"), QStringLiteral("997"));
  const Fensterstand gerechnet = Stand();
  {
    const Dateigroessengrenze grenze(100);
    Speichere(ziel);
  }
  ErwarteFehler(
      QStringLiteral("Speichern des Streams ist mißlungen. Die Datei würde größer, als "
                     "die Größengrenze für Dateien erlaubt."));
  EXPECT_EQ(Stand(), gerechnet);
  EXPECT_EQ(Lies(ziel), QByteArray("alter Inhalt"));
  EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("alt.Zrk")});

  // Ohne Grenze gelingt es und ersetzt die Datei.
  Speichere(ziel);
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_TRUE(dokumente::IstRtf(Lies(ziel)));
}

// An Ort und Stelle (die Datei hat einen zweiten Namen), wie es auffiel: 3 : 999983 über ein
// gespeichertes 1 : 999983, die Platte ist nach 262144 Bytes voll; und 1 : 7 über dasselbe, fsync
// meldet einen Fehler des Datenträgers. Kommt der alte Inhalt zurück, nennt die Meldung nur die
// Ursache; misslingt auch das, sagt sie, dass die Datei beschädigt sein kann, wo die Kopie des
// alten Inhalts liegt und dass das Ergebnis noch im Fenster steht, und es lässt sich anderswo
// speichern.
TEST_F(Ergebnisdatei, MisslungenesUeberschreibenSagtWasMitDerDateiIst) {
  ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("cache")));
  const Umgebung cache("XDG_CACHE_HOME", QFile::encodeName(Pfad(QStringLiteral("cache"))));
  const QString ziel = Pfad(QStringLiteral("ergebnis.Zrk"));
  Rechne(QStringLiteral("1"), QStringLiteral("999983"));
  Speichere(ziel);
  ASSERT_TRUE(oberflaeche.meldungen.empty());
  ASSERT_EQ(::link(QFile::encodeName(ziel).constData(),
                   QFile::encodeName(Pfad(QStringLiteral("zweiter-name.Zrk"))).constData()),
            0);
  const QByteArray alt = Lies(ziel);
  ASSERT_GT(alt.size(), 1'000'000);

  using Ausfall = Schreibstoerung::Ausfall;
  struct Fall {
    const char* zaehler;
    const char* nenner;
    Ausfall schreiben, sichern;
    QString meldung;
  };
  const QString kopie = Pfad(QStringLiteral("cache/zirkaden/ergebnis-alt.Zrk"));
  const Fall faelle[] = {
      {"3", "999983", Ausfall{262'144, 1, ENOSPC}, Ausfall{},
       QStringLiteral("Speichern des Streams ist mißlungen. Der Datenträger ist voll.")},
      {"1", "7", Ausfall{}, Ausfall{0, 1, EIO},
       QStringLiteral(
           "Speichern des Streams ist mißlungen. Der Datenträger meldet einen Schreibfehler.")},
      {"3", "999983", Ausfall{262'144, Schreibstoerung::kImmer, ENOSPC}, Ausfall{},
       QStringLiteral("Speichern des Streams ist mißlungen. Der Datenträger ist voll. Die Datei "
                      "%1 ist vielleicht beschädigt, denn ihr alter Inhalt ließ sich nicht "
                      "zurückschreiben. Eine Kopie des alten Inhalts liegt in %2. Das Ergebnis "
                      "steht noch im Fenster und lässt sich an anderer Stelle speichern.")
           .arg(ziel, kopie)},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.meldung.toStdString());
    Rechne(QString::fromLatin1(fall.zaehler), QString::fromLatin1(fall.nenner));
    const Fensterstand gerechnet = Stand();
    {
      Schreibstoerung stoerung;
      stoerung.schreiben = fall.schreiben;
      stoerung.sichern = fall.sichern;
      const plattform::SchreibzugriffeErsetzt ersetzt(stoerung);
      Speichere(ziel);
    }
    ErwarteFehler(fall.meldung);
    EXPECT_EQ(Stand(), gerechnet);
  }
  EXPECT_TRUE(Lies(kopie) == alt);
  const QString anderswo = Pfad(QStringLiteral("anderswo.Zrk"));
  Speichere(anderswo);
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_TRUE(Lies(anderswo).contains("3:999983="));
}

// Ein Verweis ins Leere, dessen Ziel in einem fehlenden Ordner läge: die Meldung nennt die
// Datei und den Verweis, und der Verweis bleibt.
TEST_F(Ergebnisdatei, VerweisInEinenFehlendenOrdner) {
  Rechne(QStringLiteral("1"), QStringLiteral("7"));
  const QString verweis = Pfad(QStringLiteral("verweis.Zrk"));
  const QString ziel = Pfad(QStringLiteral("fehlt/ergebnis.Zrk"));
  ASSERT_TRUE(QFile::link(ziel, verweis));
  Speichere(verweis);
  ErwarteFehler(QStringLiteral("Datei %1 kann nicht erstellt werden. Der Verweis %2 zeigt auf sie.")
                    .arg(ziel, verweis));
  EXPECT_EQ(QFile::symLinkTarget(verweis), ziel);
}

// Öffnen und Speichern, und die gespeicherte Datei noch einmal: die zweite und dritte Datei
// sind gleich, die Beschriftung ändert sich nicht mehr; eigene Dateien kommen Byte für Byte
// zurück.
TEST_F(Ergebnisdatei, OeffnenUndSpeichernIstStabil) {
  const std::vector<QByteArray> faelle = {
      "1:7=0,142857\r\nZirkadenl\xc3\xa4nge = 6\r\nZirkade von der 1-ten bis zur 6-ten Stelle\r\n",
      "1:8=0,125\r\nabbrechender Dezimalbruch der L\xc3\xa4nge 3\r\n",
      "a\r\nb\r\n\r\n",
      "\r\n\r\n\r\n",
      "a\r\n\r\nb",
      "x\rb\nc\n\r",
      "{\\rtf1 1:3=0,3\\par Zirkadenl\\u228?nge = 1\\u13?x\\par y\\'0az\\par}",
      "{\\rtf1 a\\par b\\line c}",
  };
  for (const QByteArray& inhalt : faelle) {
    SCOPED_TRACE(inhalt.toStdString());
    const QString erste = Pfad(QStringLiteral("erste.txt"));
    const QString zweite = Pfad(QStringLiteral("zweite.Zrk"));
    const QString dritte = Pfad(QStringLiteral("dritte.Zrk"));
    Schreib(erste, inhalt);
    Oeffne(erste);
    Speichere(zweite);
    const QString beschriftung = fenster->LabelErg->Caption();
    Oeffne(zweite);
    EXPECT_EQ(fenster->LabelErg->Caption(), beschriftung);
    Speichere(dritte);
    EXPECT_TRUE(oberflaeche.meldungen.empty());
    oberflaeche.meldungen.clear();
    EXPECT_EQ(Lies(dritte), Lies(zweite));
    EXPECT_EQ(fenster->LabelErg->Caption(), beschriftung);
  }
  // Eigene Dateien, in einem frischen Fenster geöffnet und gespeichert.
  for (const auto& [zaehler, nenner] : {std::pair{"22", "7"}, std::pair{"1", "8"}}) {
    Rechne(QString::fromLatin1(zaehler), QString::fromLatin1(nenner));
    const QString eigene = Pfad(QStringLiteral("eigene.Zrk"));
    const QString wieder = Pfad(QStringLiteral("wieder.Zrk"));
    Speichere(eigene);
    fenster = std::make_unique<TZirkade>();
    Oeffne(eigene);
    Speichere(wieder);
    EXPECT_TRUE(oberflaeche.meldungen.empty());
    EXPECT_EQ(Lies(wieder), Lies(eigene)) << zaehler << ":" << nenner;
  }
}

// Die Beschriftung geht schwarz in die Datei, welche Farbe auch zuletzt geschrieben wurde.
TEST_F(Ergebnisdatei, BeschriftungIstSchwarz) {
  Rechne(QStringLiteral("1"), QStringLiteral("7"));
  fenster->Ausgabe->SetzeSchreibfarbe(plattform::clBlue);
  Speichere(Pfad(QStringLiteral("schwarz.Zrk")));
  const std::vector<Absatz> inDatei =
      dokumente::RtfLesen(Lies(Pfad(QStringLiteral("schwarz.Zrk"))), plattform::clRed);
  ASSERT_EQ(inDatei.size(), 5u);
  for (std::size_t i = 3; i < 5; ++i)
    EXPECT_EQ(inDatei[i].farben, (std::vector<plattform::Farblauf>{{0, plattform::clBlack}}));
}

// Was für ein Ding an einem Pfad liegt (Verweise nicht verfolgt), als S_IFMT-Bits.
mode_t Art(const QString& pfad) {
  struct stat angaben {};
  if (::lstat(QFile::encodeName(pfad).constData(), &angaben) != 0) return 0;
  return angaben.st_mode & S_IFMT;
}

// Legt im Ordner besondere Dateien an; die Art 0 heißt, das System ließ sie nicht zu (etwa ein
// Gerät ohne root).
struct Sonderdatei {
  QString name;
  mode_t art;
};
std::vector<Sonderdatei> SonderdateienAnlegen(const QTemporaryDir& ordner) {
  std::vector<Sonderdatei> dateien;
  const auto pfad = [&](const char* name) { return ordner.filePath(QString::fromLatin1(name)); };
  const auto bytes = [](const QString& name) { return QFile::encodeName(name); };
  ::mkfifo(bytes(pfad("pipe.Zrk")).constData(), 0666);
  dateien.push_back({pfad("pipe.Zrk"), S_IFIFO});
  const int sockel = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  const QByteArray sockelname = bytes(pfad("sockel.Zrk"));
  if (sockelname.size() < static_cast<qsizetype>(sizeof(adresse.sun_path))) {
    std::copy(sockelname.begin(), sockelname.end(), adresse.sun_path);
    if (::bind(sockel, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0)
      dateien.push_back({pfad("sockel.Zrk"), S_IFSOCK});
  }
  ::close(sockel);
  if (::mknod(bytes(pfad("null.Zrk")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    dateien.push_back({pfad("null.Zrk"), S_IFCHR});
  if (::mknod(bytes(pfad("block.Zrk")).constData(), S_IFBLK | 0600, makedev(7, 0)) == 0)
    dateien.push_back({pfad("block.Zrk"), S_IFBLK});
  QDir(ordner.path()).mkdir(QStringLiteral("ordner.Zrk"));
  dateien.push_back({pfad("ordner.Zrk"), S_IFDIR});
  QFile::link(pfad("pipe.Zrk"), pfad("verweis-auf-pipe.Zrk"));
  dateien.push_back({pfad("verweis-auf-pipe.Zrk"), S_IFLNK});
  return dateien;
}

// Eine Pipe würde Öffnen für immer anhalten; keine besondere Datei wird gelesen.
TEST_F(Ergebnisdatei, BesondereDateienWerdenNichtGeoeffnet) {
  Rechne(QStringLiteral("1"), QStringLiteral("7"));
  const Fensterstand gerechnet = Stand();
  std::vector<Sonderdatei> dateien = SonderdateienAnlegen(ordner);
  dateien.push_back({QStringLiteral("/dev/null"), S_IFCHR});
  for (const Sonderdatei& datei : dateien) {
    SCOPED_TRACE(datei.name.toStdString());
    Oeffne(datei.name);
    ErwarteFehler(QStringLiteral("Datei %1 kann nicht geöffnet werden.").arg(datei.name));
    EXPECT_EQ(Stand(), gerechnet);
    EXPECT_EQ(Art(datei.name), datei.art);
  }
}

// Über eine Pipe, ein Gerät oder einen Ordner wird keine Datei gelegt; ein Verweis auf eine
// Datei bleibt Verweis, und seine Datei wird ersetzt.
TEST_F(Ergebnisdatei, BesondereZieleBleibenWasSieSind) {
  Rechne(QStringLiteral("1"), QStringLiteral("7"));
  const Fensterstand gerechnet = Stand();
  for (const Sonderdatei& datei : SonderdateienAnlegen(ordner)) {
    SCOPED_TRACE(datei.name.toStdString());
    Speichere(datei.name);
    ErwarteFehler(QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(datei.name));
    EXPECT_EQ(Stand(), gerechnet);
    EXPECT_EQ(Art(datei.name), datei.art);
  }
  EXPECT_EQ(Art(Pfad(QStringLiteral("verweis-auf-pipe.Zrk"))), mode_t{S_IFLNK});
  EXPECT_EQ(Art(Pfad(QStringLiteral("pipe.Zrk"))), mode_t{S_IFIFO});

  QDir(ordner.path()).mkdir(QStringLiteral("echt"));
  const QString echt = Pfad(QStringLiteral("echt/ergebnis.Zrk"));
  const QString verweis = Pfad(QStringLiteral("verweis.Zrk"));
  Schreib(echt, "alt");
  ASSERT_TRUE(QFile::link(echt, verweis));
  Speichere(verweis);
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(Art(verweis), mode_t{S_IFLNK});
  EXPECT_EQ(QFile::symLinkTarget(verweis), echt);
  EXPECT_TRUE(dokumente::IstRtf(Lies(echt)));
  EXPECT_EQ(QDir(Pfad(QStringLiteral("echt"))).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("ergebnis.Zrk")});
}

// Zu lange Namen (auch erst mit der Endung, die der Dialog anhängt): der Fehler nennt die Datei,
// und es bleibt keine Hilfsdatei zurück.
TEST_F(Ergebnisdatei, ZuLangeNamenWerdenNichtGeschrieben) {
  Schreib(Pfad(QStringLiteral("alt.Zrk")), "alter Inhalt");
  Rechne(QStringLiteral("1"), QStringLiteral("7"));
  const Fensterstand gerechnet = Stand();
  QString tief = ordner.path();
  while (QFile::encodeName(tief).size() < 4096) tief += u'/' + QString(200, u'd');
  const QString namen[] = {
      Pfad(QString(252, u'n') + QStringLiteral(".Zrk")),
      Pfad(QString(126, u'ä') + QStringLiteral(".Zrk")),  // 256 Bytes in UTF-8
      tief + QStringLiteral("/x.Zrk"),
  };
  for (const QString& name : namen) {
    SCOPED_TRACE(name.size());
    Speichere(name);
    ErwarteFehler(QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(name));
    EXPECT_EQ(Stand(), gerechnet);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("alt.Zrk")});
    EXPECT_EQ(Lies(Pfad(QStringLiteral("alt.Zrk"))), QByteArray("alter Inhalt"));
  }
}

// Was Öffnen ablehnen würde, schreibt Speichern gar nicht erst: die Zeichen hier brauchen im RTF
// je acht Bytes, zusammen mehr als die Grenze.
TEST_F(Ergebnisdatei, NichtsGroesseresAlsOeffnenLiest) {
  const QString ziel = Pfad(QStringLiteral("alt.Zrk"));
  Schreib(ziel, "alter Inhalt");
  const qsizetype zeichen = dokumente::kGroessteDatei / 8 + 1;
  std::vector<Absatz> absaetze(
      1000, Absatz(QString(zeichen / 1000 + 1, QChar(0x4E00)), plattform::clBlack));
  try {
    dokumente::ErgebnisdateiSchreiben(ziel, absaetze, {QStringLiteral("Arial"), 8, true});
    ADD_FAILURE() << "geschrieben";
  } catch (const plattform::Laufzeitfehler& fehler) {
    EXPECT_EQ(fehler.Text(), plattform::fehlertext::StreamSpeichernMisslungen());
  }
  EXPECT_EQ(Lies(ziel), QByteArray("alter Inhalt"));
  EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("alt.Zrk")});
}

// Speichert wie Speicherergebnis, aber im Hilfsprogramm zirkaden_speicherprobe, als `benutzer`,
// wenn gegeben, und unter der Grenze `grenze` der Dateigröße; gibt dessen Ausgangscode zurück,
// -1 nach einem Signal, -2 wenn es nicht startet oder nicht endet.
int InEigenemProzess(const QString& name, const QByteArray& daten, const passwd* benutzer = nullptr,
                     rlim_t grenze = RLIM_INFINITY) {
  QStringList argumente;
  if (benutzer != nullptr)
    argumente << QStringLiteral("--als")
              << QStringLiteral("%1:%2").arg(benutzer->pw_uid).arg(benutzer->pw_gid);
  if (grenze != RLIM_INFINITY) argumente << QStringLiteral("--grenze") << QString::number(grenze);
  argumente << name << QString::fromLatin1(daten);
  QProcess probe;
  probe.setProcessChannelMode(QProcess::ForwardedChannels);
  probe.start(QStringLiteral(ZIRKADEN_SPEICHERPROBE), argumente);
  if (!probe.waitForFinished(30000)) {
    probe.kill();
    probe.waitForFinished(5000);
    return -2;
  }
  return probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
}

// Unter einer Grenze der Dateigröße (ulimit -f) beendet SIGXFSZ das Programm nicht: das Schreiben
// misslingt, die alte Datei bleibt.
TEST_F(Ergebnisdatei, GroessengrenzeBeendetDasProgrammNicht) {
  const QString ziel = Pfad(QStringLiteral("alt.Zrk"));
  Schreib(ziel, "alter Inhalt");
  const int ergebnis = InEigenemProzess(ziel, QByteArray(1000, 'x'), nullptr, 100);
  EXPECT_EQ(ergebnis, 2);
  EXPECT_EQ(Lies(ziel), QByteArray("alter Inhalt"));
  EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("alt.Zrk")});
}

struct Dateiangaben {
  uid_t eigentuemer;
  gid_t gruppe;
  mode_t modus;
  ino_t knoten;
};
Dateiangaben Angaben(const QString& pfad) {
  struct stat angaben {};
  if (::stat(QFile::encodeName(pfad).constData(), &angaben) != 0) return {};
  return {angaben.st_uid, angaben.st_gid, angaben.st_mode & 07777, angaben.st_ino};
}
void Besitz(const QString& pfad, uid_t eigentuemer, gid_t gruppe, mode_t modus) {
  const QByteArray name = QFile::encodeName(pfad);
  ASSERT_EQ(::chown(name.constData(), eigentuemer, gruppe), 0);
  ASSERT_EQ(::chmod(name.constData(), modus), 0);
}

// Als root: Eigentümer, Gruppe und Modus gehen auf die neue Datei über. Als nobody, dem die
// Datei nicht gehört, bekäme die neue sie nicht: dann wird die Datei selbst überschrieben.
TEST_F(Ergebnisdatei, UeberschreibenBehaeltEigentuemerUndGruppe) {
  const passwd* nobody = ::getpwnam("nobody");
  if (::geteuid() != 0 || nobody == nullptr) GTEST_SKIP() << "braucht root und nobody";
  Besitz(ordner.path(), 0, 0, 0777);
  const QString klasse = Pfad(QStringLiteral("klasse.Zrk"));
  Schreib(klasse, "alt");
  Besitz(klasse, nobody->pw_uid, nobody->pw_gid, 0664);
  Rechne(QStringLiteral("1"), QStringLiteral("7"));
  Speichere(klasse);
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_TRUE(dokumente::IstRtf(Lies(klasse)));
  const Dateiangaben nachher = Angaben(klasse);
  EXPECT_EQ(nachher.eigentuemer, nobody->pw_uid);
  EXPECT_EQ(nachher.gruppe, nobody->pw_gid);
  EXPECT_EQ(nachher.modus, mode_t{0664});

  // Die Datei gehört root, die Gruppe darf schreiben, nobody ist in der Gruppe.
  Besitz(klasse, 0, nobody->pw_gid, 0664);
  const ino_t knoten = Angaben(klasse).knoten;
  EXPECT_EQ(InEigenemProzess(klasse, "neu", nobody), 0);
  EXPECT_EQ(Lies(klasse), QByteArray("neu"));
  const Dateiangaben vonNobody = Angaben(klasse);
  EXPECT_EQ(vonNobody.eigentuemer, uid_t{0});
  EXPECT_EQ(vonNobody.gruppe, nobody->pw_gid);
  EXPECT_EQ(vonNobody.modus, mode_t{0664});
  EXPECT_EQ(vonNobody.knoten, knoten);
  EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("klasse.Zrk")});
}

// Im Ordner darf nobody nichts anlegen: eine beschreibbare Datei wird an Ort und Stelle
// überschrieben (auch kürzer und länger als zuvor), eine nicht beschreibbare nicht, und unter
// einer Größengrenze bleibt der alte Inhalt.
TEST_F(Ergebnisdatei, BeschreibbareDateiInGeschuetztemOrdner) {
  const passwd* nobody = ::getpwnam("nobody");
  if (::geteuid() != 0 || nobody == nullptr) GTEST_SKIP() << "braucht root und nobody";
  Besitz(ordner.path(), 0, 0, 0755);
  const QString offen = Pfad(QStringLiteral("offen.Zrk"));
  const QString zu = Pfad(QStringLiteral("zu.Zrk"));
  Schreib(offen, "alter Inhalt");
  Besitz(offen, 0, 0, 0666);
  Schreib(zu, "alter Inhalt");
  Besitz(zu, 0, 0, 0644);

  struct Fall {
    QString name;
    QByteArray daten;
    int ergebnis;
    QByteArray danach;
    rlim_t grenze = RLIM_INFINITY;
  };
  const std::vector<Fall> faelle = {
      {offen, "kurz", 0, "kurz"},
      {offen, "viel laenger als zuvor", 0, "viel laenger als zuvor"},
      {offen, QByteArray(1000, 'x'), 2, "viel laenger als zuvor", 100},
      {zu, "neu", 1, "alter Inhalt"},
      {Pfad(QStringLiteral("neu.Zrk")), "neu", 1, QByteArray()},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.daten.toStdString());
    const ino_t knoten = Angaben(fall.name).knoten;
    const int ergebnis = InEigenemProzess(fall.name, fall.daten, nobody, fall.grenze);
    EXPECT_EQ(ergebnis, fall.ergebnis);
    EXPECT_EQ(Lies(fall.name), fall.danach);
    EXPECT_EQ(Angaben(fall.name).knoten, knoten);
  }
  EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("offen.Zrk"), QStringLiteral("zu.Zrk")}));
}

// Ein Pfad knapp unter PATH_MAX: der Pfad der Hilfsdatei daneben wäre länger, doch neue und
// vorhandene Datei werden geschrieben, und keine Hilfsdatei bleibt.
TEST_F(Ergebnisdatei, PfadKnappUnterDerGrenze) {
  constexpr qsizetype kGroessterPfad = 4095;
  const QString datei = QStringLiteral("/x.Zrk");
  QString tief = ordner.path();
  while (kGroessterPfad - datei.size() - QFile::encodeName(tief).size() > 256)
    tief += u'/' + QString(200, u'd');
  tief += u'/' + QString(kGroessterPfad - datei.size() - QFile::encodeName(tief).size() - 1, u'e');
  ASSERT_TRUE(QDir().mkpath(tief));
  const QString name = tief + datei;
  ASSERT_EQ(QFile::encodeName(name).size(), kGroessterPfad);
  for (const QByteArray& daten : {QByteArray("neu"), QByteArray("noch einmal")}) {
    EXPECT_EQ(Speicherergebnis(name, daten), 0);
    EXPECT_EQ(Lies(name), daten);
    EXPECT_EQ(QDir(tief).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("x.Zrk")});
  }
}

// Eine Datei, die ihr Eigentümer schreibgeschützt hat (0444), in seinem eigenen, beschreibbaren
// Ordner: die Hilfsdatei ließe sich anlegen und umbenennen, doch die Datei selbst ist nicht
// beschreibbar, also "Datei %s kann nicht erstellt werden", und sie bleibt, wie sie war.
TEST_F(Ergebnisdatei, SchreibgeschuetzteDateiWirdNichtErsetzt) {
  const passwd* nobody = ::getpwnam("nobody");
  if (::geteuid() != 0 || nobody == nullptr) GTEST_SKIP() << "braucht root und nobody";
  Besitz(ordner.path(), nobody->pw_uid, nobody->pw_gid, 0755);
  const QString datei = Pfad(QStringLiteral("geschuetzt.Zrk"));
  Schreib(datei, "alter Inhalt");
  Besitz(datei, nobody->pw_uid, nobody->pw_gid, 0444);
  const ino_t knoten = Angaben(datei).knoten;

  EXPECT_EQ(InEigenemProzess(datei, "neu", nobody), 1);
  EXPECT_EQ(Lies(datei), QByteArray("alter Inhalt"));
  EXPECT_EQ(Angaben(datei).knoten, knoten);
  EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("geschuetzt.Zrk")});

  // root darf wie sonst jede Datei schreiben.
  EXPECT_EQ(Speicherergebnis(datei, "neu"), 0);
  EXPECT_EQ(Lies(datei), QByteArray("neu"));
}

// UTF-16 mit BOM (beide Byte-Reihenfolgen) und UTF-8 mit BOM öffnen als ihr Text.
TEST_F(Ergebnisdatei, TextMitByteReihenfolgezeichen) {
  const QString text = QStringLiteral(
      "1:7=0,142857\r\nZirkadenlänge = 6\r\nZirkade von der 1-ten bis zur 6-ten Stelle\r\n");
  for (const auto kodierung :
       {QStringConverter::Utf16LE, QStringConverter::Utf16BE, QStringConverter::Utf8}) {
    SCOPED_TRACE(static_cast<int>(kodierung));
    QStringEncoder kodierer(kodierung, QStringConverter::Flag::WriteBom);
    Schreib(Pfad(QStringLiteral("text.txt")), kodierer.encode(text));
    Oeffne(Pfad(QStringLiteral("text.txt")));
    EXPECT_TRUE(oberflaeche.meldungen.empty());
    EXPECT_EQ(Texte(fenster->Ausgabe->Inhalt()),
              std::vector<QString>{QStringLiteral("1:7=0,142857")});
    EXPECT_EQ(fenster->LabelErg->Caption(),
              QStringLiteral("Zirkadenlänge = 6\rZirkade von der 1-ten bis zur 6-ten Stelle"));
    EXPECT_EQ(fenster->EditZaehler->text(), QStringLiteral("1"));
    EXPECT_EQ(fenster->EditNenner->text(), QStringLiteral("7"));
  }
}

TEST(Ergebniszeile, ZaehlerUndNennerAusDemKopf) {
  struct Fall {
    QString zeile;
    dokumente::Zahlentexte zahlen;
  };
  const std::vector<Fall> faelle = {
      {QStringLiteral("22:7=3,142857"), {QStringLiteral("22"), QStringLiteral("7")}},
      {QStringLiteral("-14:7=-2,0"), {QStringLiteral("-14"), QStringLiteral("7")}},
      {QStringLiteral("a:b:c=d=e"), {QStringLiteral("a"), QStringLiteral("b:c")}},
      {QStringLiteral("17=0"), {QString(), QStringLiteral("17")}},
      {QStringLiteral(":=x"), {QString(), QString()}},
      {QStringLiteral("1:7 ohne Gleichheitszeichen"), {QString(), QString()}},
      {QString(), {QString(), QString()}},
  };
  for (const Fall& fall : faelle)
    EXPECT_EQ(dokumente::ZahlenDerErgebniszeile(fall.zeile), fall.zahlen)
        << fall.zeile.toStdString();
}

}  // namespace

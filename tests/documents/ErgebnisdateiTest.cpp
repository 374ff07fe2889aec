/*
 * Saves and opens results through the menu actions of a real TZirkade window and checks both the
 * files and what the window shows. A test queues the answer for the file dialog, triggers the
 * action and then reads the collected messages, so nothing waits for a user. Stand takes a copy of
 * the visible result, and comparing two copies shows whether an action changed anything or brought
 * a result back. A saved file holds the lines of the field followed by the lines of the caption;
 * opening has to separate them again. Written files go to a temporary folder that belongs to the
 * single test.
 */
#include "documents/Ergebnisdatei.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <csignal>
#include <memory>

#include "documents/RichText.h"
#include "hilfen/Absatztexte.h"
#include "hilfen/Testoberflaeche.h"
#include "platform/Farben.h"
#include "window/Zirkaden.h"

using plattform::Absatz;
using plattform::Knopf;
using plattform::Meldungsart;

namespace {

// A file that cannot be opened looks like an empty one, so a comparison of two files also needs a
// check that they have content.
QByteArray Lies(const QString& name) {
  QFile datei(name);
  if (!datei.open(QIODevice::ReadOnly)) return {};
  return datei.readAll();
}

// Replaces existing content, so loops can reuse one name. The file is closed on return and can be
// opened by the window at once. A failing ASSERT leaves only this function, not the calling test.
void Schreib(const QString& name, const QByteArray& daten) {
  QFile datei(name);
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  ASSERT_EQ(datei.write(daten), daten.size());
}

// Das ganze sichtbare Ergebnis des Fensters, um "hat sich nichts geändert" zu prüfen.
struct Fensterstand {
  std::vector<Absatz> absaetze;
  QString beschriftung;
  QString zaehler;
  QString nenner;
  // Compares all four members, so the two input fields count as much as the lines and the caption.
  friend bool operator==(const Fensterstand&, const Fensterstand&) = default;
};

class Ergebnisdatei : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    fenster = std::make_unique<TZirkade>();
  }
  // RestStelle lies outside the fixture and would otherwise keep the table of one test into the
  // next.
  void TearDown() override { RestStelle.Freigeben(); }

  QString Pfad(const QString& name) const { return ordner.filePath(name); }

  void Rechne(const QString& zaehler, const QString& nenner) {
    fenster->EditZaehler->setText(zaehler);
    fenster->EditNenner->setText(nenner);
    // trigger runs the connected action before it returns, so the result and any message are
    // already there for the next line. Tests that expect a message from the calculation must
    // trigger it themselves.
    fenster->Rechne->trigger();
    ASSERT_TRUE(oberflaeche.meldungen.empty());
  }

  // Über die Menüpunkte, damit Laufzeitfehler wie im Programm gemeldet werden.
  void Speichere(const QString& antwort) {
    // The answer has to be queued first, because the dialog asks for it while trigger is still
    // running. An empty text stands for a cancelled dialog.
    oberflaeche.dateiantworten.push_back(antwort);
    fenster->Speichern->trigger();
  }
  void Oeffne(const QString& antwort) {
    oberflaeche.dateiantworten.push_back(antwort);
    fenster->Laden->trigger();
  }

  Fensterstand Stand() const {
    return {fenster->Ausgabe->Inhalt().Absaetze(), fenster->LabelErg->Caption(),
            fenster->EditZaehler->text(), fenster->EditNenner->text()};
  }

  // Ein anderes Ergebnis, damit sichtbar wird, was Öffnen zurückholt.
  void Ueberschreiben() { Rechne(QStringLiteral("1"), QStringLiteral("3")); }

  void ErwarteFehler(const QString& text) {
    // Demands exactly one message and clears it at the end, so several failures can be checked one
    // after another in the same test.
    ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
    EXPECT_EQ(oberflaeche.meldungen[0].text, text);
    EXPECT_EQ(oberflaeche.meldungen[0].art, Meldungsart::Fehler);
    EXPECT_EQ(oberflaeche.meldungen[0].titel, QStringLiteral("Zirkaden"));
    oberflaeche.meldungen.clear();
  }

  // Members are destroyed in reverse order: first the window, then the Testoberflaeche that
  // collects its messages, and the folder with the files last.
  QTemporaryDir ordner;
  Testoberflaeche oberflaeche;
  std::unique_ptr<TZirkade> fenster;
};

TEST_F(Ergebnisdatei, PeriodischesErgebnisKommtUnveraendertZurueck) {
  Rechne(QStringLiteral("22"), QStringLiteral("7"));
  const Fensterstand gerechnet = Stand();

  Speichere(Pfad(QStringLiteral("22durch7.Zrk")));
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  // Saving attaches the caption to the field for a while; none of that may remain visible.
  EXPECT_EQ(Stand(), gerechnet);
  ASSERT_EQ(oberflaeche.dateidialoge.size(), 1u);
  EXPECT_EQ(oberflaeche.dateidialoge[0].filter, QStringLiteral("Zirkaden-Dateien (*.Zrk)|*.Zrk"));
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
  // Each entry names the position where a colour begins, and it holds until the next entry.
  // "22:7=3," is seven characters long, so blue starts at 7.
  EXPECT_EQ(fenster->Ausgabe->Inhalt().Absaetze()[0].farben,
            (std::vector<plattform::Farblauf>{{0, plattform::clBlack}, {7, plattform::clBlue}}));
  EXPECT_EQ(oberflaeche.dateidialoge.back().filter,
            QStringLiteral("Zirkaden-Dateien (*.Zrk)|*.Zrk"));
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
  // Opening fills both input fields from the head of the first line. They are set to match
  // "1:999999=" here, or the comparison after opening would fail.
  fenster->EditZaehler->setText(QStringLiteral("1"));
  fenster->EditNenner->setText(QStringLiteral("999999"));
  const Fensterstand schranke = Stand();
  Speichere(Pfad(QStringLiteral("schranke.Zrk")));
  // One result line and one caption line make two, against three for the terminating result above.
  // Opening must recognise a single-line caption, or it would take the line before it out of the
  // result as well.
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
  // Guards the next comparison: two missing files would also read as equal.
  EXPECT_FALSE(Lies(Pfad(QStringLiteral("eins.Zrk"))).isEmpty());
  EXPECT_EQ(Lies(Pfad(QStringLiteral("eins.Zrk"))), Lies(Pfad(QStringLiteral("zwei.Zrk"))));
  // Wieder auf dieselbe Datei: ersetzt sie durch dieselben Bytes.
  Speichere(Pfad(QStringLiteral("eins.Zrk")));
  EXPECT_EQ(Lies(Pfad(QStringLiteral("eins.Zrk"))), Lies(Pfad(QStringLiteral("zwei.Zrk"))));
  // Three saves under two names leave two files, so no further visible file remains next to them.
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
  // Offers one break at a space and then 300 characters without any, so wrapping has to cut inside
  // a word too.
  const QString lang = QString(60, u'x') + u' ' + QString(300, u'y');
  // A caption always gives one line more than it has \r: the empty one gives one empty line, "\r"
  // gives two. In the last case the field itself ends with an empty line, which must survive when
  // the caption is removed.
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
    // The file is expected to hold whole paragraphs, first those of the field and then those of
    // the caption, regardless of where the field wraps them on screen.
    std::vector<QString> erwartet = fall.zeilen;
    erwartet.insert(erwartet.end(), fall.beschriftungInDatei.begin(),
                    fall.beschriftungInDatei.end());
    EXPECT_EQ(Texte(dokumente::RtfLesen(Lies(Pfad(QStringLiteral("fall.Zrk"))), 0)), erwartet);
  }
}

// Wer im langen Ergebnis geblättert und markiert hat, sieht nach dem Speichern dieselbe Stelle.
TEST_F(Ergebnisdatei, SpeichernLaesstDenBildlaufStehen) {
  Rechne(QStringLiteral("1"), QStringLiteral("999983"));
  // These conditions keep the test meaningful: without enough lines to scroll, the position could
  // not move at all.
  ASSERT_GT(fenster->Ausgabe->Zeilenzahl(), 40);
  fenster->Ausgabe->Markiere(5, 7);
  QScrollBar* bildlauf = fenster->Ausgabe->verticalScrollBar();
  ASSERT_GT(bildlauf->maximum(), 20);
  // The middle is chosen because a jump to the top or the bottom would then be noticed. It is set
  // after marking, so the value read next is the one in force when saving starts.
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
  // A cancelled save is reported as a warning, a cancelled open further down as an error.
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
  // Nothing has been calculated yet, so the message must come before any dialog and the queued
  // answer stays unused.
  Speichere(Pfad(QStringLiteral("leer.Zrk")));
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Keine Daten!"));
  EXPECT_EQ(oberflaeche.meldungen[0].art, Meldungsart::Bestaetigung);
  EXPECT_EQ(oberflaeche.meldungen[0].knoepfe, std::vector<Knopf>{Knopf::OK});
  EXPECT_TRUE(oberflaeche.dateidialoge.empty());
  EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

TEST_F(Ergebnisdatei, KlartextMitErgebniszeileUndZweiZeilen) {
  // Mixes \r\n, \n and a closing \r, which ends the last line and does not add an empty one. The
  // bytes c3 a4 are ä in UTF-8, and the escape stops at the n because n is no hex digit.
  Schreib(Pfad(QStringLiteral("text.Zrk")),
          "5:7=0,714285\r\nZirkadenl\xc3\xa4nge = 6\nZirkade von der 1-ten bis zur 6-ten Stelle\r");
  Oeffne(Pfad(QStringLiteral("text.Zrk")));
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  // Plain text carries no colours, so its paragraph takes the base colour of the field. The last
  // two of the three lines have moved to the caption.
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
  // Caption keeps all characters, while the displayed text is capped: at most kGezeigteZeichen for
  // each of the two lines, plus two.
  EXPECT_LE(fenster->LabelErg->text().size(), 2 * plattform::TBeschriftung::kGezeigteZeichen + 2);
  EXPECT_EQ(fenster->EditNenner->text(), QStringLiteral("7"));

  fenster->Ausgabe->ZeileAnhaengen(lang);  // auch das Feld selbst endet mit einem langen Absatz
  const Fensterstand vorher = Stand();
  const int32_t zeilen = fenster->Ausgabe->Zeilenzahl();
  ASSERT_GT(zeilen, 20);
  // A running total, so only the difference after saving says anything about this one save.
  const int64_t umbrochen = fenster->Ausgabe->UmbrocheneZeichen();
  Speichere(Pfad(QStringLiteral("gespeichert.Zrk")));
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(Stand(), vorher);
  EXPECT_EQ(fenster->Ausgabe->Zeilenzahl(), zeilen);
  // The caption has 17 + 1 + 3000 = 3018 characters. Wrapping it a second time, or wrapping the
  // field's own last paragraph of 3000 characters again in addition, would exceed this bound.
  EXPECT_LE(fenster->Ausgabe->UmbrocheneZeichen() - umbrochen, beschriftung.size());
  EXPECT_EQ(Texte(dokumente::RtfLesen(Lies(Pfad(QStringLiteral("gespeichert.Zrk"))), 0)),
            (std::vector<QString>{QStringLiteral("1:7=0,142857"), lang,
                                  QStringLiteral("Zirkadenlänge = 6"), lang}));
}

// Die Felder nehmen den ganzen Kopf, auch über sechs Zeichen; Rechne rechnet dann, was die Datei
// hält, statt eines gekürzten Bruchs.
TEST_F(Ergebnisdatei, LangeZahlenImKopfBleibenGanzUndRechneRechnetSie) {
  // An empty ergebniszeile marks a case that Rechne rejects. For 12:9876543 the remainders grow
  // from 12 to 120000 within four digits; the fifth leaves 1200000, above the accepted 999999, so
  // the line stops after five zeros.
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
    // The two filler lines are taken as the caption, so the head remains the first result line and
    // supplies both input fields.
    Schreib(Pfad(QStringLiteral("lang.Zrk")), fall.kopf + "\nerste\nzweite\n");
    Oeffne(Pfad(QStringLiteral("lang.Zrk")));
    ASSERT_TRUE(oberflaeche.meldungen.empty());
    EXPECT_EQ(fenster->EditZaehler->text(), fall.zaehler);
    EXPECT_EQ(fenster->EditNenner->text(), fall.nenner);

    // The fields are used just as opening left them; a shortened number would give a different
    // first line here.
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

TEST_F(Ergebnisdatei, DateiDesRichEditFeldsMitUmlaut) {
  // ZIRKADEN_KORPUS must expand to a string literal, since it is joined with the file name at
  // compile time.
  Oeffne(QStringLiteral(ZIRKADEN_KORPUS "/wordpad.Zrk"));
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  const Fensterstand stand = Stand();
  EXPECT_EQ(
      Texte(stand.absaetze),
      (std::vector<QString>{QStringLiteral("1:7=0,142857"), QStringLiteral("Zirkadenlänge = 6"),
                            QStringLiteral("Zirkade von der 1-ten bis zur 6-ten Stelle")}));
  // "1:7=0," is six characters long, so the blue digits start at 6.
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
  // The last two lines are the caption, and missing ones count as empty: an empty file gives "\r",
  // and the single line "7:3=2,3" becomes the second caption line after an empty first. A known
  // single-line caption is taken alone and needs no \r.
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
  // The loop ends with the case "4:2=2,0", whose head supplies these numbers.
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

  // A folder is no readable file and gives the same message as a missing one.
  Oeffne(ordner.path());
  ErwarteFehler(QStringLiteral("Datei %1 kann nicht geöffnet werden.").arg(ordner.path()));
  EXPECT_EQ(Stand(), gerechnet);

  // Größer als erlaubt: abgelehnt, bevor etwas gelesen wird (die Datei ist dünn besetzt).
  {
    // The inner block closes the file before the window tries to open it. One byte above
    // kGroessteDatei is the smallest size that must be refused.
    QFile riesig(Pfad(QStringLiteral("riesig.Zrk")));
    ASSERT_TRUE(riesig.open(QIODevice::WriteOnly));
    ASSERT_TRUE(riesig.resize(dokumente::kGroessteDatei + 1));
  }
  Oeffne(Pfad(QStringLiteral("riesig.Zrk")));
  ErwarteFehler(QStringLiteral("Laden des Streams ist mißlungen."));
  EXPECT_EQ(Stand(), gerechnet);

  // The braces balance and the innermost group holds an ordinary head, so it is the 5000 nested
  // groups that make loading fail.
  Schreib(Pfad(QStringLiteral("tief.Zrk")),
          "{\\rtf1 " + QByteArray(5000, '{') + "1:2=0,5" + QByteArray(5000, '}') + "}");
  Oeffne(Pfad(QStringLiteral("tief.Zrk")));
  ErwarteFehler(QStringLiteral("Laden des Streams ist mißlungen."));
  EXPECT_EQ(Stand(), gerechnet);
}

TEST_F(Ergebnisdatei, DateiInFehlendemOrdnerKannNichtErstelltWerden) {
  Rechne(QStringLiteral("1"), QStringLiteral("7"));
  const Fensterstand gerechnet = Stand();
  // Saving does not create the missing folder; the message names the full path that was asked for.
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
    // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write call fails instead and the program can report the error.
    alteBehandlung_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &alt_);
    rlimit neu = alt_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft
    // one again without special rights.
    neu.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &neu);
  }
  ~Dateigroessengrenze() {
    // The limit goes first and the signal handling second, so the default reaction is never active
    // while the small limit still holds.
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
    // Applies to the whole process, so the block covers just the save. The result of 1:997 needs
    // more than 100 bytes and therefore fails partway.
    const Dateigroessengrenze grenze(100);
    Speichere(ziel);
  }
  ErwarteFehler(QStringLiteral("Speichern des Streams ist mißlungen."));
  EXPECT_EQ(Stand(), gerechnet);
  EXPECT_EQ(Lies(ziel), QByteArray("alter Inhalt"));
  // Hidden files are listed too, so a half-written temporary file with a leading dot would also be
  // found.
  EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("alt.Zrk")});

  // Ohne Grenze gelingt es und ersetzt die Datei.
  Speichere(ziel);
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_TRUE(dokumente::IstRtf(Lies(ziel)));
}

TEST(Ergebniszeile, ZaehlerUndNennerAusDemKopf) {
  struct Fall {
    QString zeile;
    dokumente::Zahlentexte zahlen;
  };
  // The head ends at the first "=" and is split at the first colon, so "a:b:c=d=e" gives "a" and
  // "b:c". Without a colon everything before "=" is the denominator, as in "17=0"; without "="
  // both texts stay empty. The parts are not checked for being numbers.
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

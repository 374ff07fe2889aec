// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFont>
#include <QTemporaryDir>

#include "Aufzeichnungsdrucker.h"
#include "Ausnahmegrenze.h"
#include "Fenstertest.h"
#include "Umbruch.h"
#include "Zirkaden.h"

namespace {

using Art = Druckprotokoll::Art;
using Eintrag = Druckprotokoll::Eintrag;

// Prints the content of a result window on a recording printer and compares what reached the paper
// with what the output field shows. The fixture gives the field a known font and installs a
// printer factory; the tests fill the window by calculating, loading or writing lines directly and
// then trigger the menu item for printing. Printer and fixture share one log of events and texts,
// while messages to the user collect in the simulated user interface. A fault hook can throw at a
// chosen event; it is handed over when the factory makes a printer, so it must be set before
// printing starts.
const QString Periodenlaenge = QStringLiteral("Zirkadenlänge = 108");
const QString Periodenlage = QStringLiteral("Zirkade von der 1-ten bis zur 108-ten Stelle");
// The 108 digits after the comma are exactly one period of 1:109, split over the two literals as
// 91 + 17. The two leading zeros belong to the period.
const QString Ergebnis109 = QStringLiteral(
    "1:109=0,"
    "0091743119266055045871559633027522935779816513761467889908256880733944954128440366972477064"
    "22018348623853211");

// The reference fenster is bound while the fixture is being constructed, so the base class must
// already hold a window by then. A test that needs another page height or a failing printer
// replaces the factory after SetUp.
class Ausdruck : public Fenstertest {
 protected:
  void SetUp() override {
    // Die Schrift des Ausgabefelds, wie das Fenster sie vorsieht.
    QFont schrift(QStringLiteral("MS Sans Serif"));
    // Size 8 goes with the line spacing of 80 units that ErwarteteSeite takes by default; a test
    // with another size has to pass its own h.
    schrift.setPointSize(8);
    schrift.setBold(true);
    fenster.Ausgabe->setFont(schrift);
    BenutzeDrucker(6600);
  }

  // The page height is fixed when the factory is installed, because the lambda captures it by
  // value. The log and the fault hook are reached through this, so they are read when a printer is
  // requested.
  void BenutzeDrucker(int seitenhoehe) {
    oberflaeche.druckerFabrik = [this, seitenhoehe] {
      auto drucker = std::make_unique<Aufzeichnungsdrucker>(protokoll, seitenhoehe);
      // Handing over the hook here means that a fault set between BenutzeDrucker and the print
      // still takes effect.
      drucker->stoerung = stoerung;
      return drucker;
    };
  }

  // Schreibt ein Ergebnis ins Fenster, wie Rechne oder Öffnen es hinterlassen.
  void Ergebnis(const QStringList& zeilen, const QString& caption) {
    fenster.Ausgabe->Leeren();
    fenster.Ausgabe->SetzeSchreibfarbe(plattform::clBlack);
    // One text can become several display lines, because the field wraps it; comparisons therefore
    // go by Zeilenzahl and not by the size of the list.
    for (const QString& zeile : zeilen) fenster.Ausgabe->ZeileAnhaengen(zeile);
    fenster.LabelErg->SetzeCaption(caption);
  }

  // Wie aus dem Menü: Fehler kommen ins Fehlerfenster.
  void Drucke() { fenster.Drucken->trigger(); }

  // Die erwartete Seite: Überschrift, die angezeigten Zeilen ab 200 im Abstand h, eine
  // Leerzeile, die Beschriftung.
  std::vector<Eintrag> ErwarteteSeite(const QString& beschriftung, int h = 80) const {
    std::vector<Eintrag> seite{{Art::Text, 150, 90, "Dezimalbruch"}};
    int y = 200;
    // With three lines and h = 80 they stand at 200, 280 and 360, and y leaves the loop at 440.
    for (int32_t i = 0; i < fenster.Ausgabe->Zeilenzahl(); ++i, y += h)
      seite.push_back({Art::Text, 100, y, fenster.Ausgabe->Zeile(i)});
    // Adding h once more skips the blank line, so in the same example the caption stands at 520.
    // Without any line it would stand at 280.
    seite.push_back({Art::Text, 100, y + h, beschriftung});
    return seite;
  }

  TZirkade& fenster = *zirkade;
  // Shared ownership keeps the log readable after the printer that filled it is gone.
  std::shared_ptr<Druckprotokoll> protokoll = std::make_shared<Druckprotokoll>();
  // Receives the kind of event and makes it fail by throwing; an empty function means that nothing
  // is disturbed.
  std::function<void(Art)> stoerung;
};

TEST_F(Ausdruck, LeeresAusgabefeldMeldetNichtsZuDruckenOhneAuftrag) {
  bool gefragt = false;
  // The flag shows that the empty field is noticed before a printer is even requested, which the
  // message alone would not prove.
  oberflaeche.druckerFabrik = [&]() -> std::unique_ptr<plattform::Drucker> {
    gefragt = true;
    return nullptr;
  };
  fenster.Ausgabe->Leeren();
  Drucke();
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, "Es gibt NICHTS zu drucken!");
  EXPECT_EQ(oberflaeche.meldungen[0].art, plattform::Meldungsart::Fehler);
  EXPECT_EQ(oberflaeche.meldungen[0].knoepfe, std::vector{plattform::Knopf::OK});
  EXPECT_FALSE(gefragt);
}

TEST_F(Ausdruck, PeriodischesErgebnisMitBeschriftungAufEinerZeile) {
  Rechne("1", "109");
  Drucke();
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  // The sequence contains no text entries, although texts were printed: Ablauf leaves them out,
  // and Texte has to be asked for them.
  EXPECT_EQ(protokoll->Ablauf(), (std::vector{Art::Beginn, Art::Schrift, Art::Ende}));
  const auto texte = protokoll->Texte();
  // On paper the two parts of the caption are joined by a space, whereas the label separates them
  // with a carriage return.
  EXPECT_EQ(texte, ErwarteteSeite(Periodenlaenge + u' ' + Periodenlage));
  // Die Ergebniszeile kommt in den Stücken, in die das Feld sie umbricht, und ganz.
  QString zusammen;
  // Skips the heading at the front and three entries at the end: the two description lines and the
  // caption. If the number fills two display lines, there are six entries and i runs over 1 and 2.
  for (size_t i = 1; i + 3 < texte.size(); ++i) zusammen += texte[i].text;
  EXPECT_EQ(zusammen, Ergebnis109);
  EXPECT_EQ(fenster.LabelErg->Caption(), Periodenlaenge + u'\r' + Periodenlage);
  ASSERT_EQ(protokoll->schriften.size(), 1u);
  // The first flag is bold; the test with the other font shows that italic and underline follow
  // it.
  EXPECT_EQ(protokoll->schriften[0], (plattform::Schriftangaben{fenster.Ausgabe->font().family(), 8,
                                                                true, false, false, false}));
}

TEST_F(Ausdruck, AbbrechendesErgebnisUndEineEinzigeZeile) {
  Rechne("1", "8");
  Drucke();
  // Two lines stand at 200 and 280, so the caption comes to 200 + 2 * 80 + 80 = 440. The text
  // appears twice because it is both a line of the field and the caption.
  EXPECT_EQ(protokoll->Texte(), (std::vector<Eintrag>{
                                    {Art::Text, 150, 90, "Dezimalbruch"},
                                    {Art::Text, 100, 200, "1:8=0,125"},
                                    {Art::Text, 100, 280, "abbrechender Dezimalbruch der Länge 3"},
                                    {Art::Text, 100, 440, "abbrechender Dezimalbruch der Länge 3"},
                                }));

  Ergebnis({"1:3=0,3"}, "Ergebnis");
  Drucke();
  // Texte now holds the second page alone, while the job counter below goes on counting over both
  // prints.
  EXPECT_EQ(protokoll->Texte(), (std::vector<Eintrag>{{Art::Text, 150, 90, "Dezimalbruch"},
                                                      {Art::Text, 100, 200, "1:3=0,3"},
                                                      {Art::Text, 100, 360, "Ergebnis"}}));
  EXPECT_EQ(protokoll->auftraege, 2);
}

TEST_F(Ausdruck, NachDemOeffnenDieGeladenenZeilenUndDieWiederhergestellteBeschriftung) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath("bruch.Zrk");
  Rechne("22", "7");
  oberflaeche.dateiantworten.push_back(datei);
  fenster.Speichern->trigger();
  // Overwrites the window between saving and loading, so that the page for 22:7 can only come from
  // the file.
  Rechne("1", "8");
  oberflaeche.dateiantworten.push_back(datei);
  fenster.Laden->trigger();
  ASSERT_TRUE(oberflaeche.meldungen.empty());

  Drucke();
  EXPECT_EQ(
      protokoll->Texte(),
      (std::vector<Eintrag>{
          {Art::Text, 150, 90, "Dezimalbruch"},
          {Art::Text, 100, 200, "22:7=3,142857"},
          {Art::Text, 100, 280, "Zirkadenlänge = 6"},
          {Art::Text, 100, 360, "Zirkade von der 1-ten bis zur 6-ten Stelle"},
          {Art::Text, 100, 520, "Zirkadenlänge = 6 Zirkade von der 1-ten bis zur 6-ten Stelle"},
      }));
}

// Hinter 20000 kombinierenden Akzenten steht der Rest der Zeile auf Papier wie am Schirm: die
// Zeichengrenze der Anzeigezeilen gilt auch für die gedruckten Zeilen.
TEST_F(Ausdruck, TextHinterZeichenOhneBreiteKommtAufsPapier) {
  // The text has 1 + 20000 + 11 = 20012 characters but is hardly wider on screen than its visible
  // digits, so a wrap by width alone would not divide it.
  const QString kopf = u'1' + QString(20000, QChar(0x0301)) + QStringLiteral(":7=0,142857");
  Ergebnis({kopf}, QStringLiteral("Zirkadenlänge = 6"));
  // Without a wrap the comparison below would say nothing about the joints between pieces.
  ASSERT_GT(fenster.Ausgabe->Zeilenzahl(), 1);
  Drucke();
  ASSERT_TRUE(oberflaeche.meldungen.empty());
  const auto texte = protokoll->Texte();
  EXPECT_EQ(texte, ErwarteteSeite(QStringLiteral("Zirkadenlänge = 6")));
  QString gedruckt;
  for (size_t i = 1; i + 1 < texte.size(); ++i) {
    EXPECT_LE(texte[i].text.size(), plattform::kZeichenJeZeile);
    gedruckt += texte[i].text;
  }
  // Joining the pieces must give back the original, so no character is lost or doubled where a
  // line ends.
  EXPECT_EQ(gedruckt, kopf);
}

TEST_F(Ausdruck, SchriftUndZeilenabstandFolgenDemAusgabefeld) {
  QFont schrift(QStringLiteral("DejaVu Serif"));
  schrift.setPointSize(12);
  schrift.setItalic(true);
  schrift.setUnderline(true);
  fenster.Ausgabe->setFont(schrift);
  Ergebnis({"1:3=0,3", "Zirkadenlänge = 1", "Zirkade von der 1-ten bis zur 1-ten Stelle"},
           "Zirkadenlänge = 1\rZirkade von der 1-ten bis zur 1-ten Stelle");
  Drucke();
  // At 12 points the spacing is 120 instead of 80: the lines stand at 200, 320 and 440, the
  // caption at 680.
  EXPECT_EQ(protokoll->Texte(),
            ErwarteteSeite("Zirkadenlänge = 1 Zirkade von der 1-ten bis zur 1-ten Stelle", 120));
  ASSERT_EQ(protokoll->schriften.size(), 1u);
  EXPECT_EQ(protokoll->schriften[0],
            (plattform::Schriftangaben{"DejaVu Serif", 12, false, true, true, false}));
}

// 1:23321 hat 11660 Ziffern in der Periode, weit mehr Zeilen als die Seite fasst.
TEST_F(Ausdruck, LangesErgebnisEndetMitDerBeschriftungUndSagtWievielAufDerSeiteSteht) {
  Rechne("1", "23321");
  const int32_t zeilenzahl = fenster.Ausgabe->Zeilenzahl();
  Drucke();
  // 6600 Einheiten hoch: 78 Zeilen ab 200, die Beschriftung bei 200 + 79 * 80 = 6520.
  const auto texte = protokoll->Texte();
  // With 78 lines the caption ends at 6520 + 80 = 6600, exactly the page height. A 79th line would
  // push its end to 6680. The other two entries are heading and caption.
  ASSERT_EQ(texte.size(), 1u + 78u + 1u);
  for (int32_t i = 0; i < 78; ++i)
    EXPECT_EQ(texte[static_cast<size_t>(1 + i)].text, fenster.Ausgabe->Zeile(i));
  EXPECT_EQ(texte.back(),
            (Eintrag{Art::Text, 100, 6520,
                     "Zirkadenlänge = 11660 Zirkade von der 1-ten bis zur 11660-ten Stelle"}));
  EXPECT_EQ(protokoll->Ablauf(), (std::vector{Art::Beginn, Art::Schrift, Art::Ende}));
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text,
            QStringLiteral("Das Ergebnis ist länger als die Seite: gedruckt sind 78 von %1 Zeilen "
                           "und darunter die Beschriftung.")
                .arg(zeilenzahl));
  EXPECT_EQ(oberflaeche.meldungen[0].art, plattform::Meldungsart::Information);
  EXPECT_EQ(oberflaeche.meldungen[0].knoepfe, std::vector{plattform::Knopf::OK});

  // Lehnt der Drucker ab, kommt nur der Fehler.
  oberflaeche.meldungen.clear();
  // Fails only when the job is sent off, after the shortened page has been written. The hint about
  // 78 lines must then stay away, since nothing was printed.
  stoerung = [](Art art) {
    if (art == Art::Ende) throw plattform::Laufzeitfehler(QStringLiteral("abgelehnt"));
  };
  BenutzeDrucker(6600);
  Drucke();
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  // The thrown text has no full stop; the message shown to the user gets one.
  EXPECT_EQ(oberflaeche.meldungen[0].text, "abgelehnt.");
}

TEST_F(Ausdruck, KeinStandarddruckerIstEinLaufzeitfehler) {
  // Empties the factory, so there is no printer to ask for and the error arises before any job
  // begins.
  oberflaeche.druckerFabrik = nullptr;
  Ergebnis({"1:3=0,3"}, "Ergebnis");
  Drucke();
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, "Zur Zeit ist kein Standarddrucker gewählt.");
  EXPECT_EQ(oberflaeche.meldungen[0].titel, plattform::Anwendungstitel());
}

// Ein Fehler mitten im Auftrag: gemeldet, der Auftrag abgebrochen, der nächste Druck geht.
struct Stoerfall {
  // Serves as the suffix of the test name, so it has to be unique and consist of letters, digits
  // or underscores.
  const char* name;
  Art bei;
  // Events expected in the log after the fault; the one that throws at the beginning or at the end
  // is itself not recorded.
  std::vector<Art> ablauf;
  friend void PrintTo(const Stoerfall& fall, std::ostream* aus) { *aus << fall.name; }
};

class AusdruckGestoert : public Ausdruck, public ::testing::WithParamInterface<Stoerfall> {};

TEST_P(AusdruckGestoert, AuftragEndetUndDerNaechsteDruckGeht) {
  const Stoerfall& fall = GetParam();
  // Copies the event into the lambda, so the hook does not depend on the reference to the
  // parameter.
  stoerung = [bei = fall.bei](Art art) {
    if (art == bei)
      throw plattform::Laufzeitfehler(
          QStringLiteral("Der Drucker P hat den Druckauftrag abgelehnt"));
  };
  BenutzeDrucker(6600);
  Ergebnis({"1:3=0,3"}, "Ergebnis");
  Drucke();
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, "Der Drucker P hat den Druckauftrag abgelehnt.");
  EXPECT_EQ(protokoll->Ablauf(), fall.ablauf);

  // The hook is cleared before the next printer is made, and the log is emptied so that only the
  // second job is compared.
  stoerung = nullptr;
  BenutzeDrucker(6600);
  protokoll->eintraege.clear();
  Drucke();
  EXPECT_EQ(protokoll->Ablauf(), (std::vector{Art::Beginn, Art::Schrift, Art::Ende}));
  EXPECT_EQ(protokoll->Texte().size(), 3u);
  // Still the one message of the failed job, which was not cleared: the second print added none.
  EXPECT_EQ(oberflaeche.meldungen.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Fehler, AusdruckGestoert,
    ::testing::Values(Stoerfall{"BeimBeginnen", Art::Beginn, {}},
                      Stoerfall{
                          "BeimSchreiben", Art::Text, {Art::Beginn, Art::Schrift, Art::Abbruch}},
                      // Wer beim Abschicken ablehnt, beendet den Auftrag selbst.
                      Stoerfall{"BeimAbschicken", Art::Ende, {Art::Beginn, Art::Schrift}}),
    [](const auto& fall) { return std::string(fall.param.name); });

// Ein Blatt, das nicht einmal die Beschriftung fasst (0,4 mal 0,4 Zoll bei 600 dpi), wird
// nicht bedruckt: der Fehler nennt das Papier, und kein Hinweis behauptet, was nicht darauf
// steht.
struct Kleinpapier {
  const char* name;
  // Height and width are in printer units; at 600 per inch, 240 units are 0.4 inch.
  int hoehe;
  int breite;
};

class AusdruckKleinesPapier : public Ausdruck, public ::testing::WithParamInterface<Kleinpapier> {};

TEST_P(AusdruckKleinesPapier, WirdAbgelehntMitDemNamenDesPapiers) {
  const Kleinpapier fall = GetParam();
  oberflaeche.druckerFabrik = [this, fall] {
    auto drucker = std::make_unique<Aufzeichnungsdrucker>(protokoll, fall.hoehe);
    drucker->seitenbreite = fall.breite;
    drucker->papier = QStringLiteral("10,2 × 10,2 mm");
    return drucker;
  };
  Rechne("1", "7");
  Drucke();
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text,
            "Das Papier 10,2 × 10,2 mm ist zu klein für den Ausdruck: nicht einmal die "
            "Beschriftung passt unter die Überschrift. Bitte ein größeres Papier wählen.");
  EXPECT_EQ(oberflaeche.meldungen[0].art, plattform::Meldungsart::Fehler);
  // The job is opened and the font set before the lack of room is found, so it must be aborted;
  // not even the heading may have been written.
  EXPECT_EQ(protokoll->Ablauf(), (std::vector{Art::Beginn, Art::Schrift, Art::Abbruch}));
  EXPECT_TRUE(protokoll->Texte().empty());
}

// The caption starts at 280 and needs 80 units, so it ends at 360 and a height of 359 is one
// short. A width of 100 ends where the text would begin.
INSTANTIATE_TEST_SUITE_P(Papier, AusdruckKleinesPapier,
                         ::testing::Values(Kleinpapier{"ZuNiedrig", 240, 240},
                                           // Die Beschriftung endete genau eine Einheit zu tief.
                                           Kleinpapier{"EineEinheitZuNiedrig", 359, 4800},
                                           Kleinpapier{"ZuSchmal", 6600, 100}),
                         [](const auto& fall) { return std::string(fall.param.name); });

// Passt die Beschriftung gerade, wird gedruckt, ohne Zeilen des Ergebnisses, und der Hinweis
// sagt genau das.
TEST_F(Ausdruck, PasstNurDieBeschriftungStehtSieAllein) {
  // The smallest height that still works: 280 + 80 = 360. The three lines of 1:7 are dropped and
  // the caption moves up to the place it has without them.
  BenutzeDrucker(360);
  Rechne("1", "7");
  Drucke();
  EXPECT_EQ(
      protokoll->Texte(),
      (std::vector<Eintrag>{
          {Art::Text, 150, 90, "Dezimalbruch"},
          {Art::Text, 100, 280, "Zirkadenlänge = 6 Zirkade von der 1-ten bis zur 6-ten Stelle"}}));
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text,
            "Das Ergebnis ist länger als die Seite: gedruckt sind 0 von 3 Zeilen und darunter "
            "die Beschriftung.");
}

TEST_F(Ausdruck, ZuGrosseSchriftBrichtDenAuftragAb) {
  QFont schrift = fenster.Ausgabe->font();
  schrift.setPointSize(7000);
  fenster.Ausgabe->setFont(schrift);
  Ergebnis({"1:3=0,3"}, "Ergebnis");
  Drucke();
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, "Integerüberlauf.");
  // The overflow shows up after the font is set, so the open job has to end with an abort and not
  // with a normal finish.
  EXPECT_EQ(protokoll->Ablauf(), (std::vector{Art::Beginn, Art::Schrift, Art::Abbruch}));
}

}  // namespace

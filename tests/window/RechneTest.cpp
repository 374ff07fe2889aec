// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "AusgabeInhalt.h"
#include "Farben.h"
#include "Fenstertest.h"
#include "Langdivision.h"
#include "Zirkaden.h"

using namespace plattform;

namespace plattform {
// Runs the calculation through the menu action of the main window and checks what it leaves in the
// output field, in the caption and in the table RestStelle. The fixture Rechnen begins with a
// successful 1:7 and keeps its output, so a later run shows which parts it has replaced. Two
// parameter tables feed one test body each, one for results and one for errors, and a last test
// limits the memory for the table. RestStelle outlives a single test, so its limit has to be
// lifted again.
void PrintTo(const Farblauf& lauf, std::ostream* aus) {
  *aus << "ab " << lauf.anfang << " #" << std::hex << lauf.farbe << std::dec;
}
}  // namespace plattform

namespace {

// 1:109 hat eine Zirkade von 108 Ziffern, von der 1. bis zur 108. Stelle.
const std::string Ziffern109 =
    "009174311926605504587155963302752293577981651376146788990825688073394495412844036697247706422"
    "018348623853211";

// The caption separates its two lines with a carriage return, whereas the output field holds them
// as separate paragraphs.
const QString Zirkade17 =
    QStringLiteral("Zirkadenlänge = 6\rZirkade von der 1-ten bis zur 6-ten Stelle");

QString U(const std::string& text) { return QString::fromStdString(text); }

// Jeder Test beginnt nach einem gelungenen 1:7, damit sichtbar wird, was ein Lauf ersetzt.
class Rechnen : public Fenstertest {
 protected:
  void SetUp() override {
    Rechne("1", "7");
    // A failed assertion in SetUp skips the test body, so no test compares with a faulty starting
    // state.
    ASSERT_TRUE(oberflaeche.meldungen.empty());
    ASSERT_EQ(zirkade->LabelErg->Caption(), Zirkade17);
    vorher = zirkade->Ausgabe->Inhalt().Absaetze();
  }
  // Runs after a failed assertion too, so the limit set by one test cannot reach the next.
  void TearDown() override { RestStelle.SetzeSpeichergrenze(INT32_MAX); }

  // Über den echten Menüpunkt, damit Laufzeitfehler wie im Programm gemeldet werden; anders als
  // das Rechne des Fixtures erwartet es keine Meldungen.
  void Rechne(const std::string& zaehler, const std::string& nenner) {
    zirkade->EditZaehler->setText(U(zaehler));
    zirkade->EditNenner->setText(U(nenner));
    zirkade->Rechne->trigger();
  }

  // A reference to the present content, whereas vorher is a copy and keeps the state after 1:7.
  const std::vector<Absatz>& Absaetze() const { return zirkade->Ausgabe->Inhalt().Absaetze(); }

  std::vector<Absatz> vorher;
};

// One fraction with its expected paragraphs and caption. The blue part is given as zero-based
// start and length in the first paragraph: in 1:3=0,3 the period is the single character at index
// 6.
struct Ergebnisfall {
  const char* name;
  std::string zaehler;
  std::string nenner;
  std::vector<std::string> zeilen;
  std::string caption;
  // Blau gefärbte Zeichen der ersten Zeile; Länge 0: keine.
  qsizetype blauAb = 0;
  qsizetype blauLaenge = 0;
};

// Shows the name of the case in failure messages instead of the bytes of the struct.
void PrintTo(const Ergebnisfall& fall, std::ostream* aus) { *aus << fall.name; }

class Ergebnisse : public Rechnen, public ::testing::WithParamInterface<Ergebnisfall> {};

TEST_P(Ergebnisse, ZeilenCaptionUndBlaueZirkade) {
  const Ergebnisfall& fall = GetParam();
  Rechne(fall.zaehler, fall.nenner);

  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(zirkade->LabelErg->Caption(), U(fall.caption));
  // Has to stop here on a difference, because the loop reads both lists with the same index.
  ASSERT_EQ(Absaetze().size(), fall.zeilen.size());
  for (size_t i = 0; i < fall.zeilen.size(); ++i) {
    EXPECT_EQ(Absaetze()[i].text, U(fall.zeilen[i])) << "Zeile " << i;
    // A run of colour stores only its beginning and lasts until the next one. A paragraph without
    // blue is therefore a single black run from 0.
    std::vector<Farblauf> farben{{0, clBlack}};
    if (i == 0 && fall.blauLaenge > 0) {
      farben = {{fall.blauAb, clBlue}};
      if (fall.blauAb > 0) farben.insert(farben.begin(), Farblauf{0, clBlack});
      // For 1:12=0,083 blue begins at 9 and would end at 10, which is the length of the text. No
      // black run follows then, and the expectation is black from 0, blue from 9.
      const qsizetype blauBis = fall.blauAb + fall.blauLaenge;
      if (blauBis < static_cast<qsizetype>(fall.zeilen[0].size()))
        farben.push_back({blauBis, clBlack});
    }
    EXPECT_EQ(Absaetze()[i].farben, farben) << "Zeile " << i;
  }
  // Die Schreibmarke steht wieder vorn, nichts bleibt ausgewählt.
  EXPECT_EQ(zirkade->Ausgabe->AuswahlAnfang(), 0);
  EXPECT_EQ(zirkade->Ausgabe->AuswahlLaenge(), 0);
  // The table has to fit the denominator of this run and not that of the 1:7 before it.
  EXPECT_EQ(RestStelle.Laenge(), rechnen::Tabellenlaenge(std::stoi(fall.nenner)));
}

const std::string Abbrechend = "abbrechender Dezimalbruch der Länge ";
// Expected only in the caption: in the case that uses it, the output field holds nothing but the
// line with the digits.
const std::string ZuLang =
    "Noch keine Zirkade entdeckt! Das Ergebnis hat mehr als 999999 Ziffern!!!";

// The prefix is empty and the lambda supplies the names, which googletest requires to be unique.
// The fractions are printed from the converted numbers, so 007 and 03 appear as 7:3. A terminating
// result has its length as second line and no blue part.
INSTANTIATE_TEST_SUITE_P(
    , Ergebnisse,
    ::testing::Values(
        Ergebnisfall{"EinAchtel", "1", "8", {"1:8=0,125", Abbrechend + "3"}, Abbrechend + "3"},
        Ergebnisfall{"GanzeZahl", "4", "2", {"4:2=2,0", Abbrechend + "0"}, Abbrechend + "0"},
        Ergebnisfall{"EinDrittel",
                     "1",
                     "3",
                     {"1:3=0,3", "Zirkadenlänge = 1", "Zirkade von der 1-ten bis zur 1-ten Stelle"},
                     "Zirkadenlänge = 1\rZirkade von der 1-ten bis zur 1-ten Stelle",
                     6,
                     1},
        Ergebnisfall{
            "VorperiodeEineStelle",
            "1",
            "6",
            {"1:6=0,16", "Zirkadenlänge = 1", "Zirkade von der 2-ten bis zur 2-ten Stelle"},
            "Zirkadenlänge = 1\rZirkade von der 2-ten bis zur 2-ten Stelle",
            7,
            1},
        Ergebnisfall{
            "ZaehlerGroesserAlsNenner",
            "22",
            "7",
            {"22:7=3,142857", "Zirkadenlänge = 6", "Zirkade von der 1-ten bis zur 6-ten Stelle"},
            "Zirkadenlänge = 6\rZirkade von der 1-ten bis zur 6-ten Stelle",
            7,
            6},
        Ergebnisfall{"ZaehlerGroesserAbbrechend",
                     "50",
                     "8",
                     {"50:8=6,25", Abbrechend + "2"},
                     Abbrechend + "2"},
        Ergebnisfall{"ZaehlerNull", "0", "7", {"0:7=0,0", Abbrechend + "0"}, Abbrechend + "0"},
        Ergebnisfall{
            "NennerEins", "999999", "1", {"999999:1=999999,0", Abbrechend + "0"}, Abbrechend + "0"},
        Ergebnisfall{"FuehrendeNullen",
                     "007",
                     "03",
                     {"7:3=2,3", "Zirkadenlänge = 1", "Zirkade von der 1-ten bis zur 1-ten Stelle"},
                     "Zirkadenlänge = 1\rZirkade von der 1-ten bis zur 1-ten Stelle",
                     6,
                     1},
        Ergebnisfall{
            "VorperiodeZweiStellen",
            "1",
            "12",
            {"1:12=0,083", "Zirkadenlänge = 1", "Zirkade von der 3-ten bis zur 3-ten Stelle"},
            "Zirkadenlänge = 1\rZirkade von der 3-ten bis zur 3-ten Stelle",
            9,
            1},
        Ergebnisfall{"Startwerte",
                     "1",
                     "109",
                     {"1:109=0," + Ziffern109, "Zirkadenlänge = 108",
                      "Zirkade von der 1-ten bis zur 108-ten Stelle"},
                     "Zirkadenlänge = 108\rZirkade von der 1-ten bis zur 108-ten Stelle",
                     8,
                     108},
        Ergebnisfall{"NegativerZaehlerTeilbar",
                     "-14",
                     "7",
                     {"-14:7=-2,0", Abbrechend + "0"},
                     Abbrechend + "0"},
        // Längere Texte kommen nur aus einer Datei; die Tabelle hat höchstens 10^6 Einträge.
        Ergebnisfall{"SiebenstelligerZaehler",
                     "1234567",
                     "8",
                     {"1234567:8=154320,875", Abbrechend + "3"},
                     Abbrechend + "3"},
        Ergebnisfall{"ZehnstelligerNenner", "1", "2000000000", {"1:2000000000=0,000000"}, ZuLang},
        Ergebnisfall{"NennerZehnHochSechs",
                     "1",
                     "1000000",
                     {"1:1000000=0,000001", Abbrechend + "6"},
                     Abbrechend + "6"}),
    [](const ::testing::TestParamInfo<Ergebnisfall>& fall) { return fall.param.name; });

// Was ein gescheiterter Lauf zurücklässt.
struct Fehlerfall {
  const char* name;
  std::string zaehler;
  std::string nenner;
  std::string meldung;
  // Leer: das eigene Fehlerfenster des Befehls mit dem Titel der Art.
  std::string titel;
  // Tells whether the run got as far as clearing the output. The same flag decides which writing
  // colour is expected afterwards.
  bool ausgabeGeleert;
  // Unveraendert means the table of 1:7 is still there, Leer a table of length 0, Genullt a new
  // table whose entries are all 0.
  enum { Unveraendert, Leer, Genullt } restStelle;
  // Read only for Genullt.
  int32_t neueLaenge = 0;
};

void PrintTo(const Fehlerfall& fall, std::ostream* aus) { *aus << fall.name; }

class Fehler : public Rechnen, public ::testing::WithParamInterface<Fehlerfall> {};

// The cases show the order of a run: both texts are checked for being empty, then converted, then
// the table is set up, then the output is cleared, and only then is the division done. An error
// leaves everything after its own step as it was.
TEST_P(Fehler, LaesstZurueckWasSchonGeaendertWar) {
  const Fehlerfall& fall = GetParam();
  // Zeigt, ob der Lauf die Schreibfarbe erreicht hat.
  zirkade->Ausgabe->SetzeSchreibfarbe(clRed);
  Rechne(fall.zaehler, fall.nenner);

  // Guards the access to the first message below.
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, U(fall.meldung));
  EXPECT_EQ(oberflaeche.meldungen[0].titel, U(fall.titel));
  EXPECT_EQ(oberflaeche.meldungen[0].art, Meldungsart::Fehler);
  EXPECT_EQ(oberflaeche.meldungen[0].knoepfe, std::vector<Knopf>{Knopf::OK});

  // Die Caption setzt erst ein Ergebnis.
  EXPECT_EQ(zirkade->LabelErg->Caption(), Zirkade17);

  switch (fall.restStelle) {
    case Fehlerfall::Unveraendert:
      ASSERT_EQ(RestStelle.Laenge(), 7);
      // The index is a remainder and the entry the position before which it occurs. 1:7 runs
      // through the remainders 1, 3, 2, 6, 4, 5, so remainder 1 has position 1 and remainder 5 has
      // position 6.
      EXPECT_EQ(RestStelle.Lies(1), 1);
      EXPECT_EQ(RestStelle.Lies(5), 6);
      break;
    case Fehlerfall::Leer:
      EXPECT_EQ(RestStelle.Laenge(), 0);
      break;
    case Fehlerfall::Genullt:
      // For -1:6 the table already has its six entries, but the run ends before a position is
      // entered.
      ASSERT_EQ(RestStelle.Laenge(), fall.neueLaenge);
      for (int32_t i = 0; i < fall.neueLaenge; ++i) EXPECT_EQ(RestStelle.Lies(i), 0) << i;
      break;
  }

  if (fall.ausgabeGeleert) {
    EXPECT_TRUE(Absaetze().empty());
  } else {
    EXPECT_EQ(Absaetze(), vorher);
  }
  // The colour can be seen only in newly written text, so a line is added. It is black if the run
  // got as far as resetting the colour, otherwise still the red set above.
  zirkade->Ausgabe->ZeileAnhaengen(QStringLiteral("danach"));
  EXPECT_EQ(Absaetze().back().farben.front().farbe, fall.ausgabeGeleert ? clBlack : clRed);
}

const std::string Bereich = "Fehler bei Bereichsprüfung.";

// The denominators 0 and -6 fail at different points: 0 gives an empty table and cleared output
// before the division fails, while -6 changes nothing at all.
INSTANTIATE_TEST_SUITE_P(
    , Fehler,
    ::testing::Values(
        // Auch der leere Nenner wird erst nach dem Zähler gemeldet.
        Fehlerfall{"ZaehlerLeer", "", "", "Der Zähler ist undefiniert!", "", false,
                   Fehlerfall::Unveraendert},
        Fehlerfall{"NennerLeer", "5", "", "Der Nenner ist undefiniert!", "", false,
                   Fehlerfall::Unveraendert},
        // Der Zähler wird zuerst umgewandelt.
        Fehlerfall{"ZaehlerKeineZahl", "12a", "x", "'12a' ist kein gültiger Integerwert.",
                   "Zirkaden", false, Fehlerfall::Unveraendert},
        Fehlerfall{"NennerKeineZahl", "1", "12a", "'12a' ist kein gültiger Integerwert.",
                   "Zirkaden", false, Fehlerfall::Unveraendert},
        Fehlerfall{"NennerNull", "1", "0", "Division durch Null.", "Zirkaden", true,
                   Fehlerfall::Leer},
        Fehlerfall{"NennerNegativ", "1", "-6", Bereich, "Zirkaden", false,
                   Fehlerfall::Unveraendert},
        Fehlerfall{"NegativerZaehlerNichtTeilbar", "-1", "6", Bereich, "Zirkaden", true,
                   Fehlerfall::Genullt, 6},
        Fehlerfall{"NennerZehnstelligNegativ", "1", "-2000000000", Bereich, "Zirkaden", false,
                   Fehlerfall::Unveraendert},
        Fehlerfall{"NennerKleinsteZahl", "1", "-2147483648", Bereich, "Zirkaden", false,
                   Fehlerfall::Unveraendert}),
    [](const ::testing::TestParamInfo<Fehlerfall>& fall) { return fall.param.name; });

// Gibt es die Tabelle nicht, scheitert der Lauf vor allem anderen, und das Fenster rechnet danach
// wie zuvor.
TEST_F(Rechnen, OhneSpeicherFuerDieTabelleEinLaufzeitfehlerUndDasFensterBleibtNutzbar) {
  // Too little for the table of 1:109, but the table of 1:7 already exists and is not affected.
  RestStelle.SetzeSpeichergrenze(100);
  Rechne("1", "109");
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Zu wenig Arbeitsspeicher."));
  EXPECT_EQ(oberflaeche.meldungen[0].titel, QStringLiteral("Zirkaden"));
  EXPECT_EQ(Absaetze(), vorher);
  EXPECT_EQ(zirkade->LabelErg->Caption(), Zirkade17);
  // The old table has to survive the failed attempt with its seven entries.
  EXPECT_EQ(RestStelle.Laenge(), 7);

  RestStelle.SetzeSpeichergrenze(INT32_MAX);
  // Cleared so that the check below sees only the messages of the second run.
  oberflaeche.meldungen.clear();
  Rechne("1", "109");
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  // The full result after the failure shows that nothing of the failed run remains in the way.
  EXPECT_EQ(Absaetze().front().text, U("1:109=0," + Ziffern109));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>
#include <set>
#include <string>
#include <utility>

#include "Arithmetik.h"
#include "Aufgabenblatt.h"
#include "Langdivision.h"
#include "Periodentafel.h"
#include "Zufall.h"

using namespace ueben;

namespace {

// Decodes the literals as UTF-8, which the umlauts in the messages need.
QString U(const char* text) { return QString::fromUtf8(text); }

// Keeps the order of the sheet, so comparing two lists checks the sequence of the fractions and
// not just the selection.
QStringList Brueche(const Aufgabenblatt& blatt) {
  QStringList brueche;
  for (const Aufgabe& aufgabe : blatt.aufgaben) brueche.push_back(aufgabe.Bruchtext());
  return brueche;
}

// Divides digit by digit and so serves as the reference for answers that come from number theory.
// The table must be sized for the denominator and zeroed before Langdivision gets it; a new one
// for each call keeps results from influencing one another.
rechnen::Entwicklung Rechne(uint32_t zaehler, uint32_t nenner) {
  plattform::Ganzzahltabelle tabelle;
  tabelle.SetzeLaengeUndNulle(rechnen::Tabellenlaenge(static_cast<int32_t>(nenner)));
  return rechnen::Langdivision(static_cast<int32_t>(zaehler), static_cast<int32_t>(nenner),
                               tabelle);
}

// Die Antwort einer Aufgabe ist, was Rechne für diesen Bruch schreibt.
void WieRechne(const Aufgabe& aufgabe) {
  SCOPED_TRACE(aufgabe.Bruchtext().toStdString());
  const rechnen::Entwicklung entwicklung = Rechne(aufgabe.zaehler, aufgabe.nenner);
  const std::string& zeile = entwicklung.Ergebniszeile;
  const size_t gleich = zeile.find('=');
  // P is the index of the first decimal, and one separator stands before it. If the row were
  // 22:7=3,142857, the equals sign would be at 4 and P at 7: 7 - 4 - 2 = 1 character from index 5
  // on is the whole part 3, and everything from index 7 on is the digits.
  EXPECT_EQ(zeile.substr(gleich + 1, static_cast<size_t>(entwicklung.P) - gleich - 2),
            std::to_string(aufgabe.ganz));
  const std::string ziffern = zeile.substr(static_cast<size_t>(entwicklung.P));
  switch (entwicklung.Ausgang) {
    case rechnen::Ausgangsart::Abbrechend:
      EXPECT_EQ(aufgabe.art, Bruchart::Abbrechend);
      EXPECT_EQ(aufgabe.vorperiode, static_cast<uint32_t>(entwicklung.Laenge));
      EXPECT_EQ(aufgabe.periode, 0u);
      // With length 0 there are no decimals, so the answer must have an empty digit string
      // whatever the row holds from P on.
      EXPECT_EQ(aufgabe.ziffern, entwicklung.Laenge == 0 ? std::string() : ziffern);
      break;
    case rechnen::Ausgangsart::Periodisch:
      // s is the position of the first repeating digit, counted from 1, and L the length of the
      // period. 5 : 12 = 0,41(6) has s = 3: two digits before the period, so it is mixed. s = 1
      // means that the period starts right after the comma.
      EXPECT_EQ(aufgabe.art,
                entwicklung.s == 1 ? Bruchart::ReinPeriodisch : Bruchart::GemischtPeriodisch);
      EXPECT_EQ(aufgabe.vorperiode, static_cast<uint32_t>(entwicklung.s - 1));
      EXPECT_EQ(aufgabe.periode, static_cast<uint32_t>(entwicklung.L));
      EXPECT_EQ(aufgabe.ziffern, ziffern);
      break;
    // Reaching the limit leaves no period to compare with, so it counts as a failure instead of
    // passing silently.
    case rechnen::Ausgangsart::SchrankeErreicht:
      ADD_FAILURE() << "Rechne fand keine Zirkade";
  }
}

// Erfüllt jede Aufgabe die Einstellungen, und kommt keine doppelt vor?
void PasstZu(const Aufgabenblatt& blatt) {
  // Checks the tasks against the settings stored in the sheet itself. An empty sheet passes
  // without a single check, so the number of tasks has to be tested by the caller.
  const Blatteinstellungen& e = blatt.einstellungen;
  std::set<std::pair<uint32_t, uint32_t>> gesehen;
  for (const Aufgabe& aufgabe : blatt.aufgaben) {
    SCOPED_TRACE(aufgabe.Bruchtext().toStdString());
    // Compares the written pair, not the value: 1 : 2 and 2 : 4 may both appear if unreduced
    // fractions are allowed. insert reports false for a pair that is already there.
    EXPECT_TRUE(gesehen.insert({aufgabe.zaehler, aufgabe.nenner}).second) << "doppelt";
    EXPECT_GE(aufgabe.nenner, e.nennerVon);
    EXPECT_LE(aufgabe.nenner, e.nennerBis);
    EXPECT_GE(aufgabe.zaehler, 1u);
    EXPECT_LE(aufgabe.zaehler, e.zaehlerKleinerAlsNenner ? aufgabe.nenner - 1 : kHoechsterZaehler);
    if (e.nurGekuerzt) {
      EXPECT_EQ(Ggt32(aufgabe.zaehler, aufgabe.nenner), 1u);
    }
    switch (aufgabe.art) {
      case Bruchart::Abbrechend:
        EXPECT_TRUE(e.abbrechend);
        break;
      case Bruchart::ReinPeriodisch:
        EXPECT_TRUE(e.reinPeriodisch);
        break;
      case Bruchart::GemischtPeriodisch:
        EXPECT_TRUE(e.gemischtPeriodisch);
        break;
    }
    // Terminating fractions have period 0 and would fall below any permitted lower limit, so the
    // range of lengths applies to periodic ones only.
    if (aufgabe.art != Bruchart::Abbrechend) {
      EXPECT_GE(aufgabe.periode, e.periodeVon);
      EXPECT_LE(aufgabe.periode, e.periodeBis);
    }
  }
}

// Alle passenden Brüche einzeln gezählt, für kleine Bereiche.
uint64_t EinzelnGezaehlt(const Blatteinstellungen& e) {
  // Goes through each pair of numerator and denominator and applies the conditions one by one, as
  // a plain count to hold against the faster way in AufgabenErzeugen. The cost grows with the
  // number of pairs; with any numerator allowed it is kHoechsterZaehler for each denominator.
  uint64_t anzahl = 0;
  for (uint32_t n = e.nennerVon; n <= e.nennerBis; ++n) {
    // For denominator 1 the upper limit becomes 0 when the numerator has to be smaller, and the
    // inner loop does not run.
    const uint32_t hoechster = e.zaehlerKleinerAlsNenner ? n - 1 : kHoechsterZaehler;
    for (uint32_t z = 1; z <= hoechster; ++z) {
      if (e.nurGekuerzt && Ggt32(z, n) != 1) continue;
      // The kind depends on the reduced fraction, so it is determined for each pair and not once
      // per denominator: 6 : 3 terminates although 1 : 3 does not.
      const Aufgabe aufgabe = AufgabeZu(z, n);
      const bool art = aufgabe.art == Bruchart::Abbrechend       ? e.abbrechend
                       : aufgabe.art == Bruchart::ReinPeriodisch ? e.reinPeriodisch
                                                                 : e.gemischtPeriodisch;
      if (!art) continue;
      if (aufgabe.art != Bruchart::Abbrechend &&
          (aufgabe.periode < e.periodeVon || aufgabe.periode > e.periodeBis))
        continue;
      ++anzahl;
    }
  }
  return anzahl;
}

// --- Die Zahlentheorie gegen die schriftliche Division -------------------------------------------

TEST(Zahlentheorie, VorperiodeUndPeriodeWieRechne) {
  // Three ways must agree for each denominator: the written division, the factorisation of the
  // single number, and the table filled in advance. Numerator 1 suffices, because for reduced
  // fractions both lengths depend on the denominator alone.
  const Periodentafel tafel(20000);
  for (uint32_t n = 1; n <= 20000; ++n) {
    SCOPED_TRACE(n);
    const rechnen::Entwicklung entwicklung = Rechne(1, n);
    const int vorperiode = Zerlegen(n).Vorperiode();
    if (entwicklung.Ausgang == rechnen::Ausgangsart::Abbrechend) {
      EXPECT_EQ(vorperiode, entwicklung.Laenge);
      // A terminating fraction has length 0 here, not 1 for an endlessly repeated 0.
      EXPECT_EQ(Periodenlaenge(n), 0u);
    } else {
      ASSERT_EQ(entwicklung.Ausgang, rechnen::Ausgangsart::Periodisch);
      EXPECT_EQ(vorperiode, entwicklung.s - 1);
      EXPECT_EQ(Periodenlaenge(n), static_cast<uint32_t>(entwicklung.L));
    }
    EXPECT_EQ(tafel.Periodenlaenge(n), Periodenlaenge(n));
  }
  // The period of a prime is at most one less than the prime; 999983 reaches that limit. For a
  // product the period is the least common multiple over the prime powers: 3, 6, 2, 6 and 3 give 6
  // for 999999.
  EXPECT_EQ(Periodenlaenge(999983), 999982u);
  EXPECT_EQ(Periodenlaenge(999999), 6u);  // 999999 = 3³ · 7 · 11 · 13 · 37
  EXPECT_EQ(Periodenlaenge(3 * 3 * 3), 3u);
  // Squaring a prime usually multiplies the period by that prime: 1 : 7 has length 6, 1 : 49 has
  // 42. 487 is an exception, so the length must be tested and must not simply be multiplied up.
  EXPECT_EQ(Periodenlaenge(487 * 487), 486u);  // 10^486 = 1 auch modulo 487²
}

TEST(Zahlentheorie, SiebGleichEinzelnBisZumGroesstenNenner) {
  const Periodentafel tafel(kHoechsterNenner);
  // Samples the whole range in steps of 97 and then takes the last 2001 denominators without gaps,
  // since an error at the upper edge of the table could fall between the samples.
  for (uint32_t n = 1; n <= kHoechsterNenner; n += 97)
    ASSERT_EQ(tafel.Periodenlaenge(n), Periodenlaenge(n)) << n;
  for (uint32_t n = kHoechsterNenner - 2000; n <= kHoechsterNenner; ++n)
    ASSERT_EQ(tafel.Periodenlaenge(n), Periodenlaenge(n)) << n;
}

TEST(Zufall, FesteFolgeUndGleichverteilteBereiche) {
  // Die ersten Zahlen von SplitMix64 mit Keim 0, wie überall veröffentlicht.
  Zufall zufall(0);
  EXPECT_EQ(zufall.Naechste(), 0xE220A8397B1DCDAFu);
  EXPECT_EQ(zufall.Naechste(), 0x6E789E6AA1B965F4u);
  EXPECT_EQ(zufall.Naechste(), 0x06C45D188009454Fu);
  Zufall bereich(7);
  int treffer[3] = {0, 0, 0};
  for (int i = 0; i < 3000; ++i) {
    // Both limits belong to the range. The two ASSERTs must come before the counting, because a
    // number outside 5 to 7 would index past the array.
    const uint64_t zahl = bereich.Zwischen(5, 7);
    ASSERT_GE(zahl, 5u);
    ASSERT_LE(zahl, 7u);
    ++treffer[zahl - 5];
  }
  // 3000 draws over three numbers give 1000 each on average with a standard deviation of about 26,
  // so 150 is a wide margin. The fixed seed makes the counts the same in each run.
  for (const int anzahl : treffer) EXPECT_NEAR(anzahl, 1000, 150);
}

// --- Die Blätter ---------------------------------------------------------------------------------

struct Blattfall {
  const char* name;
  Blatteinstellungen einstellungen;
  QStringList brueche;  // festgehalten: dieselben auf jedem Rechner und nach jedem Bau
  const char* meldung = "";
};

// GoogleTest finds this overload through the type of the argument and prints the name instead of
// the bytes of the structure.
void PrintTo(const Blattfall& fall, std::ostream* aus) { *aus << fall.name; }

class Blatt : public ::testing::TestWithParam<Blattfall> {};

// Starts from the default settings and lets the case change what it needs. The parameter is a
// plain function pointer, so the lambdas passed in must not capture anything.
Blatteinstellungen Mit(void (*aendern)(Blatteinstellungen&)) {
  Blatteinstellungen e;
  aendern(e);
  return e;
}

// Four checks on one sheet: the exact fractions in order, the message, the rules of the settings,
// and each answer against the written division. A change in how random numbers are drawn breaks
// the fixed lists even if the new sheets would be just as valid.
TEST_P(Blatt, FesteAufgabenDieAllesErfuellen) {
  const Blattfall& fall = GetParam();
  const Aufgabenblatt blatt = AufgabenErzeugen(fall.einstellungen);
  EXPECT_EQ(Brueche(blatt), fall.brueche);
  EXPECT_EQ(blatt.meldung, U(fall.meldung));
  PasstZu(blatt);
  for (const Aufgabe& aufgabe : blatt.aufgaben) WieRechne(aufgabe);
  // Noch einmal: dasselbe Blatt.
  EXPECT_EQ(Brueche(AufgabenErzeugen(fall.einstellungen)), fall.brueche);
}

// The prefix is left empty, so the tests are called Blatt.FesteAufgabenDieAllesErfuellen/ plus the
// name that the lambda at the end returns.
INSTANTIATE_TEST_SUITE_P(
    , Blatt,
    ::testing::Values(
        Blattfall{"Vorgabe",
                  Blatteinstellungen{},
                  {U("1 : 48"), U("1 : 24"), U("2 : 3"), U("7 : 17"), U("15 : 32"), U("23 : 24"),
                   U("12 : 19"), U("17 : 47"), U("11 : 18"), U("1 : 16")}},
        Blattfall{"Blatt2",
                  Mit([](Blatteinstellungen& e) { e.blattnummer = 2; }),
                  {U("6 : 17"), U("9 : 29"), U("3 : 22"), U("25 : 29"), U("11 : 18"), U("33 : 50"),
                   U("5 : 6"), U("21 : 23"), U("31 : 35"), U("28 : 29")}},
        Blattfall{
            "GemischtBisZurGrenze",
            Mit([](Blatteinstellungen& e) {
              e.anzahl = 12;
              // Leaves the mixed kind as the only one allowed.
              e.abbrechend = e.reinPeriodisch = false;
              e.nennerBis = kHoechsterNenner;
              e.periodeBis = 40;
              e.blattnummer = 42;
            }),
            {U("554181 : 575618"), U("193387 : 718320"), U("280859 : 365375"), U("180041 : 813312"),
             U("483245 : 520052"), U("44725 : 57438"), U("370379 : 700070"), U("434813 : 592500"),
             U("195991 : 201495"), U("211445 : 826678"), U("704799 : 745216"), U("41361 : 44375")}},
        Blattfall{"JederZaehlerUngekuerzt",
                  Mit([](Blatteinstellungen& e) {
                    e.anzahl = 8;
                    // The numerators now run up to kHoechsterZaehler and may share factors with
                    // the denominator. 676146 : 3 comes out as the whole number 225382 and still
                    // counts as terminating.
                    e.zaehlerKleinerAlsNenner = false;
                    e.nurGekuerzt = false;
                    e.nennerVon = 3;
                    e.nennerBis = 12;
                  }),
                  {U("767109 : 9"), U("117530 : 5"), U("871402 : 10"), U("912511 : 6"),
                   U("311824 : 10"), U("605497 : 6"), U("676146 : 3"), U("260629 : 12")}},
        Blattfall{"SelteneLaengeImGanzenBereich",
                  Mit([](Blatteinstellungen& e) {
                    e.anzahl = 8;
                    e.abbrechend = false;
                    e.nennerBis = kHoechsterNenner;
                    // Rare by arithmetic: 10^7 - 1 = 3² · 239 · 4649, so a period of 7 needs a
                    // denominator divisible by 239 or 4649. 382400 = 239 · 1600 is one of them.
                    e.periodeVon = e.periodeBis = 7;
                  }),
                  {U("36539 : 382400"), U("235613 : 305920"), U("116891 : 239000"),
                   U("580009 : 860400"), U("193334 : 448125"), U("415063 : 446304"),
                   U("75301 : 278940"), U("207595 : 223152")}},
        Blattfall{"ZuWenige",
                  Mit([](Blatteinstellungen& e) {
                    e.anzahl = 40;
                    e.nennerBis = 20;
                    // Up to 20 the length 6 occurs for 7, 13 and 14 alone. In reduced form they
                    // allow 6 + 12 + 6 = 24 fractions. As fewer exist than were asked for, the
                    // sheet holds all of them, sorted by denominator and then numerator.
                    e.periodeVon = e.periodeBis = 6;
                    e.abbrechend = false;
                  }),
                  {U("1 : 7"),  U("2 : 7"),  U("3 : 7"),  U("4 : 7"),   U("5 : 7"),   U("6 : 7"),
                   U("1 : 13"), U("2 : 13"), U("3 : 13"), U("4 : 13"),  U("5 : 13"),  U("6 : 13"),
                   U("7 : 13"), U("8 : 13"), U("9 : 13"), U("10 : 13"), U("11 : 13"), U("12 : 13"),
                   U("1 : 14"), U("3 : 14"), U("5 : 14"), U("9 : 14"),  U("11 : 14"), U("13 : 14")},
                  "Nur 24 Brüche passen zu diesen Einstellungen; das Blatt hat darum 24 Aufgaben "
                  "statt 40."},
        Blattfall{"Keiner",
                  Mit([](Blatteinstellungen& e) {
                    e.nennerBis = 20;
                    // The smallest denominator with period 7 is 239, so none up to 20 fits, and
                    // the sheet stays empty with a message of its own.
                    e.periodeVon = e.periodeBis = 7;
                    e.abbrechend = false;
                  }),
                  {},
                  "Kein Bruch passt zu diesen Einstellungen."},
        Blattfall{"NurZwei",
                  Mit([](Blatteinstellungen& e) {
                    e.nennerVon = e.nennerBis = 3;
                    e.abbrechend = e.gemischtPeriodisch = false;
                    e.anzahl = 5;
                  }),
                  {U("1 : 3"), U("2 : 3")},
                  "Nur 2 Brüche passen zu diesen Einstellungen; das Blatt hat darum 2 Aufgaben "
                  "statt 5."}),
    [](const ::testing::TestParamInfo<Blattfall>& fall) { return fall.param.name; });

TEST(Aufgabenblatt, GezaehltWieEinzelnGezaehlt) {
  // Der Weg über das Zählen, gegen das Abzählen jedes Bruchs; jede Einstellung trifft das Würfeln
  // zu selten, also kommt die Meldung mit der Zahl.
  struct Fall {
    const char* name;
    void (*aendern)(Blatteinstellungen&);
  };
  const Fall faelle[] = {
      {"gekürzt", [](Blatteinstellungen& e) { e.periodeVon = e.periodeBis = 6; }},
      {"ungekürzt",
       [](Blatteinstellungen& e) {
         // Lets in multiples such as 2 : 14, which has the same value as 1 : 7 but is a pair of
         // its own and is counted separately.
         e.nurGekuerzt = false;
         e.periodeVon = e.periodeBis = 6;
       }},
      {"nur abbrechend",
       [](Blatteinstellungen& e) {
         e.nurGekuerzt = false;
         e.reinPeriodisch = e.gemischtPeriodisch = false;
       }},
      {"jeder Zähler",
       [](Blatteinstellungen& e) {
         // Of the two denominators only 7 contributes: fractions over 8 terminate, and multiples
         // of 7 give whole numbers, so both are excluded by the kind.
         e.nennerVon = 7;
         e.nennerBis = 8;
         e.zaehlerKleinerAlsNenner = false;
         e.nurGekuerzt = false;
         e.gemischtPeriodisch = false;
         e.abbrechend = false;
       }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Blatteinstellungen e;
    fall.aendern(e);
    // Set after the change, so that each case asks for the largest permitted number of tasks.
    e.anzahl = kHoechstensAufgaben;
    const uint64_t einzeln = EinzelnGezaehlt(e);
    const Aufgabenblatt blatt = AufgabenErzeugen(e);
    PasstZu(blatt);
    // If fewer fractions exist than requested, the sheet must contain exactly that many and name
    // the number in its message. Otherwise it has to be full, and the message stays empty.
    if (einzeln < static_cast<uint64_t>(e.anzahl)) {
      EXPECT_EQ(blatt.aufgaben.size(), einzeln);
      EXPECT_TRUE(blatt.meldung.contains(QString::number(einzeln))) << blatt.meldung.toStdString();
    } else {
      EXPECT_EQ(blatt.aufgaben.size(), static_cast<size_t>(e.anzahl));
      EXPECT_TRUE(blatt.meldung.isEmpty());
    }
  }
}

// Die Suche ist begrenzt: gewürfelt wird höchstens HoechstensGewuerfelt-mal, danach wird gezählt,
// und das Zählen geht einmal über die Nenner, nie in einer Schleife, die auf Glück wartet.
TEST(Aufgabenblatt, DieSucheIstBegrenzt) {
  Blatteinstellungen haeufig;
  haeufig.anzahl = 40;
  haeufig.nennerBis = kHoechsterNenner;
  const Aufgabenblatt leicht = AufgabenErzeugen(haeufig);
  // Where nearly any draw fits, drawing alone fills the sheet and the counting pass is not needed.
  EXPECT_FALSE(leicht.gezaehlt);
  EXPECT_LT(leicht.gewuerfelt, HoechstensGewuerfelt(40) / 2);

  // Copied from the frequent case, so 40 tasks are requested here too; the limit compared below is
  // the one for 40.
  Blatteinstellungen selten = haeufig;
  selten.abbrechend = false;
  selten.periodeVon = selten.periodeBis = 7;
  for (const uint32_t nennerBis : {20u, 1000u, kHoechsterNenner}) {
    selten.nennerBis = nennerBis;
    const Aufgabenblatt blatt = AufgabenErzeugen(selten);
    // Drawing uses up its limit exactly, whether no fraction fits, as up to 20, or many do but are
    // thinly spread, as in the full range. Counting then completes the sheet.
    EXPECT_EQ(blatt.gewuerfelt, HoechstensGewuerfelt(40)) << nennerBis;
    EXPECT_TRUE(blatt.gezaehlt);
    PasstZu(blatt);
  }
}

TEST(Aufgabenblatt, MehrAufgabenLassenDieErstenStehen) {
  Blatteinstellungen e;
  e.anzahl = 10;
  // Holds as long as the requested number does not influence the draws: asking for more just
  // continues the same sequence, so the first ten tasks stay as they are.
  const QStringList zehn = Brueche(AufgabenErzeugen(e));
  e.anzahl = 12;
  EXPECT_EQ(Brueche(AufgabenErzeugen(e)).mid(0, 10), zehn);
}

TEST(Aufgabenblatt, FalscheEinstellungenEinSatz) {
  // Values just outside the limits, such as 0 and 41 tasks, together with contradictory ones: a
  // lowest denominator of 51 lies above the default for the highest. Each pair names the change
  // and the sentence it must produce.
  const std::pair<void (*)(Blatteinstellungen&), const char*> faelle[] = {
      {[](Blatteinstellungen& e) { e.anzahl = 41; }, "Ein Blatt hat 1 bis 40 Aufgaben."},
      {[](Blatteinstellungen& e) { e.anzahl = 0; }, "Ein Blatt hat 1 bis 40 Aufgaben."},
      {[](Blatteinstellungen& e) {
         e.abbrechend = e.reinPeriodisch = e.gemischtPeriodisch = false;
       },
       "Gewählt ist keine Art: abbrechend, rein-periodisch oder gemischt-periodisch."},
      {[](Blatteinstellungen& e) { e.nennerBis = 1000000; },
       "Die Nenner reichen von 1 bis höchstens 999999, der kleinste nicht über den größten."},
      {[](Blatteinstellungen& e) { e.nennerVon = 51; },
       "Die Nenner reichen von 1 bis höchstens 999999, der kleinste nicht über den größten."},
      {[](Blatteinstellungen& e) { e.periodeVon = 0; },
       "Die Periodenlängen beginnen bei 1, die kleinste nicht über der größten."},
      {[](Blatteinstellungen& e) { e.blattnummer = 0; }, "Die Blattnummer ist 1 bis 999999."},
  };
  for (const auto& [aendern, satz] : faelle) {
    Blatteinstellungen e;
    aendern(e);
    // Invalid settings are reported through the message alone; the sheet comes back without tasks
    // instead of with adjusted values.
    const Aufgabenblatt blatt = AufgabenErzeugen(e);
    EXPECT_EQ(blatt.meldung, U(satz));
    EXPECT_TRUE(blatt.aufgaben.empty());
  }
}

TEST(Aufgabe, Texte) {
  // 12 = 2² · 3: the factor 2² causes the two digits before the period, the 3 the period of length
  // 1.
  const Aufgabe zwoelftel = AufgabeZu(5, 12);
  EXPECT_EQ(zwoelftel.Bruchtext(), U("5 : 12"));
  EXPECT_EQ(zwoelftel.Antworttext(), U("0,41(6)"));
  EXPECT_EQ(zwoelftel.Arttext(), U("gemischt-periodisch: Vorperiode 2 Ziffern, Periode 1 Ziffer"));
  EXPECT_EQ(AufgabeZu(22, 7).Antworttext(), U("3,(142857)"));
  EXPECT_EQ(AufgabeZu(22, 7).Arttext(), U("rein-periodisch, Periodenlänge 6"));
  EXPECT_EQ(AufgabeZu(3, 8).Antworttext(), U("0,375"));
  EXPECT_EQ(AufgabeZu(3, 8).Arttext(), U("abbrechend, 3 Nachkommastellen"));
  EXPECT_EQ(AufgabeZu(1, 2).Arttext(), U("abbrechend, 1 Nachkommastelle"));
  // An unreduced fraction with a whole result gets neither comma nor digits, and its kind is given
  // as terminating with 0 decimals.
  EXPECT_EQ(AufgabeZu(6, 3).Antworttext(), U("2"));
  EXPECT_EQ(AufgabeZu(6, 3).Arttext(), U("abbrechend, 0 Nachkommastellen"));
  EXPECT_EQ(AufgabeZu(1, 6).Arttext(),
            U("gemischt-periodisch: Vorperiode 1 Ziffer, Periode 1 Ziffer"));
}

}  // namespace

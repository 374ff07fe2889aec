// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>
#include <string>

#include "Arithmetik.h"
#include "Langdivision.h"
#include "Rueckweg.h"

using namespace ueben;

// Gtest looks for PrintTo in the namespace of the argument, and QString lives in the global one,
// so this overload stands outside the unnamed namespace. Without it a failed comparison would not
// show the string as quoted, readable text.
void PrintTo(const QString& text, std::ostream* aus) { *aus << '"' << text.toStdString() << '"'; }

namespace {

// The literals hold signs outside ASCII, such as · and „, so they are read as UTF-8. Inputs and
// expected texts both pass through here and thus share one encoding.
QString U(const char* text) { return QString::fromUtf8(text); }

// Keeps the text of each step in order, so that a single list comparison covers number, order and
// wording of the steps. The fields links and zahl are left out here and get their own check in
// BruchUndSchritte.
QStringList Schrittzeilen(const Rueckweg& weg) {
  QStringList zeilen;
  for (const Umformung& schritt : weg.schritte) zeilen.push_back(schritt.text);
  return zeilen;
}

// --- Eingaben mit ihrem Bruch und den Schritten --------------------------------------------------

struct Rueckwegfall {
  // Becomes part of the test name through the lambda at the end of the table, so it must be unique
  // there and consist of letters, digits or underscores.
  const char* name;
  // Goes to InBruch exactly as typed, with outer spaces, a point in place of the comma, or _ in
  // front of the period.
  const char* eingabe;
  // The reduced fraction as Text() writes it: the sign stands on the numerator, and a denominator
  // of 1 is written out, as in -10:1.
  const char* bruch;
  QStringList schritte;
  // Filled only for periods made of nines. Through the empty default the other cases also check
  // that no such sentence appears.
  const char* neunerSatz = "";
};

// Lies in the same namespace as its type so that gtest finds it. A failure then names the case
// instead of dumping the bytes of the struct.
void PrintTo(const Rueckwegfall& fall, std::ostream* aus) { *aus << fall.name; }

class InBruchTabelle : public ::testing::TestWithParam<Rueckwegfall> {};

// The table supplies the expected texts. The checks on Ggt, gekuerztMit and zahl are relations
// that must hold for every row, so a new row gets them without further entries.
TEST_P(InBruchTabelle, BruchUndSchritte) {
  const Rueckwegfall& fall = GetParam();
  const Rueckwegergebnis ergebnis = InBruch(U(fall.eingabe));
  // Ends the test when there is no result, because the dereference below needs a filled optional.
  // The sentence from InBruch then appears in the failure message.
  ASSERT_TRUE(ergebnis.rueckweg.has_value()) << ergebnis.fehler.toStdString();
  EXPECT_TRUE(ergebnis.fehler.isEmpty());
  const Rueckweg& weg = *ergebnis.rueckweg;
  EXPECT_EQ(weg.bruch.Text(), U(fall.bruch));
  EXPECT_EQ(Schrittzeilen(weg), fall.schritte);
  EXPECT_EQ(weg.neunerSatz, U(fall.neunerSatz));
  // Der Bruch ist gekürzt, und der Kürzer teilt beide Teile des ungekürzten.
  EXPECT_EQ(Ggt(weg.bruch.zaehler, weg.bruch.nenner) == 1 || weg.bruch.zaehler == 0, true);
  // Together with the gcd check above, this fixes gekuerztMit as the whole common factor: for
  // 12,3(45) the unreduced 12222 : 990 is 679 · 18 : 55 · 18. A fraction that is reduced from the
  // start, such as 7 : 1, needs the factor 1.
  EXPECT_TRUE(weg.ungekuerzt.zaehler == weg.bruch.zaehler * weg.gekuerztMit);
  // With numerator 0 the line above holds for any factor, so only the denominator tells: 0,(0)
  // gives 0 : 9, which is 0 : 1 with factor 9.
  EXPECT_TRUE(weg.ungekuerzt.nenner == weg.bruch.nenner * weg.gekuerztMit);
  // Die Gleichungen tragen ihre Zahl für das Bild mit dem Strich.
  for (const Umformung& schritt : weg.schritte) {
    // Steps without a number have nothing to compare. In the others the plain text must be exactly
    // the left side, the equals sign and the number, so that a display built from the parts cannot
    // differ from the text.
    if (!schritt.zahl) continue;
    EXPECT_EQ(schritt.text, schritt.links + U(" = ") + schritt.zahl->Klartext());
  }
}

// A period of nines equals a number that breaks off, and this is the expected explanation for it.
// The left side repeats the spelling that was entered, the right side gives the same value without
// a period.
const char* const kNeunerEins =
    "0,(9) = 1, denn der Abstand zwischen beiden ist kleiner als 0,1, als 0,01, als 0,001 und "
    "als jede noch so kleine positive Zahl, also 0.";

// With v digits before the period and p digits in it, x is multiplied by 10^v and by 10^(v+p), and
// the difference loses the period. For 12,3(45), v = 1 and p = 2: 12345,(45) minus 123,(45) is
// 12222, and 1000 - 10 is 990. With v = 0 the first multiplication drops out; without a period
// only 10^v remains. The long rows reach the limit of 36 digits, where a narrower integer type
// would overflow. The empty prefix leaves the test names without a leading part.
INSTANTIATE_TEST_SUITE_P(
    , InBruchTabelle,
    ::testing::Values(
        Rueckwegfall{"Sechstel",
                     "0,1(6)",
                     "1:6",
                     {U("x = 0,1(6)"), U("10 · x = 1,(6)"), U("100 · x = 16,(6)"),
                      U("subtrahieren: 90 · x = 15"), U("x = 15 : 90 = 1 : 6 (gekürzt mit 15)")}},
        Rueckwegfall{"SechstelMitUnterstrich",
                     "0,1_6",
                     "1:6",
                     {U("x = 0,1(6)"), U("10 · x = 1,(6)"), U("100 · x = 16,(6)"),
                      U("subtrahieren: 90 · x = 15"), U("x = 15 : 90 = 1 : 6 (gekürzt mit 15)")}},
        Rueckwegfall{"SechstelMitPunkt",
                     " 0.1(6) ",
                     "1:6",
                     {U("x = 0,1(6)"), U("10 · x = 1,(6)"), U("100 · x = 16,(6)"),
                      U("subtrahieren: 90 · x = 15"), U("x = 15 : 90 = 1 : 6 (gekürzt mit 15)")}},
        Rueckwegfall{"Drittel",
                     "0,(3)",
                     "1:3",
                     {U("x = 0,(3)"), U("10 · x = 3,(3)"), U("subtrahieren: 9 · x = 3"),
                      U("x = 3 : 9 = 1 : 3 (gekürzt mit 3)")}},
        Rueckwegfall{"NullKommaPeriodeNeun",
                     "0,(9)",
                     "1:1",
                     {U("x = 0,(9)"), U("10 · x = 9,(9)"), U("subtrahieren: 9 · x = 9"),
                      U("x = 9 : 9 = 1 : 1 (gekürzt mit 9)")},
                     kNeunerEins},
        Rueckwegfall{"NeunenNachVorperiode",
                     "0,1(9)",
                     "1:5",
                     {U("x = 0,1(9)"), U("10 · x = 1,(9)"), U("100 · x = 19,(9)"),
                      U("subtrahieren: 90 · x = 18"), U("x = 18 : 90 = 1 : 5 (gekürzt mit 18)")},
                     "0,1(9) = 0,2, denn der Abstand zwischen beiden ist kleiner als 0,1, als "
                     "0,01, als 0,001 und als jede noch so kleine positive Zahl, also 0."},
        Rueckwegfall{
            "NeunenMitUebertrag",
            "-9,9(9)",
            "-10:1",
            {U("x = -9,9(9)"), U("10 · x = -99,(9)"), U("100 · x = -999,(9)"),
             U("subtrahieren: 90 · x = -900"), U("x = -900 : 90 = -10 : 1 (gekürzt mit 90)")},
            "-9,9(9) = -10, denn der Abstand zwischen beiden ist kleiner als 0,1, als "
            "0,01, als 0,001 und als jede noch so kleine positive Zahl, also 0."},
        Rueckwegfall{"Siebtel",
                     "0,(142857)",
                     "1:7",
                     {U("x = 0,(142857)"), U("1000000 · x = 142857,(142857)"),
                      U("subtrahieren: 999999 · x = 142857"),
                      U("x = 142857 : 999999 = 1 : 7 (gekürzt mit 142857)")}},
        Rueckwegfall{
            "GanzteilVorperiodeUndPeriode",
            "12,3(45)",
            "679:55",
            {U("x = 12,3(45)"), U("10 · x = 123,(45)"), U("1000 · x = 12345,(45)"),
             U("subtrahieren: 990 · x = 12222"), U("x = 12222 : 990 = 679 : 55 (gekürzt mit 18)")}},
        Rueckwegfall{
            "Abbrechend",
            "3,25",
            "13:4",
            {U("x = 3,25"), U("100 · x = 325"), U("x = 325 : 100 = 13 : 4 (gekürzt mit 25)")}},
        Rueckwegfall{"NegativPeriodisch",
                     "-0,(3)",
                     "-1:3",
                     {U("x = -0,(3)"), U("10 · x = -3,(3)"), U("subtrahieren: 9 · x = -3"),
                      U("x = -3 : 9 = -1 : 3 (gekürzt mit 3)")}},
        Rueckwegfall{"MathematischesMinusUndPunkt",
                     "\u22120.5",
                     "-1:2",
                     {U("x = -0,5"), U("10 · x = -5"), U("x = -5 : 10 = -1 : 2 (gekürzt mit 5)")}},
        Rueckwegfall{"PlusUndFuehrendeNullen",
                     "+007,5",
                     "15:2",
                     {U("x = 7,5"), U("10 · x = 75"), U("x = 75 : 10 = 15 : 2 (gekürzt mit 5)")}},
        Rueckwegfall{"GanzeZahl", "7", "7:1", {U("x = 7"), U("x = 7 : 1 (schon gekürzt)")}},
        Rueckwegfall{"Null", "-0", "0:1", {U("x = -0"), U("x = 0 : 1 (schon gekürzt)")}},
        Rueckwegfall{"PeriodeNull",
                     "0,(0)",
                     "0:1",
                     {U("x = 0,(0)"), U("10 · x = 0,(0)"), U("subtrahieren: 9 · x = 0"),
                      U("x = 0 : 9 = 0 : 1 (gekürzt mit 9)")}},
        Rueckwegfall{"SechsunddreissigZiffernPeriode",
                     "0,(00000000000000000000000000000000001)",
                     "1:99999999999999999999999999999999999",
                     {U("x = 0,(00000000000000000000000000000000001)"),
                      U("100000000000000000000000000000000000 · x = "
                        "1,(00000000000000000000000000000000001)"),
                      U("subtrahieren: 99999999999999999999999999999999999 · x = 1"),
                      U("x = 1 : 99999999999999999999999999999999999 (schon gekürzt)")}},
        Rueckwegfall{"SechsunddreissigNeunen",
                     "99999999999999999999999999999999999,9",
                     "999999999999999999999999999999999999:10",
                     {U("x = 99999999999999999999999999999999999,9"),
                      U("10 · x = 999999999999999999999999999999999999"),
                      U("x = 999999999999999999999999999999999999 : 10 (schon gekürzt)")}},
        Rueckwegfall{
            "LangeVorperiodeUndPeriode",
            "0,12345678901234567(890123456789012345)",
            "6172839450617283938888888943888889:49999999999999999950000000000000000",
            {U("x = 0,12345678901234567(890123456789012345)"),
             U("100000000000000000 · x = 12345678901234567,(890123456789012345)"),
             U("100000000000000000000000000000000000 · x = "
               "12345678901234567890123456789012345,(890123456789012345)"),
             U("subtrahieren: 99999999999999999900000000000000000 · x = "
               "12345678901234567877777777887777778"),
             U("x = 12345678901234567877777777887777778 : "
               "99999999999999999900000000000000000 = 6172839450617283938888888943888889 : "
               "49999999999999999950000000000000000 (gekürzt mit 2)")}}),
    [](const ::testing::TestParamInfo<Rueckwegfall>& fall) { return fall.param.name; });

// --- Was nicht geht: je ein Satz
// ------------------------------------------------------------------

struct Fehlerfall {
  const char* name;
  // Must fail in InBruch and in DezimalzahlLesen alike, since the test gives it to both.
  const char* eingabe;
  // The complete message, compared word for word, so a changed wording in the parser needs the
  // same change here.
  const char* satz;
};

void PrintTo(const Fehlerfall& fall, std::ostream* aus) { *aus << fall.name; }

class InBruchFehler : public ::testing::TestWithParam<Fehlerfall> {};

// A failed reading must give one sentence and no fraction, and the parser below it must leave its
// output argument alone.
TEST_P(InBruchFehler, EinSatzUndSonstNichts) {
  const Fehlerfall& fall = GetParam();
  const Rueckwegergebnis ergebnis = InBruch(U(fall.eingabe));
  EXPECT_FALSE(ergebnis.rueckweg.has_value());
  EXPECT_EQ(ergebnis.fehler, U(fall.satz));
  // Ein Satz: ein Schlusspunkt, am Ende.
  EXPECT_TRUE(ergebnis.fehler.endsWith(u'.'));
  // Eine Zahl, die nicht zu lesen ist, bleibt, wie sie war.
  Dezimalzahl zahl;
  // A recognisable value put in beforehand: if the parser wrote digits before it noticed the
  // error, the 42 would be gone afterwards.
  zahl.ganz = U("42");
  // Here a filled optional means failure, the reverse of rueckweg in the result of InBruch.
  EXPECT_TRUE(DezimalzahlLesen(U(fall.eingabe), zahl).has_value());
  EXPECT_EQ(zahl.Klartext(), U("42"));
}

// Several inputs break more than one rule, and their rows fix which message wins: 0,((6)) counts
// as a second period, 0,(1,2) as a second comma. A point counts as a comma, so 1.000,5 has two.
// The digit limit includes leading zeros and the 0 before the comma: 0 plus a period of 36 digits
// makes 37.
INSTANTIATE_TEST_SUITE_P(
    , InBruchFehler,
    ::testing::Values(
        Fehlerfall{"Leer", "  ",
                   "Es steht keine Zahl da: eine Dezimalzahl sieht etwa so aus: 0,1(6)."},
        Fehlerfall{"Buchstaben", "abc", "„a“ gehört nicht in eine Dezimalzahl."},
        Fehlerfall{"BuchstabeHinten", "0,5x", "„x“ gehört nicht in eine Dezimalzahl."},
        Fehlerfall{"Exponent", "1e5", "„e“ gehört nicht in eine Dezimalzahl."},
        Fehlerfall{"LeerzeichenInnen", "0, 5", "Ein Leerzeichen gehört nicht in eine Dezimalzahl."},
        Fehlerfall{"ZweiKommas", "0,1,2", "Die Zahl hat mehr als ein Komma."},
        Fehlerfall{"KommaUndPunkt", "1.000,5", "Die Zahl hat mehr als ein Komma."},
        Fehlerfall{"KommaInDerPeriode", "0,(1,2)", "Die Zahl hat mehr als ein Komma."},
        Fehlerfall{"LeerePeriode", "0,1()",
                   "Die Periode ist leer: in ihr steht mindestens eine Ziffer."},
        Fehlerfall{"LeerePeriodeUnterstrich", "0,1_",
                   "Die Periode ist leer: in ihr steht mindestens eine Ziffer."},
        Fehlerfall{"ZiffernNachDerPeriode", "0,1(6)7",
                   "Hinter der Periode stehen noch Ziffern: die Periode steht am Schluss."},
        Fehlerfall{"ZweiPerioden", "0,1(6)(6)", "Die Zahl hat mehr als eine Periode."},
        Fehlerfall{"ZweiUnterstriche", "0,1_6_6", "Die Zahl hat mehr als eine Periode."},
        Fehlerfall{"KlammerInKlammer", "0,((6))", "Die Zahl hat mehr als eine Periode."},
        Fehlerfall{"KlammerOffen", "0,1(6", "Die Klammer der Periode ist nicht geschlossen."},
        Fehlerfall{"KlammerZuOhneAuf", "0,1)6",
                   "Zur Klammer „)“ fehlt die öffnende Klammer der Periode."},
        Fehlerfall{"PeriodeOhneKomma", "1(6)",
                   "Vor der Periode fehlt das Komma: etwa 0,(3) statt (3)."},
        Fehlerfall{"NichtsVorDemKomma", ",5",
                   "Vor dem Komma fehlt eine Ziffer: etwa 0,5 statt ,5."},
        Fehlerfall{"NichtsNachDemKomma", "3,", "Nach dem Komma fehlt eine Ziffer."},
        Fehlerfall{"NurVorzeichen", "-", "Nach dem Vorzeichen fehlt die Zahl."},
        Fehlerfall{"ZweiVorzeichen", "--3", "Die Zahl hat mehr als ein Vorzeichen."},
        Fehlerfall{"VorzeichenInnen", "3-4", "Ein Vorzeichen steht nur ganz vorn."},
        Fehlerfall{"SiebenunddreissigZiffern", "0,(000000000000000000000000000000000001)",
                   "Die Zahl hat 37 Ziffern, das sind zu viele Ziffern: genau rechnen lassen sich "
                   "höchstens 36."},
        Fehlerfall{"FuehrendeNullenZaehlen", "0000000000000000000000000000000000000",
                   "Die Zahl hat 37 Ziffern, das sind zu viele Ziffern: genau rechnen lassen sich "
                   "höchstens 36."}),
    [](const ::testing::TestParamInfo<Fehlerfall>& fall) { return fall.param.name; });

// --- Hin und zurück: 1 : n, wie Rechne es schreibt, ergibt wieder 1 : n
// ---------------------------

TEST(Rueckweg, EinsDurchNHinUndZurueck) {
  // Counts the denominators that really came back as a fraction; the check after the loop keeps
  // the test from passing on rejected inputs alone.
  int zurueck = 0;
  for (int32_t n = 1; n <= 2000; ++n) {
    plattform::Ganzzahltabelle tabelle;
    // The table needs its length for this n before Langdivision receives it. It is new in each
    // round, so no entry of the previous denominator remains.
    tabelle.SetzeLaengeUndNulle(rechnen::Tabellenlaenge(n));
    const rechnen::Entwicklung entwicklung = rechnen::Langdivision(1, n, tabelle);
    const std::string& zeile = entwicklung.Ergebniszeile;
    // Takes what lies between the equals sign and the comma. If there is no comma, find returns
    // npos, the length becomes huge, and substr simply takes the rest of the line.
    const std::string ganz =
        zeile.substr(zeile.find('=') + 1, zeile.find(',') - zeile.find('=') - 1);
    // P serves as the zero-based offset of the first decimal digit in the result line; the
    // positions s and L below count from there.
    const std::string ziffern = zeile.substr(static_cast<size_t>(entwicklung.P));
    std::string schreibweise;
    size_t anzahlZiffern = 0;
    if (entwicklung.Ausgang == rechnen::Ausgangsart::Abbrechend) {
      // Without decimals the comma must go too, because InBruch rejects a number such as "1," for
      // the missing digit after it.
      schreibweise = entwicklung.Laenge == 0 ? ganz : ganz + ',' + ziffern;
      anzahlZiffern = ganz.size() + static_cast<size_t>(entwicklung.Laenge);
    } else {
      // Whatever does not break off has to be periodic, since s and L are used from here on.
      ASSERT_EQ(entwicklung.Ausgang, rechnen::Ausgangsart::Periodisch) << n;
      // The start s counts from 1. For 1 : 6 = 0,1(6), s is 2 and L is 1: one digit lies before
      // the period, and the period starts at index 1. For 1 : 7, s is 1 and this part stays empty.
      const std::string vor = ziffern.substr(0, static_cast<size_t>(entwicklung.s - 1));
      const std::string periode = ziffern.substr(static_cast<size_t>(entwicklung.s - 1),
                                                 static_cast<size_t>(entwicklung.L));
      // Beide Schreibweisen, abwechselnd.
      schreibweise =
          n % 2 == 0 ? ganz + ',' + vor + '(' + periode + ')' : ganz + ',' + vor + '_' + periode;
      // Counts digits only, without comma, brackets or underscore, but with the 0 in front, just
      // as InBruch does: 1 : 7 has 1 + 0 + 6 = 7.
      anzahlZiffern = ganz.size() + vor.size() + periode.size();
    }
    const Rueckwegergebnis ergebnis = InBruch(QString::fromStdString(schreibweise));
    // The length decides which outcome is right. 1 : 17 has 17 digits and must come back; 1 : 47
    // has a period of 46, so 47 digits, and must be refused.
    if (anzahlZiffern <= kHoechstensZiffern) {
      ASSERT_TRUE(ergebnis.rueckweg.has_value()) << schreibweise;
      EXPECT_EQ(ergebnis.rueckweg->bruch.Text(), QStringLiteral("1:%1").arg(n)) << schreibweise;
      ++zurueck;
    } else {
      // Only this part of the sentence is compared, because the number of digits in it changes
      // with n.
      EXPECT_TRUE(ergebnis.fehler.contains(QStringLiteral("zu viele Ziffern"))) << schreibweise;
    }
  }
  // Die Tabelle reicht bis in die langen Perioden: 1 : 17 (16 Ziffern), 1 : 1024 (10 Stellen).
  EXPECT_GT(zurueck, 100);
}

}  // namespace

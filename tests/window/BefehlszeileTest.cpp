// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

#include <memory>
#include <optional>
#include <vector>

#include "Absatztexte.h"
#include "AusgabeInhalt.h"
#include "Befehlszeile.h"
#include "Dateinamen.h"
#include "Fenstertest.h"
#include "Zirkaden.h"

using namespace plattform;
using fenster::Aufrufart;

// Checks the command line in two stages: first the pure interpretation of an argument list, then
// the real program started as a child process. The interpretation yields a kind of call with its
// texts, numbers, file or sheet settings, and table cases compare these fields. The process runs
// compare both output channels and the exit code, partly with fixed texts and partly with what a
// window shows for the same input. The last group opens files named on the command line and
// demands the same window state and messages as the open dialog. QString gets its printer outside
// the unnamed namespace, because GoogleTest looks for it in the namespace of the type.
void PrintTo(const QString& text, std::ostream* aus) { *aus << '"' << text.toStdString() << '"'; }

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// Was auf der Standardfehlerausgabe steht, wenn der Aufruf falsch ist.
QString Falsch(const char* meldung) {
  // For a message M the result is the line "zirkaden: M" followed by the line that points to
  // --help, both ending in a line feed.
  return U("zirkaden: ") + U(meldung) +
         U("\n„zirkaden --help“ zeigt, wie man das Programm aufruft.\n");
}

// The version macro is a string literal, so the preprocessor and compiler join it with its
// neighbours into one text before U sees it.
const QString kVersion = U("Zirkaden " ZIRKADEN_VERSION "\n");

// --- Die Deutung allein, ohne Prozess ----------------------------------------------------------

struct Deutungsfall {
  // Ends up in the test name through the generator below, so it must be unique within the table
  // and free of spaces and hyphens.
  const char* name;
  QStringList argumente;  // ohne den Programmnamen
  Aufrufart art;
  // Empty for calls that open the window or calculate, since these print nothing while being
  // interpreted.
  QString text;  // Hilfe, Version, Fehler
  // An absent file and an empty file name are different results: no argument gives nullopt, the
  // argument "" gives an empty name. The defaults from here on let a case leave out the fields it
  // does not use, but only from the end.
  std::optional<QString> datei = std::nullopt;
  QString zaehler = {};
  QString nenner = {};
  QString dezimalzahl = {};
};

// Lets a failing case show its name instead of the raw bytes of the structure.
void PrintTo(const Deutungsfall& fall, std::ostream* aus) { *aus << fall.name; }

class Deutung : public ::testing::TestWithParam<Deutungsfall> {};

TEST_P(Deutung, EntscheidetWasGeschieht) {
  const Deutungsfall& fall = GetParam();
  // The interpretation expects the program name at the front, as in argv, and skips it. The path
  // does not show in messages, which begin with plain "zirkaden: ".
  const fenster::Aufruf aufruf =
      fenster::AufrufDeuten(QStringList{QStringLiteral("/usr/bin/zirkaden")} + fall.argumente);
  // The fields are compared separately and without stopping, so one failing case reports
  // everything that differs, including fields that should have stayed empty.
  EXPECT_EQ(aufruf.art, fall.art);
  EXPECT_EQ(aufruf.text, fall.text);
  EXPECT_EQ(aufruf.datei, fall.datei);
  EXPECT_EQ(aufruf.zaehler, fall.zaehler);
  EXPECT_EQ(aufruf.nenner, fall.nenner);
  EXPECT_EQ(aufruf.dezimalzahl, fall.dezimalzahl);
}

// Taken from the program itself, so the cases prove that help is chosen and printed, not how it is
// worded.
const QString kHilfe = fenster::Hilfetext();
const QString kZweiArgumente = Falsch("--rechne braucht genau zwei Argumente, ZÄHLER und NENNER");

// The cases fix the order of precedence: an unknown option beats help, and help beats version and
// an incomplete calculation. After --rechne, "-1" is a number, while "-abc" is read as options and
// needs "--" before it; without --rechne even "-1" is an unknown option. Of a bundle such as
// "-platform" the first unknown letter is named. Whether numbers make sense is not decided here,
// so "" and "abc" pass through to the calculation. Sheet settings, in contrast, are checked at
// once: 41 tasks and 0 tasks are both refused, with different messages.
INSTANTIATE_TEST_SUITE_P(
    , Deutung,
    ::testing::Values(
        Deutungsfall{"OhneArgument", {}, Aufrufart::Fenster, {}},
        Deutungsfall{"Datei", {U("Ergebnis.Zrk")}, Aufrufart::Fenster, {}, U("Ergebnis.Zrk")},
        Deutungsfall{"DateiMitUmlautUndLeerzeichen",
                     {U("/tmp/Brüche 1.Zrk")},
                     Aufrufart::Fenster,
                     {},
                     U("/tmp/Brüche 1.Zrk")},
        Deutungsfall{"DateiMitStrichHinterEndeDerOptionen",
                     {U("--"), U("-reverse")},
                     Aufrufart::Fenster,
                     {},
                     U("-reverse")},
        Deutungsfall{"StrichAlleinIstEineDatei", {U("-")}, Aufrufart::Fenster, {}, U("-")},
        Deutungsfall{"LeererName", {U("")}, Aufrufart::Fenster, {}, U("")},
        Deutungsfall{"ZweiDateien",
                     {U("a.Zrk"), U("b.Zrk")},
                     Aufrufart::Fehler,
                     Falsch("zu viele Argumente; das Fenster öffnet höchstens eine DATEI")},
        Deutungsfall{"HilfeKurz", {U("-h")}, Aufrufart::Hilfe, kHilfe},
        Deutungsfall{"HilfeLang", {U("--help")}, Aufrufart::Hilfe, kHilfe},
        Deutungsfall{
            "HilfeGehtVorRechnen", {U("--rechne"), U("1"), U("--help")}, Aufrufart::Hilfe, kHilfe},
        Deutungsfall{"HilfeUndVersionZusammen", {U("-hv")}, Aufrufart::Hilfe, kHilfe},
        Deutungsfall{"VersionKurz", {U("-v")}, Aufrufart::Version, kVersion},
        Deutungsfall{"VersionLang", {U("--version")}, Aufrufart::Version, kVersion},
        Deutungsfall{"UnbekannteLangeOption",
                     {U("--foo")},
                     Aufrufart::Fehler,
                     Falsch("unbekannte Option „--foo“")},
        Deutungsfall{"UnbekannteKurzeOption",
                     {U("-x")},
                     Aufrufart::Fehler,
                     Falsch("unbekannte Option „-x“")},
        Deutungsfall{"FehlerGehtVorHilfe",
                     {U("--help"), U("--foo")},
                     Aufrufart::Fehler,
                     Falsch("unbekannte Option „--foo“")},
        Deutungsfall{"QtOptionenGibtEsNicht",
                     {U("-platform"), U("xcb")},
                     Aufrufart::Fehler,
                     Falsch("unbekannte Option „-p“")},
        Deutungsfall{"WertAnOptionOhneWert",
                     {U("--help=ja")},
                     Aufrufart::Fehler,
                     Falsch("die Option „--help“ nimmt keinen Wert an")},
        Deutungsfall{"RechneOhneArgument", {U("--rechne")}, Aufrufart::Fehler, kZweiArgumente},
        Deutungsfall{
            "RechneMitEinemArgument", {U("--rechne"), U("1")}, Aufrufart::Fehler, kZweiArgumente},
        Deutungsfall{"RechneMitDreiArgumenten",
                     {U("--rechne"), U("1"), U("7"), U("8")},
                     Aufrufart::Fehler,
                     kZweiArgumente},
        Deutungsfall{"Rechne",
                     {U("--rechne"), U("1"), U("7")},
                     Aufrufart::Rechnen,
                     {},
                     std::nullopt,
                     U("1"),
                     U("7")},
        Deutungsfall{"RechneZwischenDenArgumenten",
                     {U("1"), U("--rechne"), U("7")},
                     Aufrufart::Rechnen,
                     {},
                     std::nullopt,
                     U("1"),
                     U("7")},
        Deutungsfall{"NegativerZaehler",
                     {U("--rechne"), U("-1"), U("7")},
                     Aufrufart::Rechnen,
                     {},
                     std::nullopt,
                     U("-1"),
                     U("7")},
        Deutungsfall{"NegativerNenner",
                     {U("--rechne"), U("1"), U("-7")},
                     Aufrufart::Rechnen,
                     {},
                     std::nullopt,
                     U("1"),
                     U("-7")},
        Deutungsfall{"LeereTexteUndKeineZahl",
                     {U("--rechne"), U(""), U("abc")},
                     Aufrufart::Rechnen,
                     {},
                     std::nullopt,
                     U(""),
                     U("abc")},
        Deutungsfall{"StrichTextHinterEndeDerOptionen",
                     {U("--rechne"), U("--"), U("-abc"), U("7")},
                     Aufrufart::Rechnen,
                     {},
                     std::nullopt,
                     U("-abc"),
                     U("7")},
        Deutungsfall{"StrichTextOhneEndeDerOptionen",
                     {U("--rechne"), U("-abc"), U("7")},
                     Aufrufart::Fehler,
                     Falsch("unbekannte Option „-a“")},
        Deutungsfall{"Bruch",
                     {U("--bruch"), U("0,1(6)")},
                     Aufrufart::Bruch,
                     {},
                     std::nullopt,
                     {},
                     {},
                     U("0,1(6)")},
        Deutungsfall{"BruchNegativ",
                     {U("--bruch"), U("-0,(3)")},
                     Aufrufart::Bruch,
                     {},
                     std::nullopt,
                     {},
                     {},
                     U("-0,(3)")},
        Deutungsfall{"BruchOhneArgument",
                     {U("--bruch")},
                     Aufrufart::Fehler,
                     Falsch("--bruch braucht genau ein Argument, die DEZIMALZAHL")},
        Deutungsfall{"BruchMitZweiArgumenten",
                     {U("--bruch"), U("0,5"), U("0,25")},
                     Aufrufart::Fehler,
                     Falsch("--bruch braucht genau ein Argument, die DEZIMALZAHL")},
        Deutungsfall{"BruchUndRechne",
                     {U("--bruch"), U("0,5"), U("--rechne")},
                     Aufrufart::Fehler,
                     Falsch("--rechne und --bruch gehen nicht zusammen")},
        Deutungsfall{"AufgabenblattOhneDatei",
                     {U("--aufgabenblatt")},
                     Aufrufart::Fehler,
                     Falsch("der Option „--aufgabenblatt“ fehlt ihr Wert DATEI")},
        Deutungsfall{"AufgabenblattMitArgument",
                     {U("--aufgabenblatt"), U("a.pdf"), U("b.pdf")},
                     Aufrufart::Fehler,
                     Falsch("--aufgabenblatt nimmt keine weiteren Argumente")},
        Deutungsfall{"AufgabenblattUndBruch",
                     {U("--aufgabenblatt"), U("a.pdf"), U("--bruch"), U("0,5")},
                     Aufrufart::Fehler,
                     Falsch("--aufgabenblatt geht nicht mit --rechne oder --bruch")},
        Deutungsfall{"BlattoptionOhneAufgabenblatt",
                     {U("--nenner"), U("2-9")},
                     Aufrufart::Fehler,
                     Falsch("--nenner gilt nur mit --aufgabenblatt")},
        Deutungsfall{"AnzahlZuGross",
                     {U("--aufgabenblatt"), U("a.pdf"), U("--anzahl"), U("41")},
                     Aufrufart::Fehler,
                     Falsch("--anzahl nimmt eine Zahl von 1 bis 40, nicht „41“")},
        Deutungsfall{"AnzahlNull",
                     {U("--aufgabenblatt"), U("a.pdf"), U("--anzahl"), U("0")},
                     Aufrufart::Fehler,
                     Falsch("Ein Blatt hat 1 bis 40 Aufgaben.")},
        Deutungsfall{"UnbekannteArt",
                     {U("--aufgabenblatt"), U("a.pdf"), U("--arten"), U("rein,endlos")},
                     Aufrufart::Fehler,
                     Falsch("--arten kennt abbrechend, rein und gemischt, nicht „endlos“")},
        Deutungsfall{"BereichOhneZahl",
                     {U("--aufgabenblatt"), U("a.pdf"), U("--nenner"), U("2-x")},
                     Aufrufart::Fehler,
                     Falsch("--nenner nimmt einen Bereich wie 2-50, nicht „2-x“")},
        Deutungsfall{"NennerZuGross",
                     {U("--aufgabenblatt"), U("a.pdf"), U("--nenner"), U("2-1000000")},
                     Aufrufart::Fehler,
                     Falsch("Die Nenner reichen von 1 bis höchstens 999999, der kleinste nicht "
                            "über den größten.")},
        Deutungsfall{"BlattnummerNegativ",
                     {U("--aufgabenblatt"), U("a.pdf"), U("--blatt"), U("-3")},
                     Aufrufart::Fehler,
                     Falsch("--blatt nimmt eine Zahl, nicht „-3“")},
        Deutungsfall{"NegativeZahlOhneRechneIstOption",
                     {U("-1")},
                     Aufrufart::Fehler,
                     Falsch("unbekannte Option „-1“")}),
    [](const ::testing::TestParamInfo<Deutungsfall>& fall) { return fall.param.name; });

TEST(Befehlszeile, EinstellungenDesAufgabenblatts) {
  // With nothing but a file name, the settings have to be the defaults of the structure and not
  // values of the command line's own.
  const fenster::Aufruf vorgabe =
      fenster::AufrufDeuten({U("zirkaden"), U("--aufgabenblatt"), U("blatt.pdf")});
  ASSERT_EQ(vorgabe.art, Aufrufart::Aufgabenblatt);
  EXPECT_EQ(vorgabe.pdfDatei, U("blatt.pdf"));
  EXPECT_EQ(vorgabe.blatt.anzahl, ueben::Blatteinstellungen{}.anzahl);
  EXPECT_EQ(vorgabe.blatt.titel, U("Periodische Dezimalbrüche"));

  // Uses the joined form with "=" for the file and separate words for the other values, so both
  // spellings are covered.
  const fenster::Aufruf aufruf =
      fenster::AufrufDeuten({U("zirkaden"), U("--aufgabenblatt=blatt.pdf"), U("--anzahl"), U("12"),
                             U("--arten"), U("gemischt,abbrechend"), U("--nenner"), U("3-999999"),
                             U("--perioden"), U("7"), U("--jeder-zaehler"), U("--ungekuerzt"),
                             U("--titel"), U("Übung 3"), U("--blatt"), U("4711")});
  // Streams the text of the call, which holds the error message if one of the options was refused.
  ASSERT_EQ(aufruf.art, Aufrufart::Aufgabenblatt) << aufruf.text.toStdString();
  const ueben::Blatteinstellungen& e = aufruf.blatt;
  EXPECT_EQ(e.anzahl, 12);
  // The list replaces the default selection and its order does not matter: kinds that are not
  // named are switched off.
  EXPECT_TRUE(e.abbrechend);
  EXPECT_FALSE(e.reinPeriodisch);
  EXPECT_TRUE(e.gemischtPeriodisch);
  EXPECT_EQ(e.nennerVon, 3u);
  // The largest denominator that is accepted; the table above shows that 1000000 is refused.
  EXPECT_EQ(e.nennerBis, 999999u);
  // A single number stands for a range with equal ends, so "7" becomes 7 to 7.
  EXPECT_EQ(e.periodeVon, 7u);
  EXPECT_EQ(e.periodeBis, 7u);
  // The two switches work in the negative: each one turns off a restriction that applies by
  // default.
  EXPECT_FALSE(e.zaehlerKleinerAlsNenner);
  EXPECT_FALSE(e.nurGekuerzt);
  EXPECT_EQ(e.titel, U("Übung 3"));
  EXPECT_EQ(e.blattnummer, 4711u);
}

TEST(Befehlszeile, ArgumenteInDerKodierungDesSystems) {
  // The literal is split because a hexadecimal escape takes in as many hex digits as follow, and
  // the "c" of "che" would be one of them.
  const char* argv[] = {"zirkaden",
                        "Br\xc3\xbc"
                        "che.Zrk"};
  EXPECT_EQ(fenster::Argumente(2, argv), (QStringList{U("zirkaden"), U("Brüche.Zrk")}));
}

// Ein Name, der kein UTF-8 ist (Latin-1 auf alten Schulservern), bleibt als Datei seine Bytes und
// zeigt sich mit Ersatzzeichen; Feldtexte für --rechne und --rechenweg sind Text mit Ersatzzeichen.
TEST(Befehlszeile, FremdeBytesBleibenImDateinamen) {
  // Here the escape can stand undivided, since "t" is not a hex digit.
  const char* fenster[] = {"zirkaden", "l\xe4tin1.Zrk"};
  // The array named fenster does not hide the namespace of the same name: before "::" the language
  // looks only for namespaces and types.
  const fenster::Aufruf datei = fenster::AufrufDeuten(fenster::Argumente(2, fenster));
  ASSERT_EQ(datei.art, Aufrufart::Fenster);
  ASSERT_TRUE(datei.datei);
  // The stored name must lead back to the single byte E4; a replacement character in its place
  // would name a different file.
  EXPECT_EQ(BytesDesNamens(*datei.datei), QByteArray("l\xe4tin1.Zrk"));
  // Only the form meant for display replaces the unreadable byte with U+FFFD.
  EXPECT_EQ(GezeigterName(*datei.datei), U("l\uFFFDtin1.Zrk"));

  const char* rechne[] = {"zirkaden", "--rechne", "\xe4", "7"};
  const fenster::Aufruf rechnen = fenster::AufrufDeuten(fenster::Argumente(4, rechne));
  ASSERT_EQ(rechnen.art, Aufrufart::Rechnen);
  // A number field is text and not a file name, so the original byte need not survive; the
  // replacement happens during interpretation.
  EXPECT_EQ(rechnen.zaehler, U("\uFFFD"));
  // EF BF BD is U+FFFD in UTF-8. The replaced text goes on to the calculation, which quotes it in
  // the usual message for input that is not a number.
  EXPECT_EQ(fenster::OhneFensterRechnen(rechnen.zaehler, rechnen.nenner).fehlerausgabe,
            QByteArray("'\xef\xbf\xbd' ist kein g\xc3\xbcltiger Integerwert.\n"));

  // --rechenweg nimmt seine Feldtexte ebenso.
  const char* rechenweg[] = {"zirkaden", "--rechenweg", "\xe4", "7"};
  const fenster::Aufruf weg = fenster::AufrufDeuten(fenster::Argumente(4, rechenweg));
  ASSERT_EQ(weg.art, Aufrufart::Rechenweg);
  EXPECT_EQ(weg.zaehler, U("\uFFFD"));
}

// --- Das echte Programm, ohne Bildschirm --------------------------------------------------------

struct Lauf {
  QByteArray standardausgabe;
  QByteArray fehlerausgabe;
  // Stays at -1 if the program hangs, does not start or crashes, so such a run cannot match the
  // expected codes 0, 1 and 2.
  int rueckgabewert = -1;
};

// Ohne DISPLAY, WAYLAND_DISPLAY und QT_QPA_PLATFORM: bräuchte das Programm einen Bildschirm,
// bräche Qt es ab.
Lauf Starte(const QStringList& argumente, const QString& sprache = {}) {
  // Works on a copy of the environment, so the test process keeps its own variables and later
  // tests are not affected.
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    umgebung.remove(QString::fromLatin1(name));
  // LC_ALL takes precedence over the other locale variables, so a value inherited from outside
  // cannot undo the chosen language. An empty argument leaves the locale as it is.
  if (!sprache.isEmpty()) {
    umgebung.insert(QStringLiteral("LC_ALL"), sprache);
    umgebung.insert(QStringLiteral("LANG"), sprache);
  }
  QProcess prozess;
  prozess.setProcessEnvironment(umgebung);
  // The arguments go over as a list without a shell, so spaces, parentheses and empty texts arrive
  // unchanged.
  prozess.start(QStringLiteral(ZIRKADEN_PROGRAMM), argumente);
  Lauf lauf;
  // Die Grenze fängt nur ein hängendes Programm ab; gemessen wird nichts.
  if (!prozess.waitForFinished(120000)) {
    // Waits again after the kill so that the child has ended before its QProcess object is
    // destroyed. The result stays empty with code -1.
    prozess.kill();
    prozess.waitForFinished();
    return lauf;
  }
  lauf.standardausgabe = prozess.readAllStandardOutput();
  lauf.fehlerausgabe = prozess.readAllStandardError();
  // After a crash the exit code has no meaning, so it is taken over only if the program ended by
  // itself.
  if (prozess.exitStatus() == QProcess::NormalExit) lauf.rueckgabewert = prozess.exitCode();
  return lauf;
}

struct Programmfall {
  const char* name;
  QStringList argumente;
  QString standardausgabe;
  QString fehlerausgabe;
  // 0 stands for success, 1 for input that cannot be calculated and 2 for a wrong call.
  int rueckgabewert;
};

void PrintTo(const Programmfall& fall, std::ostream* aus) { *aus << fall.name; }

class Programm : public ::testing::TestWithParam<Programmfall> {};

TEST_P(Programm, AusgabenUndRueckgabewert) {
  const Programmfall& fall = GetParam();
  const Lauf lauf = Starte(fall.argumente);
  // Decoded before comparing so that a failure prints readable text through the QString printer at
  // the top; the byte-exact check follows in the test with the C locale.
  EXPECT_EQ(QString::fromUtf8(lauf.standardausgabe), fall.standardausgabe);
  EXPECT_EQ(QString::fromUtf8(lauf.fehlerausgabe), fall.fehlerausgabe);
  EXPECT_EQ(lauf.rueckgabewert, fall.rueckgabewert);
}

// Each run writes to one of the two channels and leaves the other empty. For 0,1(6) the printed
// steps are 100x - 10x = 16 - 1, thus 90x = 15, and dividing both by 15 gives 1:6. A point is
// accepted in place of the comma and "_" may open the period, so "0,_9" is 0,(9) and yields 1:1.
// "0_9" lacks the comma before the period and ends with code 1, since the call itself was correct.
INSTANTIATE_TEST_SUITE_P(
    , Programm,
    ::testing::Values(
        Programmfall{"HilfeKurz", {U("-h")}, kHilfe, {}, 0},
        Programmfall{"HilfeLang", {U("--help")}, kHilfe, {}, 0},
        Programmfall{"VersionKurz", {U("-v")}, kVersion, {}, 0},
        Programmfall{"VersionLang", {U("--version")}, kVersion, {}, 0},
        Programmfall{"UnbekannteOption", {U("--foo")}, {}, Falsch("unbekannte Option „--foo“"), 2},
        Programmfall{"ZweiDateien",
                     {U("a.Zrk"), U("b.Zrk")},
                     {},
                     Falsch("zu viele Argumente; das Fenster öffnet höchstens eine DATEI"),
                     2},
        Programmfall{"RechneMitEinemArgument", {U("--rechne"), U("1")}, {}, kZweiArgumente, 2},
        Programmfall{"RechneMitDreiArgumenten",
                     {U("--rechne"), U("1"), U("2"), U("3")},
                     {},
                     kZweiArgumente,
                     2},
        Programmfall{"BruchMitVorperiode",
                     {U("--bruch"), U("0,1(6)")},
                     U("1:6\nx = 0,1(6)\n10 · x = 1,(6)\n100 · x = 16,(6)\n"
                       "subtrahieren: 90 · x = 15\nx = 15 : 90 = 1 : 6 (gekürzt mit 15)\n"),
                     {},
                     0},
        Programmfall{"BruchNegativMitPunkt",
                     {U("--bruch"), U("-0.(3)")},
                     U("-1:3\nx = -0,(3)\n10 · x = -3,(3)\nsubtrahieren: 9 · x = -3\n"
                       "x = -3 : 9 = -1 : 3 (gekürzt mit 3)\n"),
                     {},
                     0},
        Programmfall{"BruchNullKommaPeriodeNeun",
                     {U("--bruch"), U("0_9")},
                     {},
                     U("Vor der Periode fehlt das Komma: etwa 0,(3) statt (3).\n"),
                     1},
        Programmfall{"BruchNeunen",
                     {U("--bruch"), U("0,_9")},
                     U("1:1\nx = 0,(9)\n10 · x = 9,(9)\nsubtrahieren: 9 · x = 9\n"
                       "x = 9 : 9 = 1 : 1 (gekürzt mit 9)\n0,(9) = 1, denn der Abstand zwischen "
                       "beiden ist kleiner als 0,1, als 0,01, als 0,001 und als jede noch so "
                       "kleine positive Zahl, also 0.\n"),
                     {},
                     0},
        Programmfall{"BruchUnlesbar",
                     {U("--bruch"), U("0,1()")},
                     {},
                     U("Die Periode ist leer: in ihr steht mindestens eine Ziffer.\n"),
                     1},
        Programmfall{"BruchOhneArgument",
                     {U("--bruch")},
                     {},
                     Falsch("--bruch braucht genau ein Argument, die DEZIMALZAHL"),
                     2}),
    [](const ::testing::TestParamInfo<Programmfall>& fall) { return fall.param.name; });

// --- --rechne gegen das Fenster -----------------------------------------------------------------

struct Rechenfall {
  // Table entries carry no expected output: the window calculates it during the test, so new cases
  // need only a name and the two field texts.
  const char* name;
  QString zaehler;
  QString nenner;
};

void PrintTo(const Rechenfall& fall, std::ostream* aus) { *aus << fall.name; }

// The base class supplies the simulated user interface that records messages; without it a window
// could not report an error here.
class RechnenOhneFenster : public Oberflaechentest,
                           public ::testing::WithParamInterface<Rechenfall> {};

// Follows one input through three ways: the window, the direct function call and the child
// process. The window sets the standard, the call is compared with it and the process with the
// call. If the calculation succeeds, the output is also opened as a file.
TEST_P(RechnenOhneFenster, GibtAusWasDasFensterZeigt) {
  const Rechenfall& fall = GetParam();
  TZirkade zirkade;
  zirkade.EditZaehler->setText(fall.zaehler);
  zirkade.EditNenner->setText(fall.nenner);
  zirkade.Rechne->trigger();

  // Gelingt es, die Absätze des Ausgabefelds und die Zeilen der Beschriftung; sonst der Text
  // des einen Meldungsfensters.
  QString standardausgabe;
  QString fehlerausgabe;
  int rueckgabewert = 0;
  // The window signals failure only through a message, so an empty list is what marks success.
  if (oberflaeche.meldungen.empty()) {
    // Goes through the paragraphs of the content and not the display lines; otherwise the wraps of
    // a long period would appear as line breaks in the expected text.
    for (const QString& zeile : Texte(zirkade.Ausgabe->Inhalt())) standardausgabe += zeile + u'\n';
    // The caption separates its parts with a carriage return, the output gives each part a line.
    // Since the field contains the same description, it appears twice in the output.
    for (const QString& zeile : zirkade.LabelErg->Caption().split(u'\r'))
      standardausgabe += zeile + u'\n';
  } else {
    ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
    // The error channel carries the message text as the window shows it, with a line feed added.
    fehlerausgabe = oberflaeche.meldungen[0].text + u'\n';
    rueckgabewert = 1;
  }

  const fenster::Rechenausgabe direkt = fenster::OhneFensterRechnen(fall.zaehler, fall.nenner);
  EXPECT_EQ(QString::fromUtf8(direkt.standardausgabe), standardausgabe);
  EXPECT_EQ(QString::fromUtf8(direkt.fehlerausgabe), fehlerausgabe);
  EXPECT_EQ(direkt.rueckgabewert, rueckgabewert);

  // The process must deliver the same bytes as the function, so these comparisons do without
  // decoding.
  const Lauf lauf = Starte({QStringLiteral("--rechne"), fall.zaehler, fall.nenner});
  EXPECT_EQ(lauf.standardausgabe, direkt.standardausgabe);
  EXPECT_EQ(lauf.fehlerausgabe, direkt.fehlerausgabe);
  EXPECT_EQ(lauf.rueckgabewert, rueckgabewert);
  // A failed calculation wrote nothing to standard output, so there is nothing to read back.
  if (rueckgabewert != 0) return;

  // Öffnen liest die Ausgabe als Datei zurück: dieselben Texte, Beschriftung und Felder.
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QString datei = ordner.filePath(QStringLiteral("ausgabe.Zrk"));
  {
    // The inner block closes the file before the window opens it, so buffered data is on disk by
    // then.
    QFile ausgabe(datei);
    ASSERT_TRUE(ausgabe.open(QIODevice::WriteOnly));
    ASSERT_EQ(ausgabe.write(lauf.standardausgabe), lauf.standardausgabe.size());
  }
  TZirkade gelesen;
  gelesen.StartdateiOeffnen(datei);
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  // The output is written so that it can serve as a saved result: paragraphs and caption must come
  // back although no window saved it.
  EXPECT_EQ(Texte(gelesen.Ausgabe->Inhalt()), Texte(zirkade.Ausgabe->Inhalt()));
  EXPECT_EQ(gelesen.LabelErg->Caption(), zirkade.LabelErg->Caption());
  // The expected value is cut from the first line, not taken from the input, because the two can
  // differ in spelling, as with "007". From "1:7=0,142857" the part before the colon is "1".
  EXPECT_EQ(gelesen.EditZaehler->text(), zirkade.Ausgabe->Zeile(0).section(u':', 0, 0));
  // First cuts at "=" and then takes what follows the colon: "1:7=0,142857" becomes "1:7" and then
  // "7".
  EXPECT_EQ(gelesen.EditNenner->text(),
            zirkade.Ausgabe->Zeile(0).section(u'=', 0, 0).section(u':', 1));
}

// The table mixes successes with failures so that both branches above are used. Some sit at the
// edge of 32-bit integers: -2147483648 : -1 would be 2147483648, one more than the largest value,
// and 99999999999 does not fit at all. Empty fields are passed on as empty arguments and must be
// reported as in the window.
INSTANTIATE_TEST_SUITE_P(
    , RechnenOhneFenster,
    ::testing::Values(
        Rechenfall{"Siebtel", U("1"), U("7")}, Rechenfall{"Achtel", U("1"), U("8")},
        Rechenfall{"GanzeZahl", U("4"), U("2")}, Rechenfall{"ZaehlerNull", U("0"), U("7")},
        Rechenfall{"ZaehlerGroesser", U("22"), U("7")}, Rechenfall{"Startwerte", U("1"), U("109")},
        Rechenfall{"FuehrendeNullen", U("007"), U("03")},
        Rechenfall{"NegativerZaehlerTeilbar", U("-14"), U("7")},
        Rechenfall{"LangeZirkade", U("1"), U("999983")},
        Rechenfall{"SchrankeErreicht", U("1000000"), U("1000003")},
        Rechenfall{"DivisionDurchNull", U("1"), U("0")},
        Rechenfall{"NegativerZaehler", U("-1"), U("7")},
        Rechenfall{"NegativerNenner", U("1"), U("-7")}, Rechenfall{"KeineZahl", U("abc"), U("7")},
        Rechenfall{"KeineZahlMitUmlaut", U("7"), U("ä")},
        Rechenfall{"ZuGross", U("99999999999"), U("7")},
        Rechenfall{"Ueberlauf", U("-2147483648"), U("-1")},
        Rechenfall{"ZaehlerLeer", U(""), U("7")}, Rechenfall{"NennerLeer", U("7"), U("")},
        Rechenfall{"BeideLeer", U(""), U("")}),
    [](const ::testing::TestParamInfo<Rechenfall>& fall) { return fall.param.name; });

// Die Texte sind UTF-8, gleich welche Sprache die Umgebung einstellt.
TEST(RechnenOhneFensterInC, AusgabeInUtf8) {
  const Lauf lauf = Starte({QStringLiteral("--rechne"), U("1"), U("8")}, QStringLiteral("C"));
  // Compares raw bytes, because decoding could hide a wrong encoding: C3 A4 is "ä" in UTF-8. The
  // description appears twice, once from the field and once from the caption.
  EXPECT_EQ(lauf.standardausgabe,
            QByteArray("1:8=0,125\nabbrechender Dezimalbruch der L\xc3\xa4nge "
                       "3\nabbrechender Dezimalbruch der L\xc3\xa4nge 3\n"));
  // Here the character also has to survive the way in as an argument, not just the way out in the
  // message.
  const Lauf fehler = Starte({QStringLiteral("--rechne"), U("ä"), U("8")}, QStringLiteral("C"));
  EXPECT_EQ(fehler.fehlerausgabe, QByteArray("'\xc3\xa4' ist kein g\xc3\xbcltiger Integerwert.\n"));
  EXPECT_EQ(fehler.rueckgabewert, 1);
}

// --- --aufgabenblatt: beide Blätter als PDF ------------------------------------------------------

// Der Text des PDF, wie pdftotext ihn liest, und die Zahl der Seiten.
struct Pdftext {
  QString text;
  // Remains 0 if pdfinfo cannot be run or prints no line with a page count.
  int seiten = 0;
};

// Relies on two external tools. If one is missing or takes longer than a minute, its part of the
// result keeps its initial value, and the caller decides what that means.
Pdftext PdfLesen(const QString& datei) {
  Pdftext gelesen;
  QProcess text;
  // The "-" sends the text to standard output instead of a file next to the PDF.
  text.start(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
  if (text.waitForFinished(60000)) gelesen.text = QString::fromUtf8(text.readAllStandardOutput());
  QProcess angaben;
  angaben.start(QStringLiteral("pdfinfo"), {datei});
  if (angaben.waitForFinished(60000)) {
    for (const QString& zeile : QString::fromUtf8(angaben.readAllStandardOutput()).split(u'\n'))
      if (zeile.startsWith(QStringLiteral("Pages:")))
        gelesen.seiten = zeile.mid(6).trimmed().toInt();
  }
  return gelesen;
}

TEST(AufgabenblattOhneFenster, BeideBlaetterMitAufgabenUndLoesungen) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QString datei = ordner.filePath(QStringLiteral("blatt.pdf"));
  // Every option but the number of tasks, the sheet number and the title stays at its default, as
  // do the settings built further down for comparison.
  const Lauf lauf = Starte({U("--aufgabenblatt"), datei, U("--anzahl"), U("16"), U("--blatt"),
                            U("9"), U("--titel"), U("Übung zu Perioden")});
  ASSERT_EQ(lauf.rueckgabewert, 0) << lauf.fehlerausgabe.toStdString();
  EXPECT_EQ(QString::fromUtf8(lauf.fehlerausgabe), QString());
  EXPECT_EQ(QString::fromUtf8(lauf.standardausgabe),
            U("Blatt Nr. 9 mit 16 Aufgaben: 2 Seiten Aufgaben und 2 Seiten Lösungen in ") + datei +
                u'\n');

  // Dieselben Aufgaben wie im Dialog für dieselben Einstellungen.
  ueben::Blatteinstellungen e;
  // Number of tasks and sheet number must match the call above, since the expected tasks are
  // generated from them. The title is left out because it does not enter the comparison of the
  // tasks.
  e.anzahl = 16;
  e.blattnummer = 9;
  // Depends on generation being repeatable: equal settings with an equal sheet number have to give
  // the same fractions in the same order in this process and in the child.
  const ueben::Aufgabenblatt blatt = ueben::AufgabenErzeugen(e);
  const Pdftext pdf = PdfLesen(datei);
  // Skips only the look into the PDF; exit code and output of the program have been checked by
  // then.
  if (pdf.text.isEmpty()) GTEST_SKIP() << "pdftotext fehlt";
  EXPECT_EQ(pdf.seiten, 4);
  // This position divides the text: tasks must be found before it, solutions after it.
  const qsizetype loesungen = pdf.text.indexOf(U("Übung zu Perioden – Lösungen"));
  // Has to stop the test on failure, because the searches below would start from a meaningless
  // position.
  ASSERT_GT(loesungen, 0);
  EXPECT_TRUE(pdf.text.startsWith(U("Übung zu Perioden")));
  EXPECT_TRUE(pdf.text.contains(U("Name: ")));
  EXPECT_TRUE(pdf.text.contains(U("Datum: ")));
  EXPECT_TRUE(pdf.text.contains(U("Aufgaben – Seite 2 von 2")));
  EXPECT_TRUE(pdf.text.contains(U("Lösungen – Seite 2 von 2")));
  for (size_t i = 0; i < blatt.aufgaben.size(); ++i) {
    const ueben::Aufgabe& aufgabe = blatt.aufgaben[i];
    // Numbering starts at 1, so the first entry is searched for as "1) ... = ?".
    const QString frage = QStringLiteral("%1) %2 = ?").arg(i + 1).arg(aufgabe.Bruchtext());
    const qsizetype stelle = pdf.text.indexOf(frage);
    // indexOf gives -1 if the text is missing, which would also lie before the solutions; hence
    // the lower bound as well.
    EXPECT_TRUE(stelle >= 0 && stelle < loesungen) << frage.toStdString();
    // Die Lösung ohne Klammern (der Strich ist gemalt) und ihre Art.
    const QString antwort =
        aufgabe.Bruchtext() + U(" = ") + aufgabe.Antworttext().remove(u'(').remove(u')');
    // Searching from the solutions heading keeps a hit among the tasks from counting, and a
    // missing answer gives -1 and fails too.
    EXPECT_GT(pdf.text.indexOf(antwort, loesungen), loesungen) << antwort.toStdString();
    EXPECT_GT(pdf.text.indexOf(aufgabe.Arttext(), loesungen), loesungen);
  }
}

TEST(AufgabenblattOhneFenster, ZuWenigeUndKeinePassenden) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QString datei = ordner.filePath(QStringLiteral("blatt.pdf"));
  // Among the denominators 2 to 20 only 7, 13 and 14 have a period of length 6. With reduced
  // fractions below 1 that makes 6 + 12 + 6 = 24 tasks, fewer than the 40 requested.
  const Lauf wenige =
      Starte({U("--aufgabenblatt"), datei, U("--anzahl"), U("40"), U("--nenner"), U("2-20"),
              U("--perioden"), U("6"), U("--arten"), U("rein,gemischt")});
  // Too few tasks count as success: the note goes to the error channel, yet the sheet is written.
  EXPECT_EQ(wenige.rueckgabewert, 0);
  EXPECT_EQ(QString::fromUtf8(wenige.fehlerausgabe),
            U("Nur 24 Brüche passen zu diesen Einstellungen; das Blatt hat darum 24 Aufgaben "
              "statt 40.\n"));
  EXPECT_TRUE(QFile::exists(datei));

  const QString keine = ordner.filePath(QStringLiteral("keine.pdf"));
  // A period of length 7 requires a denominator divisible by 239 or 4649, so none up to 20
  // qualifies.
  const Lauf keiner = Starte({U("--aufgabenblatt"), keine, U("--nenner"), U("2-20"),
                              U("--perioden"), U("7"), U("--arten"), U("rein,gemischt")});
  EXPECT_EQ(keiner.rueckgabewert, 1);
  EXPECT_EQ(QString::fromUtf8(keiner.fehlerausgabe),
            U("Kein Bruch passt zu diesen Einstellungen.\n"));
  EXPECT_TRUE(keiner.standardausgabe.isEmpty());
  // The failure must be found before the file is created, so that no empty PDF is left behind.
  EXPECT_FALSE(QFile::exists(keine));

  // The folder "fehlt" does not exist, so creating the file fails although the settings are fine.
  // The message names the complete path as it was passed.
  const QString ohneOrdner = ordner.filePath(QStringLiteral("fehlt/blatt.pdf"));
  const Lauf nichtSchreibbar = Starte({U("--aufgabenblatt"), ohneOrdner});
  EXPECT_EQ(nichtSchreibbar.rueckgabewert, 1);
  EXPECT_EQ(QString::fromUtf8(nichtSchreibbar.fehlerausgabe),
            U("Datei ") + ohneOrdner + U(" kann nicht erstellt werden.\n"));
}

// --- Start mit einer Datei
// ------------------------------------------------------------------------

class Startdatei : public Oberflaechentest {
 protected:
  // Prepares two results saved by the program, a handwritten text file, a directory and a pipe,
  // all inside the temporary folder.
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    vorherigesVerzeichnis = QDir::currentPath();
    // Makes the temporary folder the current one, so that relative names in the tests resolve
    // there. The previous one is noted first because TearDown has to return to it.
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    // Die Dateien der Fälle, gespeichert wie im Programm.
    Speichere(QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("siebtel.Zrk"));
    Speichere(QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("achtel.Zrk"));
    QFile text(ordner.filePath(QStringLiteral("text.Zrk")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // Only the first line has the form of a result; the two after it are arbitrary text. Opening
    // should still fill the fields with 5 and 7 from it.
    text.write("5:7=0,714285\nerste\nzweite\n");
    // Carries the usual ending, so the name alone does not reveal that it cannot be read as a
    // file.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner.Zrk")));
    // Eine Pipe ohne Schreiber: wer sie blockierend öffnete, hinge für immer.
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(ordner.filePath(QStringLiteral("pipe.Zrk"))).constData(), 0600),
        0);
    // The tests count messages from zero.
    oberflaeche.meldungen.clear();
  }
  // Runs before the members are destroyed, so the process has left the temporary folder by the
  // time it is deleted.
  void TearDown() override { QDir::setCurrent(vorherigesVerzeichnis); }

  // Creates a file the way a user would: calculate in a window of its own, then save. The file
  // name must be queued before the menu item is triggered, because the simulated dialog answers
  // from this list.
  void Speichere(const QString& zaehler, const QString& nenner, const QString& name) {
    TZirkade zirkade;
    zirkade.EditZaehler->setText(zaehler);
    zirkade.EditNenner->setText(nenner);
    zirkade.Rechne->trigger();
    oberflaeche.dateiantworten.push_back(ordner.filePath(name));
    zirkade.Speichern->trigger();
    ASSERT_TRUE(oberflaeche.meldungen.empty());
  }

  QTemporaryDir ordner;
  QString vorherigesVerzeichnis;
};

TEST_F(Startdatei, OeffnetWieOeffnenNachDemDialog) {
  struct Fall {
    // May be relative or absolute; the window under test gets it exactly as written.
    QString argument;
    // Nur beim Gelingen: was danach in den Feldern steht.
    QString zaehler;
    // Both fields stay empty in cases that must fail, and the check below uses the empty numerator
    // to tell the two kinds apart.
    QString nenner;
  };
  const std::vector<Fall> faelle = {
      {QStringLiteral("siebtel.Zrk"), QStringLiteral("1"), QStringLiteral("7")},
      {ordner.filePath(QStringLiteral("achtel.Zrk")), QStringLiteral("1"), QStringLiteral("8")},
      {QStringLiteral("./text.Zrk"), QStringLiteral("5"), QStringLiteral("7")},
      {QStringLiteral("fehlt.Zrk"), {}, {}},
      {QStringLiteral("ordner.Zrk"), {}, {}},
      {QStringLiteral("pipe.Zrk"), {}, {}},
      {QStringLiteral("/dev/zero"), {}, {}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.argument.toStdString());
    // Über den Menüpunkt mit dem Namen, den der Dialog liefern würde.
    TZirkade ueberDenDialog;
    // A dialog returns absolute names, so the relative argument is completed first. Both ways
    // should then report the same name in their messages.
    oberflaeche.dateiantworten.push_back(QFileInfo(fall.argument).absoluteFilePath());
    ueberDenDialog.Laden->trigger();
    // Copies the messages before clearing them, because both windows write to the same list.
    const std::vector<Testoberflaeche::Gezeigt> meldungenDesDialogs = oberflaeche.meldungen;
    oberflaeche.meldungen.clear();

    TZirkade vonDerBefehlszeile;
    // Recorded before opening, so that a failed attempt can be shown to have changed nothing.
    const Fensterstand startzustand = Stand(vonDerBefehlszeile);
    vonDerBefehlszeile.StartdateiOeffnen(fall.argument);

    EXPECT_EQ(Stand(vonDerBefehlszeile), Stand(ueberDenDialog));
    // Must end the test if the counts differ, since the loop below uses one index for both lists.
    ASSERT_EQ(oberflaeche.meldungen.size(), meldungenDesDialogs.size());
    for (size_t i = 0; i < meldungenDesDialogs.size(); ++i) {
      EXPECT_EQ(oberflaeche.meldungen[i].text, meldungenDesDialogs[i].text);
      EXPECT_EQ(oberflaeche.meldungen[i].titel, meldungenDesDialogs[i].titel);
      EXPECT_EQ(oberflaeche.meldungen[i].art, meldungenDesDialogs[i].art);
    }
    if (fall.zaehler.isEmpty()) {
      // Genau ein Fehlerfenster, und das Fenster zeigt seinen Startzustand.
      ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
      EXPECT_EQ(oberflaeche.meldungen[0].art, Meldungsart::Fehler);
      EXPECT_EQ(oberflaeche.meldungen[0].titel, QStringLiteral("Zirkaden"));
      EXPECT_EQ(Stand(vonDerBefehlszeile), startzustand);
      // Pins down the state a fresh window shows: empty field, neutral caption and the fraction
      // 1:109.
      EXPECT_EQ(startzustand,
                (Fensterstand{
                    {}, QStringLiteral("Ergebnis"), QStringLiteral("1"), QStringLiteral("109")}));
    } else {
      EXPECT_TRUE(oberflaeche.meldungen.empty());
      EXPECT_EQ(vonDerBefehlszeile.EditZaehler->text(), fall.zaehler);
      EXPECT_EQ(vonDerBefehlszeile.EditNenner->text(), fall.nenner);
    }
    // The next case begins with its own dialog and must not inherit messages.
    oberflaeche.meldungen.clear();
  }
}

// Eine Datei mit einem Namen in Latin-1 öffnet von der Befehlszeile nach ihren Bytes, ebenso aus
// einem Dialog, der sie listet und ihre Adresse liefert; fehlt sie, nennt die Meldung den Namen
// mit Ersatzzeichen.
TEST_F(Startdatei, NameInLatin1OeffnetNachSeinenBytes) {
  // Joins the encoded folder name with raw bytes, since E4 on its own is not valid UTF-8. The
  // array has to live until the end of the test, because the clean-up object declared further down
  // deletes the file through its pointer.
  const QByteArray bytes = QFile::encodeName(ordner.path()) + "/l\xe4tin1.Zrk";
  {
    QFile siebtel(ordner.filePath(QStringLiteral("siebtel.Zrk")));
    ASSERT_TRUE(siebtel.open(QIODevice::ReadOnly));
    const QByteArray inhalt = siebtel.readAll();
    // The C library takes the name as bytes, which bypasses the conversion from QString that QFile
    // would make.
    std::FILE* datei = std::fopen(bytes.constData(), "wb");
    ASSERT_NE(datei, nullptr);
    ASSERT_EQ(std::fwrite(inhalt.constData(), 1, size_t(inhalt.size()), datei),
              size_t(inhalt.size()));
    // Closing writes out the buffer, so a failure here would mean an incomplete file for the
    // windows below.
    ASSERT_EQ(std::fclose(datei), 0);
  }
  // QTemporaryDir räumte einen solchen Namen nicht weg: Qt sieht ihn nicht.
  const std::unique_ptr<const char, void (*)(const char*)> wegraeumen(
      bytes.constData(), [](const char* name) { ::unlink(name); });

  // Only the bare name is passed; the current folder is the temporary one and completes it.
  const char* argv[] = {"zirkaden", "l\xe4tin1.Zrk"};
  const fenster::Aufruf aufruf = fenster::AufrufDeuten(fenster::Argumente(2, argv));
  // Guards the access to the optional two lines below.
  ASSERT_TRUE(aufruf.datei);
  TZirkade vonDerBefehlszeile;
  vonDerBefehlszeile.StartdateiOeffnen(*aufruf.datei);
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(vonDerBefehlszeile.EditZaehler->text(), QStringLiteral("1"));
  EXPECT_EQ(vonDerBefehlszeile.EditNenner->text(), QStringLiteral("7"));

  TZirkade ueberDenDialog;
  // Percent-encoding turns E4 into %E4 and leaves the slashes alone, so the address carries the
  // exact bytes of the name.
  const QUrl adresse = QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"));
  // Takes the address through the same conversion that a dialog result needs, instead of queuing a
  // name that was put together by hand.
  oberflaeche.dateiantworten.push_back(NameAusAdresse(adresse));
  ueberDenDialog.Laden->trigger();
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  // Compares the complete window state, so both ways to the file must agree beyond the two fields
  // checked above.
  EXPECT_EQ(Stand(ueberDenDialog), Stand(vonDerBefehlszeile));

  const char* fehlt[] = {"zirkaden", "f\xe4hlt.Zrk"};
  TZirkade ohneDatei;
  // No file of this name was created. The message must show the replacement character, although
  // the name itself still holds the byte.
  ohneDatei.StartdateiOeffnen(*fenster::AufrufDeuten(fenster::Argumente(2, fehlt)).datei);
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text,
            QStringLiteral("Datei %1/f\uFFFDhlt.Zrk kann nicht geöffnet werden.")
                .arg(QDir(ordner.path()).absolutePath()));
}

TEST_F(Startdatei, FehlendeDateiWirdMitAbsolutemNamenGemeldet) {
  TZirkade zirkade;
  zirkade.StartdateiOeffnen(QStringLiteral("fehlt.Zrk"));
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  // A relative argument is reported with its folder, so the message stays clear regardless of
  // where the program was started.
  EXPECT_EQ(oberflaeche.meldungen[0].text,
            QStringLiteral("Datei %1 kann nicht geöffnet werden.")
                .arg(QDir(ordner.path()).absoluteFilePath(QStringLiteral("fehlt.Zrk"))));
}

TEST_F(Startdatei, PeriodischesErgebnisMitBlauerZirkade) {
  TZirkade zirkade;
  zirkade.StartdateiOeffnen(QStringLiteral("siebtel.Zrk"));
  ASSERT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(
      Texte(zirkade.Ausgabe->Inhalt()),
      (std::vector<QString>{QStringLiteral("1:7=0,142857"), QStringLiteral("Zirkadenlänge = 6"),
                            QStringLiteral("Zirkade von der 1-ten bis zur 6-ten Stelle")}));
  // A run gives a start position and a colour that holds until the next run. "1:7=0," takes up
  // positions 0 to 5, so the blue period begins at 6.
  EXPECT_EQ(zirkade.Ausgabe->Inhalt().Absaetze()[0].farben,
            (std::vector<Farblauf>{{0, clBlack}, {6, clBlue}}));
  // The two description lines of the file are joined with a carriage return to restore the
  // caption, which is not stored under a name of its own in these texts.
  EXPECT_EQ(zirkade.LabelErg->Caption(),
            QStringLiteral("Zirkadenlänge = 6\rZirkade von der 1-ten bis zur 6-ten Stelle"));
}

}  // namespace

/*
 * Runs divisions from two input texts to the finished paragraphs, caption and blue range, without
 * a window. A list of cases feeds one parameterised test, which also checks that the callback
 * before the division runs at most once, and just in the cases that get that far. Errors come back
 * on two paths, as a message in the returned Rechnung or as a thrown Laufzeitfehler, and the test
 * folds both into one text. A separate test checks the saved form, where the caption lines follow
 * the paragraphs.
 */
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "computation/Rechnung.h"
#include "platform/Arithmetik.h"
#include "platform/Laufzeitfehler.h"

using rechnen::Rechnung;

// Stands outside the unnamed namespace because GoogleTest finds PrintTo by argument-dependent
// lookup, which for QString searches the global namespace.
void PrintTo(const QString& text, std::ostream* aus) { *aus << '"' << text.toStdString() << '"'; }

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

struct Rechnungsfall {
  const char* name;
  QString zaehler;
  QString nenner;
  // Leer: gerechnet; sonst die Meldung des Befehls oder der Text des Laufzeitfehlers.
  QString fehler;
  // Ob die Rechnung bis vor die Division kam (dort leert das Fenster sein Ausgabefeld).
  bool bisZurDivision;
  // From here on the fields have defaults, so an error case can stop after five values and thereby
  // expects an empty result.
  std::vector<QString> zeilen = {};
  QString beschriftung = {};
  qsizetype blauAb = 0;
  qsizetype blauLaenge = 0;
};

// Without this GoogleTest would print the raw bytes of the case when it fails.
void PrintTo(const Rechnungsfall& fall, std::ostream* aus) { *aus << fall.name; }

class Rechnungen : public ::testing::TestWithParam<Rechnungsfall> {};

TEST_P(Rechnungen, OhneFensterDasselbeWieRechne) {
  const Rechnungsfall& fall = GetParam();
  plattform::Ganzzahltabelle tabelle;
  bool vorDerDivision = false;
  QString laufzeitfehler;
  // Stays default-constructed when Rechnen throws, because the assignment is then never reached.
  // The result fields are compared all the same and must be empty.
  Rechnung rechnung;
  try {
    rechnung = rechnen::Rechnen(fall.zaehler, fall.nenner, tabelle, [&] {
      EXPECT_FALSE(vorDerDivision);
      vorDerDivision = true;
    });
  } catch (const plattform::Laufzeitfehler& fehler) {
    laufzeitfehler = fehler.Text();
  }
  EXPECT_EQ(vorDerDivision, fall.bisZurDivision);
  // A thrown text takes precedence; otherwise benutzerfehler counts, which is empty after a
  // successful calculation.
  EXPECT_EQ(laufzeitfehler.isEmpty() ? rechnung.benutzerfehler : laufzeitfehler, fall.fehler);
  EXPECT_EQ(rechnung.absaetze, fall.zeilen);
  EXPECT_EQ(rechnung.beschriftung, fall.beschriftung);
  EXPECT_EQ(rechnung.blauAb, fall.blauAb);
  EXPECT_EQ(rechnung.blauLaenge, fall.blauLaenge);
}

const QString Siebtel = U("Zirkadenlänge = 6");
const QString SiebtelLage = U("Zirkade von der 1-ten bis zur 6-ten Stelle");

// The names end up in the test names, so they must be unique and free of spaces. In the case
// 1000000:1000003 the first remainder is already 1000000, above the last accepted 999999, so no
// digit follows the comma.
INSTANTIATE_TEST_SUITE_P(
    , Rechnungen,
    ::testing::Values(
        Rechnungsfall{"Periodisch",
                      U("1"),
                      U("7"),
                      {},
                      true,
                      {U("1:7=0,142857"), Siebtel, SiebtelLage},
                      Siebtel + u'\r' + SiebtelLage,
                      6,
                      6},
        Rechnungsfall{"Abbrechend",
                      U("1"),
                      U("8"),
                      {},
                      true,
                      {U("1:8=0,125"), U("abbrechender Dezimalbruch der Länge 3")},
                      U("abbrechender Dezimalbruch der Länge 3")},
        Rechnungsfall{
            "SchrankeErreicht",
            U("1000000"),
            U("1000003"),
            {},
            true,
            {U("1000000:1000003=0,")},
            U("Noch keine Zirkade entdeckt! Das Ergebnis hat mehr als 999999 Ziffern!!!")},
        Rechnungsfall{"ZaehlerLeer", U(""), U("7"), U("Der Zähler ist undefiniert!"), false},
        Rechnungsfall{"NennerLeer", U("1"), U(""), U("Der Nenner ist undefiniert!"), false},
        Rechnungsfall{"KeineZahl", U("1"), U("x"), U("'x' ist kein gültiger Integerwert"), false},
        // Die Division scheitert erst nach dem Leeren des Ausgabefelds.
        Rechnungsfall{"DivisionDurchNull", U("1"), U("0"), U("Division durch Null"), true},
        Rechnungsfall{"NegativerNenner", U("1"), U("-7"), U("Fehler bei Bereichsprüfung"), false}),
    [](const ::testing::TestParamInfo<Rechnungsfall>& info) { return info.param.name; });

// The caption is split at \r and appended: three paragraphs and two caption lines give five lines,
// two paragraphs and a single-line caption give three.
TEST(Rechnung, ZeilenWieGespeichert) {
  Rechnung rechnung;
  rechnung.absaetze = {U("1:7=0,142857"), Siebtel, SiebtelLage};
  rechnung.beschriftung = Siebtel + u'\r' + SiebtelLage;
  EXPECT_EQ(rechnen::ZeilenWieGespeichert(rechnung),
            (std::vector<QString>{U("1:7=0,142857"), Siebtel, SiebtelLage, Siebtel, SiebtelLage}));
  rechnung.absaetze = {U("1:8=0,125"), U("abbrechender Dezimalbruch der Länge 3")};
  rechnung.beschriftung = U("abbrechender Dezimalbruch der Länge 3");
  EXPECT_EQ(rechnen::ZeilenWieGespeichert(rechnung),
            (std::vector<QString>{U("1:8=0,125"), U("abbrechender Dezimalbruch der Länge 3"),
                                  U("abbrechender Dezimalbruch der Länge 3")}));
}

}  // namespace

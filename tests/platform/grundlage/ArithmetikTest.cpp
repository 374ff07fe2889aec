// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "Arithmetik.h"

using namespace plattform;

namespace {

// Das Ergebnis einer Rechnung, oder der Text ihres Laufzeitfehlers.
struct Ausgang {
  // Set exactly when the calculation returned normally; a result of 0 is thus distinct from an
  // error, which leaves this empty.
  std::optional<int32_t> wert;
  QString fehler;
};

// Runs the calculation at once and turns a Laufzeitfehler into a comparable value. Any other
// exception passes through and makes the running test fail.
Ausgang Fuehre(const std::function<int32_t()>& rechnung) {
  try {
    return {rechnung(), {}};
  } catch (const Laufzeitfehler& f) {
    return {std::nullopt, f.Text()};
  }
}

// These texts are compared with the raw text of the exception, so they carry no closing full stop.
const QString Ueberlauf = QStringLiteral("Integerüberlauf");
const QString DurchNull = QStringLiteral("Division durch Null");
const QString Bereich = QStringLiteral("Fehler bei Bereichsprüfung");

// An empty wert means the calculation has to fail with exactly the text in fehler; a case that
// succeeds keeps fehler empty.
struct Fall {
  const char* name;
  std::function<int32_t()> rechnung;
  std::optional<int32_t> wert;
  QString fehler;
};

}  // namespace

TEST(GepruefteArithmetik, GrenzenVorzeichenUndFehler) {
  // The limits are hit exactly: 65536 * 32768 is 2147483648, one more than INT32_MAX, while the
  // negative product is INT32_MIN and still fits. INT32_MIN divided by -1 overflows for the same
  // reason, yet its remainder is simply 0.
  const Fall faelle[] = {
      {"plus", [] { return Plus(2, 3); }, 5, {}},
      {"plus an der Grenze", [] { return Plus(INT32_MAX - 1, 1); }, INT32_MAX, {}},
      {"plus über der Grenze", [] { return Plus(INT32_MAX, 1); }, {}, Ueberlauf},
      {"plus unter der Grenze", [] { return Plus(INT32_MIN, -1); }, {}, Ueberlauf},
      {"minus", [] { return Minus(2, 5); }, -3, {}},
      {"minus unter der Grenze", [] { return Minus(INT32_MIN, 1); }, {}, Ueberlauf},
      {"minus von null", [] { return Minus(0, INT32_MIN); }, {}, Ueberlauf},
      {"mal", [] { return Mal(999999, 10); }, 9999990, {}},
      {"mal über der Grenze", [] { return Mal(65536, 32768); }, {}, Ueberlauf},
      {"mal negativ an der Grenze", [] { return Mal(-65536, 32768); }, INT32_MIN, {}},
      {"div schneidet gegen null ab", [] { return Div(-7, 2); }, -3, {}},
      {"div positiv", [] { return Div(22, 7); }, 3, {}},
      {"div durch null", [] { return Div(1, 0); }, {}, DurchNull},
      {"div kleinste durch -1", [] { return Div(INT32_MIN, -1); }, {}, Ueberlauf},
      {"mod mit dem Vorzeichen des Zählers", [] { return Mod(-7, 2); }, -1, {}},
      {"mod bei negativem Nenner", [] { return Mod(7, -2); }, 1, {}},
      {"mod durch null", [] { return Mod(1, 0); }, {}, DurchNull},
      {"mod kleinste durch -1", [] { return Mod(INT32_MIN, -1); }, 0, {}},
  };
  // Both halves are compared in every case, so a wrong value and a wrong kind of error each show
  // up under the name of the case.
  for (const Fall& fall : faelle) {
    const Ausgang ausgang = Fuehre(fall.rechnung);
    EXPECT_EQ(ausgang.wert, fall.wert) << fall.name;
    EXPECT_EQ(ausgang.fehler, fall.fehler) << fall.name;
  }
}

TEST(GepruefteArithmetik, StrToIntNimmtNurDezimalzahlen) {
  // An empty wert stands for rejected text. Leading zeros and a sign are accepted; blanks,
  // hexadecimal notation and digits outside ASCII are not.
  const struct {
    const char* text;
    std::optional<int32_t> wert;
  } faelle[] = {
      {"0", 0},
      {"007", 7},
      {"999999", 999999},
      {"-0", 0},
      {"-14", -14},
      {"+5", 5},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", {}},
      {"-2147483649", {}},
      {"99999999999999999999", {}},
      {"", {}},
      {"-", {}},
      {"12a", {}},
      {" 5", {}},
      {"5 ", {}},
      {"1.5", {}},
      {"$1F", {}},
      {"٣", {}},  // arabisch-indische Ziffer
  };
  for (const auto& fall : faelle) {
    const QString text = QString::fromUtf8(fall.text);
    const Ausgang ausgang = Fuehre([&] { return StrToInt(text); });
    EXPECT_EQ(ausgang.wert, fall.wert) << fall.text;
    // A number outside the range gets the same message as text that is no number, so 2147483648 is
    // not reported as an overflow.
    if (!fall.wert) {
      EXPECT_EQ(ausgang.fehler, QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text))
          << fall.text;
    }
  }
}

TEST(Ganzzahltabelle, PrueftJedenIndexUndNulltBeimVergroessern) {
  Ganzzahltabelle tabelle;
  // A new table has length 0, so even index 0 is out of range.
  EXPECT_EQ(Fuehre([&] { return tabelle.Lies(0); }).fehler, Bereich);
  tabelle.SetzeLaengeUndNulle(3);
  tabelle.Schreibe(2, 7);
  EXPECT_EQ(tabelle.Lies(2), 7);
  EXPECT_EQ(Fuehre([&] { return tabelle.Lies(3); }).fehler, Bereich);
  EXPECT_EQ(Fuehre([&] { return tabelle.Lies(-1); }).fehler, Bereich);
  // Schreibe yields no number for Fuehre, hence the return 0, which is reached only if the
  // expected error fails to come.
  EXPECT_EQ(Fuehre([&] {
              tabelle.Schreibe(3, 1);
              return 0;
            }).fehler,
            Bereich);

  // Growing clears the old entries too: the 7 written at index 2 has to be gone, not just indices
  // 3 and 4 be zero.
  tabelle.SetzeLaengeUndNulle(5);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(tabelle.Lies(i), 0) << i;

  // The negative length must be refused before anything is changed; the length check that follows
  // relies on this.
  EXPECT_EQ(Fuehre([&] {
              tabelle.SetzeLaengeUndNulle(-1);
              return 0;
            }).fehler,
            Bereich);
  EXPECT_EQ(tabelle.Laenge(), 5) << "ein abgelehntes Verkleinern ändert nichts";
  tabelle.SetzeLaengeUndNulle(0);
  EXPECT_EQ(tabelle.Laenge(), 0);
}

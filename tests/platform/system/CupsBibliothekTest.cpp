// SPDX-License-Identifier: GPL-3.0-or-later
#include "CupsBibliothek.h"

#include <gtest/gtest.h>

#include "Laufzeitfehler.h"

namespace plattform {
namespace {

// A failed load yields the message, a successful one an empty text, so the tests compare plain
// strings.
QString FehlerBeimLaden(const char* datei) {
  try {
    CupsBibliothek::Laden(datei);
  } catch (const Laufzeitfehler& fehler) {
    return fehler.Text();
  }
  return {};
}

TEST(CupsBibliothek, FehltSieIstDasEinLaufzeitfehler) {
  EXPECT_EQ(FehlerBeimLaden("libzirkaden-gibt-es-nicht.so.2"), fehlertext::DruckbibliothekFehlt());
}

TEST(CupsBibliothek, EineFremdeBibliothekNenntDieFehlendeFunktion) {
  // libc.so.6 can be opened but has no CUPS functions; the message names cupsCancelDestJob as the
  // missing one.
  EXPECT_EQ(FehlerBeimLaden("libc.so.6"),
            fehlertext::DruckbibliothekUnvollstaendig(QStringLiteral("cupsCancelDestJob")));
}

TEST(CupsBibliothek, DieDesSystemsHatAlleFunktionen) {
  const CupsBibliothek& cups = CupsBibliothek::System();
// The list macro applies this check to each function it lists, and #name puts the missing one into
// the failure message.
#define ZIRKADEN_CUPS_PRUEFEN(name) EXPECT_NE(cups.name, nullptr) << #name;
  ZIRKADEN_CUPS_FUNKTIONEN(ZIRKADEN_CUPS_PRUEFEN)
#undef ZIRKADEN_CUPS_PRUEFEN
  EXPECT_EQ(&cups, &CupsBibliothek::System());
}

}  // namespace
}  // namespace plattform

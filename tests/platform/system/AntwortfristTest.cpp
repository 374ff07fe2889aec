// SPDX-License-Identifier: GPL-3.0-or-later
#include "Antwortfrist.h"

#include <gtest/gtest.h>

namespace plattform {
namespace {

using std::chrono::milliseconds;

// Ein Schritt, auf den nie eine Antwort kommt, auf einer gedachten Uhr: libcups wartet zuerst
// `ohneNachfrage` und eine Scheibe, ohne zu fragen, danach je Scheibe nur, wenn die Frist sie
// erlaubt. Geliefert wird, wie lange der Schritt insgesamt gewartet hat.
milliseconds GewartetOhneAntwort(milliseconds ohneNachfrage) {
  const Antwortfrist::Uhr::time_point beginn{};
  Antwortfrist frist;
  frist.Beginne(beginn);
  Antwortfrist::Uhr::time_point jetzt = beginn + ohneNachfrage + Antwortfrist::Scheibe;
  while (frist.NochEineScheibe(jetzt)) jetzt += Antwortfrist::Scheibe;
  return std::chrono::duration_cast<milliseconds>(jetzt - beginn);
}

class AntwortfristOhneAntwort : public ::testing::TestWithParam<milliseconds> {};

TEST_P(AntwortfristOhneAntwort, HoechstensDieFristUndFastGanz) {
  const milliseconds gewartet = GewartetOhneAntwort(GetParam());
  EXPECT_LE(gewartet, Antwortfrist::Gesamt);
  EXPECT_GT(gewartet, Antwortfrist::Gesamt - Antwortfrist::Scheibe);
}

// Ohne eigenes Warten, mit der Sekunde von libcups auf "100 Continue", und fast bis zum Ende.
INSTANTIATE_TEST_SUITE_P(Vorher, AntwortfristOhneAntwort,
                         ::testing::Values(milliseconds(0), Antwortfrist::OhneNachfrage,
                                           Antwortfrist::Gesamt - 2 * Antwortfrist::Scheibe));

TEST(Antwortfrist, JederSchrittHatSeineEigeneFrist) {
  const Antwortfrist::Uhr::time_point beginn{};
  Antwortfrist frist;
  frist.Beginne(beginn);
  EXPECT_FALSE(frist.NochEineScheibe(beginn + Antwortfrist::Gesamt));
  frist.Beginne(beginn + Antwortfrist::Gesamt);
  EXPECT_TRUE(frist.NochEineScheibe(beginn + Antwortfrist::Gesamt + Antwortfrist::OhneNachfrage));
}

}  // namespace
}  // namespace plattform

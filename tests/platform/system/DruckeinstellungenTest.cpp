// SPDX-License-Identifier: GPL-3.0-or-later
#include "Druckeinstellungen.h"

#include <gtest/gtest.h>

#include <QPageSize>

namespace plattform {
namespace {

// Checks how the options and details of a print target become a print job. AufloesungAusText and
// Vierteldrehungen are tried directly on single options; VorhabenFuer then combines paper,
// margins, options and resolution from a Zielangaben and the highest resolution the page offers.
// Several tests change one Zielangaben between calls, so an expectation rests on all fields set
// before it, not just the last one.
TEST(Druckeinstellungen, AufloesungAusText) {
  EXPECT_EQ(AufloesungAusText("600dpi"), 600);
  EXPECT_EQ(AufloesungAusText("600x1200dpi"), 600);
  // 236 dots per centimetre times 2.54 is 599.44 per inch, and the fraction is dropped.
  EXPECT_EQ(AufloesungAusText("236dpcm"), 599);
  // 0 means no usable resolution: the number needs a unit with nothing after it, and must be
  // neither negative, zero nor as large as 100001.
  for (const char* keine : {"", "dpi", "600", "600dpix", "-600dpi", "0dpi", "100001dpi", "hoch"})
    EXPECT_EQ(AufloesungAusText(keine), 0) << keine;
}

TEST(Druckeinstellungen, DrehungNachLandscapeUndOrientationRequested) {
  // In IPP, orientation 3 is portrait, 4 landscape, 5 reverse landscape and 6 reverse portrait,
  // hence 0, 1, 3 and 2 quarter turns.
  const struct {
    Druckoptionen einstellungen;
    int drehung;
  } faelle[] = {
      {{}, 0},
      {{{"landscape", ""}}, 1},
      {{{"Landscape", "true"}}, 1},
      {{{"landscape", "off"}}, 0},
      {{{"landscape", "no"}, {"orientation-requested", "4"}}, 0},
      {{{"orientation-requested", "4"}}, 1},
      {{{"orientation-requested", "landscape"}}, 1},
      {{{"orientation-requested", "5"}}, 3},
      {{{"orientation-requested", "6"}}, 2},
      {{{"orientation-requested", "3"}}, 0},
  };
  for (const auto& fall : faelle)
    EXPECT_EQ(Vierteldrehungen(fall.einstellungen), fall.drehung)
        << (fall.einstellungen.empty() ? "" : fall.einstellungen.back().second.toStdString());
}

TEST(Druckeinstellungen, DruckerangabenGehenNichtMit) {
  Zielangaben ziel;
  ziel.einstellungen = {{"printer-info", "x"},    {"printer-resolution", "300dpi"},
                        {"device-uri", "file:/"}, {"marker-levels", "1"},
                        {"copies", "2"},          {"auth-info-required", "none"}};
  const Druckvorhaben vorhaben = VorhabenFuer(ziel, 600);
  // A name starting with printer- is not enough to be dropped: printer-resolution is a choice for
  // the job and stays.
  EXPECT_EQ(vorhaben.optionen, (Druckoptionen{{"printer-resolution", "300dpi"}, {"copies", "2"}}));
  EXPECT_EQ(vorhaben.aufloesung, 300);
}

TEST(Druckeinstellungen, PapierDesDruckersGehtMitUndDieRaenderFolgenDerDrehung) {
  Zielangaben ziel;
  ziel.papier = Papiermass{"iso_a4_210x297mm", 21000, 29700, 100, 200, 300, 400};
  Druckvorhaben hoch = VorhabenFuer(ziel, 600);
  EXPECT_EQ(hoch.layout.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(hoch.layout.orientation(), QPageLayout::Portrait);
  // Papiermass counts in hundredths of a millimetre, its margins running left, bottom, right, top;
  // QMarginsF takes left, top, right, bottom. So 100, 200, 300, 400 becomes 1, 4, 3, 2.
  EXPECT_EQ(hoch.layout.margins(QPageLayout::Millimeter), QMarginsF(1, 4, 3, 2));
  EXPECT_EQ(hoch.optionen, (Druckoptionen{{"media", "iso_a4_210x297mm"}}));
  // Quer legt CUPS die Seite gegen den Uhrzeigersinn: links auf dem Blatt ist oben.
  ziel.einstellungen = {{"landscape", ""}, {"media", "A4"}};
  Druckvorhaben quer = VorhabenFuer(ziel, 600);
  EXPECT_EQ(quer.layout.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(quer.layout.margins(QPageLayout::Millimeter), QMarginsF(2, 1, 4, 3));
  // The options already name a media, so the paper's own name is not added.
  EXPECT_EQ(quer.optionen, (Druckoptionen{{"landscape", ""}, {"media", "A4"}}));
  // Ohne bekanntes Papier: A4 ohne Rand, nichts dazu.
  Druckvorhaben ohne = VorhabenFuer(Zielangaben{}, 600);
  EXPECT_EQ(ohne.layout.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(ohne.layout.margins(), QMarginsF());
  EXPECT_TRUE(ohne.optionen.empty());
}

TEST(Druckeinstellungen, AufloesungGewaehltVorgegebenOderDieHoechste) {
  Zielangaben ziel;
  EXPECT_EQ(VorhabenFuer(ziel, 600).aufloesung, 600);
  ziel.vorgabeAufloesung = 300;
  EXPECT_EQ(VorhabenFuer(ziel, 600).aufloesung, 300);
  ziel.einstellungen = {{"Resolution", "150dpi"}};
  EXPECT_EQ(VorhabenFuer(ziel, 600).aufloesung, 150);
  // Mehr als die Seite hat: der Auftrag fragt nach der höchsten, auf beide Arten.
  ziel.einstellungen = {{"Resolution", "1200dpi"}, {"copies", "1"}};
  const Druckvorhaben fein = VorhabenFuer(ziel, 600);
  EXPECT_EQ(fein.aufloesung, 600);
  // The old Resolution entry is replaced, not kept beside the new ones, which follow the remaining
  // options.
  EXPECT_EQ(
      fein.optionen,
      (Druckoptionen{{"copies", "1"}, {"Resolution", "600dpi"}, {"printer-resolution", "600dpi"}}));
  ziel.einstellungen = {};
  ziel.vorgabeAufloesung = 2400;
  // A default above the limit needs the same two entries, though the user chose nothing.
  EXPECT_EQ(VorhabenFuer(ziel, 600).optionen,
            (Druckoptionen{{"Resolution", "600dpi"}, {"printer-resolution", "600dpi"}}));
}

}  // namespace
}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
// Die Grenze zu Qts Ereignisschleife ohne Widget: was sie fängt, wie sie meldet, die Probe der
// Tests.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <new>
#include <stdexcept>
#include <vector>

#include "Ausnahmegrenze.h"
#include "Laufzeitfehler.h"
#include "Testoberflaeche.h"

using namespace plattform;

TEST(Fehlerfenster, SchlusspunktNurNachZeichenHinterDemPunkt) {
  const struct {
    const char* text;
    const char* gezeigt;
  } faelle[] = {
      {"Division durch Null", "Division durch Null."},
      {"'12a' ist kein gültiger Integerwert", "'12a' ist kein gültiger Integerwert."},
      {"Schon fertig.", "Schon fertig."},
      {"Achtung!", "Achtung!"},
      {"Datei a.Zrk kann nicht erstellt werden", "Datei a.Zrk kann nicht erstellt werden."},
      {"Version 7", "Version 7."},
      {"Klammer)", "Klammer)"},  // ')' steht vor '.'
      {"Pfad/", "Pfad/."},       // '/' steht hinter '.'
      {"", ""},
  };
  for (const auto& fall : faelle)
    EXPECT_EQ(MitSchlusspunkt(QString::fromUtf8(fall.text)), QString::fromUtf8(fall.gezeigt))
        << fall.text;
}

TEST(Fehlerfenster, FaengtJedeAusnahmeUndZeigtSieMitDemProgrammtitel) {
  Testoberflaeche oberflaeche;
  bool danach = false;
  FuehreAus([&] {
    throw Laufzeitfehler(fehlertext::DivisionDurchNull());
    danach = true;
  });
  FuehreAus([] { throw std::runtime_error("kaputt"); });
  FuehreAus([] { throw 42; });
  FuehreAus([] {});

  EXPECT_FALSE(danach);
  ASSERT_EQ(oberflaeche.meldungen.size(), 3u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Division durch Null."));
  EXPECT_EQ(oberflaeche.meldungen[1].text, QStringLiteral("kaputt."));
  EXPECT_EQ(oberflaeche.meldungen[2].text, QStringLiteral("Unbekannter Fehler."));
  for (const auto& meldung : oberflaeche.meldungen) {
    EXPECT_EQ(meldung.art, Meldungsart::Fehler);
    EXPECT_EQ(meldung.titel, QStringLiteral("Zirkaden"));
    EXPECT_EQ(meldung.knoepfe, std::vector<Knopf>{Knopf::OK});
  }
}

// Scheitert das Malen, kommt das Fehlerfenster erst nach dem Ereignis und nur einmal, solange
// jedes neue Malen wieder scheitert; nach einem gelungenen Malen meldet sich ein Fehler wieder.
TEST(Fehlerfenster, MalfehlerErscheintEinmalNachDemMalen) {
  Testoberflaeche oberflaeche;
  const QPaintEvent malen(QRect(0, 0, 10, 10));
  const auto scheitern = [] { throw Laufzeitfehler(fehlertext::DivisionDurchNull()); };
  bool weiter = false;
  BeimMalen(malen, [&] {
    scheitern();
    weiter = true;
  });
  EXPECT_FALSE(weiter);
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  BeimMalen(malen, scheitern);
  QCoreApplication::processEvents();
  BeimMalen(malen, scheitern);
  QCoreApplication::processEvents();
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Division durch Null."));

  BeimMalen(malen, [] {});
  BeimMalen(malen, [] { throw std::bad_alloc(); });
  QCoreApplication::processEvents();
  ASSERT_EQ(oberflaeche.meldungen.size(), 2u);
  EXPECT_EQ(oberflaeche.meldungen[1].text, QStringLiteral("Zu wenig Arbeitsspeicher."));
  BeimMalen(malen, [] {});
}

TEST(Fehlerfenster, AnDerGrenzeFaengtWieFuehreAus) {
  Testoberflaeche oberflaeche;
  const QEvent ereignis(QEvent::KeyPress);
  AnDerGrenze(ereignis, [] { throw Laufzeitfehler(fehlertext::DivisionDurchNull()); });
  AnDerGrenze([] { throw std::runtime_error("kaputt"); });
  AnDerGrenze(ereignis, [] {});
  ASSERT_EQ(oberflaeche.meldungen.size(), 2u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Division durch Null."));
  EXPECT_EQ(oberflaeche.meldungen[1].text, QStringLiteral("kaputt."));
}

// Die Probe, mit der die Tests der Widgets Fehler in Ereignissen auslösen: sie sieht jedes
// Ereignis einer Grenze vor seiner Behandlung, und was sie wirft, endet dort wie ein Fehler der
// Behandlung selbst.
TEST(Fehlerfenster, GrenzprobeSiehtJedesEreignisUndDarfWerfen) {
  Testoberflaeche oberflaeche;
  std::vector<QEvent::Type> gesehen;
  SetzeGrenzprobe([&](const QEvent& ereignis) {
    gesehen.push_back(ereignis.type());
    if (ereignis.type() == QEvent::KeyPress) throw Laufzeitfehler(fehlertext::DivisionDurchNull());
  });
  int behandelt = 0;
  AnDerGrenze(QEvent(QEvent::KeyPress), [&] { ++behandelt; });
  AnDerGrenze(QEvent(QEvent::Resize), [&] { ++behandelt; });
  AnDerGrenze([&] { ++behandelt; });  // ohne Ereignis keine Probe
  BeimMalen(QPaintEvent(QRect(0, 0, 1, 1)), [&] { ++behandelt; });
  SetzeGrenzprobe(nullptr);
  AnDerGrenze(QEvent(QEvent::KeyPress), [&] { ++behandelt; });

  EXPECT_EQ(gesehen, (std::vector<QEvent::Type>{QEvent::KeyPress, QEvent::Resize, QEvent::Paint}));
  EXPECT_EQ(behandelt, 4);
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Division durch Null."));
}

// Eine Antwort an Qt, etwa an einen Bildschirmleser: scheitert sie, kommt der Ersatz und das
// Fehlerfenster, nie die Ausnahme.
TEST(Fehlerfenster, AntwortAnDerGrenzeGibtDenErsatz) {
  Testoberflaeche oberflaeche;
  EXPECT_EQ(AntwortAnDerGrenze(-1, [] { return 7; }), 7);
  EXPECT_EQ(
      AntwortAnDerGrenze(QStringLiteral("ersatz"),
                         []() -> QString { throw Laufzeitfehler(fehlertext::Bereichspruefung()); }),
      QStringLiteral("ersatz"));
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Fehler bei Bereichsprüfung."));
}

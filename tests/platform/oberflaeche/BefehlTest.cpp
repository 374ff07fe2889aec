// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <new>
#include <stdexcept>

#include "Ausnahmegrenze.h"
#include "Laufzeitfehler.h"
#include "QtOberflaeche.h"
#include "Testoberflaeche.h"

using namespace plattform;

// MitSchlusspunkt goes by the character code of the last character and not by a list of
// punctuation marks: '7' (0x37) and '/' (0x2F) lie above '.' (0x2E) and get a full stop, while '!'
// (0x21) and ')' (0x29) lie below and stay bare. A text that already ends in '.' or is empty comes
// back unchanged.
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
  // FuehreAus is given no surface, yet its messages arrive in this object, so it has to exist
  // before the first call.
  Testoberflaeche oberflaeche;
  bool danach = false;
  // The exception ends the command at the throw, so danach stays false, but it does not leave
  // FuehreAus: the three calls below still run.
  FuehreAus([&] {
    throw Laufzeitfehler(fehlertext::DivisionDurchNull());
    danach = true;
  });
  FuehreAus([] { throw std::runtime_error("kaputt"); });
  // An int has no what(), so this case gets the generic text instead of one of its own.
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

namespace {

// Öffnet ein echtes Meldungsfenster und lässt `handeln` darin wirken, sobald es sichtbar ist.
Knopf ZeigeEchtesFenster(Meldungsart art, std::vector<Knopf> knoepfe,
                         const std::function<void(QMessageBox&)>& handeln,
                         const QString& text = QStringLiteral("Frage?")) {
  bool gehandelt = false;
  // Meldung blocks until the window closes, so the action has to be queued beforehand; the timer
  // then fires in the window's own event loop. The action must close the window, or Meldung would
  // not return.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // ASSERT only leaves the lambda, not the test; gehandelt then stays false, and the check after
    // Meldung reports that the action did not run.
    ASSERT_NE(box, nullptr);
    gehandelt = true;
    handeln(*box);
  });
  QtOberflaeche qt;
  const Knopf knopf = qt.Meldung(text, art, knoepfe);
  EXPECT_TRUE(gehandelt);
  return knopf;
}

QStringList Knopftexte(const QMessageBox& box) {
  QStringList texte;
  for (QAbstractButton* knopf : box.buttons()) texte << knopf->text();
  // Sorting makes the comparison independent of the order in which the buttons are laid out;
  // expected lists must therefore be sorted too, as in &Ja before &Nein.
  texte.sort();
  return texte;
}

}  // namespace

TEST(EchteMeldungsfenster, TitelSymbolKnoepfeUndVorgabe) {
  const struct {
    Meldungsart art;
    std::vector<Knopf> knoepfe;
    const char* titel;
    QMessageBox::Icon symbol;
    QStringList texte;
    const char* vorgabe;
  } faelle[] = {
      {Meldungsart::Fehler, {Knopf::OK}, "Fehler", QMessageBox::Critical, {"OK"}, "OK"},
      {Meldungsart::Warnung, {Knopf::OK}, "Warnung", QMessageBox::Warning, {"OK"}, "OK"},
      {Meldungsart::Information,
       {Knopf::OK},
       "Information",
       QMessageBox::Information,
       {"OK"},
       "OK"},
      {Meldungsart::Bestaetigung,
       {Knopf::Ja, Knopf::Nein},
       "Bestätigung",
       QMessageBox::Question,
       {"&Ja", "&Nein"},
       "&Ja"},
  };
  for (const auto& fall : faelle) {
    const Knopf knopf = ZeigeEchtesFenster(fall.art, fall.knoepfe, [&](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), QString::fromUtf8(fall.titel));
      EXPECT_EQ(box.icon(), fall.symbol);
      EXPECT_EQ(Knopftexte(box), fall.texte);
      ASSERT_NE(box.defaultButton(), nullptr);
      EXPECT_EQ(box.defaultButton()->text(), QString::fromUtf8(fall.vorgabe));
      // Enter wählt die Vorgabe.
      QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(knopf, fall.knoepfe.front()) << fall.titel;
  }
}

TEST(EchteMeldungsfenster, EscapeUndSchliessenWaehlenNein) {
  // Enter picks Ja for this pair, but leaving the question without an answer must count as Nein,
  // whether by key or by closing the window.
  const std::vector<Knopf> jaNein{Knopf::Ja, Knopf::Nein};
  EXPECT_EQ(ZeigeEchtesFenster(Meldungsart::Bestaetigung, jaNein,
                               [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
            Knopf::Nein);
  EXPECT_EQ(
      ZeigeEchtesFenster(Meldungsart::Bestaetigung, jaNein, [](QMessageBox& box) { box.close(); }),
      Knopf::Nein);
  EXPECT_EQ(ZeigeEchtesFenster(Meldungsart::Fehler, {Knopf::OK},
                               [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
            Knopf::OK);
}

// Namen und Texte aus Dateien sind reiner Text, auch wenn sie wie HTML aussehen.
TEST(EchteMeldungsfenster, TextErscheintWieErIst) {
  const QString name = QStringLiteral(
      "Datei <b>fett</b>&amp;<img src=x>.Zrk kann nicht "
      "geöffnet werden.");
  for (const Meldungsart art :
       {Meldungsart::Fehler, Meldungsart::Warnung, Meldungsart::Bestaetigung})
    ZeigeEchtesFenster(
        art, {Knopf::OK},
        [&](QMessageBox& box) {
          // text() returns the string as set even when it is rendered as rich text, so it takes
          // the format check to show that <b> and &amp; appear literally.
          EXPECT_EQ(box.textFormat(), Qt::PlainText);
          EXPECT_EQ(box.text(), name);
          box.close();
        },
        name);
}

// Ein Text, den das Fenster nicht flüssig formen könnte (200000 kombinierende Akzente: Minuten),
// kommt gekappt ins Fenster, auch wenn ihn niemand vorher gekappt hat; ein langer Dateiname
// passt ganz hinein.
TEST(EchteMeldungsfenster, LangeKettenKommenGekappt) {
  const QString akzente =
      QStringLiteral("'1") + QString(200000, QChar(0x0301)) + QStringLiteral("' ist kein Wert.");
  // 7 + 4300 + 4 = 4311 characters, but each 'd' stands on its own instead of attaching to the one
  // before, so this length passes uncut.
  const QString pfad = QStringLiteral("Datei /") + QString(4300, u'd') + QStringLiteral(".Zrk");
  const struct {
    QString text, gezeigt;
  } faelle[] = {
      {akzente, QStringLiteral("'1") + QString(kAngehaengteZeichen, QChar(0x0301)) + u'…'},
      {pfad, pfad},
  };
  for (const auto& fall : faelle)
    ZeigeEchtesFenster(
        Meldungsart::Fehler, {Knopf::OK},
        [&](QMessageBox& box) {
          // In the accent case the cut drops the rest of the text too: after kAngehaengteZeichen
          // accents comes the ellipsis, and the closing words are gone.
          EXPECT_EQ(box.text(), fall.gezeigt);
          box.close();
        },
        fall.text);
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
  // At this point the failure is only noted; the message appears once processEvents runs.
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  // Two failures before the first processEvents and one after it yield a single message, since no
  // paint succeeded in between.
  BeimMalen(malen, scheitern);
  QCoreApplication::processEvents();
  BeimMalen(malen, scheitern);
  QCoreApplication::processEvents();
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Division durch Null."));

  // This success ends the silence, so the next failure is reported again, here with the text for
  // std::bad_alloc.
  BeimMalen(malen, [] {});
  BeimMalen(malen, [] { throw std::bad_alloc(); });
  QCoreApplication::processEvents();
  ASSERT_EQ(oberflaeche.meldungen.size(), 2u);
  EXPECT_EQ(oberflaeche.meldungen[1].text, QStringLiteral("Zu wenig Arbeitsspeicher."));
  BeimMalen(malen, [] {});
}

TEST(Fehlerfenster, AnDerGrenzeFaengtWieFuehreAus) {
  Testoberflaeche oberflaeche;
  // A key event, unlike a paint event, has its failure reported at once: no processEvents is
  // needed before the check. The overload without an event does the same.
  const QEvent ereignis(QEvent::KeyPress);
  AnDerGrenze(ereignis, [] { throw Laufzeitfehler(fehlertext::DivisionDurchNull()); });
  AnDerGrenze([] { throw std::runtime_error("kaputt"); });
  AnDerGrenze(ereignis, [] {});
  ASSERT_EQ(oberflaeche.meldungen.size(), 2u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Division durch Null."));
  EXPECT_EQ(oberflaeche.meldungen[1].text, QStringLiteral("kaputt."));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Die echten Meldungsfenster der Qt-Oberfläche.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Laufzeitfehler.h"
#include "Oberflaeche.h"
#include "QtOberflaeche.h"

using namespace plattform;

namespace {

// Öffnet ein echtes Meldungsfenster und lässt `handeln` darin wirken, sobald es sichtbar ist.
Knopf ZeigeEchtesFenster(Meldungsart art, std::vector<Knopf> knoepfe,
                         const std::function<void(QMessageBox&)>& handeln,
                         const QString& text = QStringLiteral("Frage?")) {
  bool gehandelt = false;
  // The zero timer can only fire once an event loop runs, and here that is the one inside Meldung;
  // queued after that call, the action would come too late.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // Set before handeln, so a failed check inside the action is not mistaken for a window that
    // did not appear.
    gehandelt = true;
    handeln(*box);
  });
  QtOberflaeche qt;
  const Knopf knopf = qt.Meldung(text, art, knoepfe);
  // Without this, a test could pass even though none of the checks in its action ran.
  EXPECT_TRUE(gehandelt);
  return knopf;
}

QStringList Knopftexte(const QMessageBox& box) {
  QStringList texte;
  for (QAbstractButton* knopf : box.buttons()) texte << knopf->text();
  // The order of the buttons in the window is no part of the check, so the texts are sorted before
  // comparing; the '&' that marks the shortcut letter stays in them.
  texte.sort();
  return texte;
}

}  // namespace

TEST(EchteMeldungsfenster, TitelSymbolKnoepfeUndVorgabe) {
  const struct {
    Meldungsart art;
    // The first entry has to be the default button, because the answer to Enter is compared with
    // front(): OK for the first three rows, Ja for {Ja, Nein}.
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
  // Ja comes first and would be the answer to Enter, so a result of Nein shows that Escape and
  // closing do not fall back on the default.
  const std::vector<Knopf> jaNein{Knopf::Ja, Knopf::Nein};
  EXPECT_EQ(ZeigeEchtesFenster(Meldungsart::Bestaetigung, jaNein,
                               [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
            Knopf::Nein);
  EXPECT_EQ(
      ZeigeEchtesFenster(Meldungsart::Bestaetigung, jaNein, [](QMessageBox& box) { box.close(); }),
      Knopf::Nein);
  // With OK as the sole button there is nothing to refuse, so Escape yields OK.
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
          // Rich text would turn &amp; into & and take <b> as markup; the string from text() would
          // be the same either way, so the format is checked as well.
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
  const QString pfad = QStringLiteral("Datei /") + QString(4300, u'd') + QStringLiteral(".Zrk");
  // The second row is the counterexample: 4311 characters without attached marks stay whole, so
  // length alone does not trigger the cut at this size.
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
          EXPECT_EQ(box.text(), fall.gezeigt);
          box.close();
        },
        fall.text);
}

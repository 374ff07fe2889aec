// SPDX-License-Identifier: GPL-3.0-or-later
// Die echten Meldungsfenster der Qt-Oberfläche.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Oberflaeche.h"
#include "QtOberflaeche.h"

using namespace plattform;

namespace {

// Öffnet ein echtes Meldungsfenster und lässt `handeln` darin wirken, sobald es sichtbar ist.
Knopf ZeigeEchtesFenster(Meldungsart art, std::vector<Knopf> knoepfe,
                         const std::function<void(QMessageBox&)>& handeln,
                         const QString& text = QStringLiteral("Frage?")) {
  bool gehandelt = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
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
          EXPECT_EQ(box.textFormat(), Qt::PlainText);
          EXPECT_EQ(box.text(), name);
          box.close();
        },
        name);
}

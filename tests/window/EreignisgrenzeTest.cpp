// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <functional>
#include <memory>

#include "Ausnahmegrenze.h"
#include "Fenstertest.h"
#include "Laufzeitfehler.h"
#include "Programmstart.h"
#include "Zirkaden.h"

using namespace plattform;

namespace {

// Das gezeigte Hauptfenster; eine Probe an der Ereignisgrenze wirft beim ersten Ereignis einer
// Art einen Laufzeitfehler, als käme er aus dem Ausgabefeld selbst.
class Ereignisgrenze : public Programmfenstertest {
 protected:
  void SetUp() override {
    Zeigen();
    QCoreApplication::processEvents();
  }
  void TearDown() override { SetzeGrenzprobe(nullptr); }
  void WirfBeim(QEvent::Type art) {
    SetzeGrenzprobe([art](const QEvent& ereignis) {
      if (ereignis.type() != art) return;
      SetzeGrenzprobe(nullptr);
      throw Laufzeitfehler(fehlertext::DivisionDurchNull());
    });
  }
};

}  // namespace

// Ein Fehler in Malen, Taste, Maus oder Größenänderung zeigt genau ein Fehlerfenster; beim Malen
// erst, wenn das Ereignis zurück ist. Danach rechnet und malt das Fenster weiter.
TEST_F(Ereignisgrenze, EinFehlerImEreignisZeigtEinFensterUndDasFensterBleibtBenutzbar) {
  TAusgabe* ausgabe = zirkade->Ausgabe;
  const QSize groesse = ausgabe->size();
  const struct {
    const char* name;
    QEvent::Type art;
    std::function<void()> ausloesen;
    bool erstNachDemEreignis;
  } faelle[] = {
      {"Malen", QEvent::Paint, [&] { ausgabe->viewport()->repaint(); }, true},
      {"Taste", QEvent::KeyPress, [&] { QTest::keyClick(ausgabe, Qt::Key_Right); }, false},
      {"Maus", QEvent::MouseButtonPress,
       [&] { QTest::mouseClick(ausgabe->viewport(), Qt::LeftButton, {}, QPoint(10, 10)); }, false},
      {"Größe", QEvent::Resize, [&] { ausgabe->resize(groesse - QSize(10, 10)); }, false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    oberflaeche.meldungen.clear();
    WirfBeim(fall.art);
    fall.ausloesen();
    EXPECT_EQ(oberflaeche.meldungen.size(), fall.erstNachDemEreignis ? 0u : 1u);
    QCoreApplication::processEvents();
    ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
    EXPECT_EQ(oberflaeche.meldungen[0].text, QStringLiteral("Division durch Null."));
    EXPECT_EQ(oberflaeche.meldungen[0].titel, QStringLiteral("Zirkaden"));
    EXPECT_EQ(oberflaeche.meldungen[0].art, Meldungsart::Fehler);

    ausgabe->resize(groesse);
    zirkade->EditZaehler->setText(QStringLiteral("1"));
    zirkade->EditNenner->setText(QStringLiteral("7"));
    zirkade->Rechne->trigger();
    ausgabe->viewport()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(oberflaeche.meldungen.size(), 1u);
    EXPECT_GT(ausgabe->Zeilenzahl(), 0);
    EXPECT_GT(ausgabe->LetzterMalaufwand().laeufe, 0);
  }
}

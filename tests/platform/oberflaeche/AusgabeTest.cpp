// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "Absatztexte.h"
#include "Ausgabe.h"
#include "AusgabeInhalt.h"
#include "Umbruch.h"

using namespace plattform;

namespace {

std::vector<QString> Zeilen(const TAusgabe& ausgabe) {
  std::vector<QString> zeilen;
  for (int32_t i = 0; i < ausgabe.Zeilenzahl(); ++i) zeilen.push_back(ausgabe.Zeile(i));
  return zeilen;
}

// Die Ergebniszeile von 1:999983 gekürzt auf `laenge` Zeichen, ohne ein Leerzeichen.
QString Ergebniszeile(qsizetype laenge) {
  QString zeile = QStringLiteral("1:999983=0,");
  while (zeile.size() < laenge) zeile += QChar(static_cast<char16_t>(u'0' + zeile.size() % 10));
  return zeile;
}

// Das Ausgabefeld in der Größe und Schrift des Hauptfensters, nie gezeigt.
struct Feld : ::testing::Test {
  TAusgabe ausgabe;
  Feld() {
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPixelSize(11);
    schrift.setBold(true);
    ausgabe.setFont(schrift);
    ausgabe.resize(473, 169);
  }
};

}  // namespace

TEST_F(Feld, ZaehltAbsaetzeUndTrenntBeiCrLfUndCrLf) {
  EXPECT_EQ(ausgabe.Zeilenzahl(), 0);
  EXPECT_EQ(ausgabe.Zeile(0), QString());

  ausgabe.ZeileAnhaengen(QStringLiteral("a\rb\nc\r\nd"));
  ausgabe.ZeileAnhaengen(QString());
  ausgabe.ZeileAnhaengen(QStringLiteral("\r\n"));
  const std::vector<QString> erwartet{"a", "b", "c", "d", "", "", ""};
  EXPECT_EQ(Texte(ausgabe.Inhalt()), erwartet);
  EXPECT_EQ(Zeilen(ausgabe), erwartet);
  EXPECT_EQ(ausgabe.Zeile(-1), QString());
  EXPECT_EQ(ausgabe.Zeile(7), QString());

  ausgabe.Leeren();
  EXPECT_EQ(ausgabe.Zeilenzahl(), 0);
}

TEST_F(Feld, LangeZeileBrichtAnDerBreiteDesFeldsUm) {
  const QString lang = Ergebniszeile(2000);
  ausgabe.ZeileAnhaengen(QStringLiteral("kurz"));
  ausgabe.ZeileAnhaengen(lang);
  ausgabe.ZeileAnhaengen(QStringLiteral("ende"));
  ASSERT_GT(ausgabe.Zeilenzahl(), 5);

  const Zeichenbreiten breiten(ausgabe.Zeichenschrift(), &ausgabe);
  const qreal grenze = ausgabe.Umbruchbreite();
  EXPECT_GT(grenze, 400);
  QString zusammen;
  for (int32_t i = 1; i + 1 < ausgabe.Zeilenzahl(); ++i) {
    const QString zeile = ausgabe.Zeile(i);
    const qreal breite = breiten.Summe(zeile, 0, zeile.size());
    EXPECT_LE(breite, grenze) << i;
    // Jede Zeile ist so voll wie möglich: das nächste Zeichen hätte nicht mehr gepasst.
    if (i + 2 < ausgabe.Zeilenzahl()) {
      EXPECT_GT(breite + breiten.Breite(lang, zusammen.size() + zeile.size()), grenze) << i;
    }
    zusammen += zeile;
  }
  EXPECT_EQ(zusammen, lang);
  EXPECT_EQ(ausgabe.Zeile(0), QStringLiteral("kurz"));
  EXPECT_EQ(ausgabe.Zeile(ausgabe.Zeilenzahl() - 1), QStringLiteral("ende"));
}

TEST_F(Feld, WoerterBrechenNachDemLeerzeichenUm) {
  QString text;
  for (int i = 0; i < 60; ++i) text += QStringLiteral("Wort%1 ").arg(i);
  ausgabe.ZeileAnhaengen(text);
  const std::vector<QString> zeilen = Zeilen(ausgabe);
  ASSERT_GT(zeilen.size(), 2u);
  QString zusammen;
  for (const QString& zeile : zeilen) {
    EXPECT_TRUE(zeile.endsWith(u' ')) << zeile.toStdString();
    EXPECT_TRUE(zeile.startsWith(QStringLiteral("Wort"))) << zeile.toStdString();
    zusammen += zeile;
  }
  EXPECT_EQ(zusammen, text);
}

TEST_F(Feld, UmbruchbreiteGiltSchonVorDemZeigen) {
  ausgabe.ZeileAnhaengen(Ergebniszeile(5000));
  const int32_t verborgen = ausgabe.Zeilenzahl();
  const qreal breite = ausgabe.Umbruchbreite();
  ausgabe.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ausgabe));
  EXPECT_EQ(ausgabe.viewport()->width() - 4, breite);
  EXPECT_EQ(ausgabe.Zeilenzahl(), verborgen);

  // Schmaler: alles wird einmal neu umbrochen, der Text bleibt derselbe.
  ausgabe.resize(300, 169);
  EXPECT_GT(ausgabe.Zeilenzahl(), verborgen);
  QString zusammen;
  for (const QString& zeile : Zeilen(ausgabe)) zusammen += zeile;
  EXPECT_EQ(zusammen, Ergebniszeile(5000));
}

// Konstante Abfragen brechen bei Bedarf neu um, ändern aber nichts Sichtbares: die Rollbalken
// folgen erst dem nächsten Aufruf, der das Feld ändert.
TEST_F(Feld, KonstanteAbfragenLassenDieRollbalken) {
  ausgabe.ZeileAnhaengen(Ergebniszeile(5000));
  QScrollBar* balken = ausgabe.verticalScrollBar();
  const int hoechste = balken->maximum();
  ASSERT_GT(hoechste, 0);
  ausgabe.resize(300, 169);  // nie gezeigt: kein Ereignis, erst die Abfrage bricht neu um
  QSignalSpy bereich(balken, &QScrollBar::rangeChanged);
  const int32_t zeilen = ausgabe.Zeilenzahl();
  EXPECT_FALSE(ausgabe.Zeile(zeilen - 1).isEmpty());
  EXPECT_GE(ausgabe.PositionAm(QPoint(5, 5)), 0);
  EXPECT_FALSE(ausgabe.Zeichenfeld(0).isEmpty());
  EXPECT_EQ(bereich.count(), 0);
  EXPECT_EQ(balken->maximum(), hoechste);

  ausgabe.SetzeCursor(0);
  EXPECT_EQ(bereich.count(), 1);
  EXPECT_GT(balken->maximum(), hoechste);
}

TEST_F(Feld, ZeileLoeschenNimmtDieAngezeigteZeileSamtUmbruch) {
  const QString lang = Ergebniszeile(300);
  ausgabe.ZeileAnhaengen(lang);
  const std::vector<QString> teile = Zeilen(ausgabe);
  ASSERT_GE(teile.size(), 3u);
  const auto ohne = [&](size_t weg) {
    QString rest;
    for (size_t i = 0; i < teile.size(); ++i)
      if (i != weg) rest += teile[i];
    return rest;
  };
  const qsizetype n = static_cast<qsizetype>(teile.size());
  const QString kopf = lang.left(lang.size() - teile.back().size());

  const struct {
    const char* name;
    std::vector<QString> absaetze;
    int32_t index;
    std::vector<QString> danach;
  } faelle[] = {
      {"erster Absatz ganz", {"kurz", lang, "ende"}, 0, {lang, "ende"}},
      {"umbrochene Mittelzeile", {"kurz", lang, "ende"}, 2, {"kurz", ohne(1), "ende"}},
      {"letzte Zeile eines umbrochenen Absatzes verbindet mit dem nächsten",
       {"kurz", lang, "ende"},
       static_cast<int32_t>(n),
       {"kurz", kopf + "ende"}},
      {"letzte Zeile nimmt das Trennzeichen davor",
       {"kurz", lang, "ende"},
       static_cast<int32_t>(n + 1),
       {"kurz", lang}},
      {"letzte Zeile ist Teil eines Absatzes", {lang}, static_cast<int32_t>(n - 1), {kopf}},
      {"leerer letzter Absatz", {"a", ""}, 1, {"a"}},
      {"leerer Absatz in der Mitte", {"a", "", "b"}, 1, {"a", "b"}},
      {"einzige Zeile", {"a"}, 0, {}},
      {"vor dem Anfang", {"a", "b"}, -1, {"a", "b"}},
      {"hinter dem Ende", {"a", "b"}, 2, {"a", "b"}},
  };
  for (const auto& fall : faelle) {
    ausgabe.Leeren();
    for (const QString& absatz : fall.absaetze) ausgabe.ZeileAnhaengen(absatz);
    ausgabe.ZeileLoeschen(fall.index);
    EXPECT_EQ(Texte(ausgabe.Inhalt()), fall.danach) << fall.name;
    // Der Umbruch stimmt danach mit einem frisch aufgebauten Feld überein.
    TAusgabe frisch;
    frisch.setFont(ausgabe.font());
    frisch.resize(ausgabe.size());
    for (const QString& absatz : fall.danach) frisch.ZeileAnhaengen(absatz);
    EXPECT_EQ(Zeilen(ausgabe), Zeilen(frisch)) << fall.name;
  }
}

// Wie Speichern die angehängte Beschriftung wieder wegnimmt: die Absätze ab einer Stelle auf
// einmal, ohne die übrigen neu umzubrechen oder Auswahl und Bildlauf zu verlieren.
TEST_F(Feld, AbsaetzeAbschneidenNimmtDasEndeInEinemSchritt) {
  const QString lang = Ergebniszeile(3000);
  ausgabe.ZeileAnhaengen(QStringLiteral("kurz"));
  ausgabe.ZeileAnhaengen(lang);
  const std::vector<QString> zeilen = Zeilen(ausgabe);
  ausgabe.Markiere(20, 30);
  ausgabe.verticalScrollBar()->setValue(5);
  const int64_t umbrochen = ausgabe.UmbrocheneZeichen();

  ausgabe.ZeileAnhaengen(lang + QStringLiteral("\r\rb"));
  ausgabe.AbsaetzeAbschneiden(2);
  EXPECT_EQ(Texte(ausgabe.Inhalt()), (std::vector<QString>{QStringLiteral("kurz"), lang}));
  EXPECT_EQ(Zeilen(ausgabe), zeilen);
  EXPECT_EQ(ausgabe.UmbrocheneZeichen() - umbrochen, lang.size() + 1);  // nur das Anhängen
  EXPECT_EQ(ausgabe.AuswahlAnfang(), 20);
  EXPECT_EQ(ausgabe.AuswahlLaenge(), 30);
  EXPECT_EQ(ausgabe.ErsteSichtbareZeile(), 5);

  // Eine Auswahl bis ins Weggenommene endet am neuen Ende; zu viele behalten heißt nichts tun.
  ausgabe.ZeileAnhaengen(QStringLiteral("weg"));
  ausgabe.AllesMarkieren();
  ausgabe.AbsaetzeAbschneiden(2);
  EXPECT_EQ(ausgabe.AuswahlAnfang() + ausgabe.AuswahlLaenge(), ausgabe.Inhalt().Laenge());
  ausgabe.AbsaetzeAbschneiden(5);
  EXPECT_EQ(Zeilen(ausgabe), zeilen);
  ausgabe.AbsaetzeAbschneiden(0);
  EXPECT_EQ(ausgabe.Zeilenzahl(), 0);
  EXPECT_TRUE(ausgabe.Inhalt().IstLeer());
}

TEST_F(Feld, FaerbtEinenBereichUeberUmbrocheneZeilenHinweg) {
  ausgabe.SetzeSchreibfarbe(clBlack);
  ausgabe.ZeileAnhaengen(Ergebniszeile(1000));
  ausgabe.ZeileAnhaengen(QStringLiteral("Zirkadenlänge = 989"));
  const int32_t zeilen = ausgabe.Zeilenzahl();
  ausgabe.Markiere(11, 989);
  ausgabe.SetzeAuswahlfarbe(clBlue);
  ausgabe.SetzeCursor(0);

  const std::vector<Farblauf> erwartet{{0, clBlack}, {11, clBlue}};
  EXPECT_EQ(ausgabe.Inhalt().Absaetze()[0].farben, erwartet);
  EXPECT_EQ(ausgabe.Inhalt().Absaetze()[1].farben, (std::vector<Farblauf>{{0, clBlack}}));
  EXPECT_EQ(ausgabe.Zeilenzahl(), zeilen);
  EXPECT_EQ(ausgabe.AuswahlAnfang(), 0);
  EXPECT_EQ(ausgabe.AuswahlLaenge(), 0);
}

TEST_F(Feld, MarkiereUndSetzeCursorBleibenImInhalt) {
  ausgabe.ZeileAnhaengen(QStringLiteral("abc"));
  ausgabe.ZeileAnhaengen(QStringLiteral("de"));  // 6 Stellen samt Trennzeichen
  const struct {
    qsizetype anfang, laenge, erwarteterAnfang, erwarteteLaenge;
  } faelle[] = {
      {1, 3, 1, 3}, {-3, 2, 0, 2}, {4, 100, 4, 2}, {10, 5, 6, 0}, {2, -4, 2, 0},
  };
  for (const auto& fall : faelle) {
    ausgabe.Markiere(fall.anfang, fall.laenge);
    EXPECT_EQ(ausgabe.AuswahlAnfang(), fall.erwarteterAnfang) << fall.anfang;
    EXPECT_EQ(ausgabe.AuswahlLaenge(), fall.erwarteteLaenge) << fall.anfang;
  }
  ausgabe.SetzeCursor(100);
  EXPECT_EQ(ausgabe.AuswahlAnfang(), 6);
  EXPECT_EQ(ausgabe.AuswahlLaenge(), 0);
  ausgabe.SetzeCursor(-1);
  EXPECT_EQ(ausgabe.AuswahlAnfang(), 0);
}

TEST_F(Feld, GrundfarbeGiltBisZurErstenSchreibfarbe) {
  ausgabe.SetzeGrundfarbe(clRed);
  ausgabe.ZeileAnhaengen(QStringLiteral("rot"));
  ausgabe.SetzeSchreibfarbe(clBlack);
  ausgabe.ZeileAnhaengen(QStringLiteral("schwarz"));
  EXPECT_EQ(ausgabe.Inhalt().Absaetze()[0].farben.front().farbe, clRed);
  EXPECT_EQ(ausgabe.Inhalt().Absaetze()[1].farben.front().farbe, clBlack);
}

TEST_F(Feld, KopierenGibtDieGewaehltenAbsaetzeDenReichtextschreibernErstBeimEinfuegen) {
  ausgabe.ZeileAnhaengen(QStringLiteral("abc"));
  ausgabe.SetzeSchreibfarbe(clBlue);
  ausgabe.ZeileAnhaengen(QStringLiteral("142857"));
  // Ohne Schreiber nur reiner Text.
  ausgabe.Markiere(1, 6);
  ausgabe.Kopieren();
  EXPECT_EQ(QApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bc\n142"));

  int geschrieben = 0;
  std::vector<Absatz> bekommen;
  ausgabe.SetzeReichtextschreiber(
      {[&](const std::vector<Absatz>& absaetze, const Schriftangaben& schrift) {
         ++geschrieben;
         bekommen = absaetze;
         EXPECT_EQ(schrift, ausgabe.AngabenDerSchrift());
         return QByteArray("{\\rtf1 x}");
       },
       [&](const std::vector<Absatz>&, const Schriftangaben&) {
         ++geschrieben;
         return QStringLiteral("<p>x</p>");
       }});
  ausgabe.Kopieren();
  const QMimeData* daten = QApplication::clipboard()->mimeData();
  EXPECT_EQ(daten->formats(), (QStringList{"text/plain", "text/html", "text/rtf", "application/rtf",
                                           "text/richtext"}));
  // Geschrieben wird erst, wenn jemand einfügt; das Feld darf sich bis dahin ändern.
  EXPECT_EQ(geschrieben, 0);
  ausgabe.Leeren();
  EXPECT_EQ(daten->data(QStringLiteral("text/rtf")), QByteArray("{\\rtf1 x}"));
  EXPECT_EQ(daten->data(QStringLiteral("application/rtf")), QByteArray("{\\rtf1 x}"));
  EXPECT_EQ(daten->html(), QStringLiteral("<p>x</p>"));
  EXPECT_EQ(daten->text(), QStringLiteral("bc\n142"));
  EXPECT_EQ(geschrieben, 2);
  std::vector<Absatz> erwartet{Absatz(QStringLiteral("bc"), clRed),
                               Absatz(QStringLiteral("142"), clBlue)};
  erwartet[0].farben.front().farbe = ausgabe.Grundfarbe();
  EXPECT_EQ(bekommen, erwartet);
}

TEST_F(Feld, TastaturMarkiertUndStrgCKopiert) {
  ausgabe.ZeileAnhaengen(QStringLiteral("abc"));
  ausgabe.ZeileAnhaengen(Ergebniszeile(300));
  QApplication::clipboard()->setText(QStringLiteral("alt"));

  ausgabe.Markiere(1, 5);
  QTest::keyClick(&ausgabe, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bc\n1:"));

  // Umschalt+Ende markiert bis zum Ende der angezeigten Zeile, nicht des Absatzes.
  ausgabe.SetzeCursor(4);
  QTest::keyClick(&ausgabe, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(ausgabe.AusgewaehlterText(), ausgabe.Zeile(1));
  QTest::keyClick(&ausgabe, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(ausgabe.AuswahlLaenge(), ausgabe.Zeile(1).size() - 1);
  QTest::keyClick(&ausgabe, Qt::Key_Right);
  EXPECT_EQ(ausgabe.AuswahlLaenge(), 0);
  EXPECT_EQ(ausgabe.CursorPosition(), 4 + ausgabe.Zeile(1).size() - 1);

  QTest::keyClick(&ausgabe, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&ausgabe, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc\n") + Ergebniszeile(300));

  // Ohne Auswahl bleibt die Zwischenablage, wie sie war.
  ausgabe.SetzeCursor(0);
  QTest::keyClick(&ausgabe, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc\n") + Ergebniszeile(300));
}

TEST_F(Feld, PfeileSpringenUeberSurrogatpaare) {
  ausgabe.ZeileAnhaengen(
      QString::fromUtf8("a\xF0\x9F\x98\x80"
                        "b"));
  ausgabe.SetzeCursor(1);
  QTest::keyClick(&ausgabe, Qt::Key_Right);
  EXPECT_EQ(ausgabe.CursorPosition(), 3);
  QTest::keyClick(&ausgabe, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(ausgabe.CursorPosition(), 1);
  EXPECT_EQ(ausgabe.AuswahlLaenge(), 2);
}

TEST_F(Feld, RolltZurSchreibmarke) {
  ausgabe.ZeileAnhaengen(Ergebniszeile(20000));
  ausgabe.ZeileAnhaengen(QStringLiteral("ende"));
  const int32_t zeilen = ausgabe.Zeilenzahl();
  QScrollBar* balken = ausgabe.verticalScrollBar();
  const int sichtbar = balken->pageStep();
  EXPECT_EQ(balken->maximum(), zeilen - sichtbar);
  EXPECT_EQ(ausgabe.horizontalScrollBar()->maximum(), 0);

  QTest::keyClick(&ausgabe, Qt::Key_PageDown);
  EXPECT_EQ(ausgabe.ErsteSichtbareZeile(), sichtbar);
  QTest::keyClick(&ausgabe, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(ausgabe.CursorPosition(), ausgabe.Inhalt().Laenge());
  EXPECT_EQ(ausgabe.ErsteSichtbareZeile(), balken->maximum());
  // Wie nach der Rechnung: die Auswahl reicht ans Ende, die Marke kehrt an den Anfang zurück.
  ausgabe.Markiere(11, 19989);
  ausgabe.SetzeCursor(0);
  EXPECT_EQ(ausgabe.ErsteSichtbareZeile(), 0);
  QTest::keyClick(&ausgabe, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(ausgabe.AusgewaehlterText(), ausgabe.Zeile(0));
}

TEST_F(Feld, MausMarkiertVonKlickBisUmschaltKlick) {
  ausgabe.ZeileAnhaengen(Ergebniszeile(300));
  ausgabe.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ausgabe));
  const int hoehe = QFontMetrics(ausgabe.Zeichenschrift()).lineSpacing();
  QTest::mouseClick(ausgabe.viewport(), Qt::LeftButton, {}, QPoint(0, hoehe / 2));
  EXPECT_EQ(ausgabe.CursorPosition(), 0);
  // Weit rechts in der zweiten Zeile: deren Ende, also Anfang der dritten.
  QTest::mouseClick(ausgabe.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    QPoint(ausgabe.viewport()->width() - 1, hoehe + hoehe / 2));
  EXPECT_EQ(ausgabe.AusgewaehlterText(), ausgabe.Zeile(0) + ausgabe.Zeile(1));
}

TEST_F(Feld, KontextmenueKopiertUndMarkiertAlles) {
  ausgabe.ZeileAnhaengen(QStringLiteral("eins"));
  ausgabe.ZeileAnhaengen(QStringLiteral("zwei"));
  std::unique_ptr<QMenu> menue = ausgabe.ErzeugeKontextmenue();
  std::vector<QAction*> punkte;
  for (QAction* punkt : menue->actions())
    if (!punkt->isSeparator()) punkte.push_back(punkt);
  ASSERT_EQ(punkte.size(), 2u);
  EXPECT_EQ(punkte[0]->text(), QStringLiteral("&Kopieren"));
  EXPECT_FALSE(punkte[0]->isEnabled());
  EXPECT_EQ(punkte[1]->text(), QStringLiteral("Alles &markieren"));
  punkte[1]->trigger();
  EXPECT_EQ(ausgabe.AusgewaehlterText(), QStringLiteral("eins\nzwei"));
}

TEST_F(Feld, MaltJedenLaufInSeinerFarbeUndDieAuswahlHinterlegt) {
  ausgabe.SetzeGrundfarbe(clRed);
  ausgabe.ZeileAnhaengen(QStringLiteral("rot rot rot"));
  ausgabe.SetzeSchreibfarbe(clBlack);
  ausgabe.ZeileAnhaengen(Ergebniszeile(2000));
  ausgabe.Markiere(12 + 11, 2000 - 11);
  ausgabe.SetzeAuswahlfarbe(clBlue);
  ausgabe.SetzeCursor(0);
  ausgabe.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ausgabe));
  const int hoehe = QFontMetrics(ausgabe.Zeichenschrift()).lineSpacing();
  const QRect flaeche = ausgabe.viewport()->rect();

  // Zählt die Punkte einer Zeile, deren Farbe nahe an `farbe` liegt.
  const auto punkte = [&](int zeile, QColor farbe, int abstand = 60) {
    QImage bild(flaeche.size(), QImage::Format_RGB32);
    ausgabe.viewport()->render(&bild);
    int anzahl = 0;
    for (int y = zeile * hoehe; y < (zeile + 1) * hoehe; ++y)
      for (int x = 0; x < bild.width(); ++x) {
        const QColor punkt = bild.pixelColor(x, y);
        anzahl += std::abs(punkt.red() - farbe.red()) <= abstand &&
                  std::abs(punkt.green() - farbe.green()) <= abstand &&
                  std::abs(punkt.blue() - farbe.blue()) <= abstand;
      }
    return anzahl;
  };
  EXPECT_GT(punkte(0, Qt::red), 10);
  EXPECT_EQ(punkte(0, Qt::blue), 0);
  EXPECT_GT(punkte(1, Qt::black), 10);  // der schwarze Kopf
  EXPECT_GT(punkte(2, Qt::blue), 50);
  EXPECT_EQ(punkte(2, Qt::black), 0);

  const QColor hinterlegt = ausgabe.palette().color(QPalette::Inactive, QPalette::Highlight);
  EXPECT_EQ(punkte(2, hinterlegt, 0), 0);
  ausgabe.Markiere(0, 1000);
  EXPECT_GT(punkte(2, hinterlegt, 0), flaeche.width() * hoehe / 2);
}

// Malen fasst nur an, was zu sehen ist: den ersten Farblauf einer Zeile findet es ohne die
// Läufe davor abzugehen, und eine Zeile, die weit über den rechten Rand reicht, misst es nur
// bis dorthin.
TEST_F(Feld, MaltNurWasZuSehenIst) {
  ausgabe.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ausgabe));
  QImage bild(ausgabe.viewport()->size(), QImage::Format_RGB32);
  const int hoehe = QFontMetrics(ausgabe.Zeichenschrift()).lineSpacing();
  const auto hatFarbe = [&](int zeile, QColor farbe) {
    for (int y = zeile * hoehe; y < (zeile + 1) * hoehe; ++y)
      for (int x = 0; x < bild.width(); ++x) {
        const QColor punkt = bild.pixelColor(x, y);
        if (std::abs(punkt.red() - farbe.red()) + std::abs(punkt.green() - farbe.green()) +
                std::abs(punkt.blue() - farbe.blue()) <=
            60)
          return true;
      }
    return false;
  };

  // Jedes Zeichen ein eigener Lauf, abwechselnd schwarz und blau; gezeigt wird das Ende.
  Absatz bunt(Ergebniszeile(20000), clBlack);
  bunt.farben.clear();
  for (qsizetype i = 0; i < bunt.text.size(); ++i)
    bunt.farben.push_back({i, i % 2 ? clBlue : clBlack});
  std::vector<Absatz> absaetze;
  absaetze.push_back(std::move(bunt));
  ausgabe.ErsetzeInhalt(std::move(absaetze));
  QScrollBar* balken = ausgabe.verticalScrollBar();
  balken->setValue(balken->maximum());
  ausgabe.viewport()->render(&bild);
  qsizetype sichtbar = 0;
  for (int32_t i = balken->value(); i < ausgabe.Zeilenzahl(); ++i)
    sichtbar += ausgabe.Zeile(i).size();
  EXPECT_LE(ausgabe.LetzterMalaufwand().laeufe, sichtbar + balken->pageStep());
  EXPECT_TRUE(hatFarbe(0, Qt::black));
  EXPECT_TRUE(hatFarbe(0, Qt::blue));

  // Tabulatoren ragen über den Rand und brechen nicht selbst um, erst an der Zeichengrenze;
  // gemessen wird je Zeile nur bis zum Rand, und "ende" steht unter ihnen.
  ausgabe.Leeren();
  ausgabe.SetzeSchreibfarbe(clBlue);
  ausgabe.ZeileAnhaengen(QString(100000, u'\t') + QStringLiteral("ende"));
  ASSERT_EQ(Zeilen(ausgabe).back(), QStringLiteral("ende"));
  EXPECT_EQ(ausgabe.Zeilenzahl(), (100000 + kZeichenJeZeile - 1) / kZeichenJeZeile + 1);
  ausgabe.viewport()->render(&bild);
  EXPECT_LE(ausgabe.LetzterMalaufwand().zeichen, balken->pageStep() * (bild.width() + 4));
  balken->setValue(balken->maximum());
  ausgabe.viewport()->render(&bild);
  EXPECT_TRUE(hatFarbe(ausgabe.Zeilenzahl() - 1 - balken->value(), Qt::blue));
}

// Zeichen ohne Breite bringen den Rand nie näher: eine Anzeigezeile bricht an der Zeichengrenze
// um, damit jedes Zeichen auf einer Zeile steht, die man malen und drucken kann, auch das, was
// hinter 200000 kombinierenden Zeichen steht. Gemalt wird je Zeile höchstens die Grenze.
TEST_F(Feld, JedesZeichenStehtAufEinerAnzeigezeile) {
  ausgabe.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ausgabe));
  QImage bild(ausgabe.viewport()->size(), QImage::Format_RGB32);
  for (const QChar ohneBreite : {QChar(0x0301), QChar(0x200B)}) {
    SCOPED_TRACE(static_cast<int>(ohneBreite.unicode()));
    const QString absatz =
        QStringLiteral("1") + QString(200000, ohneBreite) + QStringLiteral(":7=0,142857");
    ausgabe.Leeren();
    ausgabe.ZeileAnhaengen(absatz);
    const std::vector<QString> zeilen = Zeilen(ausgabe);
    ASSERT_EQ(zeilen.size(), size_t{(200012 + kZeichenJeZeile - 1) / kZeichenJeZeile});
    QString zusammen;
    for (const QString& zeile : zeilen) {
      EXPECT_LE(zeile.size(), kZeichenJeZeile);
      zusammen += zeile;
    }
    EXPECT_EQ(zusammen, absatz);
    EXPECT_TRUE(zeilen.back().endsWith(QStringLiteral(":7=0,142857")));
    QScrollBar* balken = ausgabe.verticalScrollBar();
    balken->setValue(balken->maximum());
    ausgabe.viewport()->render(&bild);
    EXPECT_LE(ausgabe.LetzterMalaufwand().zeichen, balken->pageStep() * kZeichenJeZeile);
    // In der Reihe der letzten Zeile steht Schrift auf dem weißen Grund.
    const int hoehe = QFontMetrics(ausgabe.Zeichenschrift()).lineSpacing();
    const int reihe = ausgabe.Zeilenzahl() - 1 - balken->value();
    bool gemalt = false;
    for (int y = reihe * hoehe; y < (reihe + 1) * hoehe && !gemalt; ++y)
      for (int x = 0; x < bild.width() && !gemalt; ++x) gemalt = bild.pixelColor(x, y) != Qt::white;
    EXPECT_TRUE(gemalt);
  }
}

TEST(AusgabeInhalt, FaerbenUndLoeschenUeberAbsatzgrenzen) {
  AusgabeInhalt inhalt;
  inhalt.AbsatzAnhaengen(QStringLiteral("abc"), clBlack);
  inhalt.AbsatzAnhaengen(QStringLiteral("def"), clBlack);
  inhalt.AbsatzAnhaengen(QStringLiteral("ghi"), clBlack);
  EXPECT_EQ(inhalt.Laenge(), 11);
  EXPECT_EQ(inhalt.AnfangDesAbsatzes(2), 8);

  inhalt.Faerben(1, 4, clBlue);  // "bc", Trennzeichen, "d"
  EXPECT_EQ(inhalt.Absaetze()[0].farben, (std::vector<Farblauf>{{0, clBlack}, {1, clBlue}}));
  EXPECT_EQ(inhalt.Absaetze()[1].farben, (std::vector<Farblauf>{{0, clBlue}, {1, clBlack}}));
  inhalt.Faerben(-5, 6, clRed);  // nur "a"; überlaufende Längen werden gekappt
  inhalt.Faerben(9, std::numeric_limits<qsizetype>::max(), clGreen);
  EXPECT_EQ(inhalt.Absaetze()[0].farben, (std::vector<Farblauf>{{0, clRed}, {1, clBlue}}));
  EXPECT_EQ(inhalt.Absaetze()[2].farben, (std::vector<Farblauf>{{0, clBlack}, {1, clGreen}}));
  EXPECT_EQ(inhalt.Text(2, 7), QStringLiteral("c\ndef\ng"));

  inhalt.Loeschen(2, 3);  // "c", Trennzeichen, "d": "ab" und "ef" verbinden sich
  EXPECT_EQ(Texte(inhalt), (std::vector<QString>{"abef", "ghi"}));
  EXPECT_EQ(inhalt.Absaetze()[0].farben,
            (std::vector<Farblauf>{{0, clRed}, {1, clBlue}, {2, clBlack}}));

  // Bleibt ein leerer Absatz, behält er die Farbe des vorderen.
  inhalt.Loeschen(0, 4);
  EXPECT_EQ(Texte(inhalt), (std::vector<QString>{"", "ghi"}));
  EXPECT_EQ(inhalt.Absaetze()[0].farben, (std::vector<Farblauf>{{0, clRed}}));
  inhalt.Loeschen(0, std::numeric_limits<qsizetype>::max());
  EXPECT_EQ(Texte(inhalt), std::vector<QString>{""});
  EXPECT_EQ(inhalt.Absaetze()[0].farben, (std::vector<Farblauf>{{0, clRed}}));
}

TEST(AusgabeInhalt, ErsetzenOrdnetUngueltigeFarblaeufe) {
  Absatz leer;
  leer.farben.clear();
  Absatz wirr;
  wirr.text = QStringLiteral("abcd");
  wirr.farben = {{3, clBlue}, {2, clBlue}, {1, clRed}, {1, clGreen}, {9, clRed}};
  AusgabeInhalt inhalt;
  inhalt.Ersetzen({leer, wirr});
  EXPECT_EQ(inhalt.Absaetze()[0].farben, (std::vector<Farblauf>{{0, clBlack}}));
  EXPECT_EQ(inhalt.Absaetze()[1].farben, (std::vector<Farblauf>{{0, clGreen}, {2, clBlue}}));
  EXPECT_EQ(inhalt.Absaetze()[1].FarbeBei(3), clBlue);
}

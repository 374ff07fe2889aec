// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <memory>
#include <vector>

#include "AusgabeZugang.h"
#include "Farben.h"
#include "Fenstertest.h"
#include "Programmstart.h"
#include "Zirkaden.h"

using namespace plattform;

// Tests what the output field and the menu bar of the Zirkade window offer to screen readers and
// keyboard users. The fixture Zugang reaches the field through Qt's accessibility interface, and
// the tests compare its text, lines, colours, selections and caret with what the field itself
// holds. For change notices a test points zuhoerer at its own vector and installs Mitschreiben,
// which then records each event it receives. That has to happen before the action under test, and
// the vector is cleared between steps so that only the newest step counts. PrintTo lets failed
// comparisons show a QString as readable text.
void PrintTo(const QString& text, std::ostream* aus) { *aus << '"' << text.toStdString() << '"'; }

namespace {

// Was Qt an Hilfsmittel meldet, solange ein Test zuhört.
struct Gemeldet {
  QAccessible::Event art;
  // Only compared with known widgets, not dereferenced, so a record may outlive the object it
  // names.
  QObject* objekt;
  // Stays -1 for kinds of event that carry no position, such as NameChanged or
  // TextSelectionChanged, so it cannot be mistaken for offset 0.
  int position = -1;
  QString entfernt, eingefuegt;
};
// Points to a vector on the stack of the running test. Null means nobody is listening, and
// Mitschreiben then drops the event.
std::vector<Gemeldet>* zuhoerer = nullptr;

// Is a plain function because it is handed over as a function pointer; it can therefore reach the
// test's vector only through the global zuhoerer. Type, object, position and texts are copied at
// once, since the event belongs to the caller and need not outlive this call.
void Mitschreiben(QAccessibleEvent* ereignis) {
  if (zuhoerer == nullptr) return;
  Gemeldet gemeldet{ereignis->type(), ereignis->object(), -1, {}, {}};
  // Kein switch: QAccessible::Event hat weit mehr Werte, als dieser Zuhörer braucht.
  const QAccessible::Event art = ereignis->type();
  // The type value decides which subclass the event is, so each static_cast is valid only inside
  // its own branch. An update carries both a removed and an inserted text, the other two text
  // changes only one of them.
  if (art == QAccessible::TextInserted) {
    auto* e = static_cast<QAccessibleTextInsertEvent*>(ereignis);
    gemeldet.position = e->changePosition();
    gemeldet.eingefuegt = e->textInserted();
  } else if (art == QAccessible::TextRemoved) {
    auto* e = static_cast<QAccessibleTextRemoveEvent*>(ereignis);
    gemeldet.position = e->changePosition();
    gemeldet.entfernt = e->textRemoved();
  } else if (art == QAccessible::TextUpdated) {
    auto* e = static_cast<QAccessibleTextUpdateEvent*>(ereignis);
    gemeldet.position = e->changePosition();
    gemeldet.entfernt = e->textRemoved();
    gemeldet.eingefuegt = e->textInserted();
  } else if (art == QAccessible::TextCaretMoved) {
    gemeldet.position = static_cast<QAccessibleTextCursorEvent*>(ereignis)->cursorPosition();
  }
  zuhoerer->push_back(gemeldet);
}

class Zugang : public Programmfenstertest {
 protected:
  // Listener and receiver are global and would otherwise carry over into the next test, while the
  // vector they fill is local to the test body.
  void TearDown() override {
    zuhoerer = nullptr;
    SetzeZugangsempfaenger(nullptr);
  }
  QAccessibleInterface* Schnittstelle() const {
    return QAccessible::queryAccessibleInterface(zirkade->Ausgabe);
  }
  // Requires an interface for the field; the first test checks separately that there is one and
  // that it offers text.
  QAccessibleTextInterface* Text() const { return Schnittstelle()->textInterface(); }
  // Die Zeilen, wie ein Bildschirmleser sie Zeile für Zeile liest.
  std::vector<QString> GeleseneZeilen() const {
    std::vector<QString> zeilen;
    QAccessibleTextInterface* text = Text();
    // Each line starts where the previous one ended, as ende is exclusive. The check on anfang
    // makes sure that the lines join without gap or overlap.
    for (int position = 0; position < text->characterCount();) {
      int anfang = -1, ende = -1;
      zeilen.push_back(text->textAtOffset(position, QAccessible::LineBoundary, &anfang, &ende));
      EXPECT_EQ(anfang, position);
      // Without this exit an answer that does not advance, such as -1 or an empty line, would keep
      // the loop running forever.
      if (ende <= position) break;
      position = ende;
    }
    return zeilen;
  }
  // Die Zeilen des Felds, das Absatzende als "\n" an der letzten Zeile jedes Absatzes.
  std::vector<QString> AngezeigteZeilen() const {
    std::vector<QString> zeilen;
    const TAusgabe& ausgabe = *zirkade->Ausgabe;
    qsizetype position = 0;
    for (int32_t i = 0; i < ausgabe.Zeilenzahl(); ++i) {
      QString zeile = ausgabe.Zeile(i);
      position += zeile.size();
      const Ausgabedokument& dokument = ausgabe.Dokument();
      // Tells a paragraph end from a mere wrap: only at a paragraph end does the index within the
      // paragraph equal its length. For 1:7 the first line has 12 characters, so position 12 is
      // the line break and the next line starts at 13. A wrapped line gets no extra character, and
      // neither does the end of the whole text, because the first condition fails there.
      if (position < dokument.Zeichenzahl() &&
          dokument.OrtDerPosition(position).index ==
              ausgabe.Inhalt().Absaetze()[dokument.OrtDerPosition(position).absatz].text.size()) {
        zeile += u'\n';
        ++position;
      }
      zeilen.push_back(zeile);
    }
    return zeilen;
  }
};

QString Vordergrund(const QString& merkmale) {
  // The attributes arrive as a list of "name:value" pairs separated by semicolons. Matching at the
  // start of a pair keeps "background-color:" from being taken for the text colour; mid(6) then
  // cuts off "color:". Without a colour the result is empty.
  for (const QString& merkmal : merkmale.split(u';', Qt::SkipEmptyParts))
    if (merkmal.startsWith(QStringLiteral("color:"))) return merkmal.mid(6);
  return {};
}

}  // namespace

TEST_F(Zugang, AusgabeIstSchreibgeschuetzterMehrzeiligerTextNamensAusgabe) {
  QAccessibleInterface* zugang = Schnittstelle();
  ASSERT_NE(zugang, nullptr);
  // The role only says that this is a text field; that nobody can type into it follows from the
  // states checked next, so both must be right together.
  EXPECT_EQ(zugang->role(), QAccessible::EditableText);
  const QAccessible::State zustand = zugang->state();
  EXPECT_TRUE(zustand.readOnly);
  EXPECT_FALSE(zustand.editable);
  EXPECT_TRUE(zustand.multiLine);
  EXPECT_TRUE(zustand.focusable);
  EXPECT_EQ(zugang->text(QAccessible::Name), QStringLiteral("Ausgabe"));
  ASSERT_NE(zugang->textInterface(), nullptr);
  EXPECT_EQ(zugang->textInterface()->characterCount(), 0);
}

// Auf 1 : 109 bricht die Ergebniszeile um; gelesen wird, was angezeigt wird.
TEST_F(Zugang, LiestTextUndZeilenWieAngezeigtSamtUmbruch) {
  for (const char* nenner : {"7", "109"}) {
    SCOPED_TRACE(nenner);
    Rechne("1", nenner);
    QAccessibleTextInterface* text = Text();
    const TAusgabe& ausgabe = *zirkade->Ausgabe;
    const QString ganz = ausgabe.Inhalt().Text(0, ausgabe.Inhalt().Laenge());
    ASSERT_EQ(text->characterCount(), ganz.size());
    EXPECT_EQ(text->text(0, text->characterCount()), ganz);
    // The end offset is exclusive, so 5 to 9 means four characters. In the next check the negative
    // start is clamped to 0, which leaves the first two characters.
    EXPECT_EQ(text->text(5, 9), ganz.mid(5, 4));
    EXPECT_EQ(text->text(-3, 2), ganz.left(2));

    const std::vector<QString> zeilen = GeleseneZeilen();
    EXPECT_EQ(zeilen, AngezeigteZeilen());
    if (QByteArray(nenner) == "109") {
      EXPECT_GT(ausgabe.Zeilenzahl(), 3);  // umbrochen
    }

    // Zeile davor und danach, an der Grenze zwischen erster und zweiter Zeile.
    int anfang = -1, ende = -1;
    // The size of the first line, including its line break if it has one, is also the offset at
    // which the second line begins. For 1:7 that is 13.
    const int zweite = static_cast<int>(zeilen[0].size());
    EXPECT_EQ(text->textBeforeOffset(zweite, QAccessible::LineBoundary, &anfang, &ende), zeilen[0]);
    EXPECT_EQ(anfang, 0);
    EXPECT_EQ(text->textAfterOffset(0, QAccessible::LineBoundary, &anfang, &ende), zeilen[1]);
    EXPECT_EQ(anfang, zweite);
    EXPECT_EQ(text->textBeforeOffset(0, QAccessible::LineBoundary, &anfang, &ende), QString());
    const int gesamt = text->characterCount();
    // The offset directly behind the last character is still valid and belongs to the last line,
    // which is where a caret at the end of the text stands. One further, the answer is an empty
    // text and the start -1.
    EXPECT_EQ(text->textAtOffset(gesamt, QAccessible::LineBoundary, &anfang, &ende), zeilen.back());
    EXPECT_EQ(text->textAfterOffset(gesamt - 1, QAccessible::LineBoundary, &anfang, &ende),
              QString());
    EXPECT_EQ(text->textAtOffset(gesamt + 1, QAccessible::LineBoundary, &anfang, &ende), QString());
    EXPECT_EQ(anfang, -1);

    // Zeichen, Wörter und Absätze.
    EXPECT_EQ(text->textAtOffset(1, QAccessible::CharBoundary, &anfang, &ende), QString(":"));
    EXPECT_EQ(text->textBeforeOffset(1, QAccessible::CharBoundary, &anfang, &ende), QString("1"));
    EXPECT_EQ(text->textAfterOffset(1, QAccessible::CharBoundary, &anfang, &ende), ganz.mid(2, 1));
    EXPECT_EQ(anfang, 2);
    // Punctuation counts as a word of its own: "1:7" splits into "1", ":" and so on. A space
    // further down is treated the same way.
    EXPECT_EQ(text->textAtOffset(0, QAccessible::WordBoundary, &anfang, &ende), QString("1"));
    EXPECT_EQ(text->textAfterOffset(0, QAccessible::WordBoundary, &anfang, &ende), QString(":"));
    const QString erster = ausgabe.Inhalt().Absaetze()[0].text;
    EXPECT_EQ(text->textAtOffset(3, QAccessible::ParagraphBoundary, &anfang, &ende),
              erster + u'\n');
    EXPECT_EQ(text->textAfterOffset(3, QAccessible::ParagraphBoundary, &anfang, &ende),
              ausgabe.Inhalt().Absaetze()[1].text + u'\n');
    // The query starts two characters inside the word, so anfang shows that the search goes back
    // to the beginning of the word and does not simply return the offset asked for.
    const int wort = static_cast<int>(ganz.indexOf(QStringLiteral("Zirkadenl")));
    EXPECT_EQ(text->textAtOffset(wort + 2, QAccessible::WordBoundary, &anfang, &ende),
              QStringLiteral("Zirkadenlänge"));
    EXPECT_EQ(anfang, wort);
    EXPECT_EQ(text->textAfterOffset(wort + 2, QAccessible::WordBoundary, &anfang, &ende),
              QStringLiteral(" "));
  }
}

TEST_F(Zugang, FarblaeufeDerPeriodeUndDesRests) {
  Rechne("1", "7");  // 1:7=0,142857: die sechs Ziffern ab Stelle 7 sind blau
  QAccessibleTextInterface* text = Text();
  // Each row asks at one position and expects the whole run of equal colour around it, with ende
  // exclusive. Positions 6 and 11 are the first and last digit of the period, so both must give 6
  // to 12. Positions 12 and 13 are both black yet form separate runs, because the line break
  // stands alone. The last run has 17 characters, 13 to 30.
  const struct {
    int position;
    const char* farbe;
    int anfang, ende;
  } faelle[] = {
      {0, "rgb(0,0,0)", 0, 6},
      {5, "rgb(0,0,0)", 0, 6},
      {6, "rgb(0,0,255)", 6, 12},
      {11, "rgb(0,0,255)", 6, 12},
      {12, "rgb(0,0,0)", 12, 13},  // das Absatzende ist keine Ziffer
                                   // der Zirkade
      {13, "rgb(0,0,0)", 13, 30},  // "Zirkadenlänge = 6"
  };
  const int gesamt = text->characterCount();
  // More than 31 characters means that text follows the line break at 30, so the run starting at
  // 13 ends at its paragraph and not at the end of the text.
  ASSERT_GT(gesamt, 31);
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.position);
    int anfang = -1, ende = -1;
    EXPECT_EQ(Vordergrund(text->attributes(fall.position, &anfang, &ende)),
              QString::fromLatin1(fall.farbe));
    EXPECT_EQ(anfang, fall.anfang);
    EXPECT_EQ(ende, fall.ende);
  }
  int anfang = 0, ende = 0;
  EXPECT_EQ(text->attributes(gesamt + 1, &anfang, &ende), QString());
  EXPECT_EQ(anfang, -1);
}

// Auswahlen über den ganzen Bereich von int, in beiden Richtungen: auf den Text gekappt, ohne
// Überlauf (INT_MAX - INT_MIN passt in kein int).
TEST_F(Zugang, AuswahlAnDenGrenzenVonIntWirdGekappt) {
  Rechne("1", "109");
  QAccessibleTextInterface* text = Text();
  const int gesamt = text->characterCount();
  ASSERT_GT(gesamt, 10);
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  // Both ends are first limited to 0..gesamt and then put in order. So {3, -5} becomes 0 and 3,
  // which gives start 0 and length 3, while {kMax, kMax} ends up as an empty selection behind the
  // last character.
  const struct {
    int von, bis;
    qsizetype anfang, laenge;
  } faelle[] = {
      {0, kMin, 0, 0},    {kMin, kMax, 0, gesamt}, {kMax, kMin, 0, gesamt},
      {-5, 3, 0, 3},      {3, -5, 0, 3},           {gesamt - 2, kMax, gesamt - 2, 2},
      {kMin, kMin, 0, 0}, {kMax, kMax, gesamt, 0},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(testing::Message() << fall.von << " bis " << fall.bis);
    // The field has a single selection, so setting number 0 and adding one must lead to the same
    // result for the same pair of ends.
    for (const bool hinzufuegen : {false, true}) {
      if (hinzufuegen)
        text->addSelection(fall.von, fall.bis);
      else
        text->setSelection(0, fall.von, fall.bis);
      EXPECT_EQ(zirkade->Ausgabe->AuswahlAnfang(), fall.anfang);
      EXPECT_EQ(zirkade->Ausgabe->AuswahlLaenge(), fall.laenge);
    }
  }
}

TEST_F(Zugang, SchreibmarkeAuswahlUndZeichenfelder) {
  Rechne("1", "109");
  QAccessibleTextInterface* text = Text();
  EXPECT_EQ(text->cursorPosition(), 0);
  EXPECT_EQ(text->selectionCount(), 0);
  text->setCursorPosition(4);
  EXPECT_EQ(zirkade->Ausgabe->CursorPosition(), 4);
  text->addSelection(2, 8);
  EXPECT_EQ(text->selectionCount(), 1);
  int anfang = -1, ende = -1;
  text->selection(0, &anfang, &ende);
  EXPECT_EQ(anfang, 2);
  EXPECT_EQ(ende, 8);
  // Given backwards: the field stores the smaller end as the start, 3, and the distance, 6, as the
  // length.
  text->setSelection(0, 9, 3);
  EXPECT_EQ(zirkade->Ausgabe->AuswahlAnfang(), 3);
  EXPECT_EQ(zirkade->Ausgabe->AuswahlLaenge(), 6);
  text->removeSelection(0);
  EXPECT_EQ(text->selectionCount(), 0);

  // Jedes Zeichen der ersten Zeile hat sein Feld rechts vom vorigen, und der Punkt in seiner
  // Mitte führt zu ihm zurück.
  QRect vorher;
  for (int position = 0; position < 20; ++position) {
    SCOPED_TRACE(position);
    const QRect feld = text->characterRect(position);
    ASSERT_TRUE(feld.isValid());
    // QRect::right() is left + width - 1. A field 8 pixels wide at 0 therefore has its right edge
    // at 7, and a neighbour starting at 8 passes.
    if (position > 0) {
      EXPECT_GE(feld.left(), vorher.right());
    }
    // The point lies one pixel inside the left edge and is centred only vertically.
    EXPECT_EQ(text->offsetAtPoint(QPoint(feld.left() + 1, feld.center().y())), position);
    vorher = feld;
  }
  const QRect zweiteZeile =
      text->characterRect(static_cast<int>(zirkade->Ausgabe->Zeile(0).size()));
  EXPECT_GT(zweiteZeile.top(), vorher.top());
  EXPECT_EQ(text->offsetAtPoint(QPoint(-10000, -10000)), -1);
}

TEST_F(Zugang, RechneUndOeffnenMeldenTextMarkeUndBeschriftung) {
  std::vector<Gemeldet> gemeldet;
  zuhoerer = &gemeldet;
  SetzeZugangsempfaenger(&Mitschreiben);
  Rechne("1", "7");
  // Returns copies in order of arrival. It reads gemeldet by reference at each call, so after a
  // clear() it sees only the new events, while results fetched earlier stay intact.
  const auto von = [&](QObject* objekt, QAccessible::Event art) {
    std::vector<Gemeldet> treffer;
    for (const Gemeldet& g : gemeldet)
      if (g.objekt == objekt && g.art == art) treffer.push_back(g);
    return treffer;
  };
  const auto eingefuegt = von(zirkade->Ausgabe, QAccessible::TextInserted);
  // One insertion per paragraph. The line break travels at the front of the following paragraph,
  // hence position 12, right after the 12 characters of "1:7=0,142857", and not 13.
  ASSERT_EQ(eingefuegt.size(), 3u);
  EXPECT_EQ(eingefuegt[0].position, 0);
  EXPECT_EQ(eingefuegt[0].eingefuegt, QStringLiteral("1:7=0,142857"));
  EXPECT_EQ(eingefuegt[1].eingefuegt, QStringLiteral("\nZirkadenlänge = 6"));
  EXPECT_EQ(eingefuegt[1].position, 12);
  EXPECT_FALSE(von(zirkade->Ausgabe, QAccessible::TextSelectionChanged).empty());
  EXPECT_FALSE(von(zirkade->Ausgabe, QAccessible::TextAttributeChanged).empty());
  // Den neuen Text meldet QLabel selbst, an Qt vorbei (das prüft der Test über den echten Bus).
  EXPECT_EQ(von(zirkade->LabelErg, QAccessible::NameChanged).size(), 0u);

  // Noch einmal dasselbe: das Alte geht, das Neue kommt, und die Beschriftung meldet sich
  // wieder, obwohl ihr Text gleich bleibt.
  gemeldet.clear();
  Rechne("1", "7");
  const auto entfernt = von(zirkade->Ausgabe, QAccessible::TextRemoved);
  // The old paragraphs leave in a single event that starts at 0, unlike the insertions, which come
  // paragraph by paragraph.
  ASSERT_EQ(entfernt.size(), 1u);
  EXPECT_EQ(entfernt[0].position, 0);
  EXPECT_TRUE(entfernt[0].entfernt.startsWith(QStringLiteral("1:7=0,142857\nZirkaden")));
  EXPECT_EQ(von(zirkade->LabelErg, QAccessible::NameChanged).size(), 1u);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(zirkade->LabelErg)->text(QAccessible::Name),
            QStringLiteral("Zirkadenlänge = 6\nZirkade von der 1-ten bis zur 6-ten Stelle"));

  // Speichern hängt die Beschriftung an und nimmt sie wieder weg; Öffnen ersetzt den Inhalt.
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("sieben.Zrk"));
  // The file name has to be queued before the command is triggered, because the command asks for
  // it while it runs. Each later save or load needs an entry of its own.
  oberflaeche.dateiantworten.push_back(datei);
  gemeldet.clear();
  zirkade->Speichern->trigger();
  const auto angehaengt = von(zirkade->Ausgabe, QAccessible::TextInserted);
  const auto weggenommen = von(zirkade->Ausgabe, QAccessible::TextRemoved);
  ASSERT_EQ(angehaengt.size(), 1u);
  // Die angehängten Absätze gehen in einem Schritt, genau mit dem Text, der kam.
  ASSERT_EQ(weggenommen.size(), 1u);
  EXPECT_EQ(weggenommen[0].position, angehaengt[0].position);
  EXPECT_EQ(weggenommen[0].entfernt, angehaengt[0].eingefuegt);
  // Puts different content into the field first, so that loading the saved 1:7 really replaces
  // something and the event can show both the old and the new text.
  Rechne("1", "3");
  gemeldet.clear();
  oberflaeche.dateiantworten.push_back(datei);
  zirkade->Laden->trigger();
  ASSERT_TRUE(oberflaeche.meldungen.empty());
  // Loading is reported as an update with old and new text together, not as a removal followed by
  // insertions as after Rechne.
  const auto ersetzt = von(zirkade->Ausgabe, QAccessible::TextUpdated);
  ASSERT_FALSE(ersetzt.empty());
  EXPECT_TRUE(ersetzt.front().entfernt.startsWith(QStringLiteral("1:3=0,3")));
  EXPECT_TRUE(ersetzt.front().eingefuegt.startsWith(QStringLiteral("1:7=0,142857")));
  // Dieselbe Datei noch einmal: gleiche Beschriftung, trotzdem gemeldet.
  gemeldet.clear();
  oberflaeche.dateiantworten.push_back(datei);
  zirkade->Laden->trigger();
  EXPECT_EQ(von(zirkade->LabelErg, QAccessible::NameChanged).size(), 1u);

  // Pfeiltasten bewegen die Marke und melden es.
  gemeldet.clear();
  // The list is cleared before the focus changes, so a caret event caused by the focus alone would
  // count as well and break the expected single one. Loading left the caret at 0, so one step to
  // the right gives 1.
  zirkade->Ausgabe->setFocus();
  QTest::keyClick(zirkade->Ausgabe, Qt::Key_Right);
  const auto marke = von(zirkade->Ausgabe, QAccessible::TextCaretMoved);
  ASSERT_EQ(marke.size(), 1u);
  EXPECT_EQ(marke[0].position, 1);
}

// Aus dem offenen Menü Datei führen Links und Rechts zu Rechne und Drucken auf der Leiste;
// Eingabe- und Leertaste führen den Befehl dort aus wie ein Klick.
TEST_F(Zugang, MenueleisteMitDerTastaturAusDemOffenenMenue) {
  QSignalSpy rechne(zirkade->Rechne, &QAction::triggered);
  QSignalSpy drucken(zirkade->Drucken, &QAction::triggered);
  QMenuBar* leiste = zirkade->MainMenu1;
  // QTest::keyClick delivers to exactly the widget it is given. This lambda therefore picks the
  // receiver the way real key presses find it: an open popup first, otherwise the widget with the
  // focus.
  const auto taste = [](Qt::Key welche) {
    QWidget* ziel = QApplication::activePopupWidget();
    if (ziel == nullptr) ziel = QApplication::focusWidget();
    QTest::keyClick(ziel, welche);
  };

  QTest::keyClick(zirkade.get(), Qt::Key_D, Qt::AltModifier);
  ASSERT_EQ(QApplication::activePopupWidget(), zirkade->Datei);
  // Rechne has no submenu, so moving there closes the popup and only highlights the entry on the
  // bar. Nothing is triggered until Return.
  taste(Qt::Key_Right);
  EXPECT_EQ(leiste->activeAction(), zirkade->Rechne);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  taste(Qt::Key_Return);
  EXPECT_EQ(rechne.count(), 1);
  EXPECT_GT(zirkade->Ausgabe->Zeilenzahl(), 0);
  EXPECT_EQ(leiste->activeAction(), nullptr);
  EXPECT_EQ(zirkade->EditNenner->text(), QStringLiteral("109"));

  // Rechts weiter zu Drucken, Leertaste druckt (ohne Drucker: die Fehlermeldung).
  QTest::keyClick(zirkade.get(), Qt::Key_D, Qt::AltModifier);
  ASSERT_EQ(QApplication::activePopupWidget(), zirkade->Datei);
  taste(Qt::Key_Right);
  // The second step passes over Rechne without running it, which is why its count is still 1
  // afterwards.
  taste(Qt::Key_Right);
  EXPECT_EQ(leiste->activeAction(), zirkade->Drucken);
  taste(Qt::Key_Space);
  EXPECT_EQ(drucken.count(), 1);
  EXPECT_EQ(rechne.count(), 1);

  // Links von Datei reihum zum Menü Extras am Ende, weiter über Ansicht, Drucken und Rechne
  // zurück in das Menü Datei; Escape schließt alles.
  QTest::keyClick(zirkade.get(), Qt::Key_D, Qt::AltModifier);
  // The bar runs Datei, Rechne, Drucken, Ansicht, Extras and wraps around. Entries with a menu are
  // checked by the popup that opens, the two plain commands by the active action, as no popup
  // belongs to them.
  taste(Qt::Key_Left);
  EXPECT_EQ(QApplication::activePopupWidget(), zirkade->Extras);
  taste(Qt::Key_Left);
  EXPECT_EQ(QApplication::activePopupWidget(), zirkade->Ansicht);
  taste(Qt::Key_Left);
  EXPECT_EQ(leiste->activeAction(), zirkade->Drucken);
  taste(Qt::Key_Left);
  EXPECT_EQ(leiste->activeAction(), zirkade->Rechne);
  taste(Qt::Key_Left);
  EXPECT_EQ(QApplication::activePopupWidget(), zirkade->Datei);
  // Closing can take two steps: the first Escape for the popup, the second for the highlight that
  // may remain on the bar.
  taste(Qt::Key_Escape);
  taste(Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(drucken.count(), 1);
  EXPECT_EQ(rechne.count(), 1);
  // Ohne offenes Menü bleibt die Eingabetaste beim Feld.
  QTest::keyClick(zirkade->EditNenner, Qt::Key_Return);
  EXPECT_EQ(rechne.count(), 1);
}

// Unter einem dunklen Thema bleibt das Ausgabefeld weiß mit seinen eigenen Farben, die
// Beschriftungen auf dem schwarzen Grund des Fensters.
TEST_F(Zugang, DunklesThemaAendertAusgabeUndFensterflaecheNicht) {
  // The palette belongs to the whole application and not to one window, so the old one is kept in
  // order to be put back at the end.
  const QPalette vorher = QApplication::palette();
  QPalette dunkel = vorher;
  for (const auto rolle : {QPalette::Window, QPalette::Base, QPalette::Button})
    dunkel.setColor(rolle, QColor(0x20, 0x20, 0x30));
  for (const auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dunkel.setColor(rolle, QColor(0xee, 0xee, 0xee));
  QApplication::setPalette(dunkel);
  // Wie beim Start unter diesem Thema: das Fenster entsteht erst danach.
  zirkade = std::make_unique<TZirkade>();
  zirkade->show();
  // Proves that the dark colour has really reached the field. Without this, the white background
  // found below could just mean that the theme was never applied.
  ASSERT_EQ(zirkade->Ausgabe->palette().color(QPalette::Base), QColor(0x20, 0x20, 0x30));
  Rechne("1", "7");
  zirkade->Ausgabe->setFocus();  // auch die Schreibmarke muss sichtbar bleiben

  const QImage bild = zirkade->Ausgabe->viewport()->grab().toImage();
  // Three pixels in from the lower right corner there is no text, so this shows the plain
  // background.
  EXPECT_EQ(bild.pixelColor(bild.width() - 3, bild.height() - 3), QColor(Qt::white));
  int blau = 0, schwarz = 0, rot = 0, dunkelgrund = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) {
      const QColor farbe = bild.pixelColor(x, y);
      // Each comparison adds 0 or 1. Only exact matches count, so blended pixels at the edges of
      // smoothed letters are left out; the checks ask for more than none and not for a certain
      // number.
      blau += farbe == QColor(0, 0, 255);
      schwarz += farbe == QColor(Qt::black);
      rot += farbe == QColor(255, 0, 0);
      dunkelgrund += farbe == QColor(0x20, 0x20, 0x30);
    }
  EXPECT_GT(blau, 0);
  EXPECT_GT(schwarz, 0);
  EXPECT_EQ(rot, 0);  // 1 : 7 schreibt nichts in der Grundfarbe
  EXPECT_EQ(dunkelgrund, 0);

  const QImage flaeche = zirkade->centralWidget()->grab().toImage();
  EXPECT_EQ(flaeche.pixelColor(5, flaeche.height() - 5), QColor(Qt::black));
  EXPECT_EQ(flaeche.pixelColor(150, 45), QColor(Qt::black));  // zwischen den Feldern
  QApplication::setPalette(vorher);
}
namespace {

TEST_F(Zugang, OeffnenMeldetDieZurueckgesetzteMarkeUndAuswahl) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("sieben.Zrk"));
  Rechne("1", "7");
  oberflaeche.dateiantworten.push_back(datei);
  zirkade->Speichern->trigger();
  ASSERT_TRUE(oberflaeche.meldungen.empty());

  std::vector<Gemeldet> gemeldet;
  zuhoerer = &gemeldet;
  SetzeZugangsempfaenger(&Mitschreiben);
  // The second offset becomes the caret. Caret and selection both have to differ from their state
  // after loading, or there would be no change to report.
  Text()->setSelection(0, 2, 8);  // markiert, Marke bei 8
  ASSERT_EQ(Text()->cursorPosition(), 8);
  // Drops the events caused by setSelection itself; otherwise its TextSelectionChanged would
  // satisfy the check even if loading reported nothing.
  gemeldet.clear();
  oberflaeche.dateiantworten.push_back(datei);
  zirkade->Laden->trigger();
  ASSERT_TRUE(oberflaeche.meldungen.empty());
  ASSERT_EQ(Text()->cursorPosition(), 0);
  ASSERT_EQ(Text()->selectionCount(), 0);
  bool marke = false, auswahl = false;
  for (const Gemeldet& g : gemeldet) {
    if (g.objekt != zirkade->Ausgabe) continue;
    // Number and order of the events do not matter; one caret event to 0 and one selection event
    // from the field are enough.
    marke |= g.art == QAccessible::TextCaretMoved && g.position == 0;
    auswahl |= g.art == QAccessible::TextSelectionChanged;
  }
  EXPECT_TRUE(marke) << "keine Meldung: Marke von 8 auf 0";
  EXPECT_TRUE(auswahl) << "keine Meldung: Auswahl 2..8 ist fort";
}

}  // namespace

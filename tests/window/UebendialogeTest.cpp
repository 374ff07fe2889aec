// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "Aufzeichnungsdrucker.h"
#include "Blattseiten.h"
#include "Fenstertest.h"
#include "Modalfenster.h"
#include "Uebendialoge.h"
#include "Zirkaden.h"

using fenster::TAufgabenblattdialog;
using fenster::TBruchdialog;

// Drives the two practice dialogs and checks what they show, what they hand to the main window and
// what they leave untouched. Some cases build a dialog directly and click its buttons; others open
// it through the menu action, which blocks, so Bedienen has to register the key presses
// beforehand. Values read inside the callback are copied into locals of the test and compared once
// the dialog is closed. File choices, messages and printers go through oberflaeche, which the
// tests load with answers and then inspect. The printer here lets failed comparisons show readable
// text.
void PrintTo(const QString& text, std::ostream* aus) { *aus << '"' << text.toStdString() << '"'; }

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// Returns what a screen reader would get. Without an accessible interface the result is empty, so
// a comparison with expected text fails instead of dereferencing null.
QString Vorgelesen(QObject* objekt, QAccessible::Text art) {
  QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(objekt);
  return zugang ? zugang->text(art) : QString();
}

using Extras = Programmfenstertest;

// Bedient den Dialog, sobald er offen und aktiv ist. Was der Test darin auch tat oder wo er
// abbrach: danach ist der Dialog zu, damit exec() nie auf einen Menschen wartet.
template <typename T>
void Bedienen(std::function<void(T*)> tun) {
  // tun is captured by value because the callback runs after Bedienen has returned, when its
  // parameter no longer exists.
  Sobald<T>([tun](T* dialog) {
    // Becomes null if the dialog is destroyed while tun runs, so the check after tun never touches
    // a dead object.
    const QPointer<T> offen(dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Aktiv heißt unter Last noch nicht, dass der Fokus schon im Dialog angekommen ist.
    EXPECT_TRUE(QTest::qWaitFor([dialog] {
      // The focus widget can be null or still belong to the main window; keys that a test sends to
      // the focus widget would then crash or land in the wrong field.
      QWidget* fokus = QApplication::focusWidget();
      return fokus != nullptr && dialog->isAncestorOf(fokus);
    }));
    tun(dialog);
    if (offen && offen->isVisible()) offen->reject();
  });
}

// Alt und der Buchstabe. Ein Knopf löst erst aus, wenn er sichtbar losgelassen ist (nach gut
// 100 ms); so lange wird gewartet.
void ZugriffstasteDruecken(QWidget* fenster, Qt::Key taste,
                           const std::function<bool()>& bewirkt = {}) {
  QTest::keyClick(fenster, taste, Qt::AltModifier);
  // Unter Last dauert es länger: wer weiß, was die Taste bewirkt, wartet darauf.
  if (bewirkt)
    static_cast<void>(QTest::qWaitFor(bewirkt));  // was ausbleibt, prüft der Test danach
  else
    QTest::qWait(250);
}

TEST_F(Extras, MenueMitBeidenPunkten) {
  // The list follows the order in the menu, so the indexes below also check that order. The size
  // is asserted first because they would otherwise run past the end.
  const QList<QAction*> punkte = zirkade->Extras->actions();
  ASSERT_EQ(punkte.size(), 2);
  EXPECT_EQ(punkte[0], zirkade->Aufgabenblatt);
  EXPECT_EQ(punkte[0]->text(), U("&Aufgabenblatt …"));
  EXPECT_EQ(punkte[1], zirkade->DezimalInBruch);
  EXPECT_EQ(punkte[1]->text(), U("Dezimalzahl in &Bruch …"));
}

// Eintippen, Eingabetaste, Tab zum Knopf und Leertaste: der Bruch steht in den Feldern, und Rechne
// hat gerechnet.
TEST_F(Extras, DezimalzahlInBruchMitDerTastaturBisInsHauptfenster) {
  // Filled inside the callback and compared after trigger() returns, when the dialog is closed.
  QString bruch;
  QString rechnung;
  Bedienen<TBruchdialog>([&](TBruchdialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), U("Dezimalzahl in Bruch"));
    EXPECT_TRUE(dialog->EditDezimalzahl->hasFocus());
    QTest::keyClicks(dialog->EditDezimalzahl, U("0,1(6)"));
    QTest::keyClick(dialog->EditDezimalzahl, Qt::Key_Return);
    bruch = dialog->LabelBruch->text();
    rechnung = Vorgelesen(dialog->Rechnung, QAccessible::Description);
    EXPECT_EQ(Vorgelesen(dialog->EditDezimalzahl, QAccessible::Name), U("Dezimalzahl"));
    EXPECT_EQ(Vorgelesen(dialog->LabelBruch, QAccessible::Name), U("0,1(6) = 1 : 6"));
    EXPECT_TRUE(dialog->ImHauptfenster->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // zum Umwandeln
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // zu Im Hauptfenster rechnen
    EXPECT_EQ(QApplication::focusWidget(), dialog->ImHauptfenster);
    // Space activates the focused button, which carries numerator and denominator over to the main
    // window; the checks after trigger() see the result.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  });
  zirkade->DezimalInBruch->trigger();
  EXPECT_EQ(bruch, U("0,1(6) = 1 : 6"));
  // One digit before the period and one in it give the factors 10 and 100. Subtracting removes the
  // period: 100 - 10 = 90 and 16 - 1 = 15, and 15 : 90 reduces by 15 to 1 : 6.
  EXPECT_EQ(rechnung, U("x = 0,1 Periode 6; 10 · x = 1, Periode 6; 100 · x = 16, Periode 6; "
                        "subtrahieren: 90 · x = 15; x = 15 : 90 = 1 : 6 (gekürzt mit 15)"));
  EXPECT_EQ(zirkade->EditZaehler->text(), U("1"));
  EXPECT_EQ(zirkade->EditNenner->text(), U("6"));
  EXPECT_EQ(zirkade->Ausgabe->Zeile(0), U("1:6=0,16"));
  EXPECT_TRUE(oberflaeche.meldungen.empty());
}

// Ein Fehler ist ein Satz im Dialog; das vorige Ergebnis und das Hauptfenster bleiben.
TEST_F(Extras, EinFehlerAendertNichts) {
  // Puts a calculation into the main window first, so that an unwanted change would have something
  // to overwrite.
  Rechne(U("1"), U("7"));
  const Fensterstand vorher = Stand(*zirkade);
  Bedienen<TBruchdialog>([&](TBruchdialog* dialog) {
    QTest::keyClicks(dialog->EditDezimalzahl, U("0,(3)"));
    QTest::keyClick(dialog->EditDezimalzahl, Qt::Key_Return);
    // Taken after a valid conversion, so the later comparison shows that the error keeps an
    // existing result and not just an empty label.
    const QString bruch = dialog->LabelBruch->text();
    // keyClicks inserts into the existing text, so the old input has to go first.
    dialog->EditDezimalzahl->clear();
    QTest::keyClicks(dialog->EditDezimalzahl, U("0,1()"));
    QTest::keyClick(dialog->EditDezimalzahl, Qt::Key_Return);
    EXPECT_EQ(dialog->LabelFehler->text(),
              U("Die Periode ist leer: in ihr steht mindestens eine Ziffer."));
    EXPECT_EQ(Vorgelesen(dialog->LabelFehler, QAccessible::Description),
              dialog->LabelFehler->text());
    EXPECT_EQ(dialog->LabelBruch->text(), bruch);
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  zirkade->DezimalInBruch->trigger();
  EXPECT_EQ(Stand(*zirkade), vorher);
  EXPECT_TRUE(oberflaeche.meldungen.empty());
}

TEST_F(Extras, ImHauptfensterNurMitSechsZiffernOhneVorzeichen) {
  struct Fall {
    const char* eingabe;
    const char* grund;  // leer: der Knopf geht
  };
  // 0,(142857) is 142857 : 999999 = 1 : 7 and 0,(9) is 1 : 1, so both fit after reduction.
  // 0,(0000001) is 1 : 9999999, whose denominator has seven digits. -0,5 fails on its sign, not
  // its length.
  const Fall faelle[] = {
      {"0,(142857)", ""},
      {"0,(9)", ""},
      {"0,(0000001)",
       "Im Hauptfenster geht das nicht: Zähler und Nenner haben dort höchstens sechs Ziffern."},
      {"-0,5", "Im Hauptfenster geht das nicht: seine Felder nehmen nur Zahlen ohne Minuszeichen."},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.eingabe);
    // The callback is the way into the main window. It fails the test if called, since no case in
    // this loop may hand anything over.
    TBruchdialog dialog([](uint32_t, uint32_t) { ADD_FAILURE() << "nicht angeboten"; });
    dialog.EditDezimalzahl->setText(U(fall.eingabe));
    dialog.Umwandeln->click();
    EXPECT_EQ(dialog.ImHauptfenster->isEnabled(), *fall.grund == '\0');
    EXPECT_EQ(dialog.LabelImHauptfenster->text(), U(fall.grund));
    EXPECT_EQ(Vorgelesen(dialog.ImHauptfenster, QAccessible::Description), U(fall.grund));
    // Calls the handler directly, past the disabled button: the handler itself must also refuse
    // the transfer.
    if (!dialog.ImHauptfenster->isEnabled()) dialog.ImHauptfensterClick();
  }
  TBruchdialog neunen([](uint32_t, uint32_t) {});
  neunen.EditDezimalzahl->setText(U("0,(9)"));
  neunen.Umwandeln->click();
  EXPECT_TRUE(neunen.LabelNeuner->text().startsWith(U("0,(9) = 1, denn")));
  EXPECT_EQ(neunen.LabelBruch->text(), U("0,(9) = 1 : 1"));
}

// Copies the texts out of the list, so they can be compared after the preview has changed or the
// dialog has closed.
QStringList Vorschauzeilen(const TAufgabenblattdialog& dialog) {
  QStringList zeilen;
  for (int i = 0; i < dialog.Vorschau->count(); ++i) zeilen << dialog.Vorschau->item(i)->text();
  return zeilen;
}

TEST_F(Extras, AufgabenblattVorschauWieDieErzeugung) {
  TAufgabenblattdialog dialog;
  // Relies on two things: the dialog starts with the default settings, and equal settings, sheet
  // number included, produce equal tasks.
  const ueben::Aufgabenblatt blatt = ueben::AufgabenErzeugen(ueben::Blatteinstellungen{});
  QStringList erwartet;
  for (size_t i = 0; i < blatt.aufgaben.size(); ++i)
    erwartet << QStringLiteral("%1) %2 = %3 – %4")
                    .arg(i + 1)
                    .arg(blatt.aufgaben[i].Bruchtext(), blatt.aufgaben[i].Antworttext(),
                         blatt.aufgaben[i].Arttext());
  EXPECT_EQ(Vorschauzeilen(dialog), erwartet);
  EXPECT_EQ(dialog.Vorschau->accessibleName(), U("Vorschau der Aufgaben mit Lösungen"));

  // Zu wenige passende Brüche: der Satz mit ihrer Zahl, und die Vorschau hat sie.
  dialog.SpinAnzahl->setValue(40);
  // Up to 20 the denominators with a period of six digits are 7, 13 and 14. Their reduced proper
  // fractions number 6 + 12 + 6 = 24, fewer than the 40 requested.
  dialog.SpinNennerBis->setValue(20);
  dialog.SpinPeriodeVon->setValue(6);
  dialog.SpinPeriodeBis->setValue(6);
  dialog.CheckAbbrechend->setChecked(false);
  EXPECT_EQ(dialog.LabelMeldung->text(),
            U("Nur 24 Brüche passen zu diesen Einstellungen; das Blatt hat darum 24 Aufgaben "
              "statt 40."));
  EXPECT_EQ(dialog.Vorschau->count(), 24);
  // A period of seven digits needs a denominator with a factor 239 or 4649, so none exists up to
  // 20.
  dialog.SpinPeriodeVon->setValue(7);
  dialog.SpinPeriodeBis->setValue(7);
  EXPECT_EQ(dialog.LabelMeldung->text(), U("Kein Bruch passt zu diesen Einstellungen."));
  EXPECT_EQ(dialog.Vorschau->count(), 0);
  EXPECT_FALSE(dialog.AlsPdf->isEnabled());
}

TEST_F(Extras, AufgabenblattMitDerTastaturNeuWuerfelnUndAlsPdf) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QString datei = ordner.filePath(QStringLiteral("blatt.pdf"));
  // Answers are used in this order, one per file dialog; the null string stands for cancelling.
  oberflaeche.dateiantworten = {QString(), datei};  // erst abgebrochen, dann gewählt
  const Fensterstand vorher = Stand(*zirkade);
  QStringList erste;
  QStringList gewuerfelt;
  Bedienen<TAufgabenblattdialog>([&](TAufgabenblattdialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), U("Aufgabenblatt"));
    EXPECT_TRUE(dialog->SpinAnzahl->hasFocus());
    // Die Zahl der Aufgaben getippt.
    QTest::keyClick(dialog->SpinAnzahl, Qt::Key_A, Qt::ControlModifier);
    // The preview follows the typed number at once, without Return or leaving the field.
    QTest::keyClicks(dialog->SpinAnzahl, U("12"));
    EXPECT_EQ(dialog->Vorschau->count(), 12);
    erste = Vorschauzeilen(*dialog);
    // Neu würfeln über seine Zugriffstaste: eine andere Nummer, andere Aufgaben.
    const int nummer = dialog->SpinBlattnummer->value();
    ZugriffstasteDruecken(dialog, Qt::Key_W,
                          [&] { return dialog->SpinBlattnummer->value() != nummer; });
    EXPECT_NE(dialog->SpinBlattnummer->value(), nummer);
    gewuerfelt = Vorschauzeilen(*dialog);
    // The sheet used for output must carry the number on display, or a PDF would hold other tasks
    // than the preview.
    EXPECT_EQ(dialog->Blatt().einstellungen.blattnummer,
              static_cast<uint32_t>(dialog->SpinBlattnummer->value()));
    // A cancelled choice leaves no file to wait for, so the recorded dialog is the sign that the
    // key has worked. The second attempt can wait for the file itself.
    ZugriffstasteDruecken(dialog, Qt::Key_P,  // abgebrochen: keine Datei
                          [&] { return oberflaeche.dateidialoge.size() == 1; });
    EXPECT_FALSE(QFile::exists(datei));
    ZugriffstasteDruecken(dialog, Qt::Key_P, [&] { return QFile::exists(datei); });
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  zirkade->Aufgabenblatt->trigger();
  EXPECT_EQ(erste.size(), 12);
  EXPECT_NE(gewuerfelt, erste);
  // The cancelled dialog counts too. Asserted, because index 1 is read next.
  ASSERT_EQ(oberflaeche.dateidialoge.size(), 2u);
  EXPECT_EQ(oberflaeche.dateidialoge[1].dateityp,
            (plattform::Dateityp{U("PDF-Dateien"), {U("*.pdf")}}));
  EXPECT_TRUE(oberflaeche.dateidialoge[1].vorUeberschreibenFragen);
  QFile pdf(datei);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // Every PDF file starts with this signature, so an empty file or one of another format would
  // fail.
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  EXPECT_EQ(Stand(*zirkade), vorher);
}

TEST_F(Extras, PdfInEinenOrdnerDenEsNichtGibtIstEinFehlerfenster) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  // The folder fehlt is never created, so the file cannot be opened for writing.
  const QString datei = ordner.filePath(QStringLiteral("fehlt/blatt.pdf"));
  oberflaeche.dateiantworten = {datei};
  TAufgabenblattdialog dialog;
  dialog.AlsPdf->click();
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(oberflaeche.meldungen[0].text, U("Datei ") + datei + U(" kann nicht erstellt werden."));
  EXPECT_FALSE(QFile::exists(datei));
}

// Beide Blätter gehen als ein Auftrag an den Standarddrucker, jede Seite gemalt, im Verhältnis
// seines Papiers gesetzt; ohne Drucker das Fehlerfenster und kein Auftrag.
TEST_F(Extras, AufgabenblattDruckenAlleSeitenInEinemAuftrag) {
  using Art = Druckprotokoll::Art;
  // Shared between the test and the printers the factory makes, so the record can still be read
  // after a printer is gone.
  auto protokoll = std::make_shared<Druckprotokoll>();
  TAufgabenblattdialog dialog;
  dialog.SpinAnzahl->setValue(40);
  dialog.Drucken->click();
  // No printer factory is set yet, so the first attempt must end in one message before a job
  // begins.
  ASSERT_EQ(oberflaeche.meldungen.size(), 1u);
  EXPECT_EQ(protokoll->auftraege, 0);

  // Drops the message of the first attempt; otherwise the check after the second one would find
  // it.
  oberflaeche.meldungen.clear();
  oberflaeche.druckerFabrik = [protokoll] {
    return std::make_unique<Aufzeichnungsdrucker>(protokoll, 6600);
  };
  dialog.Drucken->click();
  EXPECT_TRUE(oberflaeche.meldungen.empty());
  // Repeats the layout with the proportions of the recording printer: 1900 wide and 1900 * 6600 /
  // 4800 = 2612.5 high. With another ratio the page breaks, and so the page count, could differ.
  const ueben::Blattsatz satz =
      ueben::BlattSetzen(dialog.Blatt(), QSizeF(1900.0, 1900.0 * 6600 / 4800));
  ASSERT_GE(satz.seiten.size(), 4u);
  // A page change stands between pages, not before the first or after the last. Four pages give
  // one beginning, four paintings, three page changes and one end, nine entries.
  std::vector<Art> erwartet{Art::Beginn};
  for (size_t seite = 0; seite < satz.seiten.size(); ++seite) {
    if (seite > 0) erwartet.push_back(Art::Seite);
    erwartet.push_back(Art::Malen);
  }
  erwartet.push_back(Art::Ende);
  EXPECT_EQ(protokoll->Ablauf(), erwartet);
  ASSERT_EQ(protokoll->bilder.size(), satz.seiten.size());
  // Gemalt wird im bedruckbaren Bereich, bis auf die halbe Breite der Striche am Rand, und
  // über seine ganze Breite.
  for (const QPicture& bild : protokoll->bilder) {
    const QRect r = bild.boundingRect();
    EXPECT_TRUE(QRect(0, 0, 4800, 6600).adjusted(-5, -5, 5, 5).contains(r))
        << r.x() << " " << r.y() << " " << r.width() << " " << r.height();
    // Catches a page painted without scaling: the layout is 1900 units wide and would cover less
    // than half of the 4800.
    EXPECT_GT(r.width(), 4700);
  }
}

}  // namespace

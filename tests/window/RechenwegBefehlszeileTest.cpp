// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include "Befehlszeile.h"
#include "Division.h"
#include "Rechenwegtext.h"

namespace {

// Checks the written-out division that --rechenweg prints, both by starting the built program as a
// child process and by calling the window-free functions directly. Starte collects the two output
// streams and the exit code in a Lauf, which the tests compare with literal text or with the
// results of RechenwegOhneFenster and OhneFensterRechnen. The last test receives its lines through
// a callback instead of one large output.
struct Lauf {
  QByteArray standardausgabe;
  QByteArray fehlerausgabe;
  // Stays -1 after a timeout, a failed start or a crash, so such a run cannot match the 0, 1 or 2
  // the tests expect.
  int rueckgabewert = -1;
};

// Ohne Bildschirm: --rechenweg braucht keinen.
Lauf Starte(const QStringList& argumente) {
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  // QT_QPA_PLATFORM has to go as well: a value such as offscreen would let a program that opens
  // windows start without a display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    umgebung.remove(QString::fromLatin1(name));
  QProcess prozess;
  prozess.setProcessEnvironment(umgebung);
  prozess.start(QStringLiteral(ZIRKADEN_PROGRAMM), argumente);
  Lauf lauf;
  // Die Grenze fängt nur ein hängendes Programm ab; gemessen wird nichts.
  if (!prozess.waitForFinished(120000)) {
    // kill does not wait, so the second waitForFinished lets the child end before QProcess is
    // destroyed. The caller gets the empty Lauf.
    prozess.kill();
    prozess.waitForFinished();
    return lauf;
  }
  lauf.standardausgabe = prozess.readAllStandardOutput();
  lauf.fehlerausgabe = prozess.readAllStandardError();
  // exitCode is meaningful only after a normal exit.
  if (prozess.exitStatus() == QProcess::NormalExit) lauf.rueckgabewert = prozess.exitCode();
  return lauf;
}

QString U(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Follows 1 : 6 by hand: 10 - 6 leaves 4, 40 - 36 leaves 4 again, so the 6 repeats after one digit
// of preperiod. The comparison covers the whole text, blanks and blank lines included.
TEST(RechenwegBefehlszeile, GibtDenGanzenRechenwegAus) {
  const Lauf lauf = Starte({U("--rechenweg"), U("1"), U("6")});
  EXPECT_EQ(lauf.rueckgabewert, 0);
  EXPECT_TRUE(lauf.fehlerausgabe.isEmpty());
  EXPECT_EQ(
      QString::fromUtf8(lauf.standardausgabe),
      U("1 : 6 = 0,1(6)\n"
        "gemischt-periodisch: Vorperiode 1 Ziffer, Periode 1 Ziffer\n"
        "\n"
        "Warum?\n"
        "1 : 6 ist schon gekürzt.\n"
        "Der Nenner in Primfaktoren: 6 = 2 · 3.\n"
        "Ohne die Faktoren 2 und 5 bleibt M = 3.\n"
        "Vorperiode: 1 Ziffer, wegen 2.\n"
        "3 teilt 9: die Periode hat 1 Ziffer.\n"
        "Die Periodenlänge 1 teilt φ(3) = 2, die Zahl der zu 3 teilerfremden Reste: 2 : 1 = 2.\n"
        "Darum ist die Periode kürzer als 6 − 1 = 5: 1 ist ein echter Teiler von φ(3) = 2.\n"
        "\n"
        "Schriftliche Division\n"
        " 1 : 6 = 0,16\n"
        " 10\n -6\n --\n  40\n -36\n  --\n   4\n"
        "Der Rest 4 kam schon vor der 2. Nachkommastelle vor: ab hier wiederholen sich die "
        "Ziffern.\n"));
  // Ties the in-process function to the real program byte for byte.
  EXPECT_EQ(lauf.standardausgabe, fenster::RechenwegOhneFenster(U("1"), U("6")).standardausgabe);
}

TEST(RechenwegBefehlszeile, EingabenUndFehlerWieRechne) {
  const QStringList faelle[] = {{U("1"), U("0")},
                                {U("-1"), U("7")},
                                {U("1"), U("-7")},
                                {U("abc"), U("7")},
                                {U(""), U("7")},
                                {U("7"), U("")},
                                {U("99999999999"), U("7")},
                                {U("-2147483648"), U("-1")},
                                {U("-14"), U("7")},
                                {U("007"), U("03")},
                                {U("0"), U("5")}};
  for (const QStringList& felder : faelle) {
    const fenster::Rechenausgabe rechne = fenster::OhneFensterRechnen(felder[0], felder[1]);
    const fenster::Rechenausgabe weg = fenster::RechenwegOhneFenster(felder[0], felder[1]);
    EXPECT_EQ(weg.fehlerausgabe, rechne.fehlerausgabe) << qPrintable(felder.join(u' '));
    EXPECT_EQ(weg.rueckgabewert, rechne.rueckgabewert) << qPrintable(felder.join(u' '));
    // Successful outputs are not compared, because the two commands print different texts for the
    // same fraction.
    if (rechne.rueckgabewert != 0) {
      EXPECT_TRUE(weg.standardausgabe.isEmpty());
    }
  }
  // Auch über das echte Programm, mit negativer Zahl als Argument.
  const Lauf fehler = Starte({U("--rechenweg"), U("-1"), U("7")});
  EXPECT_EQ(fehler.rueckgabewert, 1);
  EXPECT_EQ(fehler.fehlerausgabe, fenster::OhneFensterRechnen(U("-1"), U("7")).fehlerausgabe);
  EXPECT_TRUE(fehler.standardausgabe.isEmpty());
  // 7 divides -14, so this negative numerator is accepted, while -1 above ends with 1.
  const Lauf negativ = Starte({U("--rechenweg"), U("-14"), U("7")});
  EXPECT_EQ(negativ.rueckgabewert, 0);
  EXPECT_TRUE(negativ.standardausgabe.startsWith("-14 : 7 = -2\n"));
}

// A wrong call ends with 2, which keeps it apart from the 1 of a failed calculation.
TEST(RechenwegBefehlszeile, FalscherAufruf) {
  EXPECT_EQ(fenster::AufrufDeuten({U("zirkaden"), U("--rechenweg"), U("1"), U("7")}).art,
            fenster::Aufrufart::Rechenweg);
  const Lauf einArgument = Starte({U("--rechenweg"), U("1")});
  EXPECT_EQ(einArgument.rueckgabewert, 2);
  EXPECT_TRUE(QString::fromUtf8(einArgument.fehlerausgabe)
                  .startsWith(U("zirkaden: --rechenweg braucht genau zwei Argumente")));
  // Both options together are refused, although exactly two numbers follow them.
  const Lauf beide = Starte({U("--rechne"), U("--rechenweg"), U("1"), U("7")});
  EXPECT_EQ(beide.rueckgabewert, 2);
  EXPECT_TRUE(fenster::Hilfetext().contains(U("--rechenweg ZÄHLER NENNER")));
}

TEST(RechenwegBefehlszeile, EineMillionSchritteZeilenweise) {
  // 1 : 999983 Zeile für Zeile: nichts sammelt sich in der Ausgabe an, und die letzte Zeile ist
  // der Schlusssatz.
  int64_t zeilen = 0;
  int64_t bytes = 0;
  QByteArray letzte;
  const fenster::Rechenausgabe ausgabe =
      fenster::RechenwegOhneFenster(U("1"), U("999983"), [&](const QByteArray& zeile) {
        ++zeilen;
        bytes += zeile.size();
        // Overwritten with each line, so the last one remains for the comparison below.
        letzte = zeile;
      });
  EXPECT_EQ(ausgabe.rueckgabewert, 0);
  EXPECT_TRUE(ausgabe.standardausgabe.isEmpty());
  // The period of 1 : 999983 has 999982 digits, which makes 2999946 lines for the steps alone. The
  // header and the closing sentence come on top, hence strictly greater.
  EXPECT_GT(zeilen, 3 * 999982);  // Produkt, Strich und Differenz je Schritt
  EXPECT_EQ(QString::fromUtf8(letzte),
            U("Der Rest 1 kam schon vor der 1. Nachkommastelle vor: ab hier wiederholen sich die "
              "Ziffern.\n"));
}

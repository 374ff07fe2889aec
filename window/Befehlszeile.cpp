// SPDX-License-Identifier: GPL-3.0-or-later
#include "Befehlszeile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <exception>
#include <optional>
#include <vector>

#include "Arithmetik.h"
#include "AusgabeInhalt.h"
#include "Ausgabedokument.h"
#include "Ausgangstexte.h"
#include "Ausnahmegrenze.h"
#include "Blattseiten.h"
#include "Dateinamen.h"
#include "Division.h"
#include "Ergebnisdatei.h"
#include "Laufzeitfehler.h"
#include "Rechenwegtext.h"
#include "Rechne.h"
#include "Rueckweg.h"

namespace fenster {

namespace {

// Interprets the command line and carries out the modes that need no window. AufrufDeuten sends
// the argument list through a QCommandLineParser, checks which options go together and returns a
// filled Aufruf, or one of kind Fehler with a German message. The list must begin with the program
// name, as Argumente builds it, because interpretation starts behind it. The functions returning a
// Rechenausgabe do the work afterwards: they collect UTF-8 bytes for standard output, or put a
// sentence in fehlerausgabe and set the return value to 1.
const QString kEndeDerOptionen = QStringLiteral("--");

// The message may quote an argument that still carries bytes outside UTF-8 (see Argumente), so it
// goes through GezeigterName before it becomes part of the text. The hint about --help is appended
// here, so callers pass only the bare sentence without a full stop or line break.
Aufruf Fehler(const QString& meldung) {
  Aufruf aufruf;
  aufruf.art = Aufrufart::Fehler;
  aufruf.text = QStringLiteral("zirkaden: ") + plattform::GezeigterName(meldung) + u'\n' +
                QStringLiteral("„zirkaden --help“ zeigt, wie man das Programm aufruft.\n");
  return aufruf;
}

Aufruf MitText(Aufrufart art, const QString& text) {
  Aufruf aufruf;
  aufruf.art = art;
  aufruf.text = text;
  return aufruf;
}

// ZÄHLER und NENNER hinter --rechne und --rechenweg, genommen wie die Felder sie nähmen.
Aufruf MitZweiFeldtexten(Aufrufart art, const QString& option, const QStringList& positionale) {
  // Counted after parsing, so neither the options nor a "--" are among them. One argument too many
  // is refused just like a missing one.
  if (positionale.size() != 2)
    return Fehler(
        QStringLiteral("--%1 braucht genau zwei Argumente, ZÄHLER und NENNER").arg(option));
  Aufruf aufruf;
  aufruf.art = art;
  // Feldtexte sind Text: ein fremdes Byte ist hier ein Ersatzzeichen wie in jedem Text.
  aufruf.zaehler = plattform::GezeigterName(positionale[0]);
  aufruf.nenner = plattform::GezeigterName(positionale[1]);
  return aufruf;
}

// Eine negative Zahl hinter --rechne oder --bruch ist ein Feldtext und keine Option; der Parser
// hielte sie für eine. Ein "--" davor macht sie und alles Weitere zu Argumenten.
QStringList NegativeZahlenAlsArgumente(QStringList argumente) {
  // Only a minus directly followed by a digit counts: "-5" and "-0,1(6)" match, "-h" and "-,5" do
  // not and remain options.
  static const QRegularExpression negativeZahl(QStringLiteral("^-[0-9]"));
  bool hinterRechne = false;
  for (qsizetype i = 1; i < argumente.size(); ++i) {
    const QString& argument = argumente[i];
    // Behind a "--" from the user everything is an argument already, so a second one would itself
    // become an argument and spoil the count.
    if (argument == kEndeDerOptionen) break;
    if (argument == QStringLiteral("--rechne") || argument == QStringLiteral("--bruch") ||
        argument == QStringLiteral("--rechenweg")) {
      // Stays set for the rest of the list, so the negative number may also come second: "--rechne
      // 1 -3" becomes "--rechne 1 -- -3".
      hinterRechne = true;
    } else if (hinterRechne && negativeZahl.match(argument).hasMatch()) {
      // The insertion shifts the list and can move its storage, so the reference argument must not
      // be used after it; the loop ends at once. One "--" is enough for a second negative number
      // too.
      argumente.insert(i, kEndeDerOptionen);
      break;
    }
  }
  return argumente;
}

// Die deutsche Meldung zu dem, was der Parser ablehnt; seine eigenen Texte sind englisch.
QString ParserfehlerAufDeutsch(const QCommandLineParser& parser, const QStringList& argumente,
                               const QStringList& bekannteNamen) {
  const QStringList unbekannt = parser.unknownOptionNames();
  // Only the first unknown name is reported. The parser delivers names without dashes and reads
  // "-xy" as the two short options x and y, so the message then names "-x".
  if (!unbekannt.isEmpty()) {
    const QString& name = unbekannt.front();
    return QStringLiteral("unbekannte Option „%1%2“")
        .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
  }
  // Sonst bleibt nur ein Wert an einer Option ohne Wert, etwa "--help=ja".
  for (const QString& argument : argumente.mid(1)) {
    if (argument == kEndeDerOptionen) break;
    const qsizetype gleich = argument.indexOf(u'=');
    if (!argument.startsWith(kEndeDerOptionen) || gleich < 0) continue;
    // For "--help=ja" the equals sign is at position 6, so four characters from position 2 give
    // "help". Both conditions above are needed: without an equals sign the length would be
    // negative.
    const QString name = argument.mid(2, gleich - 2);
    if (bekannteNamen.contains(name))
      return QStringLiteral("die Option „--%1“ nimmt keinen Wert an").arg(name);
  }
  // Reached when the parser has refused the line but neither search explains why.
  return QStringLiteral("die Befehlszeile lässt sich nicht deuten");
}

// Die Optionen des Aufgabenblatts, jede mit einem Wert.
struct Blattoptionen {
  // The third text is the value name. It makes the parser demand a value, and AufrufDeuten puts it
  // into the message when that value is missing, here N.
  QCommandLineOption anzahl{QStringLiteral("anzahl"), QString(), QStringLiteral("N")};
  QCommandLineOption arten{QStringLiteral("arten"), QString(), QStringLiteral("ARTEN")};
  QCommandLineOption nenner{QStringLiteral("nenner"), QString(), QStringLiteral("VON-BIS")};
  QCommandLineOption perioden{QStringLiteral("perioden"), QString(), QStringLiteral("VON-BIS")};
  QCommandLineOption blatt{QStringLiteral("blatt"), QString(), QStringLiteral("NUMMER")};
  QCommandLineOption titel{QStringLiteral("titel"), QString(), QStringLiteral("TEXT")};
  // Without a value name the option is a mere switch; this one and the next take no value.
  QCommandLineOption jederZaehler{QStringLiteral("jeder-zaehler")};
  QCommandLineOption ungekuerzt{QStringLiteral("ungekuerzt")};

  // This list registers the options with the parser, serves the search for a missing value and the
  // check that none is used without --aufgabenblatt. An option added above must be entered here
  // too, or all three pass it by.
  QList<QCommandLineOption> Alle() const {
    return {anzahl, arten, nenner, perioden, blatt, titel, jederZaehler, ungekuerzt};
  }
};

std::optional<uint32_t> Zahl(const QString& text) {
  bool gelesen = false;
  const uint32_t zahl = text.toUInt(&gelesen);
  // The conversion skips surrounding white space, so the look at the first character is what
  // refuses " 5" or a sign in front. The test for empty text must come before front(), which needs
  // at least one character. Numbers above 4294967295 already fail in the conversion.
  if (!gelesen || text.isEmpty() || !text.front().isDigit()) return std::nullopt;
  return zahl;
}

// "2-50" oder "7" (von und bis gleich).
std::optional<std::pair<uint32_t, uint32_t>> Bereich(const QString& text) {
  // "2-50" gives two parts. "-5" and "2-" also give two, but one of them is empty and Zahl refuses
  // it; "1-2-3" gives three and fails below. The order is not compared here: "50-2" comes out as
  // the pair 50 and 2.
  const QStringList teile = text.split(u'-');
  if (teile.size() == 1) {
    const std::optional<uint32_t> zahl = Zahl(teile[0]);
    if (!zahl) return std::nullopt;
    return std::pair{*zahl, *zahl};
  }
  if (teile.size() != 2) return std::nullopt;
  const std::optional<uint32_t> von = Zahl(teile[0]);
  const std::optional<uint32_t> bis = Zahl(teile[1]);
  if (!von || !bis) return std::nullopt;
  return std::pair{*von, *bis};
}

// Liest die Einstellungen des Blatts; ein Satz, was nicht stimmt, oder nichts.
std::optional<QString> BlattoptionenLesen(const QCommandLineParser& parser,
                                          const Blattoptionen& optionen,
                                          ueben::Blatteinstellungen& e) {
  // Each option that is not given leaves its field in e as the caller passed it, so the defaults
  // of Blatteinstellungen apply.
  if (parser.isSet(optionen.anzahl)) {
    const std::optional<uint32_t> anzahl = Zahl(parser.value(optionen.anzahl));
    // The upper bound is compared while the number is still unsigned, before it is narrowed to
    // int. 0 passes this test and goes on to EinstellungenPruefen with the other settings.
    if (!anzahl || *anzahl > static_cast<uint32_t>(ueben::kHoechstensAufgaben))
      return QStringLiteral("--anzahl nimmt eine Zahl von 1 bis %1, nicht „%2“")
          .arg(ueben::kHoechstensAufgaben)
          .arg(parser.value(optionen.anzahl));
    e.anzahl = static_cast<int>(*anzahl);
  }
  if (parser.isSet(optionen.arten)) {
    // Giving --arten replaces the selection instead of adding to it: "rein,gemischt" leaves
    // abbrechend switched off. Naming a kind twice changes nothing.
    e.abbrechend = e.reinPeriodisch = e.gemischtPeriodisch = false;
    for (const QString& art : parser.value(optionen.arten).split(u',')) {
      if (art == QStringLiteral("abbrechend")) {
        e.abbrechend = true;
      } else if (art == QStringLiteral("rein") || art == QStringLiteral("rein-periodisch")) {
        e.reinPeriodisch = true;
      } else if (art == QStringLiteral("gemischt") ||
                 art == QStringLiteral("gemischt-periodisch")) {
        e.gemischtPeriodisch = true;
      } else {
        // An empty piece lands here too, so "rein," is refused. The flags in e are already changed
        // by then; AufrufDeuten discards the whole Aufruf on an error.
        return QStringLiteral("--arten kennt abbrechend, rein und gemischt, nicht „%1“").arg(art);
      }
    }
  }
  // Shared by --nenner and --perioden. An empty result means there is nothing to complain about,
  // also when the option is absent. The limits are written only after both numbers have been read,
  // never just one of them.
  const auto bereich = [&](const QCommandLineOption& option, uint32_t& von,
                           uint32_t& bis) -> std::optional<QString> {
    if (!parser.isSet(option)) return std::nullopt;
    const std::optional<std::pair<uint32_t, uint32_t>> gelesen = Bereich(parser.value(option));
    if (!gelesen)
      return QStringLiteral("--%1 nimmt einen Bereich wie 2-50, nicht „%2“")
          .arg(option.names().front(), parser.value(option));
    von = gelesen->first;
    bis = gelesen->second;
    return std::nullopt;
  };
  if (std::optional<QString> fehler = bereich(optionen.nenner, e.nennerVon, e.nennerBis))
    return fehler;
  if (std::optional<QString> fehler = bereich(optionen.perioden, e.periodeVon, e.periodeBis))
    return fehler;
  if (parser.isSet(optionen.blatt)) {
    const std::optional<uint32_t> nummer = Zahl(parser.value(optionen.blatt));
    if (!nummer)
      return QStringLiteral("--blatt nimmt eine Zahl, nicht „%1“")
          .arg(parser.value(optionen.blatt));
    e.blattnummer = *nummer;
  }
  if (parser.isSet(optionen.titel)) e.titel = parser.value(optionen.titel);
  // The fields hold the restriction and the switches lift it, hence false when the switch is set;
  // the same goes for --ungekuerzt below.
  if (parser.isSet(optionen.jederZaehler)) e.zaehlerKleinerAlsNenner = false;
  if (parser.isSet(optionen.ungekuerzt)) e.nurGekuerzt = false;
  // Checked last, on the complete set of given values and defaults, since a single option cannot
  // show whether the settings fit together. An empty text means no objection and becomes nullopt.
  const QString fehler = ueben::EinstellungenPruefen(e);
  if (!fehler.isEmpty()) return fehler;
  return std::nullopt;
}

// Singular only for exactly 1; zero gives "0 Seiten".
QString Seiten(int anzahl) {
  return anzahl == 1 ? QStringLiteral("1 Seite") : QStringLiteral("%1 Seiten").arg(anzahl);
}

}  // namespace

// Creates the tasks, builds the PDF in memory and only then touches the file; the summary for
// standard output is written after that has succeeded. Without tasks, meldung is the error and the
// return value is 1. If there are tasks and a meldung as well, the sheet is written, the meldung
// goes to the error output and the return value is left alone.
Rechenausgabe OhneFensterAufgabenblatt(const ueben::Blatteinstellungen& einstellungen,
                                       const QString& pdfDatei) {
  Rechenausgabe ausgabe;
  const ueben::Aufgabenblatt blatt = ueben::AufgabenErzeugen(einstellungen);
  if (blatt.aufgaben.empty()) {
    ausgabe.fehlerausgabe = blatt.meldung.toUtf8() + '\n';
    ausgabe.rueckgabewert = 1;
    return ausgabe;
  }
  try {
    // Wie Speichern: nie eine halbe Datei, dieselben Meldungen.
    const QByteArray pdf = ueben::BlattAlsPdf(blatt);
    // Empty bytes mean that no PDF came about. Throwing here leads into the same catch block as a
    // failed write, and an empty file is never written.
    if (pdf.isEmpty())
      throw plattform::Laufzeitfehler(plattform::fehlertext::DateiNichtErstellbar(pdfDatei));
    dokumente::DateiSicherSchreiben(pdfDatei, pdf);
  } catch (...) {
    ausgabe.fehlerausgabe = plattform::TextDerAusnahme(std::current_exception()).toUtf8() + '\n';
    ausgabe.rueckgabewert = 1;
    return ausgabe;
  }
  if (!blatt.meldung.isEmpty()) ausgabe.fehlerausgabe = blatt.meldung.toUtf8() + '\n';
  // Laid out here for the page counts in the summary line; the PDF has been written by now.
  const ueben::Blattsatz satz = ueben::BlattSetzen(blatt, QSizeF(1900, 2770));
  // The last three texts go in with a single arg call. Chained calls would search the text already
  // inserted, and a file name containing something like "%5" would be taken for a placeholder.
  ausgabe.standardausgabe =
      QStringLiteral("Blatt Nr. %1 mit %2 Aufgaben: %3 Aufgaben und %4 Lösungen in %5\n")
          .arg(einstellungen.blattnummer)
          .arg(blatt.aufgaben.size())
          .arg(Seiten(satz.aufgabenseiten), Seiten(satz.loesungsseiten), pdfDatei)
          .toUtf8();
  return ausgabe;
}

// Success returns from inside the try block. A missing number and every exception only set or
// produce fehler and meet behind it, where the failed result is put together in one place.
Rechenausgabe OhneFensterRechnen(const QString& zaehlertext, const QString& nennertext) {
  Rechenausgabe ausgabe;
  QString fehler;
  try {
    // Asked before BruchDerFelder, so a missing number gets its own sentence instead of going into
    // the conversion.
    if (const std::optional<QString> fehlt = rechnen::FehlendeZahl(zaehlertext, nennertext)) {
      fehler = *fehlt;
    } else {
      // Dieselben Schritte wie RechneClick, in ein Ausgabefeld ohne Widget und ohne Umbruch.
      const rechnen::Bruch bruch = rechnen::BruchDerFelder(zaehlertext, nennertext);
      plattform::Ganzzahltabelle tabelle;
      // The table has to be prepared for this denominator before Rechne works with it.
      rechnen::TabelleVorbereiten(tabelle, bruch.N);
      plattform::Ausgabedokument dokument;
      rechnen::AusgabeVorbereiten(dokument);
      // Calculating and writing are separate steps: Rechne delivers the result, ErgebnisSchreiben
      // puts it into the prepared document, and the loop below reads the paragraphs back and adds
      // the caption from the result.
      const rechnen::Rechenergebnis ergebnis = rechnen::Rechne(bruch, tabelle);
      rechnen::ErgebnisSchreiben(ergebnis, dokument);
      // Die Zeilen, die Speichern in die Datei schriebe.
      for (const plattform::Absatz& absatz :
           dokumente::GespeicherteAbsaetze(dokument.Inhalt().Absaetze(), ergebnis.Caption)) {
        ausgabe.standardausgabe += absatz.text.toUtf8();
        ausgabe.standardausgabe += '\n';
      }
      return ausgabe;
    }
  } catch (...) {
    // Derselbe Text wie im Fehlerfenster, mit dem Schlusspunkt der Laufzeitfehler.
    fehler = plattform::TextDerAusnahme(std::current_exception());
  }
  // An exception in the loop could leave some lines behind; a failed run must not show part of a
  // result next to its message.
  ausgabe.standardausgabe.clear();
  ausgabe.fehlerausgabe = fehler.toUtf8() + '\n';
  ausgabe.rueckgabewert = 1;
  return ausgabe;
}

// If zeilen is set, it receives each finished line with its line break at once and standardausgabe
// stays empty; otherwise the lines are collected there. The failure path is the same as in
// OhneFensterRechnen.
Rechenausgabe RechenwegOhneFenster(const QString& zaehlertext, const QString& nennertext,
                                   const std::function<void(const QByteArray&)>& zeilen) {
  Rechenausgabe ausgabe;
  QString fehler;
  try {
    if (const std::optional<QString> fehlt = rechnen::FehlendeZahl(zaehlertext, nennertext)) {
      fehler = *fehlt;
    } else {
      // Erst rechnen wie Rechne: dieselben Fehler, und ob es an seiner Schranke aufhört.
      const rechnen::Bruch bruch = rechnen::BruchDerFelder(zaehlertext, nennertext);
      plattform::Ganzzahltabelle tabelle;
      rechnen::TabelleVorbereiten(tabelle, bruch.N);
      const rechnen::Rechenergebnis ergebnis = rechnen::Rechne(bruch, tabelle);
      // From here on only the result and the fraction are needed, so the table does not occupy
      // memory while the lines are produced.
      tabelle.Freigeben();
      // The caption is the only sign used here that Rechne stopped at its bound. The comparison is
      // by text, so the caption must keep coming from the same wording as SchrankeText.
      const bool schranke = ergebnis.Caption == rechnen::SchrankeText();
      const rechenweg::Division division(bruch.Z, bruch.N);
      rechenweg::GanzerRechenweg(division, {}, schranke, [&](const QString& zeile) {
        const QByteArray bytes = zeile.toUtf8() + '\n';
        if (zeilen)
          zeilen(bytes);
        else
          ausgabe.standardausgabe += bytes;
      });
      return ausgabe;
    }
  } catch (...) {
    fehler = plattform::TextDerAusnahme(std::current_exception());
  }
  // This clears only collected lines. What zeilen has already received stays with the receiver, so
  // a caller can get lines and still a return value of 1.
  ausgabe.standardausgabe.clear();
  ausgabe.fehlerausgabe = fehler.toUtf8() + '\n';
  ausgabe.rueckgabewert = 1;
  return ausgabe;
}

// Prints the reduced fraction first, then the steps in their order, one per line: for "0,1(6)" the
// first line is "1:6". InBruch reports unreadable input through a missing rueckweg, whose sentence
// in fehler becomes the error output.
Rechenausgabe OhneFensterInBruch(const QString& dezimalzahl) {
  Rechenausgabe ausgabe;
  const ueben::Rueckwegergebnis ergebnis = ueben::InBruch(dezimalzahl);
  if (!ergebnis.rueckweg) {
    ausgabe.fehlerausgabe = ergebnis.fehler.toUtf8() + '\n';
    ausgabe.rueckgabewert = 1;
    return ausgabe;
  }
  const ueben::Rueckweg& weg = *ergebnis.rueckweg;
  QString text = weg.bruch.Text() + u'\n';
  for (const ueben::Umformung& schritt : weg.schritte) text += schritt.text + u'\n';
  // Present only for a period made up of nines, as in 0,(9); otherwise no empty line is printed.
  if (!weg.neunerSatz.isEmpty()) text += weg.neunerSatz + u'\n';
  ausgabe.standardausgabe = text.toUtf8();
  return ausgabe;
}

// Written by hand and not generated by the parser, so a new option, another limit or a changed
// default must be entered here as well. The values in parentheses, such as 10 for --anzahl, are
// plain text and do not follow Blatteinstellungen.
QString Hilfetext() {
  return QStringLiteral(
      "Aufruf: zirkaden [DATEI]\n"
      "        zirkaden --rechne ZÄHLER NENNER\n"
      "        zirkaden --bruch DEZIMALZAHL\n"
      "        zirkaden --aufgabenblatt DATEI [EINSTELLUNGEN]\n"
      "        zirkaden --rechenweg ZÄHLER NENNER\n"
      "        zirkaden -h | --help\n"
      "        zirkaden -v | --version\n"
      "\n"
      "Berechnet die Dezimalentwicklung eines Bruchs durch schriftliche Division und\n"
      "findet ihre Periode, die Zirkade.\n"
      "\n"
      "Ohne Argument öffnet zirkaden sein Fenster. Mit einer DATEI öffnet das Fenster\n"
      "beim Start dieses Ergebnisdokument (.Zrk), wie Datei → Öffnen es tut.\n"
      "\n"
      "Optionen:\n"
      "  --rechne ZÄHLER NENNER  rechnet ohne Fenster wie Rechne mit diesen beiden\n"
      "                          Feldtexten und gibt die Zeilen des Ausgabefelds und\n"
      "                          der Beschriftung aus, so wie Speichern sie schreibt;\n"
      "                          geht das nicht, steht die Meldung auf der\n"
      "                          Standardfehlerausgabe\n"
      "  --bruch DEZIMALZAHL     verwandelt eine Dezimalzahl wie 0,1(6), 0,1_6,\n"
      "                          12,3(45) oder 3,25 (Punkt statt Komma geht auch) in\n"
      "                          den gekürzten Bruch, etwa 1:6, und gibt die Schritte\n"
      "                          der Rechnung aus; geht das nicht, steht der Grund auf\n"
      "                          der Standardfehlerausgabe\n"
      "  --aufgabenblatt DATEI   schreibt ein Aufgabenblatt und sein Lösungsblatt als\n"
      "                          ein PDF in DATEI, dieselben Blätter wie Extras →\n"
      "                          Aufgabenblatt; dazu diese EINSTELLUNGEN:\n"
      "    --anzahl N            Zahl der Aufgaben, 1 bis 40 (10)\n"
      "    --arten ARTEN         abbrechend, rein, gemischt, mit Komma getrennt (alle)\n"
      "    --nenner VON-BIS      Bereich der Nenner, höchstens 999999 (2-50)\n"
      "    --perioden VON-BIS    Periodenlängen periodischer Aufgaben (1-1000)\n"
      "    --jeder-zaehler       Zähler von 1 bis 999999 statt kleiner als der Nenner\n"
      "    --ungekuerzt          auch Brüche, die sich kürzen lassen\n"
      "    --titel TEXT          Titelzeile (Periodische Dezimalbrüche)\n"
      "    --blatt NUMMER        Blattnummer, 1 bis 999999 (1); dieselbe Nummer mit\n"
      "                          denselben Einstellungen gibt dieselben Aufgaben\n"
      "  --rechenweg ZÄHLER NENNER\n"
      "                          rechnet ebenso und gibt den Rechenweg aus, wie\n"
      "                          Kopieren im Fenster Rechenweg ihn kopiert: die\n"
      "                          Schreibweise mit der Periode in Klammern, die Art,\n"
      "                          die Begründung und alle Schritte der schriftlichen\n"
      "                          Division\n"
      "  -h, --help              zeigt diese Hilfe\n"
      "  -v, --version           zeigt Name und Version\n"
      "\n"
      "Ein Argument, das mit „-“ beginnt und keine negative Zahl ist, steht hinter „--“.\n"
      "Eine Dezimalzahl mit Klammern steht für die Shell in Anführungszeichen:\n"
      "'0,1(6)'.\n"
      "\n"
      "Rückgabewert: 0 gelungen, 1 --rechne oder --rechenweg konnte nicht rechnen,\n"
      "--bruch die Zahl nicht lesen oder --aufgabenblatt kein Blatt schreiben,\n"
      "2 falscher Aufruf.\n");
}

// ZIRKADEN_VERSION must be a macro for a string literal, because the three pieces are joined at
// compile time.
QString Versionstext() { return QStringLiteral("Zirkaden " ZIRKADEN_VERSION "\n"); }

// Keeps the program name as the first element, which AufrufDeuten relies on.
QStringList Argumente(int argc, const char* const* argv) {
  QStringList argumente;
  argumente.reserve(argc);
  // Bytes, die kein UTF-8 sind, bleiben erhalten (Dateinamen.h): eine Datei mit einem Namen in
  // Latin-1 öffnet so genau die Datei dieser Bytes.
  for (int i = 0; i < argc; ++i) argumente.push_back(plattform::NameAusBytes(argv[i]));
  return argumente;
}

// Works in a fixed order: parser errors, help, version, combinations that exclude each other, then
// one mode after the other, and the window last. Each branch returns, so later checks can rely on
// the earlier modes not being set. Nothing is calculated or written here; the Aufruf only says
// what is to be done.
Aufruf AufrufDeuten(const QStringList& argumente) {
  const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption rechne(QStringLiteral("rechne"));
  const QCommandLineOption bruch(QStringLiteral("bruch"));
  const QCommandLineOption aufgabenblatt(QStringLiteral("aufgabenblatt"), QString(),
                                         QStringLiteral("DATEI"));
  const QCommandLineOption rechenweg(QStringLiteral("rechenweg"));
  const Blattoptionen blattoptionen;
  QCommandLineParser parser;
  parser.addOptions({hilfe, version, rechne, bruch, aufgabenblatt, rechenweg});
  parser.addOptions(blattoptionen.Alle());

  // Ohne Programmnamen gäbe es nichts zu deuten; der Parser überspringt das erste Argument.
  const QStringList vorbereitet =
      NegativeZahlenAlsArgumente(argumente.isEmpty() ? QStringList{QString()} : argumente);
  // parse() merely reports failure, whereas process() would print its own message and end the
  // program; this way the German text can be returned.
  if (!parser.parse(vorbereitet)) {
    // Eine Option mit Wert als letztes Argument: der Wert fehlt.
    const QString letztes = vorbereitet.back();
    // With "--titel" at the end the message names „--titel“ and its value TEXT. Switches have no
    // value name and are skipped. --aufgabenblatt is added because it takes a value but does not
    // belong to Blattoptionen.
    for (const QCommandLineOption& option : blattoptionen.Alle() + QList{aufgabenblatt}) {
      if (!option.valueName().isEmpty() && letztes == QStringLiteral("--") + option.names().front())
        return Fehler(
            QStringLiteral("der Option „%1“ fehlt ihr Wert %2").arg(letztes, option.valueName()));
    }
    return Fehler(ParserfehlerAufDeutsch(
        parser, vorbereitet,
        hilfe.names() + version.names() + rechne.names() + bruch.names() + rechenweg.names()));
  }

  // Comes before all checks of combinations and counts, so "--rechne --help" shows the help
  // instead of complaining about missing numbers. If help and version are both given, help wins.
  if (parser.isSet(hilfe)) return MitText(Aufrufart::Hilfe, Hilfetext());
  if (parser.isSet(version)) return MitText(Aufrufart::Version, Versionstext());

  const QStringList positionale = parser.positionalArguments();
  if (parser.isSet(rechne) && parser.isSet(bruch))
    return Fehler(QStringLiteral("--rechne und --bruch gehen nicht zusammen"));
  if (parser.isSet(rechenweg) &&
      (parser.isSet(rechne) || parser.isSet(bruch) || parser.isSet(aufgabenblatt)))
    return Fehler(
        QStringLiteral("--rechenweg geht nicht mit --rechne, --bruch oder --aufgabenblatt"));
  // The file name is the value of the option itself, so any positional argument left over is one
  // too many.
  if (parser.isSet(aufgabenblatt)) {
    if (parser.isSet(rechne) || parser.isSet(bruch))
      return Fehler(QStringLiteral("--aufgabenblatt geht nicht mit --rechne oder --bruch"));
    if (!positionale.isEmpty())
      return Fehler(QStringLiteral("--aufgabenblatt nimmt keine weiteren Argumente"));
    Aufruf aufruf;
    aufruf.art = Aufrufart::Aufgabenblatt;
    // Not passed through GezeigterName, unlike the field texts: a replacement character in a file
    // name would lead to a different file.
    aufruf.pdfDatei = parser.value(aufgabenblatt);
    if (std::optional<QString> fehler = BlattoptionenLesen(parser, blattoptionen, aufruf.blatt))
      return Fehler(*fehler);
    return aufruf;
  }
  // Only reached without --aufgabenblatt. A sheet option is refused here and not silently ignored,
  // as in "--rechne 1 7 --anzahl 5".
  for (const QCommandLineOption& option : blattoptionen.Alle()) {
    if (parser.isSet(option))
      return Fehler(
          QStringLiteral("--%1 gilt nur mit --aufgabenblatt").arg(option.names().front()));
  }
  // Only the number of arguments is checked. Whether the text is a decimal number is decided later
  // by InBruch, so "--bruch abc" is a failed conversion and not a wrong call.
  if (parser.isSet(bruch)) {
    if (positionale.size() != 1)
      return Fehler(QStringLiteral("--bruch braucht genau ein Argument, die DEZIMALZAHL"));
    Aufruf aufruf;
    aufruf.art = Aufrufart::Bruch;
    aufruf.dezimalzahl = positionale[0];
    return aufruf;
  }
  if (parser.isSet(rechenweg))
    return MitZweiFeldtexten(Aufrufart::Rechenweg, QStringLiteral("rechenweg"), positionale);
  if (parser.isSet(rechne))
    return MitZweiFeldtexten(Aufrufart::Rechnen, QStringLiteral("rechne"), positionale);
  // No mode was chosen, so at most one argument may remain, the document to open.
  if (positionale.size() > 1)
    return Fehler(QStringLiteral("zu viele Argumente; das Fenster öffnet höchstens eine DATEI"));
  // art keeps its default here, and datei stays as it was created when no argument is given.
  Aufruf aufruf;
  if (!positionale.isEmpty()) aufruf.datei = positionale.front();
  return aufruf;
}

}  // namespace fenster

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
#include "Ausgangstexte.h"
#include "Ausnahmegrenze.h"
#include "Dateinamen.h"
#include "Division.h"
#include "Ergebnisdatei.h"
#include "Rechenwegtext.h"
#include "Rechne.h"

namespace fenster {

namespace {

const QString kEndeDerOptionen = QStringLiteral("--");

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

// Eine negative Zahl hinter --rechne ist ein Feldtext und keine Option; der Parser hielte sie
// für eine. Ein "--" davor macht sie und alles Weitere zu Argumenten.
QStringList NegativeZahlenAlsArgumente(QStringList argumente) {
  static const QRegularExpression negativeZahl(QStringLiteral("^-[0-9]"));
  bool hinterRechne = false;
  for (qsizetype i = 1; i < argumente.size(); ++i) {
    const QString& argument = argumente[i];
    if (argument == kEndeDerOptionen) break;
    if (argument == QStringLiteral("--rechne") || argument == QStringLiteral("--rechenweg")) {
      hinterRechne = true;
    } else if (hinterRechne && negativeZahl.match(argument).hasMatch()) {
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
    const QString name = argument.mid(2, gleich - 2);
    if (bekannteNamen.contains(name))
      return QStringLiteral("die Option „--%1“ nimmt keinen Wert an").arg(name);
  }
  return QStringLiteral("die Befehlszeile lässt sich nicht deuten");
}

}  // namespace

Rechenausgabe OhneFensterRechnen(const QString& zaehlertext, const QString& nennertext) {
  Rechenausgabe ausgabe;
  QString fehler;
  try {
    if (const std::optional<QString> fehlt = rechnen::FehlendeZahl(zaehlertext, nennertext)) {
      fehler = *fehlt;
    } else {
      // Dieselben Schritte wie RechneClick, nur ohne Ausgabefeld.
      const rechnen::Bruch bruch = rechnen::BruchDerFelder(zaehlertext, nennertext);
      plattform::Ganzzahltabelle tabelle;
      rechnen::TabelleVorbereiten(tabelle, bruch.N);
      const rechnen::Rechenergebnis ergebnis = rechnen::Rechne(bruch, tabelle);
      // Die Zeilen, die Speichern in die Datei schriebe.
      std::vector<plattform::Absatz> zeilen;
      zeilen.reserve(ergebnis.Zeilen.size());
      for (const QString& zeile : ergebnis.Zeilen) zeilen.emplace_back(zeile, plattform::clBlack);
      for (const plattform::Absatz& absatz :
           dokumente::GespeicherteAbsaetze(std::move(zeilen), ergebnis.Caption)) {
        ausgabe.standardausgabe += absatz.text.toUtf8();
        ausgabe.standardausgabe += '\n';
      }
      return ausgabe;
    }
  } catch (...) {
    // Derselbe Text wie im Fehlerfenster, mit dem Schlusspunkt der Laufzeitfehler.
    fehler = plattform::TextDerAusnahme(std::current_exception());
  }
  ausgabe.standardausgabe.clear();
  ausgabe.fehlerausgabe = fehler.toUtf8() + '\n';
  ausgabe.rueckgabewert = 1;
  return ausgabe;
}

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
      tabelle.Freigeben();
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
  ausgabe.standardausgabe.clear();
  ausgabe.fehlerausgabe = fehler.toUtf8() + '\n';
  ausgabe.rueckgabewert = 1;
  return ausgabe;
}

QString Hilfetext() {
  return QStringLiteral(
      "Aufruf: zirkaden [DATEI]\n"
      "        zirkaden --rechne ZÄHLER NENNER\n"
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
      "\n"
      "Rückgabewert: 0 gelungen, 1 --rechne oder --rechenweg konnte nicht rechnen,\n"
      "2 falscher Aufruf.\n");
}

QString Versionstext() { return QStringLiteral("Zirkaden " ZIRKADEN_VERSION "\n"); }

QStringList Argumente(int argc, const char* const* argv) {
  QStringList argumente;
  argumente.reserve(argc);
  // Bytes, die kein UTF-8 sind, bleiben erhalten (Dateinamen.h): eine Datei mit einem Namen in
  // Latin-1 öffnet so genau die Datei dieser Bytes.
  for (int i = 0; i < argc; ++i) argumente.push_back(plattform::NameAusBytes(argv[i]));
  return argumente;
}

Aufruf AufrufDeuten(const QStringList& argumente) {
  const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption rechne(QStringLiteral("rechne"));
  const QCommandLineOption rechenweg(QStringLiteral("rechenweg"));
  QCommandLineParser parser;
  parser.addOptions({hilfe, version, rechne, rechenweg});

  // Ohne Programmnamen gäbe es nichts zu deuten; der Parser überspringt das erste Argument.
  const QStringList vorbereitet =
      NegativeZahlenAlsArgumente(argumente.isEmpty() ? QStringList{QString()} : argumente);
  if (!parser.parse(vorbereitet))
    return Fehler(ParserfehlerAufDeutsch(
        parser, vorbereitet, hilfe.names() + version.names() + rechne.names() + rechenweg.names()));

  if (parser.isSet(hilfe)) return MitText(Aufrufart::Hilfe, Hilfetext());
  if (parser.isSet(version)) return MitText(Aufrufart::Version, Versionstext());

  const QStringList positionale = parser.positionalArguments();
  if (parser.isSet(rechne) && parser.isSet(rechenweg))
    return Fehler(QStringLiteral("--rechne und --rechenweg gehen nicht zusammen"));
  if (parser.isSet(rechenweg)) {
    if (positionale.size() != 2)
      return Fehler(QStringLiteral("--rechenweg braucht genau zwei Argumente, ZÄHLER und NENNER"));
    Aufruf aufruf;
    aufruf.art = Aufrufart::Rechenweg;
    aufruf.zaehler = positionale[0];
    aufruf.nenner = positionale[1];
    return aufruf;
  }
  if (parser.isSet(rechne)) {
    if (positionale.size() != 2)
      return Fehler(QStringLiteral("--rechne braucht genau zwei Argumente, ZÄHLER und NENNER"));
    Aufruf aufruf;
    aufruf.art = Aufrufart::Rechnen;
    // Feldtexte sind Text: ein fremdes Byte ist hier ein Ersatzzeichen wie in jedem Text.
    aufruf.zaehler = plattform::GezeigterName(positionale[0]);
    aufruf.nenner = plattform::GezeigterName(positionale[1]);
    return aufruf;
  }
  if (positionale.size() > 1)
    return Fehler(QStringLiteral("zu viele Argumente; das Fenster öffnet höchstens eine DATEI"));
  Aufruf aufruf;
  if (!positionale.isEmpty()) aufruf.datei = positionale.front();
  return aufruf;
}

}  // namespace fenster

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ergebnisdatei.h"

#include <QStringList>
#include <optional>

#include "Ausgangstexte.h"
#include "Dateien.h"
#include "Farben.h"
#include "Laufzeitfehler.h"
#include "RichText.h"
#include "Umbruch.h"

namespace dokumente {

namespace {

// Der zweite Satz der Meldung: woran das Schreiben scheiterte.
QString SatzZurUrsache(plattform::Schreibursache ursache) {
  switch (ursache) {
    case plattform::Schreibursache::DatentraegerVoll:
      return QStringLiteral("Der Datenträger ist voll");
    case plattform::Schreibursache::Geraetefehler:
      return QStringLiteral("Der Datenträger meldet einen Schreibfehler");
    case plattform::Schreibursache::Groessengrenze:
      return QStringLiteral("Die Datei würde größer, als die Größengrenze für Dateien erlaubt");
    case plattform::Schreibursache::AlteDateiZuGross:
      return QStringLiteral(
                 "Die vorhandene Datei ist zu groß (über %1 MiB), um sie beim "
                 "Überschreiben zu sichern")
          .arg(plattform::kGroessteSicherung >> 20);
    case plattform::Schreibursache::Unbekannt:
      break;
  }
  return {};
}

QString SchreibfehlerText(const QString& name, const plattform::Ersetzungsergebnis& ergebnis) {
  QStringList saetze{plattform::fehlertext::StreamSpeichernMisslungen()};
  if (const QString ursache = SatzZurUrsache(ergebnis.ursache); !ursache.isEmpty())
    saetze << ursache;
  if (ergebnis.vielleichtBeschaedigt) {
    saetze << QStringLiteral(
                  "Die Datei %1 ist vielleicht beschädigt, denn ihr alter Inhalt ließ sich "
                  "nicht zurückschreiben")
                  .arg(name);
    saetze
        << (ergebnis.kopie.isEmpty()
                ? QStringLiteral("Eine Kopie des alten Inhalts ließ sich nicht anlegen")
                : QStringLiteral("Eine Kopie des alten Inhalts liegt in %1").arg(ergebnis.kopie));
    saetze << QStringLiteral(
        "Das Ergebnis steht noch im Fenster und lässt sich an anderer Stelle speichern");
  }
  // Den Punkt nach dem letzten Satz setzt die Fehlermeldung.
  return saetze.join(QStringLiteral(". "));
}

}  // namespace

void DateiSicherSchreiben(const QString& name, const QByteArray& daten) {
  const plattform::Ersetzungsergebnis ergebnis = plattform::DateiErsetzen(name, daten);
  switch (ergebnis.ergebnis) {
    case plattform::Dateiergebnis::Gelungen:
      return;
    case plattform::Dateiergebnis::NichtErstellbar:
      if (!ergebnis.verweisziel.isEmpty())
        throw plattform::Laufzeitfehler(
            plattform::fehlertext::DateiNichtErstellbar(ergebnis.verweisziel) +
            QStringLiteral(". Der Verweis %1 zeigt auf sie").arg(name));
      throw plattform::Laufzeitfehler(plattform::fehlertext::DateiNichtErstellbar(name));
    case plattform::Dateiergebnis::NichtOeffenbar:
    case plattform::Dateiergebnis::ZuGross:
    case plattform::Dateiergebnis::Lesefehler:
    case plattform::Dateiergebnis::Schreibfehler:
      break;
  }
  throw plattform::Laufzeitfehler(SchreibfehlerText(name, ergebnis));
}

void ErgebnisdateiSchreiben(const QString& name, const std::vector<plattform::Absatz>& absaetze,
                            const plattform::Schriftangaben& schrift) {
  // Was Öffnen ablehnen würde, schreiben wir gar nicht erst, und das RTF endet, sobald es so
  // groß wird.
  const std::optional<QByteArray> rtf = RtfSchreibenHoechstens(absaetze, schrift, kGroessteDatei);
  if (!rtf) throw plattform::Laufzeitfehler(plattform::fehlertext::StreamSpeichernMisslungen());
  DateiSicherSchreiben(name, *rtf);
}

QByteArray GanzeDateiLesen(const QString& name) {
  QByteArray daten;
  switch (plattform::RegulaereDateiLesen(name, kGroessteDatei, daten)) {
    case plattform::Dateiergebnis::Gelungen:
      return daten;
    case plattform::Dateiergebnis::NichtOeffenbar:
      throw plattform::Laufzeitfehler(plattform::fehlertext::DateiNichtOeffenbar(name));
    case plattform::Dateiergebnis::ZuGross:
    case plattform::Dateiergebnis::Lesefehler:
    case plattform::Dateiergebnis::NichtErstellbar:
    case plattform::Dateiergebnis::Schreibfehler:
      break;
  }
  throw plattform::Laufzeitfehler(plattform::fehlertext::StreamLadenMisslungen());
}

std::vector<plattform::Absatz> ErgebnisdateiLesen(const QString& name,
                                                  plattform::Farbe grundfarbe) {
  return DokumentVerbrauchen(GanzeDateiLesen(name), grundfarbe);
}

QString BeschriftungAbtrennen(std::vector<plattform::Absatz>& absaetze) {
  const auto letzteNehmen = [&absaetze] {
    if (absaetze.empty()) return QString();
    QString text = std::move(absaetze.back().text);
    absaetze.pop_back();
    return text;
  };
  if (!absaetze.empty() && rechnen::IstEinzeiligeBeschriftung(absaetze.back().text))
    return letzteNehmen();
  const QString letzte = letzteNehmen();
  const QString vorletzte = letzteNehmen();
  return vorletzte + u'\r' + letzte;
}

Zahlentexte ZahlenDerErgebniszeile(const QString& zeile) {
  const qsizetype gleich = zeile.indexOf(u'=');
  if (gleich < 0) return {};
  const QString kopf = zeile.left(gleich);
  const qsizetype doppelpunkt = kopf.indexOf(u':');
  if (doppelpunkt < 0) return {QString(), kopf};
  return {kopf.left(doppelpunkt), kopf.mid(doppelpunkt + 1)};
}

QString Kopfzeile(const plattform::Ausgabefeld& ausgabe) {
  QString zeile = ausgabe.Zeile(0);
  const auto& absaetze = ausgabe.Inhalt().Absaetze();
  if (absaetze.empty()) return zeile;
  // Eine Zeile, die erst die Zeichengrenze beendet hat (Zeichen ohne Breite), geht in der
  // nächsten weiter, bis das "=" des Kopfs kommt oder der Absatz endet.
  QString stueck = zeile;
  for (int32_t i = 1; stueck.size() >= plattform::kZeichenJeZeile && !stueck.contains(u'=') &&
                      zeile.size() < absaetze.front().text.size();
       ++i) {
    stueck = ausgabe.Zeile(i);
    zeile += stueck;
  }
  return zeile;
}

std::vector<plattform::Absatz> AbsaetzeDerBeschriftung(const QString& caption) {
  std::vector<plattform::Absatz> absaetze;
  const auto schwarz = [&absaetze](QString text) {
    absaetze.emplace_back(std::move(text), plattform::clBlack);
  };
  const qsizetype rest = plattform::AnZeilenendenTeilen(
      caption, [&](qsizetype von, qsizetype bis) { schwarz(caption.mid(von, bis - von)); });
  schwarz(caption.mid(rest));
  return absaetze;
}

std::vector<plattform::Absatz> GespeicherteAbsaetze(std::vector<plattform::Absatz> ausgabe,
                                                    const QString& caption) {
  for (plattform::Absatz& absatz : AbsaetzeDerBeschriftung(caption))
    ausgabe.push_back(std::move(absatz));
  return ausgabe;
}

BeschriftungAngehaengt::BeschriftungAngehaengt(plattform::Ausgabefeld& ausgabe,
                                               const QString& caption)
    : ausgabe_(ausgabe), vorher_(Absatzzahl()) {
  // Die Beschriftung ist schwarz, gleich in welcher Farbe zuletzt geschrieben wurde. In einem
  // Zug angehängt, teilt das Ausgabefeld sie an denselben Zeilenenden wie
  // AbsaetzeDerBeschriftung, und ein Bildschirmleser hört eine Einfügung statt einer je Zeile.
  ausgabe_.ZeileAnhaengen(caption, plattform::clBlack);
}

BeschriftungAngehaengt::~BeschriftungAngehaengt() {
  // Ein Destruktor darf nicht werfen; fehlt selbst dafür der Speicher, bleibt der Inhalt
  // eben, wie er ist, statt dass das Programm endet.
  try {
    // Die angehängten Absätze ganz und auf einmal: Zeile um Zeile bräche eine lange
    // Beschriftung nach jeder gelöschten Zeile neu um. Die Absätze davor bleiben unberührt,
    // samt Umbruch, Auswahl und Bildlauf.
    ausgabe_.AbsaetzeAbschneiden(vorher_);
  } catch (...) {
  }
}

void ErgebnisSpeichern(const QString& name, const plattform::Ausgabefeld& ausgabe) {
  ErgebnisdateiSchreiben(name, ausgabe.Inhalt().Absaetze(), ausgabe.AngabenDerSchrift());
}

GeoeffnetesErgebnis ErgebnisOeffnen(const QString& name, plattform::Ausgabefeld& ausgabe) {
  std::vector<plattform::Absatz> absaetze = ErgebnisdateiLesen(name, ausgabe.Grundfarbe());
  // Die Beschriftung steht am Ende: eine Zeile bei abbrechendem Ergebnis oder erreichter
  // Schranke, sonst zwei. Sie kommt ins Etikett und nicht ins Ausgabefeld.
  GeoeffnetesErgebnis ergebnis;
  ergebnis.caption = BeschriftungAbtrennen(absaetze);
  ausgabe.ErsetzeInhalt(std::move(absaetze));
  ergebnis.zahlen = ZahlenDerErgebniszeile(Kopfzeile(ausgabe));
  return ergebnis;
}

}  // namespace dokumente

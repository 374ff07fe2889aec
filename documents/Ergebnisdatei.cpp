#include "Ergebnisdatei.h"

#include <QFile>
#include <QSaveFile>
#include <optional>

#include "Ausgangstexte.h"
#include "Laufzeitfehler.h"
#include "RichText.h"

namespace dokumente {

QString Dateifilter() { return QStringLiteral("Zirkaden-Dateien (*.Zrk)|*.Zrk"); }

void DateiSicherSchreiben(const QString& name, const QByteArray& daten) {
  QSaveFile datei(name);
  // Ungepuffert, denn gepuffert meldet Qt ein zu kurzes Schreiben (voller Datenträger,
  // Größengrenze) beim Leeren des Puffers nicht, und die halbe Datei ersetzte das Ziel.
  if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw plattform::Laufzeitfehler(plattform::fehlertext::DateiNichtErstellbar(name));
  const bool vollstaendig = datei.write(daten) == daten.size();
  if (!vollstaendig) datei.cancelWriting();
  // Erst commit() ersetzt das Ziel; nach cancelWriting() verwirft es nur die Hilfsdatei.
  if (!datei.commit() || !vollstaendig)
    throw plattform::Laufzeitfehler(plattform::fehlertext::StreamSpeichernMisslungen());
}

QByteArray GanzeDateiLesen(const QString& name) {
  QFile datei(name);
  if (!datei.open(QIODevice::ReadOnly))
    throw plattform::Laufzeitfehler(plattform::fehlertext::DateiNichtOeffenbar(name));
  const auto ladefehler = [] {
    return plattform::Laufzeitfehler(plattform::fehlertext::StreamLadenMisslungen());
  };
  // Die Größe vor dem Lesen prüfen; Geräte und Pipes ohne Größe lesen wir stückweise bis zur
  // Grenze.
  if (!datei.isSequential() && datei.size() > kGroessteDatei) throw ladefehler();
  QByteArray daten;
  constexpr qint64 kStueck = 1 << 20;
  while (true) {
    const QByteArray stueck = datei.read(kStueck);
    if (datei.error() != QFileDevice::NoError) throw ladefehler();
    if (stueck.isEmpty()) break;
    if (daten.size() + stueck.size() > kGroessteDatei) throw ladefehler();
    daten += stueck;
  }
  return daten;
}

std::vector<plattform::Absatz> ErgebnisdateiLesen(const QString& name,
                                                  plattform::Farbe grundfarbe) {
  return DokumentLesen(GanzeDateiLesen(name), grundfarbe);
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

plattform::Dateidialog Speicherdialog() {
  return plattform::Dateidialog{Dateifilter(), QStringLiteral("Zrk"), true};
}

BeschriftungAngehaengt::BeschriftungAngehaengt(plattform::Ausgabefeld& ausgabe,
                                               const QString& caption)
    : ausgabe_(ausgabe), vorher_(Absatzzahl()) {
  ausgabe_.ZeileAnhaengen(caption);
}

BeschriftungAngehaengt::~BeschriftungAngehaengt() {
  // Ein Destruktor darf nicht werfen; fehlt selbst dafür der Speicher, bleibt der Inhalt
  // eben, wie er ist, statt dass das Programm endet.
  try {
    // Von hinten Zeile um Zeile, wie angehängt; so bleiben Umbruch, Auswahl und Bildlauf des
    // Felds. Die Absätze davor bleiben unberührt, denn die letzte Zeile des Felds nimmt das
    // Trennzeichen vor sich mit.
    while (Absatzzahl() > vorher_) {
      const int32_t zeilen = ausgabe_.Zeilenzahl();
      const std::size_t absaetze = Absatzzahl();
      if (zeilen == 0) break;
      ausgabe_.ZeileLoeschen(zeilen - 1);
      if (ausgabe_.Zeilenzahl() >= zeilen && Absatzzahl() >= absaetze) break;
    }
  } catch (...) {
  }
}

void ErgebnisSpeichern(const QString& name, const plattform::Ausgabefeld& ausgabe) {
  DateiSicherSchreiben(name,
                       RtfSchreiben(ausgabe.Inhalt().Absaetze(), ausgabe.AngabenDerSchrift()));
}

GeoeffnetesErgebnis ErgebnisOeffnen(const QString& name, plattform::Ausgabefeld& ausgabe) {
  std::vector<plattform::Absatz> absaetze = ErgebnisdateiLesen(name, ausgabe.Grundfarbe());
  // Die Beschriftung steht am Ende: eine Zeile bei abbrechendem Ergebnis oder erreichter
  // Schranke, sonst zwei. Sie kommt ins Etikett und nicht ins Ausgabefeld.
  GeoeffnetesErgebnis ergebnis;
  ergebnis.caption = BeschriftungAbtrennen(absaetze);
  ausgabe.ErsetzeInhalt(std::move(absaetze));
  ergebnis.zahlen = ZahlenDerErgebniszeile(ausgabe.Zeile(0));
  return ergebnis;
}

}  // namespace dokumente

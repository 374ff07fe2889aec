#include "documents/Ergebnisdatei.h"

#include <QFile>
#include <QSaveFile>
#include <optional>

#include "documents/RichText.h"
#include "platform/Laufzeitfehler.h"
#include "platform/Oberflaeche.h"
#include "window/Zirkaden.h"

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

bool IstEinzeiligeBeschriftung(const QString& zeile) {
  return zeile.startsWith(QStringLiteral("abbrechender Dezimalbruch der Länge ")) ||
         zeile.startsWith(QStringLiteral("Noch keine Zirkade entdeckt!"));
}

QString BeschriftungAbtrennen(std::vector<plattform::Absatz>& absaetze) {
  const auto letzteNehmen = [&absaetze] {
    if (absaetze.empty()) return QString();
    QString text = std::move(absaetze.back().text);
    absaetze.pop_back();
    return text;
  };
  if (!absaetze.empty() && IstEinzeiligeBeschriftung(absaetze.back().text)) return letzteNehmen();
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

}  // namespace dokumente

namespace {

// Nimmt beim Verlassen des Bereichs die Zeilen wieder weg, die danach angehängt wurden, auch
// wenn ein Laufzeitfehler den Befehl beendet.
class AngehaengteZeilenLoeschen {
 public:
  explicit AngehaengteZeilenLoeschen(plattform::TAusgabe& ausgabe)
      : ausgabe_(ausgabe), vorher_(Absatzzahl()) {}
  AngehaengteZeilenLoeschen(const AngehaengteZeilenLoeschen&) = delete;
  AngehaengteZeilenLoeschen& operator=(const AngehaengteZeilenLoeschen&) = delete;

  ~AngehaengteZeilenLoeschen() {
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

 private:
  std::size_t Absatzzahl() const { return ausgabe_.Inhalt().Absaetze().size(); }

  plattform::TAusgabe& ausgabe_;
  const std::size_t vorher_;
};

}  // namespace

void TZirkade::SpeichernClick(QObject*) {
  using namespace plattform;

  if (Ausgabe->Zeilenzahl() == 0) {
    Meldung(QStringLiteral("Keine Daten!"), Meldungsart::Bestaetigung, {Knopf::OK});
    return;
  }

  DateiSpeichern = Dateidialog{dokumente::Dateifilter(), QStringLiteral("Zrk"), true};

  // Was hier angehängt wird, nimmt das Ende des Befehls wieder weg, was auch geschieht.
  const AngehaengteZeilenLoeschen beschriftungWegnehmen(*Ausgabe);
  Ausgabe->ZeileAnhaengen(LabelErg->Caption());

  const std::optional<QString> datei = AktuelleOberflaeche().DateiZumSpeichern(DateiSpeichern);
  if (!datei) {
    Meldung(QStringLiteral("Die Datei wurde nicht gespeichert!"), Meldungsart::Warnung,
            {Knopf::OK});
    return;
  }
  dokumente::DateiSicherSchreiben(
      *datei, dokumente::RtfSchreiben(Ausgabe->Inhalt().Absaetze(), Ausgabe->AngabenDerSchrift()));
}

void TZirkade::LadenClick(QObject*) {
  using namespace plattform;

  DateiLesen.filter = dokumente::Dateifilter();

  const std::optional<QString> datei = AktuelleOberflaeche().DateiZumOeffnen(DateiLesen);
  if (!datei) {
    Meldung(QStringLiteral("Es wurde keine Datei gewählt!"), Meldungsart::Fehler, {Knopf::OK});
    return;
  }
  DateiLaden(*datei);
}

void TZirkade::DateiLaden(const QString& datei) {
  using namespace plattform;

  // Erst die ganze Datei lesen und deuten: misslingt das, hat sich nichts geändert.
  std::vector<Absatz> absaetze = dokumente::ErgebnisdateiLesen(datei, Ausgabe->Grundfarbe());

  // Die Beschriftung steht am Ende: eine Zeile bei abbrechendem Ergebnis oder erreichter
  // Schranke, sonst zwei. Sie kommt ins Etikett und nicht ins Ausgabefeld.
  const QString beschriftung = dokumente::BeschriftungAbtrennen(absaetze);
  Ausgabe->ErsetzeInhalt(std::move(absaetze));
  LabelErg->SetzeCaption(beschriftung);

  const dokumente::Zahlentexte zahlen = dokumente::ZahlenDerErgebniszeile(Ausgabe->Zeile(0));
  EditZaehler->setText(zahlen.zaehler);
  EditNenner->setText(zahlen.nenner);
}

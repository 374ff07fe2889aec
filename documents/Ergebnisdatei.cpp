#include "documents/Ergebnisdatei.h"

#include <optional>

#include "documents/RichText.h"
#include "platform/Dateien.h"
#include "platform/Laufzeitfehler.h"
#include "platform/Oberflaeche.h"
#include "window/Zirkaden.h"

namespace dokumente {

QString Dateifilter() { return QStringLiteral("Zirkaden-Dateien (*.Zrk)|*.Zrk"); }

void DateiSicherSchreiben(const QString& name, const QByteArray& daten) {
  switch (plattform::DateiErsetzen(name, daten)) {
    case plattform::Dateiergebnis::Gelungen:
      return;
    case plattform::Dateiergebnis::NichtErstellbar:
      throw plattform::Laufzeitfehler(plattform::fehlertext::DateiNichtErstellbar(name));
    default:
      throw plattform::Laufzeitfehler(plattform::fehlertext::StreamSpeichernMisslungen());
  }
}

void ErgebnisdateiSchreiben(const QString& name, const std::vector<plattform::Absatz>& absaetze,
                            const plattform::Schriftangaben& schrift) {
  const QByteArray rtf = RtfSchreiben(absaetze, schrift);
  // Was Öffnen ablehnen würde, schreiben wir gar nicht erst.
  if (rtf.size() > kGroessteDatei)
    throw plattform::Laufzeitfehler(plattform::fehlertext::StreamSpeichernMisslungen());
  DateiSicherSchreiben(name, rtf);
}

QByteArray GanzeDateiLesen(const QString& name) {
  QByteArray daten;
  switch (plattform::RegulaereDateiLesen(name, kGroessteDatei, daten)) {
    case plattform::Dateiergebnis::Gelungen:
      return daten;
    case plattform::Dateiergebnis::NichtOeffenbar:
      throw plattform::Laufzeitfehler(plattform::fehlertext::DateiNichtOeffenbar(name));
    default:
      throw plattform::Laufzeitfehler(plattform::fehlertext::StreamLadenMisslungen());
  }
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
  // Die Beschriftung ist schwarz, gleich in welcher Farbe zuletzt geschrieben wurde.
  Ausgabe->ZeileAnhaengen(LabelErg->Caption(), clBlack);

  const std::optional<QString> datei = AktuelleOberflaeche().DateiZumSpeichern(DateiSpeichern);
  if (!datei) {
    Meldung(QStringLiteral("Die Datei wurde nicht gespeichert!"), Meldungsart::Warnung,
            {Knopf::OK});
    return;
  }
  dokumente::ErgebnisdateiSchreiben(*datei, Ausgabe->Inhalt().Absaetze(),
                                    Ausgabe->AngabenDerSchrift());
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

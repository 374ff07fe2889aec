#include "RtfSchreiber.h"

#include <QHash>
#include <algorithm>

#include "Codeseite.h"
#include "Farben.h"

namespace dokumente {

using plattform::Absatz;
using plattform::Farbe;
using plattform::Farblauf;

namespace {

class RtfSchreiber {
 public:
  explicit RtfSchreiber(qsizetype groesse) { aus_.reserve(groesse); }

  // Ein Steuerwort; folgt Text, trennt ihn ein Leerzeichen.
  void Wort(const char* wort) {
    aus_ += wort;
    trenner_ = true;
  }
  void Wort(const char* wort, long long zahl) {
    aus_ += wort;
    aus_ += QByteArray::number(zahl);
    trenner_ = true;
  }
  void Roh(const char* bytes) {
    aus_ += bytes;
    trenner_ = false;
  }

  // `semikolon`: auch ';' maskieren (in Namen der Schrifttabelle beendet es den Eintrag).
  void Zeichen(char16_t zeichen, bool semikolon = false) {
    if (zeichen == u'\\' || zeichen == u'{' || zeichen == u'}') {
      aus_ += '\\';
      aus_ += static_cast<char>(zeichen);
      trenner_ = false;
      return;
    }
    if (zeichen == u'\t') {
      Wort("\\tab");
      return;
    }
    const int byte = (zeichen < 0x20 || zeichen == 0x7F) ? -1 : Cp1252Byte(zeichen);
    if (byte >= 0x80 || (semikolon && byte == ';')) {
      static constexpr char kHex[] = "0123456789abcdef";
      aus_ += "\\'";
      aus_ += kHex[byte >> 4];
      aus_ += kHex[byte & 0xF];
      trenner_ = false;
    } else if (byte >= 0) {
      if (trenner_) aus_ += ' ';
      aus_ += static_cast<char>(byte);
      trenner_ = false;
    } else {
      // \uN zählt vorzeichenbehaftet in 16 Bit; '?' liest, wer \u nicht kennt.
      aus_ += "\\u";
      aus_ += QByteArray::number(zeichen > 0x7FFF ? static_cast<int>(zeichen) - 0x10000
                                                  : static_cast<int>(zeichen));
      aus_ += '?';
      trenner_ = false;
    }
  }

  // Schneller Weg für Zeichen, die unverändert ins RTF gehen (der Hauptteil jeder Datei).
  static bool IstSchlicht(char16_t zeichen) {
    return zeichen >= 0x20 && zeichen < 0x7F && zeichen != u'\\' && zeichen != u'{' &&
           zeichen != u'}';
  }
  void Schlicht(const QChar* anfang, qsizetype anzahl) {
    if (anzahl == 0) return;
    if (trenner_) aus_ += ' ';
    trenner_ = false;
    const qsizetype alt = aus_.size();
    aus_.resize(alt + anzahl);
    char* ziel = aus_.data() + alt;
    for (qsizetype i = 0; i < anzahl; ++i) ziel[i] = static_cast<char>(anfang[i].unicode());
  }

  QByteArray Ergebnis() { return std::move(aus_); }

 private:
  QByteArray aus_;
  bool trenner_ = false;
};

}  // namespace

QByteArray RtfSchreiben(const std::vector<Absatz>& absaetze,
                        const plattform::Schriftangaben& schrift) {
  // Farben in der Reihenfolge ihres ersten Auftretens; Eintrag 0 bleibt "auto".
  // Nachgeschlagen über eine Hashtabelle, damit auch ein geöffneter Inhalt mit sehr vielen
  // Farben linear geschrieben wird.
  std::vector<Farbe> farben;
  QHash<Farbe, long long> nummern;
  const auto nummer = [&farben, &nummern](Farbe farbe) {
    const auto stelle = nummern.constFind(farbe);
    if (stelle != nummern.constEnd()) return *stelle;
    farben.push_back(farbe);
    nummern.insert(farbe, static_cast<long long>(farben.size()));
    return static_cast<long long>(farben.size());
  };
  qsizetype groesse = 256;
  for (const Absatz& absatz : absaetze) {
    groesse += absatz.text.size() + 8;
    for (const Farblauf& lauf : absatz.farben) {
      nummer(lauf.farbe);
      groesse += 8;
    }
  }

  RtfSchreiber rtf(groesse);
  rtf.Roh("{");
  rtf.Wort("\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031");
  rtf.Roh("{");
  rtf.Wort("\\fonttbl");
  rtf.Roh("{");
  rtf.Wort("\\f0\\fnil\\fcharset0");
  for (const QChar zeichen : schrift.name) rtf.Zeichen(zeichen.unicode(), true);
  rtf.Roh(";}}\r\n{");
  rtf.Wort("\\colortbl");
  rtf.Roh(" ;");
  for (const Farbe farbe : farben) {
    rtf.Wort("\\red", qRed(farbe));
    rtf.Wort("\\green", qGreen(farbe));
    rtf.Wort("\\blue", qBlue(farbe));
    rtf.Roh(";");
  }
  rtf.Roh("}\r\n");
  rtf.Wort("\\viewkind4\\uc1\\pard\\f0");
  rtf.Wort("\\fs", std::max(1LL, static_cast<long long>(schrift.punkte) * 2));
  if (schrift.fett) rtf.Wort("\\b");

  long long aktuell = -1;
  for (const Absatz& absatz : absaetze) {
    for (std::size_t i = 0; i < absatz.farben.size(); ++i) {
      const Farblauf& lauf = absatz.farben[i];
      const qsizetype ende =
          i + 1 < absatz.farben.size() ? absatz.farben[i + 1].anfang : absatz.text.size();
      const long long farbnummer = nummer(lauf.farbe);
      if (farbnummer != aktuell) {
        rtf.Wort("\\cf", farbnummer);
        aktuell = farbnummer;
      }
      const qsizetype von = std::clamp<qsizetype>(lauf.anfang, 0, absatz.text.size());
      const qsizetype bis = std::clamp<qsizetype>(ende, von, absatz.text.size());
      for (qsizetype k = von; k < bis;) {
        qsizetype schlicht = k;
        while (schlicht < bis && RtfSchreiber::IstSchlicht(absatz.text[schlicht].unicode()))
          ++schlicht;
        rtf.Schlicht(absatz.text.constData() + k, schlicht - k);
        if (schlicht < bis) rtf.Zeichen(absatz.text[schlicht++].unicode());
        k = schlicht;
      }
    }
    rtf.Wort("\\par");
    rtf.Roh("\r\n");
  }
  rtf.Roh("}\r\n");
  return rtf.Ergebnis();
}

}  // namespace dokumente

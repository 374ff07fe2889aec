// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfSchreiber.h"

#include <QHash>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "Codeseite.h"
#include "Farben.h"

namespace dokumente {

using plattform::Absatz;
using plattform::Farbe;
using plattform::Farblauf;

namespace {

// Schreibt höchstens `grenze` Bytes: wird es mehr, wirft es Uebervoll, damit ein zu großer Inhalt
// weder die Zeit noch den Speicher des ganzen RTF kostet. Geschrieben wird direkt in den Puffer,
// der in großen Schritten wächst: manche Inhalte bestehen nur aus Zeichen, die einzeln gehen.
class RtfSchreiber {
 public:
  struct Uebervoll {};

  RtfSchreiber(qsizetype groesse, qsizetype grenze) : grenze_(grenze) {
    aus_.resize(std::min(groesse, grenze));
  }

  // Ein Steuerwort; folgt Text, trennt ihn ein Leerzeichen.
  void Wort(const char* wort) {
    Bytes(wort);
    trenner_ = true;
  }
  void Wort(const char* wort, long long zahl) {
    Bytes(wort);
    char ziffern[24];
    const char* ende = std::to_chars(std::begin(ziffern), std::end(ziffern), zahl).ptr;
    std::memcpy(Platz(ende - ziffern), ziffern, static_cast<std::size_t>(ende - ziffern));
    trenner_ = true;
  }
  void Roh(const char* bytes) {
    Bytes(bytes);
    trenner_ = false;
  }

  // `semikolon`: auch ';' maskieren (in Namen der Schrifttabelle beendet es den Eintrag).
  void Zeichen(char16_t zeichen, bool semikolon = false) {
    if (zeichen == u'\t') {
      Wort("\\tab");
      return;
    }
    char stueck[12];
    char* ende = stueck;
    if (zeichen == u'\\' || zeichen == u'{' || zeichen == u'}') {
      *ende++ = '\\';
      *ende++ = static_cast<char>(zeichen);
    } else {
      const int byte = (zeichen < 0x20 || zeichen == 0x7F) ? -1 : Cp1252Byte(zeichen);
      if (byte >= 0x80 || (semikolon && byte == ';')) {
        static constexpr char kHex[] = "0123456789abcdef";
        *ende++ = '\\';
        *ende++ = '\'';
        *ende++ = kHex[byte >> 4];
        *ende++ = kHex[byte & 0xF];
      } else if (byte >= 0) {
        if (trenner_) *ende++ = ' ';
        *ende++ = static_cast<char>(byte);
      } else {
        // \uN zählt vorzeichenbehaftet in 16 Bit; '?' liest, wer \u nicht kennt.
        *ende++ = '\\';
        *ende++ = 'u';
        ende = std::to_chars(ende, std::end(stueck),
                             zeichen > 0x7FFF ? static_cast<int>(zeichen) - 0x10000
                                              : static_cast<int>(zeichen))
                   .ptr;
        *ende++ = '?';
      }
    }
    std::memcpy(Platz(ende - stueck), stueck, static_cast<std::size_t>(ende - stueck));
    trenner_ = false;
  }

  // Schneller Weg für Zeichen, die unverändert ins RTF gehen (der Hauptteil jeder Datei).
  static bool IstSchlicht(char16_t zeichen) {
    return zeichen >= 0x20 && zeichen < 0x7F && zeichen != u'\\' && zeichen != u'{' &&
           zeichen != u'}';
  }
  void Schlicht(const QChar* anfang, qsizetype anzahl) {
    if (anzahl == 0) return;
    char* ziel = Platz((trenner_ ? 1 : 0) + anzahl);
    if (trenner_) *ziel++ = ' ';
    trenner_ = false;
    for (qsizetype i = 0; i < anzahl; ++i) ziel[i] = static_cast<char>(anfang[i].unicode());
  }

  QByteArray Ergebnis() {
    aus_.resize(laenge_);
    return std::move(aus_);
  }

 private:
  // Die nächsten `anzahl` Bytes der Ausgabe, zum Beschreiben.
  char* Platz(qsizetype anzahl) {
    if (anzahl > grenze_ - laenge_) throw Uebervoll{};
    if (anzahl > aus_.size() - laenge_)
      aus_.resize(laenge_ + std::max(anzahl, std::min(grenze_ - laenge_, aus_.size() + 256)));
    char* ziel = aus_.data() + laenge_;
    laenge_ += anzahl;
    return ziel;
  }
  void Bytes(const char* bytes) {
    const std::size_t anzahl = std::strlen(bytes);
    std::memcpy(Platz(static_cast<qsizetype>(anzahl)), bytes, anzahl);
  }

  QByteArray aus_;  // die ersten laenge_ Bytes sind geschrieben
  qsizetype laenge_ = 0;
  const qsizetype grenze_;
  bool trenner_ = false;
};

}  // namespace

QByteArray RtfSchreiben(const std::vector<Absatz>& absaetze,
                        const plattform::Schriftangaben& schrift) {
  return *RtfSchreibenHoechstens(absaetze, schrift, std::numeric_limits<qsizetype>::max());
}

std::optional<QByteArray> RtfSchreibenHoechstens(const std::vector<Absatz>& absaetze,
                                                 const plattform::Schriftangaben& schrift,
                                                 qsizetype grenze) try {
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

  RtfSchreiber rtf(groesse, grenze);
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
} catch (const RtfSchreiber::Uebervoll&) {
  return std::nullopt;
}

}  // namespace dokumente

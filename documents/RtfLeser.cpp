// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfLeser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>

#include "Codeseite.h"
#include "Ladegrenzen.h"
#include "RtfZerleger.h"

namespace dokumente {

using plattform::Absatz;
using plattform::Farbe;

namespace {

// Was ein Steuerwort bewirkt. Alles, was nicht in der Tabelle steht, wird übergangen.
enum class Wirkung : std::uint8_t {
  Keine,
  Ueberspringen,   // Ziel ohne Text für das Ausgabefeld: die ganze Gruppe fällt weg
  Schrifttabelle,  // Ziel \fonttbl
  Farbtabelle,     // Ziel \colortbl
  Absatzende,
  Zeichen,   // fügt `wert` ein
  Codepage,  // `wert`, oder der Parameter, wenn `wert` 0 ist
  Standardschrift,
  Schrift,
  Zeichensatz,
  Rot,
  Gruen,
  Blau,
  Farbe,
  Plain,
  Versteckt,
  Unicode,
  Ersatzlaenge,
};

struct Steuerwort {
  std::string_view name;
  Wirkung wirkung;
  char16_t wert = 0;
};

// Nach Namen sortiert (geprüft unten): die Wörter eines Anfangsbuchstabens stehen beieinander.
constexpr Steuerwort kSteuerwoerter[] = {
    {"ansi", Wirkung::Codepage, 1252},
    {"ansicpg", Wirkung::Codepage},
    {"blue", Wirkung::Blau},
    {"bullet", Wirkung::Zeichen, 0x2022},
    {"cell", Wirkung::Zeichen, u'\t'},
    {"cf", Wirkung::Farbe},
    {"colortbl", Wirkung::Farbtabelle},
    {"deff", Wirkung::Standardschrift},
    {"emdash", Wirkung::Zeichen, 0x2014},
    {"emspace", Wirkung::Zeichen, 0x2003},
    {"endash", Wirkung::Zeichen, 0x2013},
    {"enspace", Wirkung::Zeichen, 0x2002},
    {"f", Wirkung::Schrift},
    {"fcharset", Wirkung::Zeichensatz},
    {"filetbl", Wirkung::Ueberspringen},
    {"fldinst", Wirkung::Ueberspringen},
    {"fonttbl", Wirkung::Schrifttabelle},
    {"footer", Wirkung::Ueberspringen},
    {"footerf", Wirkung::Ueberspringen},
    {"footerl", Wirkung::Ueberspringen},
    {"footerr", Wirkung::Ueberspringen},
    {"footnote", Wirkung::Ueberspringen},
    {"green", Wirkung::Gruen},
    {"header", Wirkung::Ueberspringen},
    {"headerf", Wirkung::Ueberspringen},
    {"headerl", Wirkung::Ueberspringen},
    {"headerr", Wirkung::Ueberspringen},
    {"info", Wirkung::Ueberspringen},
    {"ldblquote", Wirkung::Zeichen, 0x201C},
    {"line", Wirkung::Absatzende},
    {"listoverridetable", Wirkung::Ueberspringen},
    {"listtable", Wirkung::Ueberspringen},
    {"lquote", Wirkung::Zeichen, 0x2018},
    {"mac", Wirkung::Codepage, 10000},
    {"nonshppict", Wirkung::Ueberspringen},
    {"object", Wirkung::Ueberspringen},
    {"par", Wirkung::Absatzende},
    {"pard", Wirkung::Keine},
    {"pc", Wirkung::Codepage, 437},
    {"pca", Wirkung::Codepage, 850},
    {"pict", Wirkung::Ueberspringen},
    {"plain", Wirkung::Plain},
    {"pn", Wirkung::Ueberspringen},
    {"private", Wirkung::Ueberspringen},
    {"qmspace", Wirkung::Zeichen, 0x2005},
    {"rdblquote", Wirkung::Zeichen, 0x201D},
    {"red", Wirkung::Rot},
    {"revtbl", Wirkung::Ueberspringen},
    {"row", Wirkung::Absatzende},
    {"rquote", Wirkung::Zeichen, 0x2019},
    {"rsidtbl", Wirkung::Ueberspringen},
    {"shprslt", Wirkung::Ueberspringen},
    {"stylesheet", Wirkung::Ueberspringen},
    {"tab", Wirkung::Zeichen, u'\t'},
    {"tc", Wirkung::Ueberspringen},
    {"u", Wirkung::Unicode},
    {"uc", Wirkung::Ersatzlaenge},
    {"v", Wirkung::Versteckt},
    {"xe", Wirkung::Ueberspringen},
    {"zwj", Wirkung::Zeichen, 0x200D},
    {"zwnj", Wirkung::Zeichen, 0x200C},
};
static_assert(std::is_sorted(std::begin(kSteuerwoerter), std::end(kSteuerwoerter),
                             [](const Steuerwort& a, const Steuerwort& b) {
                               return a.name < b.name;
                             }));

// Je Anfangsbuchstabe der Bereich der Tabelle, der damit beginnt: eine Datei aus Millionen
// Steuerwörtern vergleicht so je Wort nur mit wenigen Einträgen, und zuerst nur die Länge.
struct Bereich {
  std::uint8_t von = 0;
  std::uint8_t bis = 0;
};
constexpr std::array<Bereich, 26> kNachAnfang = [] {
  std::array<Bereich, 26> bereiche{};
  for (std::size_t i = 0; i < std::size(kSteuerwoerter); ++i) {
    Bereich& bereich = bereiche[static_cast<std::size_t>(kSteuerwoerter[i].name[0] - 'a')];
    if (bereich.von == bereich.bis) bereich.von = static_cast<std::uint8_t>(i);
    bereich.bis = static_cast<std::uint8_t>(i + 1);
  }
  return bereiche;
}();
static_assert(std::size(kSteuerwoerter) < 256);

const Steuerwort* SucheSteuerwort(std::string_view name) {
  if (name.empty() || name[0] < 'a' || name[0] > 'z') return nullptr;
  const Bereich bereich = kNachAnfang[static_cast<std::size_t>(name[0] - 'a')];
  for (std::size_t i = bereich.von; i < bereich.bis; ++i) {
    const Steuerwort& wort = kSteuerwoerter[i];
    if (wort.name.size() == name.size() && wort.name == name) return &wort;
  }
  return nullptr;
}

// Was jeder Baustein bewirkt: Gruppen erben und stellen den Zustand wieder her, Steuerwörter
// wirken nach der Tabelle oben, Bytes werden Zeichen nach der Codepage.
class RtfLeser {
 public:
  RtfLeser(QByteArrayView daten, Farbe grundfarbe) : zerleger_(daten), grundfarbe_(grundfarbe) {}

  std::vector<Absatz> Lesen() {
    while (!fertig_) {
      const Baustein baustein = zerleger_.Naechster();
      switch (baustein.art) {
        case Bausteinart::Ende:
          fertig_ = true;
          break;
        case Bausteinart::GruppeAuf:
          GruppeAuf();
          break;
        case Bausteinart::GruppeZu:
          GruppeZu();
          break;
        case Bausteinart::Steuerwort:
          // Ein Steuerwort zählt als ein Ersatzzeichen hinter \u.
          if (!ErsatzVerbrauchen()) Ausfuehren(baustein);
          break;
        case Bausteinart::Steuerzeichen:
          Steuerzeichen(baustein.byte);
          break;
        case Bausteinart::Byte:
          Byte(baustein.byte);
          break;
        case Bausteinart::Text:
          Textstueck(baustein.text);
          break;
      }
    }
    if (!laufend_.text.isEmpty()) AbsatzBeenden();
    return std::move(absaetze_);
  }

 private:
  enum class Ziel : std::uint8_t { Text, Schriften, Farben };

  // Was eine Gruppe erbt und was ihr Ende zurücksetzt.
  struct Zustand {
    Ziel ziel = Ziel::Text;
    int farbe = 0;
    int schrift = -1;
    int ersatzlaenge = 1;
    bool versteckt = false;
  };

  // --- Gruppen

  void GruppeAuf() {
    ersatzRest_ = 0;
    if (stapel_.size() >= kTiefsteGruppe) WirfLadefehler();
    stapel_.push_back(zustand_);
  }

  void GruppeZu() {
    ersatzRest_ = 0;
    if (stapel_.empty()) {
      fertig_ = true;
      return;
    }
    zustand_ = stapel_.back();
    stapel_.pop_back();
    // Die äußerste Gruppe ist das Dokument; was danach steht, zählt nicht.
    if (stapel_.empty()) fertig_ = true;
  }

  // Ein Ziel ohne Text für das Ausgabefeld: die ganze Gruppe fällt weg.
  void Ueberspringen() {
    if (zerleger_.GruppeUeberspringen()) {
      GruppeZu();
    } else {
      fertig_ = true;
    }
  }

  // --- Steuerzeichen und Steuerwörter

  void Steuerzeichen(unsigned char zeichen) {
    switch (zeichen) {
      case '*':
        if (ErsatzVerbrauchen()) return;
        // Ein Ziel, das wir nicht kennen müssen.
        Ueberspringen();
        return;
      case '~':
        if (!ErsatzVerbrauchen()) Zeichen(0x00A0);
        return;
      case '_':
        if (!ErsatzVerbrauchen()) Zeichen(0x2011);
        return;
      case '\r':
      case '\n':
        if (ErsatzVerbrauchen()) return;
        if (zustand_.ziel == Ziel::Text) AbsatzBeenden();
        return;
      default:
        // \- (weicher Trennstrich), \| , \: und Unbekanntes
        ErsatzVerbrauchen();
        return;
    }
  }

  // Hinter \u fallen so viele Zeichen weg, wie \uc sagt.
  bool ErsatzVerbrauchen() {
    if (ersatzRest_ == 0) return false;
    --ersatzRest_;
    return true;
  }

  void Ausfuehren(const Baustein& wort) {
    const Steuerwort* eintrag = SucheSteuerwort(wort.text);
    if (eintrag == nullptr) return;
    const int zahl = wort.zahl;
    switch (eintrag->wirkung) {
      case Wirkung::Keine:
        return;
      case Wirkung::Ueberspringen:
        Ueberspringen();
        return;
      case Wirkung::Schrifttabelle:
        zustand_.ziel = Ziel::Schriften;
        return;
      case Wirkung::Farbtabelle:
        zustand_.ziel = Ziel::Farben;
        return;
      case Wirkung::Absatzende:
        if (zustand_.ziel == Ziel::Text) AbsatzBeenden();
        return;
      case Wirkung::Zeichen:
        Zeichen(eintrag->wert);
        return;
      case Wirkung::Codepage:
        if (eintrag->wert != 0) {
          codepage_ = eintrag->wert;
        } else if (wort.hatZahl) {
          codepage_ = zahl;
        }
        return;
      case Wirkung::Standardschrift:
        if (!wort.hatZahl) return;
        standardschrift_ = zahl;
        zustand_.schrift = zahl;
        return;
      case Wirkung::Schrift:
        if (zustand_.ziel == Ziel::Schriften) {
          schriftInTabelle_ = zahl;
        } else if (zustand_.ziel == Ziel::Text) {
          zustand_.schrift = zahl;
        }
        return;
      case Wirkung::Zeichensatz:
        if (zustand_.ziel == Ziel::Schriften && zeichensaetze_.size() < 1024)
          zeichensaetze_[schriftInTabelle_] = zahl;
        return;
      case Wirkung::Rot:
        Farbanteil(rot_, zahl);
        return;
      case Wirkung::Gruen:
        Farbanteil(gruen_, zahl);
        return;
      case Wirkung::Blau:
        Farbanteil(blau_, zahl);
        return;
      case Wirkung::Farbe:
        zustand_.farbe = zahl;
        return;
      case Wirkung::Plain:
        zustand_.schrift = standardschrift_;
        zustand_.farbe = 0;
        zustand_.versteckt = false;
        return;
      case Wirkung::Versteckt:
        zustand_.versteckt = !wort.hatZahl || zahl != 0;
        return;
      case Wirkung::Unicode:
        // Außerhalb von 16 Bit ist es kein Zeichen; dann gilt auch kein Ersatz.
        if (!wort.hatZahl || zahl < -0x8000 || zahl > 0xFFFF) return;
        Zeichen(static_cast<char16_t>(zahl < 0 ? zahl + 0x10000 : zahl));
        ersatzRest_ = zustand_.ersatzlaenge;
        return;
      case Wirkung::Ersatzlaenge:
        if (wort.hatZahl) zustand_.ersatzlaenge = std::max(0, zahl);
        return;
    }
  }

  void Farbanteil(int& anteil, int zahl) {
    if (zustand_.ziel != Ziel::Farben) return;
    anteil = std::clamp(zahl, 0, 255);
    farbeAngegeben_ = true;
  }

  // --- Text

  // Druckbares ASCII geht in einem Stück in den Absatz; hinter \u, außerhalb des Texts und
  // versteckt zählt jedes Byte einzeln, bis der Ersatz verbraucht ist.
  void Textstueck(std::string_view lauf) {
    while (!lauf.empty() &&
           (zustand_.ziel != Ziel::Text || ersatzRest_ != 0 || zustand_.versteckt)) {
      Byte(static_cast<unsigned char>(lauf.front()));
      lauf.remove_prefix(1);
    }
    if (!lauf.empty())
      Anhaengen(QLatin1StringView(lauf.data(), static_cast<qsizetype>(lauf.size())));
  }

  // Ein Byte des Dokuments, roh, als \'hh oder als \\ \{ \}.
  void Byte(unsigned char byte) {
    if (ErsatzVerbrauchen()) return;
    switch (zustand_.ziel) {
      case Ziel::Text:
        if (byte == 0) return;
        Zeichen(byte < 0x80 ? char16_t{byte} : Tabelle()[byte]);
        return;
      case Ziel::Schriften:
        return;  // Schriftnamen brauchen wir nicht
      case Ziel::Farben:
        if (byte != ';') return;
        if (farbtabelle_.size() < 65536)
          farbtabelle_.push_back(farbeAngegeben_ ? std::optional<Farbe>(qRgb(rot_, gruen_, blau_))
                                                 : std::nullopt);
        rot_ = gruen_ = blau_ = 0;
        farbeAngegeben_ = false;
        return;
    }
  }

  void Zeichen(char16_t zeichen) {
    if (zustand_.ziel != Ziel::Text) return;
    if (zustand_.versteckt) return;
    // Wie rohe Zeilenenden fallen auch maskierte (\'0d, \u10) weg: im Ausgabefeld und in der
    // Beschriftung trennen sie Zeilen, und nach Speichern und Öffnen stünde anderes da.
    if (zeichen == u'\r' || zeichen == u'\n') return;
    Anhaengen(QStringView(&zeichen, 1));
  }

  template <typename Text>
  void Anhaengen(Text text) {
    const Farbe farbe = AktuelleFarbe();
    if (laufend_.text.isEmpty()) {
      laufend_.farben.front().farbe = farbe;
    } else if (laufend_.farben.back().farbe != farbe) {
      laufend_.farben.push_back({laufend_.text.size(), farbe});
    }
    laufend_.text += text;
  }

  void AbsatzBeenden() {
    if (absaetze_.size() >= kMeisteAbsaetze) WirfLadefehler();
    if (laufend_.text.isEmpty()) laufend_.farben.front().farbe = AktuelleFarbe();
    // Angehängt wuchs der Text mit Reserve, bei einer Million kurzer Absätze zusammen über
    // 100 MB, die neben dem alten Inhalt lägen, bis Öffnen fertig ist. Ein kurzer Absatz bekommt
    // deshalb eine Abschrift in genau seiner Größe, und der Puffer dient dem nächsten.
    constexpr qsizetype kKurz = 4096;
    if (laufend_.text.size() <= kKurz) {
      Absatz fertig;
      fertig.text = QString(laufend_.text.constData(), laufend_.text.size());
      fertig.farben = std::move(laufend_.farben);
      absaetze_.push_back(std::move(fertig));
      laufend_.text.truncate(0);
      laufend_.farben = {plattform::Farblauf{}};
      return;
    }
    absaetze_.push_back(std::move(laufend_));
    laufend_ = Absatz{};
  }

  Farbe AktuelleFarbe() const {
    const int index = zustand_.farbe;
    if (index < 0 || static_cast<std::size_t>(index) >= farbtabelle_.size()) return grundfarbe_;
    return farbtabelle_[static_cast<std::size_t>(index)].value_or(grundfarbe_);
  }

  const Zeichentabelle& Tabelle() const {
    int codepage = codepage_;
    if (const auto eintrag = zeichensaetze_.find(zustand_.schrift); eintrag != zeichensaetze_.end())
      codepage = CodepageDesZeichensatzes(eintrag->second, codepage_);
    return TabelleDerCodepage(codepage);
  }

  RtfZerleger zerleger_;
  Farbe grundfarbe_;
  bool fertig_ = false;

  Zustand zustand_;
  std::vector<Zustand> stapel_;
  int ersatzRest_ = 0;

  int codepage_ = 1252;
  int standardschrift_ = -1;
  int schriftInTabelle_ = 0;
  std::map<int, int> zeichensaetze_;

  std::vector<std::optional<Farbe>> farbtabelle_;
  int rot_ = 0, gruen_ = 0, blau_ = 0;
  bool farbeAngegeben_ = false;

  std::vector<Absatz> absaetze_;
  Absatz laufend_;
};

}  // namespace

bool IstRtf(QByteArrayView daten) { return daten.startsWith("{\\rtf"); }

std::vector<Absatz> RtfLesen(QByteArrayView daten, Farbe grundfarbe) {
  if (daten.size() > kGroessteDatei) WirfLadefehler();
  return RtfLeser(daten, grundfarbe).Lesen();
}

}  // namespace dokumente

/*
 * Turns coloured paragraphs into RTF, and RTF or plain text back into paragraphs. Writing takes
 * two passes: the first numbers the colours and estimates the size, the second emits the text
 * through a writer that remembers whether a separating space is still owed. Reading starts in
 * DokumentLesen, which picks the path by the first bytes. The RTF reader then walks the bytes
 * once, with a current state, a stack of saved states for the open groups, and tables for control
 * words, code pages and colours. Limits on size, nesting and paragraphs are checked along the way
 * and end in the same load error.
 */
#include "RichText.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

#include "Laufzeitfehler.h"

namespace dokumente {

using plattform::Absatz;
using plattform::Farbe;
using plattform::Farblauf;

namespace {

// Thrown as an exception, so paragraphs already read are discarded with the reader and no caller
// gets half a document.
[[noreturn]] void WirfLadefehler() {
  throw plattform::Laufzeitfehler(plattform::fehlertext::StreamLadenMisslungen());
}

// Windows-1252 ab 0x80 bis 0x9F; 0 heißt unbelegt (dort gilt das Byte als Zeichen selbst).
constexpr std::array<char16_t, 32> kCp1252Hoch = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// 0x80 becomes 0x20AC through the table, 0x81 has a 0 there and stays 0x81, and 0xE4 lies outside
// the range and stays 0xE4.
char16_t Cp1252Zeichen(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0 && kCp1252Hoch[byte - 0x80] != 0) return kCp1252Hoch[byte - 0x80];
  return byte;
}

// Das Byte in Windows-1252, oder -1, wenn das Zeichen dort fehlt.
int Cp1252Byte(char16_t zeichen) {
  // In these ranges character and byte have the same number. This also keeps character 0 away from
  // the search below, where it would match an unassigned entry.
  if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return zeichen;
  for (std::size_t i = 0; i < kCp1252Hoch.size(); ++i)
    if (kCp1252Hoch[i] == zeichen) return static_cast<int>(0x80 + i);
  return -1;
}

using Zeichentabelle = std::array<char16_t, 256>;

Zeichentabelle Cp1252Tabelle() {
  Zeichentabelle tabelle{};
  for (int byte = 0; byte < 256; ++byte)
    tabelle[static_cast<std::size_t>(byte)] = Cp1252Zeichen(static_cast<unsigned char>(byte));
  return tabelle;
}

// ---------------------------------------------------------------------------------------------
// Schreiben

class RtfSchreiber {
 public:
  // The size is only an estimate: if it is too small, the buffer grows while writing.
  explicit RtfSchreiber(qsizetype groesse) { aus_.reserve(groesse); }

  // Ein Steuerwort; folgt Text, trennt ihn ein Leerzeichen.
  void Wort(const char* wort) {
    aus_ += wort;
    // The space is only noted, not written, because what follows decides whether it is needed.
    // After \cf1 the text 5 must become "\cf1 5", or it would be read as \cf15; a backslash or
    // brace ends the word by itself.
    trenner_ = true;
  }
  void Wort(const char* wort, long long zahl) {
    aus_ += wort;
    aus_ += QByteArray::number(zahl);
    trenner_ = true;
  }
  // Clears the owed space without writing it, so the bytes passed in must themselves end a
  // preceding control word: a brace, a semicolon, a line break or a space of their own.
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
    // Going through Wort makes the next character pay for the separator: a, tab, b becomes "a\tab
    // b".
    if (zeichen == u'\t') {
      Wort("\\tab");
      return;
    }
    const int byte = (zeichen < 0x20 || zeichen == 0x7F) ? -1 : Cp1252Byte(zeichen);
    // 0xE4 becomes \'e4, 0x20AC becomes \'80, and a semicolon in a font name becomes \'3b.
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
  // The caller must have checked each character with IstSchlicht, since the copy below keeps only
  // the low byte of each.
  void Schlicht(const QChar* anfang, qsizetype anzahl) {
    // Happens when a stretch begins with a character that needs escaping. The owed space stays
    // noted, as the backslash that follows may make it unnecessary.
    if (anzahl == 0) return;
    if (trenner_) aus_ += ' ';
    trenner_ = false;
    const qsizetype alt = aus_.size();
    aus_.resize(alt + anzahl);
    char* ziel = aus_.data() + alt;
    for (qsizetype i = 0; i < anzahl; ++i) ziel[i] = static_cast<char>(anfang[i].unicode());
  }

  // Moves the buffer out, so this has to be the last call on the writer.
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
  // Gives the number for \cf: the position in `farben` plus one, because entry 0 is taken. The
  // first colour gets 1, the next new one 2, and a repeated colour gets its old number.
  const auto nummer = [&farben, &nummern](Farbe farbe) {
    const auto stelle = nummern.constFind(farbe);
    if (stelle != nummern.constEnd()) return *stelle;
    farben.push_back(farbe);
    nummern.insert(farbe, static_cast<long long>(farben.size()));
    return static_cast<long long>(farben.size());
  };
  // A guess for the buffer: a paragraph of 20 characters with one run adds 20 + 8 + 8 = 36 bytes.
  qsizetype groesse = 256;
  for (const Absatz& absatz : absaetze) {
    groesse += absatz.text.size() + 8;
    for (const Farblauf& lauf : absatz.farben) {
      // All colours must be known before the first byte is written, since the colour table stands
      // ahead of the text. The later calls then only look numbers up.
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
  // The space is swallowed as the end of \colortbl; the lone semicolon is entry 0, which has no
  // colour components and is read back as the base colour.
  rtf.Roh(" ;");
  for (const Farbe farbe : farben) {
    rtf.Wort("\\red", qRed(farbe));
    rtf.Wort("\\green", qGreen(farbe));
    rtf.Wort("\\blue", qBlue(farbe));
    rtf.Roh(";");
  }
  rtf.Roh("}\r\n");
  rtf.Wort("\\viewkind4\\uc1\\pard\\f0");
  // \fs counts half points, so 10 points become \fs20. A size of zero or less is written as \fs1.
  rtf.Wort("\\fs", std::max(1LL, static_cast<long long>(schrift.punkte) * 2));
  if (schrift.fett) rtf.Wort("\\b");

  // No colour has the number -1, so the first run writes its \cf. After that the colour carries
  // over from paragraph to paragraph and is written only when it changes.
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
      // The start is clamped first and then serves as the lower bound for the end, so the bounds
      // of the second clamp cannot cross. A run outside the text becomes empty.
      const qsizetype von = std::clamp<qsizetype>(lauf.anfang, 0, absatz.text.size());
      const qsizetype bis = std::clamp<qsizetype>(ende, von, absatz.text.size());
      // Alternates between a plain stretch and one special character. For "a{b" it copies a,
      // escapes the brace, continues at 2 and copies b.
      for (qsizetype k = von; k < bis;) {
        qsizetype schlicht = k;
        while (schlicht < bis && RtfSchreiber::IstSchlicht(absatz.text[schlicht].unicode()))
          ++schlicht;
        rtf.Schlicht(absatz.text.constData() + k, schlicht - k);
        if (schlicht < bis) rtf.Zeichen(absatz.text[schlicht++].unicode());
        k = schlicht;
      }
    }
    // Written after the last paragraph as well. The reader makes one paragraph per \par and adds
    // none for an empty remainder, so the count is the same after a round trip.
    rtf.Wort("\\par");
    rtf.Roh("\r\n");
  }
  rtf.Roh("}\r\n");
  return rtf.Ergebnis();
}

// Only the very first bytes count: with a space or a BOM in front, the data is read as plain text.
bool IstRtf(QByteArrayView daten) { return daten.startsWith("{\\rtf"); }

// ---------------------------------------------------------------------------------------------
// Lesen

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
  Binaer,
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
    {"bin", Wirkung::Binaer},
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
// The ranges per first letter rely on this order. An entry in the wrong place stops the build
// instead of making lookups search a wrong range.
static_assert(std::is_sorted(std::begin(kSteuerwoerter), std::end(kSteuerwoerter),
                             [](const Steuerwort& a, const Steuerwort& b) {
                               return a.name < b.name;
                             }));

// Je Anfangsbuchstabe der Bereich der Tabelle, der damit beginnt: eine Datei aus Millionen
// Steuerwörtern vergleicht so je Wort nur mit wenigen Einträgen, und zuerst nur die Länge.
struct Bereich {
  // Half open, `bis` is one past the last entry. A letter without entries, such as w, keeps 0 and
  // 0, and the search loop does not run.
  std::uint8_t von = 0;
  std::uint8_t bis = 0;
};
constexpr std::array<Bereich, 26> kNachAnfang = [] {
  std::array<Bereich, 26> bereiche{};
  for (std::size_t i = 0; i < std::size(kSteuerwoerter); ++i) {
    Bereich& bereich = bereiche[static_cast<std::size_t>(kSteuerwoerter[i].name[0] - 'a')];
    // Start and end are equal only while the letter has no entry yet, so the first one sets the
    // start and later ones move just the end. "ansi" and "ansicpg" at 0 and 1 give a the range 0
    // to 2.
    if (bereich.von == bereich.bis) bereich.von = static_cast<std::uint8_t>(i);
    bereich.bis = static_cast<std::uint8_t>(i + 1);
  }
  return bereiche;
}();
// Indices and the end of the last range are kept in one byte, so at most 255 entries fit.
static_assert(std::size(kSteuerwoerter) < 256);

// Names are case-sensitive, so \Par is unknown. An empty name, which LiesWort returns for an
// overlong word, finds nothing either.
const Steuerwort* SucheSteuerwort(std::string_view name) {
  if (name.empty() || name[0] < 'a' || name[0] > 'z') return nullptr;
  const Bereich bereich = kNachAnfang[static_cast<std::size_t>(name[0] - 'a')];
  for (std::size_t i = bereich.von; i < bereich.bis; ++i) {
    const Steuerwort& wort = kSteuerwoerter[i];
    if (wort.name.size() == name.size() && wort.name == name) return &wort;
  }
  return nullptr;
}

// Codepages, die \fcharset nennen kann und die Byte für Byte gehen.
int CodepageDesZeichensatzes(int zeichensatz, int standard) {
  switch (zeichensatz) {
    case 77:
      return 10000;
    case 161:
      return 1253;
    case 162:
      return 1254;
    case 163:
      return 1258;
    case 177:
      return 1255;
    case 178:
      return 1256;
    case 186:
      return 1257;
    case 204:
      return 1251;
    case 222:
      return 874;
    case 238:
      return 1250;
    // `standard` is the document's own code page, so a font with such a character set follows
    // \ansicpg.
    default:
      return standard;  // 0 ANSI, 1 Standard, 2 Symbol und die Mehrbyte-Sätze
  }
}

// Außer 1252 lesen wir nur diese Codepages (alle gehen Byte für Byte); jede andere gilt als
// 1252.
constexpr int kCodepages[] = {437,  850,  852,  866,  874,  1250, 1251,
                              1253, 1254, 1255, 1256, 1257, 1258, 10000};

// Called only with numbers from kCodepages; those without a case of their own follow one pattern,
// so 1251 gives windows-1251.
QByteArray NameDerCodepage(int codepage) {
  switch (codepage) {
    case 437:
      return QByteArray("IBM437");
    case 850:
      return QByteArray("IBM850");
    case 852:
      return QByteArray("IBM852");
    case 866:
      return QByteArray("IBM866");
    case 10000:
      return QByteArray("macintosh");
    default:
      return QByteArray("windows-") + QByteArray::number(codepage);
  }
}

// Only the upper half is decoded. Below 0x80 each table keeps the values of Windows-1252, which
// lets the reader skip the table for ASCII.
Zeichentabelle BaueTabelle(int codepage) {
  Zeichentabelle tabelle = Cp1252Tabelle();
  const QByteArray name = NameDerCodepage(codepage);
  for (int byte = 0x80; byte < 0x100; ++byte) {
    // A fresh decoder per byte, so that an error at one byte cannot be reported for the next.
    QStringDecoder dekoder(name.constData(), QStringConverter::Flag::Stateless);
    // If Qt has no converter for this name, the whole table falls back to Windows-1252 and the
    // file still loads.
    if (!dekoder.isValid()) return Cp1252Tabelle();
    const char roh = static_cast<char>(byte);
    const QString zeichen = dekoder.decode(QByteArrayView(&roh, 1));
    // A byte must give exactly one UTF-16 unit; otherwise it gets U+FFFD, so that each of the 256
    // entries can be used without a check.
    tabelle[static_cast<std::size_t>(byte)] =
        (zeichen.size() == 1 && !dekoder.hasError()) ? zeichen[0].unicode() : u'\uFFFD';
  }
  return tabelle;
}

const Zeichentabelle& TabelleDerCodepage(int codepage) {
  static const Zeichentabelle cp1252 = Cp1252Tabelle();
  // Tested before the map is touched: `at` below then finds its key, and a file that only uses
  // Windows-1252 never builds the other tables.
  if (std::find(std::begin(kCodepages), std::end(kCodepages), codepage) == std::end(kCodepages))
    return cp1252;
  // Einmal für alle gebaut: so kostet auch eine Datei voller \ansicpg nichts Zusätzliches.
  static const std::map<int, Zeichentabelle> andere = [] {
    std::map<int, Zeichentabelle> tabellen;
    for (const int cp : kCodepages) tabellen.emplace(cp, BaueTabelle(cp));
    return tabellen;
  }();
  return andere.at(codepage);
}

// Outside 0 to 15, so it cannot be mistaken for a digit's value.
constexpr unsigned char kKeinHex = 0xFF;
unsigned char Hexwert(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return kKeinHex;
}
// Capitals count although no table entry has any, so that \Par is read as one unknown word and
// leaves no letters behind as text.
bool IstBuchstabe(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IstZiffer(unsigned char c) { return c >= '0' && c <= '9'; }

// Reads borrowed bytes in a single pass: the data must outlive the reader, since the words found
// point into it. The result is moved out at the end, so one object reads one document.
class RtfLeser {
 public:
  RtfLeser(QByteArrayView daten, Farbe grundfarbe)
      : daten_(reinterpret_cast<const unsigned char*>(daten.data())),
        groesse_(static_cast<std::size_t>(daten.size())),
        grundfarbe_(grundfarbe) {}

  std::vector<Absatz> Lesen() {
    while (pos_ < groesse_ && !fertig_) {
      if (ueberspringen_) {
        SchrittImUebersprungenen();
        continue;
      }
      const unsigned char c = daten_[pos_];
      switch (c) {
        case '{':
          ++pos_;
          GruppeAuf();
          break;
        case '}':
          ++pos_;
          GruppeZu();
          break;
        case '\\':
          Steuerfolge();
          break;
        default:
          Textbytes();
          break;
      }
    }
    // Text behind the last \par still becomes a paragraph; an empty remainder does not.
    if (!laufend_.text.isEmpty()) AbsatzBeenden();
    return std::move(absaetze_);
  }

 private:
  // Decides what bytes do: in Text they build paragraphs, in Schriften they are dropped, and in
  // Farben only the semicolon counts.
  enum class Ziel : std::uint8_t { Text, Schriften, Farben };

  // Was eine Gruppe erbt und was ihr Ende zurücksetzt.
  struct Zustand {
    Ziel ziel = Ziel::Text;
    int farbe = 0;
    int schrift = -1;
    int ersatzlaenge = 1;
    bool versteckt = false;
  };

  struct Wort {
    std::string_view name;  // leer, wenn länger als erlaubt
    // Separates \v, which switches hiding on, from \v0, which switches it off; both have the
    // number 0.
    bool hatZahl = false;
    int zahl = 0;
  };

  // --- Gruppen

  void GruppeAuf() {
    ersatzRest_ = 0;
    if (stapel_.size() >= kTiefsteGruppe) WirfLadefehler();
    // The current state is left as it is, so the new group starts with everything the outer one
    // had set.
    stapel_.push_back(zustand_);
  }

  void GruppeZu() {
    ersatzRest_ = 0;
    // A closing brace without an opening one also ends the document.
    if (stapel_.empty()) {
      fertig_ = true;
      return;
    }
    // Undoes whatever the group changed, including its target. In "{\rtf1 {\cf1 a}b}" the b has
    // colour 0 again, and after the font table bytes count as text without any further step.
    zustand_ = stapel_.back();
    stapel_.pop_back();
    // Die äußerste Gruppe ist das Dokument; was danach steht, zählt nicht.
    if (stapel_.empty()) fertig_ = true;
  }

  void UeberspringenBeginnen() {
    // The group being skipped was already pushed by GruppeAuf, so depth 0 means that the next
    // closing brace belongs to it.
    ueberspringen_ = true;
    tiefeImUebersprungenen_ = 0;
  }

  // Übersprungene Gruppen brauchen keinen Zustand: ein Zähler genügt, ihre Tiefe ist frei.
  void SchrittImUebersprungenen() {
    while (pos_ < groesse_) {
      const unsigned char c = daten_[pos_];
      if (c == '{') {
        ++pos_;
        ++tiefeImUebersprungenen_;
      } else if (c == '}') {
        ++pos_;
        // In "{\info{\title x}}" the depth goes from 0 to 1 and back, and the last brace arrives
        // here. GruppeZu then restores the state from before the group.
        if (tiefeImUebersprungenen_ == 0) {
          ueberspringen_ = false;
          GruppeZu();
          return;
        }
        --tiefeImUebersprungenen_;
      } else if (c == '\\') {
        ++pos_;
        if (pos_ < groesse_ && IstBuchstabe(daten_[pos_])) {
          // LiesWort expects to stand on the backslash.
          --pos_;
          const Wort wort = LiesWort();
          // The bytes behind \bin may hold braces, which would upset the depth count if they were
          // read as RTF.
          if (wort.name == "bin") BinaerUeberspringen(wort);
        } else {
          ++pos_;  // maskiertes Zeichen, auch \{ und \}
        }
      } else {
        ++pos_;
      }
    }
  }

  // --- Lexer

  // Steht auf '\' vor einem Buchstaben. Lange Wörter und Zahlen werden ganz gelesen, zählen
  // aber nur bis zur Grenze: die Zeit bleibt linear, ein Überlauf kann nicht entstehen.
  Wort LiesWort() {
    Wort wort;
    ++pos_;
    const std::size_t anfang = pos_;
    while (pos_ < groesse_ && IstBuchstabe(daten_[pos_])) ++pos_;
    if (pos_ - anfang <= 32)
      wort.name = std::string_view(reinterpret_cast<const char*>(daten_ + anfang), pos_ - anfang);
    bool negativ = false;
    // The minus belongs to the word only if a digit follows; in "\par-" it stays in the text.
    if (pos_ + 1 < groesse_ && daten_[pos_] == '-' && IstZiffer(daten_[pos_ + 1])) {
      negativ = true;
      ++pos_;
    }
    if (pos_ < groesse_ && IstZiffer(daten_[pos_])) {
      wort.hatZahl = true;
      std::int64_t wert = 0;
      while (pos_ < groesse_ && IstZiffer(daten_[pos_])) {
        // Stops growing once the value passes the 32-bit limit, so one more digit still fits into
        // 64 bits. \fs99999999999 stops at 9999999999 and is clamped to 2147483647.
        if (wert <= std::numeric_limits<std::int32_t>::max())
          wert = wert * 10 + (daten_[pos_] - '0');
        ++pos_;
      }
      if (negativ) wert = -wert;
      wert = std::clamp<std::int64_t>(wert, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max());
      wort.zahl = static_cast<int>(wert);
    }
    // Exactly one space ends the word and is swallowed; a second one is already text.
    if (pos_ < groesse_ && daten_[pos_] == ' ') ++pos_;
    return wort;
  }

  void BinaerUeberspringen(const Wort& wort) {
    if (!wort.hatZahl || wort.zahl <= 0) return;
    // Limited to what is left, so a length beyond the end of the file stops at the end.
    pos_ += std::min(static_cast<std::size_t>(wort.zahl), groesse_ - pos_);
  }

  void Steuerfolge() {
    if (pos_ + 1 >= groesse_) {
      pos_ = groesse_;
      return;
    }
    const unsigned char c = daten_[pos_ + 1];
    if (IstBuchstabe(c)) {
      const Wort wort = LiesWort();
      if (ErsatzVerbrauchen()) {
        // Ein Steuerwort zählt als ein Ersatzzeichen hinter \u; nur \bin muss seine Bytes
        // trotzdem überspringen.
        if (wort.name == "bin") BinaerUeberspringen(wort);
        return;
      }
      Ausfuehren(wort);
      return;
    }
    pos_ += 2;
    switch (c) {
      case '\'': {
        const unsigned char hoch = pos_ < groesse_ ? Hexwert(daten_[pos_]) : kKeinHex;
        // The character that is no hex digit is not consumed and is read as ordinary input next.
        if (hoch == kKeinHex) return;
        ++pos_;
        const unsigned char tief = pos_ < groesse_ ? Hexwert(daten_[pos_]) : kKeinHex;
        if (tief == kKeinHex) return;
        ++pos_;
        Byte(static_cast<unsigned char>(hoch * 16 + tief));
        return;
      }
      case '*':
        if (ErsatzVerbrauchen()) return;
        // Ein Ziel, das wir nicht kennen müssen: die ganze Gruppe fällt weg.
        UeberspringenBeginnen();
        return;
      case '\\':
      case '{':
      case '}':
        Byte(c);
        return;
      case '~':
        // This and \_ stand for fixed characters rather than bytes of a code page, so they bypass
        // Byte and have to count the fallback themselves.
        if (!ErsatzVerbrauchen()) Zeichen(0x00A0);
        return;
      case '_':
        if (!ErsatzVerbrauchen()) Zeichen(0x2011);
        return;
      case '\r':
      case '\n':
        if (ErsatzVerbrauchen()) return;
        // A backslash before a line break acts like \par. With CR LF only the CR is consumed here;
        // the LF is dropped as a raw line break, so just one paragraph ends.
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

  void Ausfuehren(const Wort& wort) {
    const Steuerwort* eintrag = SucheSteuerwort(wort.name);
    // An unknown word has no effect, but the text of its group is kept unless \* stands in front.
    if (eintrag == nullptr) return;
    const int zahl = wort.zahl;
    switch (eintrag->wirkung) {
      case Wirkung::Keine:
        return;
      case Wirkung::Ueberspringen:
        UeberspringenBeginnen();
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
        // \deff also selects the font, so text before the first \f already uses that font's
        // character set.
        zustand_.schrift = zahl;
        return;
      case Wirkung::Schrift:
        // In the font table \f names the entry that the next \fcharset describes; in the text it
        // selects one. After "{\f1\fcharset204 X;}" a later \f1 makes bytes be read as code page
        // 1251.
        if (zustand_.ziel == Ziel::Schriften) {
          schriftInTabelle_ = zahl;
        } else if (zustand_.ziel == Ziel::Text) {
          zustand_.schrift = zahl;
        }
        return;
      case Wirkung::Zeichensatz:
        // The limit keeps a file from growing the map without end; a font that finds no room uses
        // the document's code page.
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
        // Stored unchecked; AktuelleFarbe tests the index when a colour is needed.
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
        // Set even if the character was dropped, for instance as hidden text, because its fallback
        // must disappear as well.
        ersatzRest_ = zustand_.ersatzlaenge;
        return;
      case Wirkung::Ersatzlaenge:
        // Must not become negative: ErsatzVerbrauchen stops only at exactly 0 and would otherwise
        // go on swallowing the text.
        if (wort.hatZahl) zustand_.ersatzlaenge = std::max(0, zahl);
        return;
      case Wirkung::Binaer:
        BinaerUeberspringen(wort);
        return;
    }
  }

  void Farbanteil(int& anteil, int zahl) {
    if (zustand_.ziel != Ziel::Farben) return;
    // \red300 counts as 255 and a negative value as 0.
    anteil = std::clamp(zahl, 0, 255);
    // Tells black, given as three zeros, from an entry without any components, which stands for
    // the base colour.
    farbeAngegeben_ = true;
  }

  // --- Text

  // Gewöhnliche Bytes bis zum nächsten Steuerzeichen.
  void Textbytes() {
    // The stretch may be taken whole only if no byte in it has to be hidden, counted as fallback
    // or sent to a table.
    if (zustand_.ziel == Ziel::Text && ersatzRest_ == 0 && !zustand_.versteckt) {
      // Schneller Weg für reines ASCII, den Hauptteil jeder Ergebnisdatei.
      const std::size_t anfang = pos_;
      while (pos_ < groesse_) {
        const unsigned char c = daten_[pos_];
        if (c < 0x20 || c >= 0x7F || c == '\\' || c == '{' || c == '}') break;
        ++pos_;
      }
      // If the first byte already stopped the loop, the slow path below takes it, so each call
      // moves forward.
      if (pos_ > anfang) {
        Anhaengen(QLatin1StringView(reinterpret_cast<const char*>(daten_ + anfang),
                                    static_cast<qsizetype>(pos_ - anfang)));
        return;
      }
    }
    const unsigned char c = daten_[pos_++];
    // Raw line breaks only lay out the file. They are dropped before Byte, so they do not use up a
    // fallback character.
    if (c == '\r' || c == '\n' || c == 0) return;
    if (c < 0x20 && c != '\t') return;
    Byte(c);
  }

  // Ein Byte des Dokuments, roh oder als \'hh.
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
        // Only the semicolon closes an entry. In " ;\red255\green0\blue0;" the first closes entry
        // 0 without a colour, the second closes entry 1 as red.
        if (byte != ';') return;
        if (farbtabelle_.size() < 65536)
          farbtabelle_.push_back(farbeAngegeben_ ? std::optional<Farbe>(qRgb(rot_, gruen_, blau_))
                                                 : std::nullopt);
        // Components the next entry leaves out must count as 0 instead of keeping the previous
        // colour.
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

  // Takes both the Latin-1 stretches of the fast path and single UTF-16 characters, so the rule
  // for colour runs exists once: "ab" in one colour and c in another give runs at 0 and 2.
  template <typename Text>
  void Anhaengen(Text text) {
    const Farbe farbe = AktuelleFarbe();
    if (laufend_.text.isEmpty()) {
      // Relies on a new Absatz having one run already. It is recoloured instead of adding a
      // second, so colour changes before the first character leave no empty runs.
      laufend_.farben.front().farbe = farbe;
    } else if (laufend_.farben.back().farbe != farbe) {
      laufend_.farben.push_back({laufend_.text.size(), farbe});
    }
    laufend_.text += text;
  }

  void AbsatzBeenden() {
    if (absaetze_.size() >= kMeisteAbsaetze) WirfLadefehler();
    // An empty paragraph takes the colour valid at its end, which matches the writer, where the
    // \cf of its run stands before the \par.
    if (laufend_.text.isEmpty()) laufend_.farben.front().farbe = AktuelleFarbe();
    absaetze_.push_back(std::move(laufend_));
    // After the move the old object's content is unspecified, so the next paragraph starts from a
    // fresh one.
    laufend_ = Absatz{};
  }

  Farbe AktuelleFarbe() const {
    const int index = zustand_.farbe;
    // A number without a table entry is no error; the text gets the base colour, just as for entry
    // 0.
    if (index < 0 || static_cast<std::size_t>(index) >= farbtabelle_.size()) return grundfarbe_;
    return farbtabelle_[static_cast<std::size_t>(index)].value_or(grundfarbe_);
  }

  // Looked up when a byte needs it and not at \f, so \deff may come before the font table it
  // refers to. A font without a known character set uses the document's code page.
  const Zeichentabelle& Tabelle() const {
    int codepage = codepage_;
    if (const auto eintrag = zeichensaetze_.find(zustand_.schrift); eintrag != zeichensaetze_.end())
      codepage = CodepageDesZeichensatzes(eintrag->second, codepage_);
    return TabelleDerCodepage(codepage);
  }

  const unsigned char* daten_;
  std::size_t groesse_;
  std::size_t pos_ = 0;
  Farbe grundfarbe_;
  // Set when the outermost group closes, so anything behind the document is never looked at.
  bool fertig_ = false;

  Zustand zustand_;
  std::vector<Zustand> stapel_;
  bool ueberspringen_ = false;
  std::size_t tiefeImUebersprungenen_ = 0;
  int ersatzRest_ = 0;

  int codepage_ = 1252;
  int standardschrift_ = -1;
  int schriftInTabelle_ = 0;
  std::map<int, int> zeichensaetze_;

  // An entry without a value is one that named no components; its place must be kept, or the
  // numbers in \cf would shift.
  std::vector<std::optional<Farbe>> farbtabelle_;
  int rot_ = 0, gruen_ = 0, blau_ = 0;
  bool farbeAngegeben_ = false;

  std::vector<Absatz> absaetze_;
  Absatz laufend_;
};

}  // namespace

std::vector<Absatz> RtfLesen(QByteArrayView daten, Farbe grundfarbe) {
  // Checked before the reader starts, so an oversized file costs no further work.
  if (daten.size() > kGroessteDatei) WirfLadefehler();
  return RtfLeser(daten, grundfarbe).Lesen();
}

namespace {

std::vector<Absatz> ZeilenDesTexts(const QString& text, Farbe grundfarbe) {
  std::vector<Absatz> absaetze;
  const auto beenden = [&](qsizetype von, qsizetype bis) {
    QString zeile = text.mid(von, bis - von);
    // NUL characters are removed after the split, so they can neither end a line nor reach the
    // output field.
    zeile.remove(QChar(0));
    if (absaetze.size() >= kMeisteAbsaetze) WirfLadefehler();
    absaetze.emplace_back(std::move(zeile), grundfarbe);
  };
  const qsizetype letzte = plattform::AnZeilenendenTeilen(text, beenden);
  // The rest counts only if it is not empty: "a" with a line break gives one paragraph, and an
  // empty file gives none.
  if (letzte < text.size()) beenden(letzte, text.size());
  return absaetze;
}

}  // namespace

std::vector<Absatz> KlartextLesen(QByteArrayView daten, Farbe grundfarbe) {
  if (daten.size() > kGroessteDatei) WirfLadefehler();
  QString text;
  // UTF-16 erkennen wir nur an seinem BOM; ohne ihn wäre jede Datei gerader Länge verdächtig.
  // Was darin nicht stimmt, wird U+FFFD, statt dass die Datei als Windows-1252 Unsinn zeigt.
  const bool utf16le = daten.startsWith("\xFF\xFE");
  if (utf16le || daten.startsWith("\xFE\xFF")) {
    QStringDecoder utf16(utf16le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                         QStringConverter::Flag::Stateless);
    text = utf16.decode(daten.sliced(2));
  } else {
    QByteArrayView rest = daten;
    if (rest.startsWith("\xEF\xBB\xBF")) rest = rest.sliced(3);
    // The leading BOM is already cut off at this point, so with this flag a further one stays in
    // the text as U+FEFF.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    text = utf8.decode(rest);
    // The check covers the whole file: a single byte 0xE4 before a letter is invalid in UTF-8, so
    // everything is then read as Windows-1252.
    if (!utf8.hasError()) return ZeilenDesTexts(text, grundfarbe);
    // Discards the failed attempt, since its replacement characters must not end up in front of
    // the second reading.
    text.clear();
    text.reserve(daten.size());
    for (const char byte : daten) text += QChar(Cp1252Zeichen(static_cast<unsigned char>(byte)));
  }
  return ZeilenDesTexts(text, grundfarbe);
}

std::vector<Absatz> DokumentLesen(QByteArrayView daten, Farbe grundfarbe) {
  // The choice is final: if RTF breaks a limit, the load error goes to the caller and the file is
  // not tried again as plain text.
  return IstRtf(daten) ? RtfLesen(daten, grundfarbe) : KlartextLesen(daten, grundfarbe);
}

}  // namespace dokumente

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

class QPaintDevice;

namespace plattform {

inline bool IstSteuerzeichen(char16_t zeichen) {
  return zeichen < 0x20 || (zeichen >= 0x7f && zeichen < 0xa0);
}

inline bool IstLeerzeichen(char16_t zeichen) { return zeichen == u' ' || zeichen == u'\t'; }

// Buchstaben, Ziffern und '_' bilden ein Wort: für Wortsprünge, Doppelklick und Bildschirmleser.
inline bool IstWortzeichen(QChar zeichen) { return zeichen.isLetterOrNumber() || zeichen == u'_'; }

// Zweiter Teil eines Surrogatpaars: davor darf weder umbrochen noch die Marke gesetzt werden.
inline bool IstPaarRest(const QString& text, qsizetype index) {
  return index > 0 && index < text.size() && text.at(index).isLowSurrogate() &&
         text.at(index - 1).isHighSurrogate();
}

// Die Schrift, mit der das Ausgabefeld misst und malt: ohne Unterschneidung und Ligaturen, damit
// die Summe der Einzelbreiten dem gemalten Text entspricht.
QFont Zeichenschrift(QFont schrift);

// Vorschubbreiten der Zeichen einer Schrift, einzeln nachgeschlagen: Latin-1 aus einer Tafel,
// alles andere aus einem direkt adressierten Zwischenspeicher (ein Platz je unteren Bits des
// Codepunkts), dahinter einer Hashtafel und zuletzt den Schriftmaßen. Die Schrift muss ohne
// Unterschneidung und ohne Ligaturen setzen, damit die Summe der Einzelbreiten dem gemalten Text
// entspricht.
class Zeichenbreiten {
 public:
  // Mit `geraet` gelten dessen Auflösung und Maße, wie beim Malen darauf.
  explicit Zeichenbreiten(const QFont& schrift, const QPaintDevice* geraet = nullptr);
  // Jedes Zeichen gleich breit (ein Surrogatpaar zählt als eines); für Tests des Umbruchs.
  static Zeichenbreiten Fest(qreal breite);
  // Breite des Zeichens an `index`; ein Surrogatpaar zählt ganz beim ersten Teil.
  qreal Breite(const QString& text, qsizetype index) const {
    const char16_t zeichen = text.at(index).unicode();
    if (zeichen < latin1_.size()) return latin1_[zeichen];
    // Ohne Prüfung der Grenzen: at() oben hat `index` schon geprüft.
    const QChar* daten = text.constData();
    char32_t codepunkt = zeichen;
    if (QChar::isSurrogate(zeichen)) {
      if (QChar::isLowSurrogate(zeichen)) {
        if (index > 0 && QChar::isHighSurrogate(daten[index - 1].unicode())) return 0;
      } else if (index + 1 < text.size() && QChar::isLowSurrogate(daten[index + 1].unicode())) {
        codepunkt = QChar::surrogateToUcs4(zeichen, daten[index + 1].unicode());
      }
    }
    if (!masse_) return fest_;
    if (!plaetze_.empty()) {
      const Platz& platz = plaetze_[codepunkt & (kPlaetze - 1)];
      if (platz.codepunkt == codepunkt) return platz.breite;
    }
    return Seltene(codepunkt);
  }
  qreal Summe(const QString& text, qsizetype von, qsizetype bis) const;

  // Breiten in Vierundsechzigsteln: sind alle zehn Ziffern ganze Vielfache davon (wie die
  // Festkommamaße der Schriften), summieren sich Ziffernläufe genau, also auch als ganze Zahlen.
  static constexpr qreal kRaster = 64;
  // Beträge unter 2^40 Vierundsechzigsteln nimmt ein Ziffernlauf an. Er rechnet höchstens bis
  // 2^45 + 2^20 und bleibt so weit unter 2^53, bis wohin double jede ganze Zahl genau hält.
  static constexpr qreal kRastergrenze = 0x1p40;
  // Der Wert in Vierundsechzigsteln, wenn er genau darauf (und unter der Grenze) liegt.
  static std::optional<int64_t> ImRaster(qreal wert) {
    const qreal skaliert = wert * kRaster;
    if (!(std::abs(skaliert) < kRastergrenze) || skaliert != std::floor(skaliert)) return {};
    return static_cast<int64_t>(skaliert);
  }
  bool ZiffernImRaster() const { return ziffernImRaster_; }
  int64_t Ziffer64(char16_t ziffer) const { return ziffern64_[ziffer - u'0']; }
  // Alle zehn Ziffern gleich breit (im Raster), wie in fast jeder Schrift.
  bool ZiffernGleich() const { return ziffernGleich_; }

 private:
  Zeichenbreiten() = default;
  void ZiffernRastern();
  // Fehlt der Codepunkt im Platz: aus der Hashtafel oder den Schriftmaßen, und in den Platz.
  qreal Seltene(char32_t codepunkt) const;
  struct Platz {
    char32_t codepunkt = kKeiner;  // kein gültiger Codepunkt: der Platz ist leer
    qreal breite = 0;
  };
  static constexpr char32_t kKeiner = 0xFFFFFFFF;
  static constexpr size_t kPlaetze = 4096;
  std::optional<QFontMetricsF> masse_;
  qreal fest_ = 0;
  std::array<qreal, 256> latin1_{};
  std::array<int64_t, 10> ziffern64_{};
  bool ziffernImRaster_ = false;
  bool ziffernGleich_ = false;
  // Erst beim ersten Zeichen außerhalb von Latin-1 angelegt (kPlaetze Plätze).
  mutable std::vector<Platz> plaetze_;
  mutable QHash<char32_t, qreal> weitere_;
};

}  // namespace plattform

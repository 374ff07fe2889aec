// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

// Zerlegt die Bytes einer RTF-Datei in Bausteine. Was ein Baustein bewirkt, entscheidet der
// Leser (RtfLeser.cpp); hier steht nur, wie RTF geschrieben wird.
namespace dokumente {

enum class Bausteinart : std::uint8_t {
  Ende,       // die Daten sind zu Ende
  GruppeAuf,  // {
  GruppeZu,   // }
  // \name oder \nameN; `text` ist der Name, leer, wenn er länger als 32 Buchstaben ist.
  Steuerwort,
  // '\' und ein Zeichen, das kein Buchstabe ist, außer \' \\ \{ \}; `byte` ist das Zeichen.
  Steuerzeichen,
  // Ein Byte des Dokuments in `byte`: roh (Tabulator, 0x7F und alles ab 0x80), als \'hh oder
  // als \\ \{ \}.
  Byte,
  // Druckbares ASCII ohne \ { } in `text`: der Hauptteil jeder Ergebnisdatei in einem Stück.
  Text,
};

struct Baustein {
  Bausteinart art = Bausteinart::Ende;
  unsigned char byte = 0;
  bool hatZahl = false;
  int zahl = 0;  // der Parameter eines Steuerworts, auf 32 Bit begrenzt
  std::string_view text;
};

// Rohe Zeilenenden und andere Steuerbytes außer dem Tabulator gibt der Zerleger nicht weiter,
// ebenso ein \' ohne zwei Hexziffern. Die Bytes hinter \binN überspringt er selbst, wo \bin
// auch steht. Alles läuft in linearer Zeit; die Methoden im Kopf, weil der Leser sie je
// Baustein ruft.
class RtfZerleger {
 public:
  explicit RtfZerleger(QByteArrayView daten)
      : daten_(reinterpret_cast<const unsigned char*>(daten.data())),
        groesse_(static_cast<std::size_t>(daten.size())) {}

  Baustein Naechster() {
    while (pos_ < groesse_) {
      const unsigned char c = daten_[pos_];
      if (c == '{') {
        ++pos_;
        return Einfach(Bausteinart::GruppeAuf);
      }
      if (c == '}') {
        ++pos_;
        return Einfach(Bausteinart::GruppeZu);
      }
      if (c == '\\') {
        if (pos_ + 1 >= groesse_) {
          pos_ = groesse_;
          break;
        }
        const unsigned char zeichen = daten_[pos_ + 1];
        if (IstBuchstabe(zeichen)) return Steuerwort();
        pos_ += 2;
        if (zeichen == '\'') {
          const unsigned char hoch = pos_ < groesse_ ? Hexwert(daten_[pos_]) : kKeinHex;
          if (hoch == kKeinHex) continue;
          ++pos_;
          const unsigned char tief = pos_ < groesse_ ? Hexwert(daten_[pos_]) : kKeinHex;
          if (tief == kKeinHex) continue;
          ++pos_;
          return Einfach(Bausteinart::Byte, static_cast<unsigned char>(hoch * 16 + tief));
        }
        if (zeichen == '\\' || zeichen == '{' || zeichen == '}')
          return Einfach(Bausteinart::Byte, zeichen);
        return Einfach(Bausteinart::Steuerzeichen, zeichen);
      }
      if (IstSchlicht(c)) {
        const std::size_t anfang = pos_;
        while (pos_ < groesse_ && IstSchlicht(daten_[pos_])) ++pos_;
        Baustein text = Einfach(Bausteinart::Text);
        text.text = std::string_view(reinterpret_cast<const char*>(daten_ + anfang), pos_ - anfang);
        return text;
      }
      ++pos_;
      if (c < 0x20 && c != '\t') continue;
      return Einfach(Bausteinart::Byte, c);
    }
    return Einfach(Bausteinart::Ende);
  }

  // Überliest den Rest der laufenden Gruppe samt allen Gruppen darin bis hinter ihr '}'. Dafür
  // braucht es keinen Zustand, nur einen Zähler: die Tiefe ist frei. Falsch, wenn die Daten
  // vorher enden.
  bool GruppeUeberspringen();

 private:
  static Baustein Einfach(Bausteinart art, unsigned char byte = 0) {
    Baustein baustein;
    baustein.art = art;
    baustein.byte = byte;
    return baustein;
  }

  static constexpr unsigned char kKeinHex = 0xFF;
  static unsigned char Hexwert(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return kKeinHex;
  }
  static bool IstBuchstabe(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
  static bool IstZiffer(unsigned char c) { return c >= '0' && c <= '9'; }
  static bool IstSchlicht(unsigned char c) {
    return c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}';
  }

  // Steht auf '\' vor einem Buchstaben. Lange Wörter und Zahlen werden ganz gelesen, zählen
  // aber nur bis zur Grenze: die Zeit bleibt linear, ein Überlauf kann nicht entstehen.
  // Immer eingesetzt: sonst kostet der Aufruf bei Dateien aus lauter \tab oder \cf spürbar.
  [[gnu::always_inline]] Baustein Steuerwort() {
    Baustein wort = Einfach(Bausteinart::Steuerwort);
    ++pos_;
    const std::size_t anfang = pos_;
    while (pos_ < groesse_ && IstBuchstabe(daten_[pos_])) ++pos_;
    if (pos_ - anfang <= 32)
      wort.text = std::string_view(reinterpret_cast<const char*>(daten_ + anfang), pos_ - anfang);
    bool negativ = false;
    if (pos_ + 1 < groesse_ && daten_[pos_] == '-' && IstZiffer(daten_[pos_ + 1])) {
      negativ = true;
      ++pos_;
    }
    if (pos_ < groesse_ && IstZiffer(daten_[pos_])) {
      wort.hatZahl = true;
      std::int64_t wert = 0;
      while (pos_ < groesse_ && IstZiffer(daten_[pos_])) {
        if (wert <= std::numeric_limits<std::int32_t>::max())
          wert = wert * 10 + (daten_[pos_] - '0');
        ++pos_;
      }
      if (negativ) wert = -wert;
      wert = std::clamp<std::int64_t>(wert, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max());
      wort.zahl = static_cast<int>(wert);
    }
    if (pos_ < groesse_ && daten_[pos_] == ' ') ++pos_;
    // \binN: N rohe Bytes folgen, die nichts bedeuten, auch keine Klammern.
    if (wort.hatZahl && wort.zahl > 0 && wort.text == "bin")
      pos_ += std::min(static_cast<std::size_t>(wort.zahl), groesse_ - pos_);
    return wort;
  }

  const unsigned char* daten_;
  std::size_t groesse_;
  std::size_t pos_ = 0;
};

}  // namespace dokumente

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Codeseite.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <iterator>
#include <map>

namespace dokumente {

namespace {

Zeichentabelle Cp1252Tabelle() {
  Zeichentabelle tabelle{};
  for (int byte = 0; byte < 256; ++byte)
    tabelle[static_cast<std::size_t>(byte)] = Cp1252Zeichen(static_cast<unsigned char>(byte));
  return tabelle;
}

// Außer 1252 lesen wir nur diese Codepages (alle gehen Byte für Byte); jede andere gilt als
// 1252.
constexpr int kCodepages[] = {437,  850,  852,  866,  874,  1250, 1251,
                              1253, 1254, 1255, 1256, 1257, 1258, 10000};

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

Zeichentabelle BaueTabelle(int codepage) {
  Zeichentabelle tabelle = Cp1252Tabelle();
  const QByteArray name = NameDerCodepage(codepage);
  for (int byte = 0x80; byte < 0x100; ++byte) {
    QStringDecoder dekoder(name.constData(), QStringConverter::Flag::Stateless);
    if (!dekoder.isValid()) return Cp1252Tabelle();
    const char roh = static_cast<char>(byte);
    const QString zeichen = dekoder.decode(QByteArrayView(&roh, 1));
    tabelle[static_cast<std::size_t>(byte)] =
        (zeichen.size() == 1 && !dekoder.hasError()) ? zeichen[0].unicode() : u'\uFFFD';
  }
  return tabelle;
}

}  // namespace

int Cp1252ByteAusserLatin1(char16_t zeichen) {
  // Einmal als Tabelle über alle 16-Bit-Zeichen (0 heißt fehlt): ein Text aus lauter Zeichen
  // außerhalb der Codepage fragt hier für jedes Zeichen.
  static const std::array<unsigned char, 0x10000> kByteDesZeichens = [] {
    std::array<unsigned char, 0x10000> tabelle{};
    for (std::size_t i = 0; i < kCp1252Hoch.size(); ++i)
      if (kCp1252Hoch[i] != 0) tabelle[kCp1252Hoch[i]] = static_cast<unsigned char>(0x80 + i);
    return tabelle;
  }();
  const unsigned char byte = kByteDesZeichens[zeichen];
  return byte != 0 ? byte : -1;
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
    default:
      return standard;  // 0 ANSI, 1 Standard, 2 Symbol und die Mehrbyte-Sätze
  }
}

const Zeichentabelle& TabelleDerCodepage(int codepage) {
  static const Zeichentabelle cp1252 = Cp1252Tabelle();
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

}  // namespace dokumente

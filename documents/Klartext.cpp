// SPDX-License-Identifier: GPL-3.0-or-later
#include "Klartext.h"

#include <QString>
#include <QStringDecoder>

#include "Codeseite.h"
#include "Ladegrenzen.h"

namespace dokumente {

using plattform::Absatz;
using plattform::Farbe;

namespace {

std::vector<Absatz> ZeilenDesTexts(const QString& text, Farbe grundfarbe) {
  std::vector<Absatz> absaetze;
  const auto beenden = [&](qsizetype von, qsizetype bis) {
    QString zeile = text.mid(von, bis - von);
    zeile.remove(QChar(0));
    if (absaetze.size() >= kMeisteAbsaetze) WirfLadefehler();
    absaetze.emplace_back(std::move(zeile), grundfarbe);
  };
  const qsizetype letzte = plattform::AnZeilenendenTeilen(text, beenden);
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
    // Mit BOM erklärt die Datei sich als UTF-8: ein falsches Byte wird U+FFFD wie bei UTF-16,
    // statt dass das BOM als Windows-1252 "ï»¿" vor der Ergebniszeile stünde.
    const bool bom = daten.startsWith("\xEF\xBB\xBF");
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    text = utf8.decode(bom ? daten.sliced(3) : daten);
    if (bom || !utf8.hasError()) return ZeilenDesTexts(text, grundfarbe);
    text.clear();
    text.reserve(daten.size());
    for (const char byte : daten) text += QChar(Cp1252Zeichen(static_cast<unsigned char>(byte)));
  }
  return ZeilenDesTexts(text, grundfarbe);
}

}  // namespace dokumente

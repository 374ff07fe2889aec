// SPDX-License-Identifier: GPL-3.0-or-later
#include "Klartext.h"

#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <utility>

#include "Codeseite.h"
#include "Ladegrenzen.h"

namespace dokumente {

using plattform::Absatz;
using plattform::Farbe;

namespace {

bool IstZeilenende(char16_t c) { return c == u'\r' || c == u'\n'; }
char16_t Code(char byte) { return static_cast<unsigned char>(byte); }
char16_t Code(QChar zeichen) { return zeichen.unicode(); }

// Die Zeilen von `daten` ab `versatz`, von hinten nach vorn: CR LF, LF und CR beenden je eine
// Zeile, der Rest hinter dem letzten Zeilenende ist eine, wenn er nicht leer ist. Ein CR gehört
// nur zu dem LF gleich dahinter, von hinten wie von vorn gelesen dieselben Paare.
//
// Was hinter der Zeile liegt, die gerade gelesen ist, braucht niemand mehr: `daten` wird von
// Zeit zu Zeit darauf gekürzt und gibt den Speicher zurück. So liegen beim Öffnen einer Million
// Zeilen nicht die ganze Datei, der neue und der alte Inhalt zugleich im Speicher.
template <typename Daten, typename Zeilentext>
std::vector<Absatz> VonHintenLesen(Daten&& daten, qsizetype versatz, Farbe grundfarbe,
                                   Zeilentext&& zeilentext) {
  // Nach jedem Kürzen kann der Speicher woanders liegen.
  const auto* zeichen = daten.constData() + versatz;
  const qsizetype laenge = daten.size() - versatz;
  size_t zahl = 0;
  for (qsizetype i = 0; i < laenge; ++i) {
    const char16_t c = Code(zeichen[i]);
    if (c == u'\n' || (c == u'\r' && (i + 1 == laenge || Code(zeichen[i + 1]) != u'\n'))) ++zahl;
  }
  if (laenge > 0 && !IstZeilenende(Code(zeichen[laenge - 1]))) ++zahl;
  // Gezählt vor dem ersten Absatz: eine Datei über der Grenze legt nichts an, und die Liste
  // nimmt genau einmal Platz.
  if (zahl > kMeisteAbsaetze) WirfLadefehler();
  std::vector<Absatz> absaetze;
  absaetze.reserve(zahl);

  constexpr qsizetype kFreigabe = qsizetype{4} << 20;
  qsizetype freigegebenBis = laenge;
  qsizetype bis = laenge;
  bool letzte = true;
  while (true) {
    qsizetype von = bis;
    while (von > 0 && !IstZeilenende(Code(zeichen[von - 1]))) --von;
    if (!letzte || von < bis) {
      QString zeile = zeilentext(von, bis);
      if (zeile.contains(QChar(0))) zeile.remove(QChar(0));
      absaetze.emplace_back(std::move(zeile), grundfarbe);
    }
    if (von == 0) break;
    bis = von - 1;
    if (Code(zeichen[bis]) == u'\n' && bis > 0 && Code(zeichen[bis - 1]) == u'\r') --bis;
    letzte = false;
    if (freigegebenBis - bis >= kFreigabe) {
      daten.truncate(versatz + bis);
      daten.squeeze();
      zeichen = daten.constData() + versatz;
      freigegebenBis = bis;
    }
  }
  std::reverse(absaetze.begin(), absaetze.end());
  return absaetze;
}

}  // namespace

std::vector<Absatz> KlartextLesen(QByteArrayView daten, Farbe grundfarbe) {
  return KlartextVerbrauchen(daten.toByteArray(), grundfarbe);
}

std::vector<Absatz> KlartextVerbrauchen(QByteArray&& eingabe, Farbe grundfarbe) {
  QByteArray daten = std::move(eingabe);
  if (daten.size() > kGroessteDatei) WirfLadefehler();
  // UTF-16 erkennen wir nur an seinem BOM; ohne ihn wäre jede Datei gerader Länge verdächtig.
  // Was darin nicht stimmt, wird U+FFFD, statt dass die Datei als Windows-1252 Unsinn zeigt.
  const bool utf16le = daten.startsWith("\xFF\xFE");
  if (utf16le || daten.startsWith("\xFE\xFF")) {
    QStringDecoder utf16(utf16le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                         QStringConverter::Flag::Stateless);
    QString text = utf16.decode(QByteArrayView(daten).sliced(2));
    daten = QByteArray();
    return VonHintenLesen(text, 0, grundfarbe, [&text](qsizetype von, qsizetype bis) {
      return text.mid(von, bis - von);
    });
  }
  // Zeile für Zeile aus den Bytes, ohne den ganzen Text dazwischen: bei einer Million Zeilen
  // wären das 128 MB mehr. CR und LF sind in UTF-8 wie in Windows-1252 dieselben Bytes und in
  // keinem anderen Zeichen enthalten.
  // Mit BOM erklärt die Datei sich als UTF-8: ein falsches Byte wird U+FFFD wie bei UTF-16,
  // statt dass das BOM als Windows-1252 "ï»¿" vor der Ergebniszeile stünde.
  const bool bom = daten.startsWith("\xEF\xBB\xBF");
  const qsizetype versatz = bom ? 3 : 0;
  if (bom || QByteArrayView(daten).sliced(versatz).isValidUtf8()) {
    // fromUtf8 ist der schnelle Weg, überginge aber ein BOM am Anfang der Zeile; das bleibt
    // U+FEFF wie mitten im Text.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    return VonHintenLesen(daten, versatz, grundfarbe, [&](qsizetype von, qsizetype bis) {
      const QByteArrayView zeile = QByteArrayView(daten).sliced(versatz + von, bis - von);
      return zeile.startsWith("\xEF\xBB\xBF") ? QString(utf8.decode(zeile))
                                              : QString::fromUtf8(zeile);
    });
  }
  return VonHintenLesen(daten, 0, grundfarbe, [&daten](qsizetype von, qsizetype bis) {
    QString zeile(bis - von, Qt::Uninitialized);
    QChar* ziel = zeile.data();
    for (qsizetype i = von; i < bis; ++i)
      ziel[i - von] = QChar(Cp1252Zeichen(static_cast<unsigned char>(daten.at(i))));
    return zeile;
  });
}

}  // namespace dokumente

// SPDX-License-Identifier: GPL-3.0-or-later
#include "RichText.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <iterator>

#include "Absatztexte.h"
#include "AusgabeInhalt.h"
#include "Codeseite.h"
#include "Laufzeitfehler.h"
#include "Leserpruefung.h"

using dokumente::DokumentLesen;
using dokumente::KlartextLesen;
using dokumente::RtfLesen;
using dokumente::RtfSchreiben;
using plattform::Absatz;
using plattform::clBlack;
using plattform::clBlue;
using plattform::clRed;
using plattform::Farblauf;

namespace {

// The size is in points, while RTF counts half points: 8 gives \fs16 and 12 gives \fs24 in the
// expected texts. The true makes the text bold and puts \b into the header.
const plattform::Schriftangaben kSchrift{QStringLiteral("MS Sans Serif"), 8, true};
// Die Grundfarbe des Ausgabefelds ist rot; "auto" im RTF und reiner Text bekommen sie.
constexpr plattform::Farbe kGrund = clRed;

// The colour given to the constructor is only a placeholder, since the whole run list is replaced
// afterwards. Nothing is checked here, so the caller must pass runs that start at 0 and ascend,
// with neighbours of different colour, as the reader delivers them.
Absatz Gefaerbt(const QString& text, std::vector<Farblauf> farben) {
  Absatz absatz(text, clBlack);
  absatz.farben = std::move(farben);
  return absatz;
}

// The blue run starts at 6 because "1:7=0," fills positions 0 to 5, so the period 142857 is blue
// and everything before it black. The writer tests and both corpus file tests build on these three
// paragraphs; a change here changes their expectations too.
std::vector<Absatz> Periodisch17() {
  return {Gefaerbt(QStringLiteral("1:7=0,142857"), {{0, clBlack}, {6, clBlue}}),
          Absatz(QStringLiteral("Zirkadenlänge = 6"), clBlack),
          Absatz(QStringLiteral("Zirkade von der 1-ten bis zur 6-ten Stelle"), clBlack)};
}

// EXPECT instead of ASSERT, because ASSERT_TRUE returns without a value and cannot stand in a
// function that returns one. If opening fails, the test is marked as failed but goes on with an
// empty array.
QByteArray Korpusdatei(const QString& name) {
  QFile datei(QStringLiteral(ZIRKADEN_KORPUS "/") + name);
  EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << name.toStdString();
  return datei.readAll();
}

// True only for a Laufzeitfehler with exactly this text; one with another text gives false, and a
// different exception type passes through to the test. Going through DokumentLesen means the same
// helper serves RTF and plain text.
bool LaedtNicht(QByteArrayView daten) {
  try {
    DokumentLesen(daten, kGrund);
  } catch (const plattform::Laufzeitfehler& fehler) {
    return fehler.Text() == QStringLiteral("Laden des Streams ist mißlungen");
  }
  return false;
}

}  // namespace

// The empty first entry of the colour table is index 0, so black becomes \cf1 and blue \cf2. \cf
// appears only when the colour changes: the second paragraph needs \cf1 because the first ended in
// blue, the third has none because black still holds.
TEST(RtfSchreiben, SchreibtKopfSchriftFarbenUndJedenAbsatzMitPar) {
  const QByteArray erwartet =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans "
      "Serif;}}\r\n"
      "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
      "\\viewkind4\\uc1\\pard\\f0\\fs16\\b\\cf1 1:7=0,\\cf2 142857\\par\r\n"
      "\\cf1 Zirkadenl\\'e4nge = 6\\par\r\n"
      "Zirkade von der 1-ten bis zur 6-ten Stelle\\par\r\n"
      "}\r\n";
  EXPECT_EQ(RtfSchreiben(Periodisch17(), kSchrift), erwartet);

  // Without paragraphs there is no \par, and without bold no \b. Reading this back must give an
  // empty list, not one empty paragraph.
  const QByteArray normal = RtfSchreiben({}, {QStringLiteral("Arial"), 12, false});
  EXPECT_TRUE(normal.endsWith("\\pard\\f0\\fs24}\r\n")) << normal.toStdString();
  EXPECT_EQ(RtfLesen(normal, kGrund), std::vector<Absatz>{});
}

TEST(HtmlSchreiben, AbsaetzeFarbenUndSchriftFuerDieZwischenablage) {
  EXPECT_EQ(dokumente::HtmlSchreiben(Periodisch17(), kSchrift),
            QStringLiteral(
                "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n"
                "<div style=\"font-family:'MS Sans Serif';font-size:8pt;white-space:pre-wrap;"
                "font-weight:bold\">\n"
                "<p style=\"margin:0\"><span style=\"color:#000000\">1:7=0,</span>"
                "<span style=\"color:#0000ff\">142857</span></p>\n"
                "<p style=\"margin:0\"><span style=\"color:#000000\">Zirkadenlänge = 6</span></p>\n"
                "<p style=\"margin:0\"><span style=\"color:#000000\">Zirkade von der 1-ten bis "
                "zur 6-ten Stelle</span></p>\n"
                "</div>\n</body></html>\n"));
  // Zeichen des HTML als Text, Steuerzeichen als Leerzeichen, ein leerer Absatz als Zeile.
  const QString sonder = dokumente::HtmlSchreiben(
      {Absatz(QStringLiteral("<b>&\"'\t\x01x"), clRed), Absatz(QString(), clRed)},
      {QStringLiteral("A'<"), 12, false, true, true, false});
  // The quote and the angle bracket in the font name must be escaped, otherwise they would end the
  // CSS string or upset the markup around it.
  EXPECT_TRUE(sonder.contains(QStringLiteral(
      "font-family:'A&#39;&lt;';font-size:12pt;white-space:pre-wrap;font-style:italic;"
      "text-decoration: underline\">")))
      << sonder.toStdString();
  // The tab survives because white-space:pre-wrap displays it, while \x01 turns into a space. The
  // empty paragraph needs its <br>, as an empty p element would collapse and the line would
  // vanish.
  EXPECT_TRUE(sonder.contains(
      QStringLiteral("<span style=\"color:#ff0000\">&lt;b&gt;&amp;&quot;&#39;\t x</span></p>\n"
                     "<p style=\"margin:0\"><br></p>\n")))
      << sonder.toStdString();
}

TEST(RtfSchreiben, MaskiertSonderzeichenUndSchreibtAndereZeichenAlsUnicode) {
  const QString text = QStringLiteral("a\\b{c}d\te€f") + QChar(0x03A9) + QChar(0x8000) +
                       QStringLiteral("\U0001F600") + QChar(0x01) + QChar(0x7F) + u'9';
  const QByteArray rtf = RtfSchreiben({Absatz(text, clBlack)}, {QStringLiteral("A;B"), 8, false});
  // A bare semicolon would end the entry in the font table, so the one in the name is written as
  // \'3b.
  EXPECT_TRUE(rtf.contains("{\\f0\\fnil\\fcharset0 A\\'3bB;}")) << rtf.toStdString();
  EXPECT_TRUE(
      rtf.contains("a\\\\b\\{c\\}d\\tab e\\'80f\\u937?\\u-32768?\\u-10179?\\u-8704?\\u1?\\u127?9"))
      << rtf.toStdString();
  EXPECT_EQ(RtfLesen(rtf, kGrund), std::vector<Absatz>{Absatz(text, clBlack)});
}

// Was geschrieben wird, kommt beim Lesen genau so zurück, und zweimal Schreiben gibt dieselben
// Bytes.
// Mit einer Grenze dieselben Bytes, solange sie reicht; ein Byte zu wenig, und es gibt nichts.
TEST(RtfSchreiben, EndetSobaldDieGrenzeUeberschrittenIst) {
  const std::vector<Absatz> absaetze = {Absatz(QStringLiteral("1:7=0,{142857}\t€😀"), clBlack),
                                        Absatz(QStringLiteral("Zirkadenlänge = 6"), clBlue)};
  const QByteArray ganz = RtfSchreiben(absaetze, kSchrift);
  EXPECT_EQ(dokumente::RtfSchreibenHoechstens(absaetze, kSchrift, ganz.size()), ganz);
  // The limits hit different places: 0 and 40 stop within the first header line, size minus 20
  // inside the last paragraph, and size minus 1 leaves out just the final line feed. In each case
  // there must be no partial result.
  for (qsizetype grenze : {qsizetype{0}, qsizetype{40}, ganz.size() - 20, ganz.size() - 1})
    EXPECT_EQ(dokumente::RtfSchreibenHoechstens(absaetze, kSchrift, grenze), std::nullopt)
        << grenze;
}

TEST(RtfSchreiben, InhaltUeberstehtSchreibenUndLesen) {
  // In this text "grün" occupies positions 4 to 7 and "blau" 9 to 12, so the spaces at 3 and 8
  // stay red and five runs come about.
  Absatz bunt(QStringLiteral("rot grün blau"), clRed);
  bunt.Faerben(4, 8, plattform::clGreen);
  bunt.Faerben(9, 13, clBlue);
  // No paragraph at all and a single empty paragraph are separate cases and must stay
  // distinguishable after reading. The empty paragraphs in different colours check that a colour
  // survives without any text to carry it.
  const std::vector<std::vector<Absatz>> faelle = {
      {},
      Periodisch17(),
      {Absatz(QString(), clBlack)},
      {Absatz(QStringLiteral("a"), clBlack), Absatz(QString(), clBlue), Absatz(QString(), clBlack)},
      {bunt, Absatz(QStringLiteral("  führende Leerzeichen, 123 Ziffern"), plattform::clYellow)},
      {Absatz(QStringLiteral("1:999983=0,") + QString(5000, u'0') + QStringLiteral("1"), clBlack)},
  };
  for (const auto& absaetze : faelle) {
    const QByteArray rtf = RtfSchreiben(absaetze, kSchrift);
    // The message shows just the first 400 bytes, because the last case alone has more than 5000
    // digits.
    EXPECT_EQ(RtfLesen(rtf, kGrund), absaetze) << rtf.left(400).toStdString();
    EXPECT_EQ(RtfSchreiben(absaetze, kSchrift), rtf);
  }
}

TEST(RtfLesen, LiestDieMundartDesRichEditFeldsMitUmlaut) {
  const std::vector<Absatz> gelesen = RtfLesen(Korpusdatei(QStringLiteral("wordpad.Zrk")), kGrund);
  std::vector<Absatz> erwartet = Periodisch17();
  // The file contains the two lines about the period twice, so five paragraphs are expected.
  // Appending an element of the same vector is allowed: push_back must cope with it even when it
  // reallocates.
  erwartet.push_back(erwartet[1]);
  erwartet.push_back(erwartet[2]);
  EXPECT_EQ(gelesen, erwartet);
}

TEST(RtfLesen, LiestRtfAusDerTextverarbeitung) {
  const std::vector<Absatz> gelesen =
      RtfLesen(Korpusdatei(QStringLiteral("libreoffice.rtf")), kGrund);
  std::vector<Absatz> erwartet = Periodisch17();
  erwartet.push_back(erwartet[1]);
  erwartet.push_back(erwartet[2]);
  EXPECT_EQ(gelesen, erwartet);
}

// Kleine Dokumente, je mit den erwarteten Absatztexten.
TEST(RtfLesen, VerstehtSteuerwoerterUndUebergehtFremdeZiele) {
  struct Fall {
    const char* rtf;
    std::vector<QString> texte;
  };
  const std::vector<Fall> faelle = {
      {"{\\rtf1 a\\par b}", {"a", "b"}},
      {"{\\rtf1 a\\par b\\par}", {"a", "b"}},
      {"{\\rtf1 a\\par\\par}", {"a", ""}},
      {"{\\rtf1 a\\line b\\\nc\\\r\nd}", {"a", "b", "c", "d"}},
      {"{\\rtf1 a\\tab b\tc\r\nd\n}", {"a\tb\tcd"}},
      {"{\\rtf1 \\'e4\\'80\\'9f\\'81\\'4}", {QStringLiteral("ä€Ÿ\u0081")}},
      {"{\\rtf1\\ansi\\ansicpg1250 \\'8a\\'e8}", {QStringLiteral("Šč")}},
      {"{\\rtf1\\mac \\'8a}", {QStringLiteral("ä")}},
      {"{\\rtf1{\\fonttbl{\\f0\\fcharset0 A;}{\\f1\\fcharset238 B;}{\\f2\\fcharset204 C;}}"
       "\\f0\\'8a\\f1\\'8a\\f2\\'c0}",
       {QStringLiteral("ŠŠА")}},
      {"{\\rtf1\\deff1{\\fonttbl{\\f0\\fcharset0 A;}{\\f1\\fcharset238 "
       "B;}}\\'e8\\f0\\'e8\\plain\\'e8}",
       {QStringLiteral("čèč")}},
      {"{\\rtf1 \\u8364?\\u-4064?x}", {QStringLiteral("€\uF020x")}},
      {"{\\rtf1\\uc0\\u8364 x\\uc2\\u8364\\'80\\'80y\\uc1\\u8364?\\par z}", {"€x€y€", "z"}},
      {"{\\rtf1 \\u8364{\\uc3 a}b}", {QStringLiteral("€ab")}},
      {"{\\rtf1 \\\\\\{\\}\\~\\_\\-x}", {QStringLiteral("\\{}\u00A0\u2011x")}},
      {"{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}",
       {QStringLiteral("—–•‘’“”")}},
      {"{\\rtf1{\\*\\generator x}{\\*\\unbekannt {tief {tiefer}} x}a}", {"a"}},
      {"{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}b}", {"b"}},
      {"{\\rtf1{\\pict\\wmetafile8 0a0b\\bin3 }}}}c}", {"c"}},
      {"{\\rtf1{\\object{\\*\\objdata 01}{\\result x}}d}", {"d"}},
      {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"u\"}{\\fldrslt Verweis}}}", {"Verweis"}},
      {"{\\rtf1 a{\\v versteckt}b\\v c\\v0 d\\v e\\plain f}", {"abdf"}},
      {"{\\rtf1 \\unbekanntesWort123 a\\b\\i\\fs20 b}", {"ab"}},
      {"{\\rtf1 a}b\\par c", {"a"}},
      // Maskierte Zeilenenden trennen keine Zeilen und bleiben nicht im Absatz.
      {"{\\rtf1 a\\'0db\\u10?c\\'0a\\u13?\\par d}", {"abc", "d"}},
      {"{\\rtf1 a\\", {"a"}},
  };
  for (const Fall& fall : faelle)
    EXPECT_EQ(Texte(RtfLesen(fall.rtf, kGrund)), fall.texte) << fall.rtf;
}

TEST(RtfLesen, FarbenAusDerFarbtabelleAutoIstDieGrundfarbe) {
  // Index 0 is the empty entry, 1 blue and 2 black. Closing the group around c brings blue back
  // for d. \plain, \cf9 beyond the table and \cf-1 all lead to the base colour, so g, h and i
  // merge into one run from 6. The \cf1 after i has no text left in that paragraph and leaves no
  // run there, but it colours the empty one that follows.
  const auto gelesen = RtfLesen(
      "{\\rtf1{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green0\\blue0;}"
      "a\\cf1 b{\\cf2 c}d\\cf0 e\\cf1 f\\plain g\\cf9 h\\cf-1 i\\cf1\\par\\par}",
      kGrund);
  ASSERT_EQ(gelesen.size(), 2u);
  EXPECT_EQ(gelesen[0], Gefaerbt(QStringLiteral("abcdefghi"), {{0, kGrund},
                                                               {1, clBlue},
                                                               {2, clBlack},
                                                               {3, clBlue},
                                                               {4, kGrund},
                                                               {5, clBlue},
                                                               {6, kGrund}}));
  // Ein leerer Absatz hat die Farbe, die bei seinem \par galt.
  EXPECT_EQ(gelesen[1], Absatz(QString(), clBlue));
  // Ohne Farbtabelle ist alles "auto".
  EXPECT_EQ(RtfLesen("{\\rtf1 \\cf1 x}", kGrund), std::vector<Absatz>{Absatz("x", kGrund)});
}

// Kaputte und bösartige Dateien enden in einem Ergebnis oder im Ladefehler, nie in einem
// Absturz; die Zeit bleibt linear (der Fuzzer prüft das mit, hier die bekannten Fälle).
TEST(RtfLesen, KaputteDateienGebenErgebnisOderLadefehler) {
  struct Fall {
    const char* name;
    QByteArray daten;
    bool ladefehler;
    std::vector<QString> texte;
  };
  // The enclosing {\rtf1 group adds one more level to tiefe.
  const auto tief = [](int tiefe, const char* innen) {
    return "{\\rtf1 " + QByteArray(tiefe, '{') + innen + QByteArray(tiefe, '}') + "}";
  };
  const std::vector<Fall> faelle = {
      {"1000 Gruppen tief geht noch", tief(998, "x"), false, {"x"}},
      {"tausende Gruppen sind zu tief", tief(5000, "x"), true, {}},
      {"übersprungene Gruppen dürfen beliebig tief sein",
       "{\\rtf1{\\*\\x " + QByteArray(200000, '{') + QByteArray(200000, '}') + "}ok}",
       false,
       {"ok"}},
      {"abgeschnitten",
       "{\\rtf1{\\colortbl ;\\red0\\green0\\blue255;}\\cf1 abgeschni",
       false,
       {"abgeschni"}},
      {"abgeschnitten im Ziel", "{\\rtf1 a\\par{\\info{\\title ", false, {"a"}},
      {"endloses Steuerwort", "{\\rtf1 \\" + QByteArray(100000, 'a') + " b}", false, {"b"}},
      {"endlose Zahl",
       "{\\rtf1{\\colortbl ;\\red0;}\\cf" + QByteArray(100000, '9') + " a\\u" +
           QByteArray(50, '9') + "b\\uc" + QByteArray(30, '9') + " \\u65c}",
       false,
       {"abA"}},
      {"\\bin hinter dem Ende", "{\\rtf1 a{\\pict\\bin999999999 xyz", false, {"a"}},
      {"\\bin mit Klammern", "{\\rtf1 a{\\pict\\bin4 }}{{}b}", false, {"ab"}},
      {"NUL-Bytes", QByteArray("{\\rtf1 a\0b\\'00c\\par\0}\0", 21), false, {"abc"}},
      {"nur der Anfang", "{\\rtf", false, {}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // The load error is checked through DokumentLesen, the results directly through RtfLesen. For
    // cases that expect the error, texte is not looked at.
    if (fall.ladefehler) {
      EXPECT_TRUE(LaedtNicht(fall.daten));
    } else {
      EXPECT_EQ(Texte(RtfLesen(fall.daten, kGrund)), fall.texte);
    }
  }
}

TEST(RtfLesen, ZuGrosseOderZuLangeDateienSindEinLadefehler) {
  QByteArray gross(dokumente::kGroessteDatei + 1, 'a');
  EXPECT_TRUE(LaedtNicht(gross));
  // The six bytes replace six others, so the array keeps its size of one byte over the limit and
  // now takes the RTF path instead of the plain text path.
  gross.replace(0, 6, "{\\rtf1");
  EXPECT_TRUE(LaedtNicht(gross));
  // Mehr Absätze, als das Ausgabefeld nimmt
  QByteArray viele = "{\\rtf1 ";
  // The loop runs up to and including the limit, which gives one \par too many. The missing
  // closing brace does not matter, since a truncated file by itself is no error.
  for (std::size_t i = 0; i <= dokumente::kMeisteAbsaetze; ++i) viele += "\\par";
  EXPECT_TRUE(LaedtNicht(viele));
  EXPECT_TRUE(LaedtNicht(QByteArray(static_cast<qsizetype>(dokumente::kMeisteAbsaetze) + 1, '\n')));
}

TEST(KlartextLesen, ErkenntUtf8SonstWindows1252UndJedesZeilenende) {
  struct Fall {
    QByteArray daten;
    std::vector<QString> texte;
  };
  // A line end closes a line, so a final one adds no empty paragraph, but "\n\n" does. NULs are
  // removed only after splitting: the lone NUL behind "ab\n" therefore still counts as a line and
  // gives "". Without a BOM, one broken sequence such as a single \xc3 makes the whole input
  // Windows-1252; with a BOM the bad byte becomes U+FFFD. Some literals are split in two because a
  // hex escape would otherwise take the following a as a further digit.
  const std::vector<Fall> faelle = {
      {"", {}},
      {"\n", {""}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\r\rb\n\n", {"a", "", "b", ""}},
      {"5:7=0,714285\r\nx\ry\n\nz\r\n", {"5:7=0,714285", "x", "y", "", "z"}},
      {"Zirkadenl\xc3\xa4nge", {QStringLiteral("Zirkadenlänge")}},
      {"\xef\xbb\xbf\xc3\xa4\r\n", {QStringLiteral("ä")}},
      {"Zirkadenl\xe4nge\r\n\x80", {QStringLiteral("Zirkadenlänge"), QStringLiteral("€")}},
      {"\xef\xbb\xbf\xe4", {QStringLiteral("\uFFFD")}},
      {"\xc3", {QStringLiteral("Ã")}},
      {QByteArray("a\0b\n\0", 5), {"ab", ""}},
      {QByteArray("\xff\xfe"
                  "a\0\r\0\n\0\xe4\0\n\0",
                  10),
       {"a", QStringLiteral("ä")}},
      {QByteArray("\xfe\xff\0a\0\r\0b\xd8\x3d\xde\x00", 12), {"a", QStringLiteral("b😀")}},
      {QByteArray("\xff\xfe"
                  "a\0b",
                  5),
       {QStringLiteral("a\uFFFD")}},
      {"\xff\xfe", {}},
  };
  for (const Fall& fall : faelle) {
    const auto gelesen = KlartextLesen(fall.daten, kGrund);
    EXPECT_EQ(Texte(gelesen), fall.texte) << fall.daten.toStdString();
    // Plain text has no colours of its own, so each paragraph, even an empty one, must consist of
    // exactly one run in the base colour.
    for (const Absatz& absatz : gelesen)
      EXPECT_EQ(absatz.farben, (std::vector<Farblauf>{{0, kGrund}}));
  }
}

// UTF-8 mit BOM öffnet als sein Text, auch wenn ein Byte darin kein UTF-8 ist: das BOM wird
// nicht als Windows-1252 zu "ï»¿" am Anfang der Ergebniszeile (und damit im Zählerfeld).
TEST(KlartextLesen, Utf8MitBomUndEinemFalschenByte) {
  const std::vector<Absatz> absaetze = KlartextLesen(
      "\xEF\xBB\xBF"
      "1:7=0,142857 \xFF\r\nZirkadenl\xC3\xA4nge = 6\r\nZirkade von der 1-ten bis zur 6-ten Stelle",
      kGrund);
  // ASSERT, because the lines below access the elements by index and would read past the end of a
  // shorter list.
  ASSERT_EQ(absaetze.size(), 3u);
  EXPECT_TRUE(absaetze[0].text.startsWith(QStringLiteral("1:7=0,142857")))
      << absaetze[0].text.toStdString();
  EXPECT_EQ(absaetze[0].text, QStringLiteral("1:7=0,142857 \uFFFD"));
  EXPECT_EQ(absaetze[1].text, QStringLiteral("Zirkadenlänge = 6"));
}

namespace {

// Wie reiner Text einmal gelesen wurde: erst der ganze Text, dann an den Zeilenenden geteilt.
// Zeile für Zeile aus den Bytes muss dasselbe herauskommen.
std::vector<QString> GanzerTextGeteilt(QByteArrayView daten) {
  QString text;
  const bool utf16le = daten.startsWith("\xFF\xFE");
  if (utf16le || daten.startsWith("\xFE\xFF")) {
    // Stateless makes a sequence cut off at the end count as an error at once, instead of being
    // held back for a next call that never comes.
    QStringDecoder utf16(utf16le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                         QStringConverter::Flag::Stateless);
    text = utf16.decode(daten.sliced(2));
  } else {
    const bool bom = daten.startsWith("\xEF\xBB\xBF");
    // The leading BOM is cut off by hand below. ConvertInitialBom keeps the decoder from dropping
    // a second one directly behind it, which is part of the content.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    text = utf8.decode(bom ? daten.sliced(3) : daten);
    // The fallback decodes all bytes anew, not just the faulty ones, so the text decoded so far
    // has to be discarded first.
    if (!bom && utf8.hasError()) {
      text.clear();
      for (const char byte : daten)
        text += QChar(dokumente::Cp1252Zeichen(static_cast<unsigned char>(byte)));
    }
  }
  std::vector<QString> zeilen;
  // The callback receives each finished line as start and exclusive end; the return value is where
  // the unfinished remainder begins. If the text ends with a line end, nothing remains and no
  // further line is added.
  const qsizetype rest = plattform::AnZeilenendenTeilen(text, [&](qsizetype von, qsizetype bis) {
    zeilen.push_back(text.mid(von, bis - von).remove(QChar(0)));
  });
  if (rest < text.size()) zeilen.push_back(text.mid(rest).remove(QChar(0)));
  return zeilen;
}

}  // namespace

// Zufällige Bytes aus Zeilenenden, NUL, gültigen und abgebrochenen UTF-8-Folgen, mit und ohne
// BOM: Zeile für Zeile gelesen gibt dieselben Absätze wie der ganze Text, geteilt.
TEST(KlartextLesen, ZeileFuerZeileWieDerGanzeText) {
  // The first five pieces are valid UTF-8 on their own and the choice below relies on this, so new
  // fragments belong behind them. The NUL needs the constructor with a length, as the literal "\0"
  // would give an empty array.
  const QByteArray bausteine[] = {
      "a",        "\r",       "\n",   "\r\n",         QByteArray(1, '\0'),
      "\xC3",     "\xA4",     "\xE2", "\x82\xAC",     "\xF0\x9F\x98\x80",
      "\xFF",     "\xED\xA0", "\x80", "\xEF\xBB\xBF", "\xC0\x80",
      "\xF4\x90", "1:7="};
  const QByteArray anfaenge[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
  // A fixed start value makes every run produce the same inputs, so a failure can be repeated. The
  // arithmetic is unsigned and may overflow without harm.
  uint32_t zufall = 4711;
  for (int t = 0; t < 4000; ++t) {
    // The beginning changes with t % 4 and the choice of pieces with t % 3. As 3 and 4 share no
    // divisor, all twelve combinations occur.
    QByteArray daten = anfaenge[t % 4];
    const int laenge = static_cast<int>(zufall % 40);
    for (int i = 0; i < laenge; ++i) {
      // The choice uses the upper 16 bits, because the low bits of such a generator repeat after a
      // short period.
      zufall = zufall * 1103515245u + 12345u;
      // Meist gültige Bausteine, damit auch ganze Dateien in UTF-8 vorkommen.
      const size_t wahl = (zufall >> 16) % (t % 3 == 0 ? std::size(bausteine) : size_t{5});
      daten += bausteine[wahl];
    }
    // This extra step is needed for length 0: the inner loop then does not advance the generator,
    // and without it every later round would be empty as well.
    zufall = zufall * 1103515245u + 12345u;
    ASSERT_EQ(Texte(KlartextLesen(daten, kGrund)), GanzerTextGeteilt(daten))
        << daten.toHex().toStdString();
  }
}

// Über mehrere Stücke, nach denen das Lesen die Bytes kürzt: in jeder Kodierung dieselben Absätze
// wie der ganze Text, geteilt.
TEST(KlartextLesen, GrosseDateienUeberDieFreigabeHinweg) {
  QByteArray zeilen;
  // Line ends alternate in a cycle of three and the umlaut comes every seventh time, so they meet
  // in all combinations. The umlaut follows the line end and thus stands at the start of the next
  // line. A round adds at most 79 bytes, so 10 MiB give well over 100000 lines.
  for (int i = 0; zeilen.size() < (qsizetype{10} << 20); ++i)
    zeilen += QByteArray::number(i) + QByteArray(60, '7') +
              (i % 3 == 0   ? "\r\n"
               : i % 3 == 1 ? "\n"
                            : "\r") +
              (i % 7 == 0 ? QByteArray("Zirkadenl\xC3\xA4nge") : QByteArray());
  QByteArray cp1252 = zeilen;
  // A lone \xE4 before n is not valid UTF-8, so this variant forces the fallback to Windows-1252
  // for the whole file.
  cp1252.replace("\xC3\xA4", "\xE4");
  const QString text = QString::fromUtf8(zeilen);
  QByteArray utf16 = "\xFF\xFE";
  // The units are copied in the byte order of the machine, which matches the BOM \xFF\xFE on a
  // little-endian one. The length is in bytes, hence times 2.
  utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  for (const QByteArray& daten : {zeilen, QByteArray("\xEF\xBB\xBF") + zeilen, cp1252, utf16}) {
    SCOPED_TRACE(daten.left(4).toHex().toStdString());
    const std::vector<QString> erwartet = GanzerTextGeteilt(daten);
    // Guards the comparison itself: if the reference split nothing, two equally wrong short lists
    // could agree.
    ASSERT_GT(erwartet.size(), 100000u);
    // The function uses up the bytes it is given, so it gets its own QByteArray, while daten is a
    // const element of the list.
    EXPECT_EQ(Texte(dokumente::KlartextVerbrauchen(QByteArray(daten), kGrund)), erwartet);
  }
}

// The beginning is compared exactly: a space in front or capital letters are enough to make it
// plain text, and then braces and control words appear literally in the paragraph.
TEST(DokumentLesen, NurWasMitRtfBeginntIstRtf) {
  EXPECT_EQ(Texte(DokumentLesen("{\\rtf1 a}", kGrund)), std::vector<QString>{"a"});
  EXPECT_EQ(Texte(DokumentLesen(" {\\rtf1 a}", kGrund)), std::vector<QString>{" {\\rtf1 a}"});
  EXPECT_EQ(Texte(DokumentLesen("{\\RTF1 a}", kGrund)), std::vector<QString>{"{\\RTF1 a}"});
}

// Jede Datei des Fuzzer-Korpus, auch jeder frühere Fund, muss die Prüfung des Lesers bestehen.
TEST(DokumentLesen, JedeDateiDesKorpusBestehtDiePruefung) {
  const QDir korpus(QStringLiteral(ZIRKADEN_KORPUS));
  const QStringList dateien = korpus.entryList(QDir::Files, QDir::Name);
  // With a wrong path the list would be empty and the loop below would pass without having checked
  // a single file.
  ASSERT_FALSE(dateien.isEmpty());
  // An empty string means the check passed, otherwise it names the broken rule. EXPECT lets the
  // loop continue, so one run reports every failing file.
  for (const QString& name : dateien)
    EXPECT_EQ(PruefeLeser(Korpusdatei(name)), "") << name.toStdString();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QUrl>

#include "Dateinamen.h"
#include "Laufzeitfehler.h"

using namespace plattform;

namespace {

QString Marken(qsizetype anzahl) { return QString(anzahl, QChar(0x0301)); }

}  // namespace

// Ein Auszug hält höchstens so viele Codepunkte und so lange Ketten angehängter Zeichen, wie ein
// Fenster flüssig formt; ein Surrogatpaar bleibt ganz, und was fehlt, zeigt "…".
TEST(Auszug, KapptCodepunkteUndKettenAngehaengterZeichen) {
  const QString paar = QStringLiteral("😀");
  const QString k = QString::number(kAngehaengteZeichen);
  const struct {
    const char* name;
    QString text, auszug;
  } faelle[] = {
      {"leer", {}, {}},
      {"kurz", QStringLiteral("12a"), QStringLiteral("12a")},
      {"genau die Grenze", QString(kZitierteZeichen, u'x'), QString(kZitierteZeichen, u'x')},
      {"eins darüber", QString(kZitierteZeichen + 1, u'x'), QString(kZitierteZeichen, u'x') + u'…'},
      {"Paar als letztes", QString(kZitierteZeichen - 1, u'x') + paar + u'y',
       QString(kZitierteZeichen - 1, u'x') + paar + u'…'},
      {"Paare zählen je einmal", paar.repeated(kZitierteZeichen), paar.repeated(kZitierteZeichen)},
      {"Kette an der Grenze", u'e' + Marken(kAngehaengteZeichen) + u'f',
       u'e' + Marken(kAngehaengteZeichen) + u'f'},
      {"Kette zu lang", QStringLiteral("1") + Marken(200000) + QStringLiteral(":7=0,142857"),
       QStringLiteral("1") + Marken(kAngehaengteZeichen) + u'…'},
      {"Verbinder ohne Breite", QString(100, QChar(0x200B)),
       QString(kAngehaengteZeichen, QChar(0x200B)) + u'…'},
      {"Familie mit Verbindern", QStringLiteral("👨‍👩‍👧‍👦!"),
       QStringLiteral("👨‍👩‍👧‍👦!")},
      {"viele kurze Ketten", (u'a' + Marken(3)).repeated(10), (u'a' + Marken(3)).repeated(10)},
  };
  for (const auto& fall : faelle)
    EXPECT_EQ(Auszug(fall.text), fall.auszug)
        << fall.name << ", Grenze der Kette " << k.toStdString();
  EXPECT_EQ(Auszug(QStringLiteral("abcdef"), 3), QStringLiteral("abc…"));
}

// Was eine Meldung zitiert, kommt als Auszug; der Name einer Datei darf so lang sein wie ein Pfad,
// und seine fremden Bytes zeigt sie als Ersatzzeichen.
TEST(Auszug, MeldungenZitierenFremdeTexteGekappt) {
  const QString marken = QStringLiteral("1") + Marken(200000) + QStringLiteral(":7=0,142857");
  EXPECT_EQ(fehlertext::KeinGueltigerIntegerwert(marken),
            QStringLiteral("'1") + Marken(kAngehaengteZeichen) +
                QStringLiteral("…' ist kein gültiger Integerwert"));
  EXPECT_EQ(fehlertext::KeinGueltigerIntegerwert(QStringLiteral("12345678901")),
            QStringLiteral("'12345678901' ist kein gültiger Integerwert"));
  const QString pfad = u'/' + QString(200, u'd').repeated(20) + QStringLiteral("/x.Zrk");
  EXPECT_EQ(fehlertext::DateiNichtOeffenbar(pfad),
            QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(pfad));
  EXPECT_EQ(fehlertext::DateiNichtErstellbar(u'/' + marken),
            QStringLiteral("Datei /1") + Marken(kAngehaengteZeichen) +
                QStringLiteral("… kann nicht erstellt werden"));
  EXPECT_EQ(fehlertext::DateiNichtOeffenbar(NameAusBytes("/tmp/l\xe4tin1.Zrk")),
            QStringLiteral("Datei /tmp/l\uFFFDtin1.Zrk kann nicht geöffnet werden"));
}

// Jede Folge von Bytes kommt als Name Byte für Byte zurück; gültiges UTF-8 bleibt Text, jedes
// andere Byte wird ein eigenes Zeichen, gezeigt als Ersatzzeichen.
TEST(Dateinamen, BytesKommenUnveraendertZurueck) {
  const struct {
    QByteArray bytes;
    QString gezeigt;
  } faelle[] = {
      {"", {}},
      {"/tmp/a.Zrk", QStringLiteral("/tmp/a.Zrk")},
      {"Br\xc3\xbc"
       "che.Zrk",
       QStringLiteral("Brüche.Zrk")},
      {"l\xe4tin1.Zrk", QStringLiteral("l\uFFFDtin1.Zrk")},
      {"\xf0\x9f\x98\x80", QStringLiteral("😀")},
      {"\xc3", QStringLiteral("\uFFFD")},                                // abgebrochene Folge
      {"\xc0\xaf", QStringLiteral("\uFFFD\uFFFD")},                      // zu lange Form
      {"\xed\xb2\x80", QStringLiteral("\uFFFD\uFFFD\uFFFD")},            // ein Surrogat in UTF-8
      {"\xf4\x90\x80\x80", QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD")},  // über U+10FFFF
      {"\xff\xfe"
       "a\x80",
       QStringLiteral("\uFFFD\uFFFDa\uFFFD")},
      {"\xf0\x9f\x98\x80\xe4", QStringLiteral("😀\uFFFD")},  // Paar, dann ein fremdes Byte
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.bytes.toHex().toStdString());
    const QString name = NameAusBytes(fall.bytes);
    EXPECT_EQ(BytesDesNamens(name), fall.bytes);
    EXPECT_EQ(GezeigterName(name), fall.gezeigt);
    // Gültiges UTF-8 ist schon der Text.
    if (!fall.gezeigt.contains(QChar::ReplacementCharacter)) {
      EXPECT_EQ(name, fall.gezeigt);
    }
  }
  // Alle 256 Bytes einzeln und hintereinander.
  QByteArray alle;
  for (int byte = 1; byte < 256; ++byte) {
    const QByteArray eines(1, static_cast<char>(byte));
    EXPECT_EQ(BytesDesNamens(NameAusBytes(eines)), eines) << byte;
    alle += eines;
  }
  EXPECT_EQ(BytesDesNamens(NameAusBytes(alle)), alle);
}

// Ein Dateidialog des Systems liefert eine Adresse; ihre Prozentkodierung trägt die Bytes.
TEST(Dateinamen, AusDerAdresseEinesDialogs) {
  EXPECT_EQ(BytesDesNamens(NameAusAdresse(QUrl(QStringLiteral("file:///tmp/l%E4tin1%20a.Zrk")))),
            QByteArray("/tmp/l\xe4tin1 a.Zrk"));
  const QString gueltig = QStringLiteral("/tmp/Brüche 100%.Zrk");
  EXPECT_EQ(NameAusAdresse(QUrl::fromLocalFile(gueltig)), gueltig);
  EXPECT_EQ(NameAusAdresse(QUrl(QStringLiteral("https://example.org/a.Zrk"))), QString());
}

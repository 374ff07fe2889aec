// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateien.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "Schreibstoerung.h"
#include "Testdateien.h"
#include "Umgebung.h"

using plattform::Dateiergebnis;
using plattform::Ersetzungsergebnis;
using plattform::Schreibursache;

namespace {

// Bytes, die an jeder Stelle anders sind als die eines anderen Musters: so zeigt sich jedes
// Byte, das nicht zurückkam.
QByteArray Muster(char art, qsizetype laenge) {
  QByteArray daten(laenge, Qt::Uninitialized);
  for (qsizetype i = 0; i < laenge; ++i) daten[i] = static_cast<char>('0' + (i + art) % 64);
  return daten;
}

struct stat Angaben(const QString& pfad) {
  struct stat angaben {};
  ::lstat(QFile::encodeName(pfad).constData(), &angaben);
  return angaben;
}

class Dateien : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("cache")));
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("temp")));
  }

  QString Pfad(const QString& name) const { return ordner.filePath(name); }

  // Legt `name` mit `inhalt` an und gibt ihr einen zweiten Namen: Speichern schreibt sie dann an
  // Ort und Stelle, wie in einem Ordner, in dem der Speichernde nichts anlegen darf.
  void MitZweitemNamen(const QString& name, const QByteArray& inhalt) {
    Schreib(name, inhalt);
    ASSERT_TRUE(QFile::remove(name + QStringLiteral(".zweit")) ||
                !QFile::exists(name + QStringLiteral(".zweit")));
    ASSERT_EQ(::link(QFile::encodeName(name).constData(),
                     QFile::encodeName(name + QStringLiteral(".zweit")).constData()),
              0);
  }

  Ersetzungsergebnis Ersetze(const QString& name, const QByteArray& daten,
                             Schreibstoerung& stoerung) {
    const plattform::SchreibzugriffeErsetzt ersetzt(stoerung);
    return plattform::DateiErsetzen(name, daten);
  }

  QStringList Dateinamen() const {
    return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden);
  }

  QTemporaryDir ordner;
  const Umgebung cacheOrdner{"XDG_CACHE_HOME", QFile::encodeName(ordner.filePath("cache"))};
  const Umgebung tempOrdner{"TMPDIR", QFile::encodeName(ordner.filePath("temp"))};
};

// Was an Ort und Stelle schiefgehen kann, bevor der neue Inhalt sicher steht: jedes Mal kommt
// der alte Inhalt samt Länge zurück, und die Meldung nennt die Ursache.
TEST_F(Dateien, AnOrtUndStelleKommtDerAlteInhaltGanzZurueck) {
  // Die Größen der Fälle, in denen es auffiel: 1 : 999983 über 1 : 999983, und 1 : 7 über eine
  // Datei von 1 000 357 Bytes.
  const QByteArray gross = Muster('a', 1'000'357);
  const QByteArray grossNeu = Muster('b', 1'000'360);
  const QByteArray klein = Muster('c', 356);
  using Ausfall = Schreibstoerung::Ausfall;
  struct Fall {
    const char* name;
    QByteArray alt;
    QByteArray neu;
    Schreibstoerung stoerung;
    Schreibursache ursache;
  };
  const auto mit = [](auto setzen) {
    Schreibstoerung stoerung;
    setzen(stoerung);
    return stoerung;
  };
  std::vector<Fall> faelle;
  faelle.push_back({"Platte voll nach 262144 Bytes", gross, grossNeu, mit([](Schreibstoerung& s) {
                      s.schreiben = Ausfall{262'144, 1, ENOSPC};
                    }),
                    Schreibursache::DatentraegerVoll});
  faelle.push_back({"fsync scheitert nach kürzerem Inhalt", gross, klein,
                    mit([](Schreibstoerung& s) {
                      s.sichern = Ausfall{0, 1, EIO};
                    }),
                    Schreibursache::Geraetefehler});
  faelle.push_back({"Kürzen scheitert", gross, klein, mit([](Schreibstoerung& s) {
                      s.kuerzen = Ausfall{0, 1, EIO};
                    }),
                    Schreibursache::Geraetefehler});
  faelle.push_back({"fsync nach dem Kürzen scheitert", gross, klein, mit([](Schreibstoerung& s) {
                      s.sichern = Ausfall{1, 1, EIO};
                    }),
                    Schreibursache::Geraetefehler});
  faelle.push_back({"fsync scheitert nach längerem Inhalt", klein, gross,
                    mit([](Schreibstoerung& s) {
                      s.sichern = Ausfall{0, 1, EIO};
                    }),
                    Schreibursache::Geraetefehler});
  faelle.push_back({"Reservieren scheitert", klein, gross,
                    mit([](Schreibstoerung& s) { s.reservierenFehler = ENOSPC; }),
                    Schreibursache::DatentraegerVoll});
  faelle.push_back({"Größengrenze mitten im Schreiben", klein, gross, mit([](Schreibstoerung& s) {
                      s.schreiben = Ausfall{4096, 1, EFBIG};
                    }),
                    Schreibursache::Groessengrenze});
  faelle.push_back({"unbekannter Fehler", gross, grossNeu, mit([](Schreibstoerung& s) {
                      s.schreiben = Ausfall{0, 1, EROFS};
                    }),
                    Schreibursache::Unbekannt});

  const QString ziel = Pfad(QStringLiteral("ergebnis.Zrk"));
  for (Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    MitZweitemNamen(ziel, fall.alt);
    const ino_t knoten = Angaben(ziel).st_ino;
    const Ersetzungsergebnis ergebnis = Ersetze(ziel, fall.neu, fall.stoerung);
    EXPECT_EQ(ergebnis.ergebnis, Dateiergebnis::Schreibfehler);
    EXPECT_EQ(ergebnis.ursache, fall.ursache);
    EXPECT_FALSE(ergebnis.vielleichtBeschaedigt);
    EXPECT_TRUE(ergebnis.kopie.isEmpty());
    const QByteArray danach = Lies(ziel);
    EXPECT_EQ(danach.size(), fall.alt.size());
    EXPECT_TRUE(danach == fall.alt);
    EXPECT_EQ(Angaben(ziel).st_ino, knoten);
    EXPECT_GT(fall.stoerung.aenderungen, 0);
  }
  EXPECT_TRUE(QDir(Pfad(QStringLiteral("cache/zirkaden"))).isEmpty());
  EXPECT_EQ(Dateinamen(),
            (QStringList{QStringLiteral("ergebnis.Zrk"), QStringLiteral("ergebnis.Zrk.zweit")}));
}

// Ohne Störung schreibt dasselbe an Ort und Stelle, kürzer und länger, und beide Namen zeigen
// den neuen Inhalt.
TEST_F(Dateien, AnOrtUndStelleGelingtKuerzerUndLaenger) {
  const QString ziel = Pfad(QStringLiteral("ergebnis.Zrk"));
  MitZweitemNamen(ziel, Muster('a', 1'000'357));
  const ino_t knoten = Angaben(ziel).st_ino;
  for (const QByteArray& neu : {Muster('c', 356), Muster('b', 1'000'360), QByteArray()}) {
    SCOPED_TRACE(neu.size());
    Schreibstoerung ohne;
    EXPECT_EQ(Ersetze(ziel, neu, ohne).ergebnis, Dateiergebnis::Gelungen);
    EXPECT_TRUE(Lies(ziel) == neu);
    EXPECT_TRUE(Lies(ziel + QStringLiteral(".zweit")) == neu);
    EXPECT_EQ(Angaben(ziel).st_ino, knoten);
  }
}

// Misslingt auch das Zurückschreiben, sagt das Ergebnis, dass die Datei beschädigt sein kann,
// und der alte Inhalt liegt ganz in einer Kopie: im Cache-Ordner, ist der nicht nutzbar, im
// Ordner für Temporäres; geht beides nicht, sagt das Ergebnis auch das.
TEST_F(Dateien, MisslingtAuchDasZurueckschreibenBleibtEineKopie) {
  const QByteArray alt = Muster('a', 1'000'357);
  const QString ziel = Pfad(QStringLiteral("ergebnis.Zrk"));
  const QByteArray kein = QFile::encodeName(Pfad(QStringLiteral("kein-ordner")));
  Schreib(Pfad(QStringLiteral("kein-ordner")), "eine Datei, kein Ordner");
  using Ausfall = Schreibstoerung::Ausfall;
  struct Fall {
    const char* name;
    QByteArray neu;
    Ausfall schreiben, sichern;
    QByteArray cache, temp;  // leer: wie eingerichtet
    QString kopie;
  };
  const std::vector<Fall> faelle = {
      {"Platte voll, auch beim Zurückschreiben",
       Muster('b', 1'000'360),
       Ausfall{262'144, Schreibstoerung::kImmer, ENOSPC},
       Ausfall{},
       {},
       {},
       Pfad(QStringLiteral("cache/zirkaden/ergebnis-alt.Zrk"))},
      {"fsync scheitert immer",
       Muster('c', 356),
       Ausfall{},
       Ausfall{0, Schreibstoerung::kImmer, EIO},
       {},
       {},
       Pfad(QStringLiteral("cache/zirkaden/ergebnis-alt-2.Zrk"))},
      {"Cache-Ordner nicht nutzbar",
       Muster('c', 356),
       Ausfall{},
       Ausfall{0, Schreibstoerung::kImmer, EIO},
       kein,
       {},
       Pfad(QStringLiteral("temp/ergebnis-alt.Zrk"))},
      {"nirgends Platz für eine Kopie", Muster('c', 356), Ausfall{},
       Ausfall{0, Schreibstoerung::kImmer, EIO}, kein, kein + "/fehlt", QString()},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    MitZweitemNamen(ziel, alt);
    const Umgebung cache("XDG_CACHE_HOME",
                         fall.cache.isEmpty() ? QFile::encodeName(Pfad("cache")) : fall.cache);
    const Umgebung temp("TMPDIR",
                        fall.temp.isEmpty() ? QFile::encodeName(Pfad("temp")) : fall.temp);
    Schreibstoerung stoerung;
    stoerung.schreiben = fall.schreiben;
    stoerung.sichern = fall.sichern;
    const Ersetzungsergebnis ergebnis = Ersetze(ziel, fall.neu, stoerung);
    EXPECT_EQ(ergebnis.ergebnis, Dateiergebnis::Schreibfehler);
    EXPECT_TRUE(ergebnis.vielleichtBeschaedigt);
    EXPECT_EQ(ergebnis.kopie, fall.kopie);
    if (!fall.kopie.isEmpty()) {
      EXPECT_TRUE(Lies(fall.kopie) == alt);
      // Der alte Inhalt kann vertraulich sein: nur der Speichernde liest die Kopie.
      EXPECT_EQ(Angaben(fall.kopie).st_mode & 07777, mode_t{0600});
    }
  }
}

// Reicht der freie Platz nicht, wird an Ort und Stelle gar nicht erst geschrieben. Auf einem
// kopierenden Dateisystem braucht der ganze neue Inhalt Platz, sonst nur, was er länger ist.
TEST_F(Dateien, ZuWenigPlatzLehntVorDemSchreibenAb) {
  const QString ziel = Pfad(QStringLiteral("ergebnis.Zrk"));
  const QByteArray alt = Muster('a', 1'000'357);
  const QByteArray neu = Muster('b', 1'004'000);
  struct Fall {
    bool kopierend;
    std::uint64_t frei;
    Dateiergebnis ergebnis;
  };
  const Fall faelle[] = {
      {true, 500'000, Dateiergebnis::Schreibfehler},
      {true, 1'004'000, Dateiergebnis::Schreibfehler},  // der letzte Block fehlt
      {true, 1'008'000, Dateiergebnis::Gelungen},
      {false, 0, Dateiergebnis::Schreibfehler},  // 3643 Bytes mehr brauchen einen Block
      {false, 4096, Dateiergebnis::Gelungen},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(::testing::Message() << fall.kopierend << ' ' << fall.frei);
    MitZweitemNamen(ziel, alt);
    Schreibstoerung stoerung;
    stoerung.platz = plattform::Platzangabe{fall.frei, 4096, fall.kopierend};
    const Ersetzungsergebnis ergebnis = Ersetze(ziel, neu, stoerung);
    EXPECT_EQ(ergebnis.ergebnis, fall.ergebnis);
    if (fall.ergebnis == Dateiergebnis::Gelungen) {
      EXPECT_TRUE(Lies(ziel) == neu);
      continue;
    }
    EXPECT_EQ(ergebnis.ursache, Schreibursache::DatentraegerVoll);
    EXPECT_EQ(stoerung.aenderungen, 0);
    EXPECT_TRUE(Lies(ziel) == alt);
  }
}

// Mehr alten Inhalt, als das Überschreiben im Speicher hält: abgelehnt, bevor es schreibt (die
// Datei ist dünn besetzt und kostet kaum Platz).
TEST_F(Dateien, ZuGrosseAlteDateiWirdNichtUeberschrieben) {
  const QString ziel = Pfad(QStringLiteral("gross.Zrk"));
  MitZweitemNamen(ziel, "Anfang");
  ASSERT_EQ(::truncate(QFile::encodeName(ziel).constData(), plattform::kGroessteSicherung + 1), 0);
  Schreibstoerung stoerung;
  const Ersetzungsergebnis ergebnis = Ersetze(ziel, "neu", stoerung);
  EXPECT_EQ(ergebnis.ergebnis, Dateiergebnis::Schreibfehler);
  EXPECT_EQ(ergebnis.ursache, Schreibursache::AlteDateiZuGross);
  EXPECT_EQ(stoerung.aenderungen, 0);
  EXPECT_EQ(Angaben(ziel).st_size, plattform::kGroessteSicherung + 1);
}

// Über die Hilfsdatei: scheitert ihr Schreiben, bleibt die alte Datei, wie sie war, keine
// Hilfsdatei bleibt zurück, und die Ursache ist bekannt.
TEST_F(Dateien, ScheiterndeHilfsdateiLaesstDieAlteDatei) {
  const QString ziel = Pfad(QStringLiteral("ergebnis.Zrk"));
  Schreib(ziel, "alter Inhalt");
  using Ausfall = Schreibstoerung::Ausfall;
  struct Fall {
    Ausfall schreiben, sichern;
    Schreibursache ursache;
  };
  const Fall faelle[] = {
      {Ausfall{1000, 1, ENOSPC}, Ausfall{}, Schreibursache::DatentraegerVoll},
      {Ausfall{}, Ausfall{0, 1, EIO}, Schreibursache::Geraetefehler},
  };
  for (const Fall& fall : faelle) {
    Schreibstoerung stoerung;
    stoerung.schreiben = fall.schreiben;
    stoerung.sichern = fall.sichern;
    const Ersetzungsergebnis ergebnis = Ersetze(ziel, Muster('b', 100'000), stoerung);
    EXPECT_EQ(ergebnis.ergebnis, Dateiergebnis::Schreibfehler);
    EXPECT_EQ(ergebnis.ursache, fall.ursache);
    EXPECT_FALSE(ergebnis.vielleichtBeschaedigt);
    EXPECT_EQ(Lies(ziel), QByteArray("alter Inhalt"));
    EXPECT_EQ(Dateinamen(), QStringList{QStringLiteral("ergebnis.Zrk")});
  }
}

// Die Zugriffsliste im Format des Kerns (system.posix_acl_access): Version 2, dann Einträge aus
// Art, Rechten und Kennung. Hier u::rw-, u:nobody:rw-, g::r--, m::rw-, o::r--.
QByteArray ZugriffslisteMitNobody() {
  QByteArray daten;
  const auto wort = [&daten](std::uint32_t wert, int bytes) {
    for (int i = 0; i < bytes; ++i) daten += static_cast<char>((wert >> (8 * i)) & 0xff);
  };
  const auto eintrag = [&](std::uint16_t art, std::uint16_t rechte, std::uint32_t kennung) {
    wort(art, 2);
    wort(rechte, 2);
    wort(kennung, 4);
  };
  constexpr std::uint32_t kOhne = 0xffffffff;
  wort(2, 4);
  eintrag(0x01, 6, kOhne);  // Eigentümer
  eintrag(0x02, 6, 65534);  // nobody
  eintrag(0x04, 4, kOhne);  // Gruppe
  eintrag(0x10, 6, kOhne);  // Maske
  eintrag(0x20, 4, kOhne);  // die anderen
  return daten;
}

QByteArray Attribut(const QString& pfad, const char* name) {
  QByteArray wert(65536, Qt::Uninitialized);
  const ssize_t laenge = ::lgetxattr(QFile::encodeName(pfad).constData(), name, wert.data(),
                                     static_cast<std::size_t>(wert.size()));
  return laenge < 0 ? QByteArray() : wert.left(laenge);
}

bool AttributSetzen(const QString& pfad, const char* name, const QByteArray& wert) {
  return ::lsetxattr(QFile::encodeName(pfad).constData(), name, wert.constData(),
                     static_cast<std::size_t>(wert.size()), 0) == 0;
}

// Eine Datei mit ACL-Eintrag für nobody und dem Attribut user.xdg.tags, wie sie in einem
// geteilten Ordner der Klasse liegt.
class DateiDerKlasse : public Dateien {
 protected:
  void SetUp() override {
    Dateien::SetUp();
    Schreib(ziel, "alter Inhalt");
    ::chmod(QFile::encodeName(ziel).constData(), 0644);
    if (!AttributSetzen(ziel, "system.posix_acl_access", acl))
      GTEST_SKIP() << "Das Dateisystem der Tests kennt keine ACL (" << std::strerror(errno) << ")";
    if (!AttributSetzen(ziel, "user.xdg.tags", "klasse-7b"))
      GTEST_SKIP() << "Das Dateisystem der Tests kennt keine Attribute user.* ("
                   << std::strerror(errno) << ")";
    // Die Maske rw- zeigt sich als Gruppenbits; die Gruppe selbst darf nur lesen.
    ASSERT_EQ(Angaben(ziel).st_mode & 07777, mode_t{0664});
  }

  void ErwarteAlles(const char* wie) {
    SCOPED_TRACE(wie);
    EXPECT_EQ(Lies(ziel), QByteArray("neu"));
    EXPECT_EQ(Attribut(ziel, "system.posix_acl_access"), acl);
    EXPECT_EQ(Attribut(ziel, "user.xdg.tags"), QByteArray("klasse-7b"));
    EXPECT_EQ(Angaben(ziel).st_mode & 07777, mode_t{0664});
    EXPECT_EQ(Dateinamen(), QStringList{QStringLiteral("ergebnis.Zrk")});
  }

  const QString ziel = Pfad(QStringLiteral("ergebnis.Zrk"));
  const QByteArray acl = ZugriffslisteMitNobody();
};

// Beim Ersetzen durch eine neue Datei gehen ACL und Attribute mit.
TEST_F(DateiDerKlasse, ErsetzenBehaeltAclUndAttribute) {
  const ino_t knoten = Angaben(ziel).st_ino;
  Schreibstoerung ohne;
  EXPECT_EQ(Ersetze(ziel, "neu", ohne).ergebnis, Dateiergebnis::Gelungen);
  EXPECT_NE(Angaben(ziel).st_ino, knoten);
  ErwarteAlles("ersetzt");
}

// Lässt sich die ACL oder ein Attribut user.* nicht übertragen, wird an Ort und Stelle
// geschrieben; was unter security. nicht geht, ersetzt trotzdem.
TEST_F(DateiDerKlasse, WasNichtMitgehtWirdAnOrtUndStelleGeschrieben) {
  struct Fall {
    const char* attribut;
    bool anOrtUndStelle;
  };
  const bool sicherheit = AttributSetzen(ziel, "security.zirkaden", "x");
  for (const Fall& fall :
       {Fall{"system.posix_acl_access", true}, Fall{"user.", true}, Fall{"security.", false}}) {
    if (!sicherheit && !fall.anOrtUndStelle) continue;
    Schreib(ziel, "alt");
    const ino_t knoten = Angaben(ziel).st_ino;
    Schreibstoerung stoerung;
    stoerung.attributFehler = {{fall.attribut, EPERM}};
    EXPECT_EQ(Ersetze(ziel, "neu", stoerung).ergebnis, Dateiergebnis::Gelungen);
    EXPECT_EQ(Angaben(ziel).st_ino == knoten, fall.anOrtUndStelle) << fall.attribut;
    ErwarteAlles(fall.attribut);
  }
  if (!sicherheit) GTEST_SKIP() << "security.* lässt sich hier nicht setzen";
}

// Eine Datei ohne ACL in einem Ordner mit Vorgabe-ACL: die neue Datei erbte sie, doch wie die
// alte gelten für sie nur die Modusbits.
TEST_F(Dateien, OhneAclBleibtOhneAcl) {
  const QString ziel = Pfad(QStringLiteral("ergebnis.Zrk"));
  Schreib(ziel, "alter Inhalt");
  ASSERT_EQ(::chmod(QFile::encodeName(ziel).constData(), 0640), 0);
  if (!AttributSetzen(ordner.path(), "system.posix_acl_default", ZugriffslisteMitNobody()))
    GTEST_SKIP() << "Das Dateisystem der Tests kennt keine ACL (" << std::strerror(errno) << ")";
  Schreibstoerung ohne;
  EXPECT_EQ(Ersetze(ziel, "neu", ohne).ergebnis, Dateiergebnis::Gelungen);
  EXPECT_EQ(Lies(ziel), QByteArray("neu"));
  EXPECT_EQ(Attribut(ziel, "system.posix_acl_access"), QByteArray());
  EXPECT_EQ(Angaben(ziel).st_mode & 07777, mode_t{0640});
}

// Eine Datei mit zwei Namen wird an Ort und Stelle geschrieben: beide zeigen den neuen Inhalt.
TEST_F(Dateien, MehrereNamenZeigenDenNeuenInhalt) {
  const QString ziel = Pfad(QStringLiteral("ergebnis.Zrk"));
  const QString zweit = Pfad(QStringLiteral("zweiter-name.Zrk"));
  Schreib(ziel, "alter Inhalt");
  ASSERT_EQ(::link(QFile::encodeName(ziel).constData(), QFile::encodeName(zweit).constData()), 0);
  Schreibstoerung ohne;
  EXPECT_EQ(Ersetze(zweit, "neu", ohne).ergebnis, Dateiergebnis::Gelungen);
  EXPECT_EQ(Lies(ziel), QByteArray("neu"));
  EXPECT_EQ(Lies(zweit), QByteArray("neu"));
  EXPECT_EQ(Angaben(ziel).st_ino, Angaben(zweit).st_ino);
  EXPECT_EQ(Angaben(ziel).st_nlink, nlink_t{2});
}

// Ein Verweis ins Leere bleibt Verweis: die Datei entsteht, wohin er zeigt, auch über weitere
// Verweise. Fehlt ihr Ordner, nennt das Ergebnis sie.
TEST_F(Dateien, VerweisInsLeereBleibtVerweis) {
  ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("echt")));
  struct Fall {
    const char* name;
    QStringList kette;  // Verweis, wohin er zeigt, wohin der zeigt …
    QString datei;      // die entstehende Datei, leer: keine
    QString verweisziel;
  };
  const QString echt = Pfad(QStringLiteral("echt/ziel.Zrk"));
  const QString fehlt = Pfad(QStringLiteral("fehlt/ziel.Zrk"));
  const std::vector<Fall> faelle = {
      {"relativ", {QStringLiteral("v1.Zrk"), QStringLiteral("echt/ziel.Zrk")}, echt, {}},
      {"absolut", {QStringLiteral("v2.Zrk"), echt}, echt, {}},
      {"über zwei Verweise",
       {QStringLiteral("v3.Zrk"), QStringLiteral("v4.Zrk"), QStringLiteral("echt/ziel.Zrk")},
       echt,
       {}},
      {"Ordner fehlt", {QStringLiteral("v5.Zrk"), fehlt}, {}, fehlt},
      {"Schleife",
       {QStringLiteral("v6.Zrk"), QStringLiteral("v7.Zrk"), QStringLiteral("v6.Zrk")},
       {},
       {}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    QFile::remove(echt);
    for (qsizetype i = 0; i + 1 < fall.kette.size(); ++i)
      ASSERT_EQ(::symlink(QFile::encodeName(fall.kette[i + 1]).constData(),
                          QFile::encodeName(Pfad(fall.kette[i])).constData()),
                0);
    const QString verweis = Pfad(fall.kette[0]);
    Schreibstoerung ohne;
    const Ersetzungsergebnis ergebnis = Ersetze(verweis, "neu", ohne);
    EXPECT_TRUE(S_ISLNK(Angaben(verweis).st_mode));
    if (fall.datei.isEmpty()) {
      EXPECT_EQ(ergebnis.ergebnis, Dateiergebnis::NichtErstellbar);
      EXPECT_EQ(ergebnis.verweisziel, fall.verweisziel);
      EXPECT_FALSE(QFile::exists(echt));
    } else {
      EXPECT_EQ(ergebnis.ergebnis, Dateiergebnis::Gelungen);
      EXPECT_TRUE(S_ISREG(Angaben(fall.datei).st_mode));
      EXPECT_EQ(Lies(fall.datei), QByteArray("neu"));
      EXPECT_EQ(QDir(Pfad(QStringLiteral("echt"))).entryList(QDir::Files | QDir::Hidden),
                QStringList{QStringLiteral("ziel.Zrk")});
    }
  }
  EXPECT_FALSE(QDir(Pfad(QStringLiteral("fehlt"))).exists());
}

}  // namespace

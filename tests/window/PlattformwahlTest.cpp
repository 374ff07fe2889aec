// SPDX-License-Identifier: GPL-3.0-or-later
// Die Wahl der Plattform vor dem Anwendungsobjekt, und das echte Programm ohne Anzeige.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "Plattformwahl.h"

using plattform::Waylandstand;

namespace {

// Decodes as UTF-8 because the expected messages contain umlauts; read as Latin-1, an "Ä" would
// become two characters and no comparison with such a text would match.
QString U(const char* text) { return QString::fromUtf8(text); }

// One row of the table below: the simulated surroundings first, then the expected outcome. The
// reasons at the end come into play only in rows that expect no platform.
struct Wahlfall {
  const char* name;
  QByteArray qtPlattform, waylandAnzeige, x11Anzeige;
  bool modul;
  Waylandstand wayland;
  bool x11;
  QByteArray plattform;  // leer: keine Anzeige
  // Was die Meldung ohne Anzeige über die beiden Variablen sagt.
  const char* grundWayland = "";
  const char* grundX11 = "";
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Wahlfall. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const Wahlfall& fall, std::ostream* aus) { *aus << fall.name; }

class Wahl : public ::testing::TestWithParam<Wahlfall> {};

TEST_P(Wahl, NimmtWasGehtUndSagtSonstWarumNicht) {
  const Wahlfall& fall = GetParam();
  // Shared by both server probes below, so it holds the sum of their calls. With "wayland;xcb"
  // expected the limit is 1: a Wayland probe followed by an X11 probe would give 2 and fail.
  int gefragt = 0;
  fenster::Anzeigelage lage;
  lage.qtPlattform = fall.qtPlattform;
  lage.waylandAnzeige = fall.waylandAnzeige;
  lage.x11Anzeige = fall.x11Anzeige;
  // Not counted, since looking for the module asks no server.
  lage.waylandModulDa = [&] { return fall.modul; };
  lage.wayland = [&] {
    ++gefragt;
    return fall.wayland;
  };
  lage.x11 = [&] {
    ++gefragt;
    return fall.x11;
  };
  const fenster::Plattformwahl wahl = fenster::PlattformWaehlen(lage);
  EXPECT_EQ(wahl.plattform, fall.plattform);
  // Jeder Server wird höchstens einmal gefragt, X11 nicht, wenn es nur Rückfall hinter Wayland
  // ist (unter GNOME startete die Frage XWayland).
  EXPECT_LE(gefragt, fall.plattform.startsWith("wayland") ? 1 : 2);
  if (fall.plattform.isEmpty()) {
    // ASSERT rather than EXPECT, because the next line dereferences the value and the test must
    // stop if there is none.
    ASSERT_TRUE(wahl.fehler);
    const QString& text = *wahl.fehler;
    // Only the fixed beginning and end are compared in full; the reasons between them differ by
    // row and are searched for separately.
    EXPECT_TRUE(text.startsWith(U("zirkaden: kein Bildschirm für das Fenster erreichbar (")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(U(fall.grundWayland))) << text.toStdString();
    EXPECT_TRUE(text.contains(U(fall.grundX11))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(U("zirkaden --rechne ZÄHLER NENNER\n"))) << text.toStdString();
  } else {
    EXPECT_FALSE(wahl.fehler);
  }
}

constexpr auto kDa = Waylandstand::Erreichbar;
constexpr auto kOhne = Waylandstand::OhneEingabegeraete;
constexpr auto kFort = Waylandstand::Unerreichbar;

// The rows also pin down which input wins. NurX11 has a reachable compositor but no
// waylandAnzeige, and expects "xcb". AusdruecklichWaylandOhneModul asks for "wayland", lacks the
// module and still gets "xcb", because X11 answers. XcbVerlangtUnterWayland fails although Wayland
// is reachable, as the request does not name it. The lambda at the end makes each name part of the
// test name, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    , Wahl,
    ::testing::Values(
        Wahlfall{"WaylandNativ", {}, "wayland-0", ":0", true, kDa, true, "wayland;xcb"},
        Wahlfall{"WaylandOhneX11", {}, "wayland-0", {}, true, kDa, false, "wayland"},
        Wahlfall{"NurX11", {}, {}, ":0", true, kDa, true, "xcb"},
        Wahlfall{"OhneModulUeberXWayland", {}, "wayland-0", ":0", false, kDa, true, "xcb"},
        Wahlfall{
            "OhneEingabegeraeteUeberXWayland", {}, "wayland-0", ":0", true, kOhne, true, "xcb"},
        Wahlfall{"AusdruecklichWaylandOhneModul", "wayland", "wayland-0", ":0", false, kDa, true,
                 "xcb"},
        Wahlfall{"AusdruecklichWaylandMitX11", "wayland;xcb", "wayland-0", ":0", true, kDa, true,
                 "wayland;xcb"},
        Wahlfall{"AusdruecklichXcbUnterWayland", "xcb", "wayland-0", ":0", true, kDa, true, "xcb"},
        Wahlfall{"AndereBleiben",
                 "offscreen:configfile=a.json",
                 {},
                 {},
                 false,
                 kFort,
                 false,
                 "offscreen:configfile=a.json"},
        Wahlfall{"NichtsGesetzt",
                 {},
                 {},
                 {},
                 true,
                 kFort,
                 false,
                 {},
                 "WAYLAND_DISPLAY ist nicht gesetzt",
                 "DISPLAY ist nicht gesetzt"},
        Wahlfall{"X11AntwortetNicht",
                 {},
                 {},
                 ":7",
                 true,
                 kFort,
                 false,
                 {},
                 "WAYLAND_DISPLAY ist nicht gesetzt",
                 "DISPLAY=:7, aber dort antwortet kein X-Server"},
        Wahlfall{"KeinCompositor",
                 {},
                 "weg",
                 {},
                 true,
                 kFort,
                 false,
                 {},
                 "WAYLAND_DISPLAY=weg, aber dort antwortet kein Compositor"},
        Wahlfall{"NurOhneEingabegeraete",
                 {},
                 "kiosk",
                 {},
                 true,
                 kOhne,
                 false,
                 {},
                 "WAYLAND_DISPLAY=kiosk, aber der Compositor hat keine Eingabegeräte"},
        Wahlfall{"NurOhneModul",
                 "wayland",
                 "wayland-0",
                 {},
                 false,
                 kDa,
                 false,
                 {},
                 "Wayland-Modul fehlt (Paket qt6-wayland)"},
        Wahlfall{"XcbVerlangtUnterWayland",
                 "xcb",
                 "wayland-0",
                 {},
                 true,
                 kDa,
                 false,
                 {},
                 "QT_QPA_PLATFORM=xcb nennt Wayland nicht",
                 "DISPLAY ist nicht gesetzt"}),
    [](const ::testing::TestParamInfo<Wahlfall>& fall) { return fall.param.name; });

// --- Das echte Programm ---------------------------------------------------------------------

struct Lauf {
  QString fehlerausgabe;
  // Stays -1 if the program does not start, crashes or is killed after the time limit, so none of
  // these can pass for the expected 1.
  int rueckgabewert = -1;
};

// Runs the program to its end and collects the result; each call is a new process.
Lauf Starte(const QStringList& argumente, const std::vector<std::pair<QString, QString>>& setzen) {
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  // Removed first so that the display of the machine running the tests does not leak in; the
  // values from setzen come afterwards and therefore win. Other variables are inherited.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    umgebung.remove(QString::fromLatin1(name));
  for (const auto& [name, wert] : setzen) umgebung.insert(name, wert);
  QProcess prozess;
  prozess.setProcessEnvironment(umgebung);
  // The macro must expand to a string literal, because QStringLiteral builds its text at compile
  // time.
  prozess.start(QStringLiteral(ZIRKADEN_PROGRAMM), argumente);
  Lauf lauf;
  // Die Grenze fängt nur ein hängendes Programm ab; gemessen wird nichts.
  if (!prozess.waitForFinished(60000)) {
    // kill() does not wait for the end, hence the second waitForFinished() before the QProcess is
    // destroyed. The caller gets an empty fehlerausgabe and -1.
    prozess.kill();
    prozess.waitForFinished();
    return lauf;
  }
  lauf.fehlerausgabe = QString::fromUtf8(prozess.readAllStandardError());
  // exitCode() is meaningful only after a normal exit. After a crash the error output is still
  // returned.
  if (prozess.exitStatus() == QProcess::NormalExit) lauf.rueckgabewert = prozess.exitCode();
  return lauf;
}

TEST(OhneBildschirm, DeutscheMeldungUndRueckgabewertEins) {
  // Serves as an empty XDG_RUNTIME_DIR below, so that the Wayland name given there leads to no
  // socket. It is deleted with this object and so has to outlive the loop.
  QTemporaryDir laufzeit;
  ASSERT_TRUE(laufzeit.isValid());
  const QString ohneAlles =
      U("zirkaden: kein Bildschirm für das Fenster erreichbar (DISPLAY ist nicht gesetzt; "
        "WAYLAND_DISPLAY ist nicht gesetzt).\n"
        "Ohne Fenster rechnet das Programm mit: zirkaden --rechne ZÄHLER NENNER\n");
  // Compared as a whole: one extra line on the error output, or the two reasons in another order,
  // would fail.
  EXPECT_EQ(Starte({}, {}).fehlerausgabe, ohneAlles);
  EXPECT_EQ(Starte({}, {}).rueckgabewert, 1);
  // Auch mit einer Datei, die es erst im Fenster öffnen würde.
  const Lauf mitDatei = Starte({U("ergebnis.Zrk")}, {});
  EXPECT_EQ(mitDatei.fehlerausgabe, ohneAlles);
  EXPECT_EQ(mitDatei.rueckgabewert, 1);

  // Gesetzt, aber niemand antwortet; auch ein ausdrückliches QT_QPA_PLATFORM bricht nicht ab.
  for (const char* plattform : {"", "xcb", "wayland", "wayland;xcb"}) {
    // Adds the current value to each failure message, as the four rounds share the same checks.
    SCOPED_TRACE(plattform);
    std::vector<std::pair<QString, QString>> setzen = {{U("DISPLAY"), U(":4711")},
                                                       {U("WAYLAND_DISPLAY"), U("gibt-es-nicht")},
                                                       {U("XDG_RUNTIME_DIR"), laufzeit.path()}};
    // For the empty entry the variable stays absent, as Starte has removed it, instead of being
    // set to an empty text.
    if (*plattform != '\0') setzen.push_back({U("QT_QPA_PLATFORM"), U(plattform)});
    const Lauf lauf = Starte({}, setzen);
    EXPECT_EQ(lauf.rueckgabewert, 1);
    // Ends at "aber " because the reason that follows for Wayland may vary, for instance with
    // whether the module is installed.
    EXPECT_TRUE(lauf.fehlerausgabe.startsWith(
        U("zirkaden: kein Bildschirm für das Fenster erreichbar (DISPLAY=:4711, aber dort "
          "antwortet kein X-Server; WAYLAND_DISPLAY=gibt-es-nicht, aber ")))
        << lauf.fehlerausgabe.toStdString();
    EXPECT_TRUE(lauf.fehlerausgabe.endsWith(U("zirkaden --rechne ZÄHLER NENNER\n")));
    // The message has two line ends, one after the reasons and one after the hint about --rechne.
    // Any further line, such as one from Qt itself, would raise the count to 3.
    EXPECT_EQ(lauf.fehlerausgabe.count(u'\n'), 2) << "nur die eigene Meldung";
  }
}

}  // namespace

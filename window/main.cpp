// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

#include "Befehlszeile.h"
#include "Plattformwahl.h"
#include "Programmstart.h"
#include "Zirkaden.h"

namespace {

// Schreibt ganz oder meldet, dass es nicht ging (etwa eine volle Platte hinter ">").
bool Schreiben(std::FILE* ziel, const QByteArray& text) {
  if (!text.isEmpty() && std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), ziel) !=
                             static_cast<size_t>(text.size()))
    return false;
  return std::fflush(ziel) == 0;
}

int FensterZeigen(char* programmname, const std::optional<QString>& datei) {
  // Ohne Anzeige bräche Qt mit einer englischen Meldung ab.
  const fenster::Plattformwahl wahl = fenster::PlattformWaehlen(fenster::LageDerAnzeige());
  if (wahl.fehler) {
    Schreiben(stderr, wahl.fehler->toUtf8());
    return 1;
  }
  // Qt bekommt nur den Programmnamen und die gewählte Plattform: die Argumente sind schon
  // gedeutet, und eine Datei namens "-reverse" hinter "--" soll Qt nicht als eigene Option
  // nehmen.
  QByteArray plattform = wahl.plattform;
  char schalter[] = "-platform";
  int anzahl = 3;
  char* argumente[] = {programmname, schalter, plattform.data(), nullptr};
  QApplication anwendung(anzahl, argumente);
  fenster::AnwendungEinrichten(anwendung);
  int ergebnis = 0;
  {
    TZirkade zirkade;
    zirkade.ensurePolished();
    zirkade.adjustSize();
    fenster::InDieMitte(zirkade);
    zirkade.show();
    // Erst wenn das Fenster da ist, damit ein Fehlerfenster über ihm erscheint.
    if (datei)
      QTimer::singleShot(0, &zirkade, [&zirkade, &datei] { zirkade.StartdateiOeffnen(*datei); });
    ergebnis = QApplication::exec();
  }
  RestStelle.Freigeben();
  return ergebnis;
}

// Was ohne Fenster läuft. Das Aufgabenblatt braucht Schriften, also ein Anwendungsobjekt, aber
// keinen Bildschirm: Qt malt es auf der Plattform ohne Anzeige.
fenster::Rechenausgabe OhneFenster(int argc, char** argv, const fenster::Aufruf& aufruf) {
  switch (aufruf.art) {
    case fenster::Aufrufart::Bruch:
      return fenster::OhneFensterInBruch(aufruf.dezimalzahl);
    case fenster::Aufrufart::Aufgabenblatt: {
      static char ersatzname[] = "zirkaden";
      static char plattform[] = "-platform";
      static char ohneAnzeige[] = "offscreen";
      char* argumente[] = {argc > 0 && argv[0] != nullptr ? argv[0] : ersatzname, plattform,
                           ohneAnzeige, nullptr};
      int anzahl = 3;
      // Auf der Standardfehlerausgabe stehen nur die eigenen Meldungen, keine Hinweise von Qt
      // über die Umgebung.
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
      QGuiApplication anwendung(anzahl, argumente);
      return fenster::OhneFensterAufgabenblatt(aufruf.blatt, aufruf.pdfDatei);
    }
    case fenster::Aufrufart::Rechnen:
    case fenster::Aufrufart::Rechenweg:
    case fenster::Aufrufart::Fenster:
    case fenster::Aufrufart::Hilfe:
    case fenster::Aufrufart::Version:
    case fenster::Aufrufart::Fehler:
      break;
  }
  return fenster::OhneFensterRechnen(aufruf.zaehler, aufruf.nenner);
}

}  // namespace

int main(int argc, char** argv) {
  const fenster::Aufruf aufruf = fenster::AufrufDeuten(fenster::Argumente(argc, argv));
  switch (aufruf.art) {
    case fenster::Aufrufart::Hilfe:
    case fenster::Aufrufart::Version:
      return Schreiben(stdout, aufruf.text.toUtf8()) ? 0 : 1;
    case fenster::Aufrufart::Fehler:
      Schreiben(stderr, aufruf.text.toUtf8());
      return fenster::kFalscherAufruf;
    case fenster::Aufrufart::Rechnen:
    case fenster::Aufrufart::Bruch:
    case fenster::Aufrufart::Aufgabenblatt: {
      const fenster::Rechenausgabe ausgabe = OhneFenster(argc, argv, aufruf);
      if (!Schreiben(stdout, ausgabe.standardausgabe)) {
        Schreiben(stderr,
                  QByteArrayLiteral("zirkaden: die Standardausgabe lässt sich nicht schreiben\n"));
        return 1;
      }
      Schreiben(stderr, ausgabe.fehlerausgabe);
      return ausgabe.rueckgabewert;
    }
    case fenster::Aufrufart::Rechenweg: {
      // Zeile für Zeile: eine Million Schritte sollen nicht erst ganz im Speicher stehen.
      bool geschrieben = true;
      const fenster::Rechenausgabe ausgabe = fenster::RechenwegOhneFenster(
          aufruf.zaehler, aufruf.nenner, [&geschrieben](const QByteArray& zeile) {
            const auto laenge = static_cast<size_t>(zeile.size());
            if (geschrieben && std::fwrite(zeile.constData(), 1, laenge, stdout) != laenge)
              geschrieben = false;
          });
      if (!geschrieben || !Schreiben(stdout, ausgabe.standardausgabe)) {
        Schreiben(stderr,
                  QByteArrayLiteral("zirkaden: die Standardausgabe lässt sich nicht schreiben\n"));
        return 1;
      }
      Schreiben(stderr, ausgabe.fehlerausgabe);
      return ausgabe.rueckgabewert;
    }
    case fenster::Aufrufart::Fenster:
      break;
  }
  static char ersatzname[] = "zirkaden";
  return FensterZeigen(argc > 0 && argv[0] != nullptr ? argv[0] : ersatzname, aufruf.datei);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Programmstart.h"

#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include "Bildschirmflaeche.h"
#include "QtOberflaeche.h"
#include "Schriftersetzung.h"

// Die Symbole liegen in der statischen Bibliothek; ohne diesen Aufruf ließe der Linker sie weg.
static void SymboleEinbinden() { Q_INIT_RESOURCE(Symbole); }

namespace fenster {

bool QtUebersetzungLaden(QApplication& anwendung) {
  auto* uebersetzung = new QTranslator(&anwendung);
  if (!uebersetzung->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete uebersetzung;
    return false;
  }
  QApplication::installTranslator(uebersetzung);
  return true;
}

void AnwendungEinrichten(QApplication& anwendung) {
  plattform::QtOberflaecheEinrichten();
  // Der Anzeigename folgt daraus. Ausdrücklich gesetzt, hängte Qt ihn unter X11 an jeden
  // Fenstertitel an ("... — Zirkaden"), auch an die der Meldungen.
  QApplication::setApplicationName(QStringLiteral("Zirkaden"));
  QGuiApplication::setDesktopFileName(QStringLiteral("zirkaden"));
  QApplication::setWindowIcon(Programmsymbol());
  // Ohne Übersetzung bleiben nur Qts eigene Texte englisch; das Programm läuft trotzdem.
  QtUebersetzungLaden(anwendung);
  // Die Dialoge des Desktops (unter GNOME der Dateidialog von GTK) sprechen die Sprache des
  // Systems; nur Qts eigene sind mit der Übersetzung sicher deutsch.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  plattform::SchriftenErsetzen();
}

QIcon Programmsymbol() {
  // Qt liest die Bilder schon beim Hinzufügen; Anwendung und Fenster teilen sich deshalb ein
  // Symbol, statt es beim Start zweimal zu lesen. Es lebt so lange wie die Anwendung.
  // Nur kleine Größen: unter X11 geht jede Größe als Bild mit dem Fenster an den X-Server, die
  // mit 128 und 256 Bildpunkten verlängerten den Start um gut ein Zehntel. Große Symbole nimmt
  // der Desktop aus den installierten Themensymbolen (Icon=zirkaden in zirkaden.desktop).
  static QIcon* symbol = nullptr;
  if (symbol == nullptr) {
    SymboleEinbinden();
    symbol = new QIcon;
    for (int groesse : {32, 48, 64})
      symbol->addFile(QStringLiteral(":/symbole/zirkaden-%1.png").arg(groesse),
                      QSize(groesse, groesse));
    qAddPostRoutine([] {
      delete symbol;
      symbol = nullptr;
    });
  }
  return *symbol;
}

void InDieMitte(QWidget& fenster) {
  const QScreen* bildschirm = fenster.screen();
  if (bildschirm == nullptr) return;
  fenster.move(
      plattform::Fensterlage(bildschirm->availableGeometry(), fenster.frameGeometry().size()));
}

}  // namespace fenster

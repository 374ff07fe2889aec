// SPDX-License-Identifier: GPL-3.0-or-later
// Vergleichsfenster für werkzeuge/startzeit.sh: dieselben Menüpunkte, Felder und Beschriftungen
// wie das Hauptfenster, aber nur mit Qt Widgets, ohne Ersatzschriften, Symbol, Übersetzung und
// Druckunterstützung. Was Zirkaden beim Start länger braucht, geht auf das Konto des Programms.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication anwendung(argc, argv);
  QMainWindow fenster;
  fenster.setWindowTitle(QStringLiteral("Leerfenster"));

  auto* flaeche = new QWidget(&fenster);
  flaeche->setFixedSize(688, 265);
  fenster.setCentralWidget(flaeche);
  const struct {
    const char* text;
    QRect platz;
  } beschriftungen[] = {{"Zähler", {46, 12, 47, 19}},
                        {"Nenner", {38, 60, 56, 19}},
                        {"Ergebnis", {16, 224, 69, 19}},
                        {"nur für Mathe A - Kurs", {324, 16, 224, 24}}};
  for (const auto& beschriftung : beschriftungen)
    (new QLabel(QString::fromUtf8(beschriftung.text), flaeche))->setGeometry(beschriftung.platz);
  auto* zaehler = new QLineEdit(QStringLiteral("1"), flaeche);
  zaehler->setGeometry(108, 8, 73, 27);
  auto* nenner = new QLineEdit(QStringLiteral("109"), flaeche);
  nenner->setGeometry(108, 56, 73, 27);
  (new QAbstractScrollArea(flaeche))->setGeometry(200, 48, 473, 169);
  zaehler->setFocus();

  QMenuBar* menue = fenster.menuBar();
  QMenu* datei = menue->addMenu(QStringLiteral("&Datei"));
  datei->addAction(QStringLiteral("Ö&ffnen"));
  datei->addAction(QStringLiteral("&Speichern"));
  datei->addSeparator();
  datei->addAction(QStringLiteral("&Beenden"));
  menue->addAction(QStringLiteral("&Rechne"));
  menue->addAction(QStringLiteral("&Drucken"));
  fenster.layout()->setSizeConstraint(QLayout::SetFixedSize);

  fenster.show();
  return QApplication::exec();
}

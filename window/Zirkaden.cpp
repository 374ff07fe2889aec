#include "window/Zirkaden.h"

#include "platform/Befehl.h"

plattform::Ganzzahltabelle RestStelle;

TZirkade::TZirkade(QWidget* eltern) : QMainWindow(eltern) {
  setObjectName(QStringLiteral("Zirkade"));
  setWindowTitle(QStringLiteral("Zirkadenberechnung von Dezimalbrüchen"));
  auto* flaeche = new QWidget(this);
  setCentralWidget(flaeche);

  LabelZaehler = new plattform::TBeschriftung(QStringLiteral("Zähler"), flaeche);
  LabelNenner = new plattform::TBeschriftung(QStringLiteral("Nenner"), flaeche);
  LabelErg = new plattform::TBeschriftung(QStringLiteral("Ergebnis"), flaeche);
  LabelOben = new plattform::TBeschriftung(QStringLiteral("nur für Mathe A - Kurs"), flaeche);
  EditZaehler = new QLineEdit(QStringLiteral("1"), flaeche);
  EditNenner = new QLineEdit(QStringLiteral("109"), flaeche);
  EditZaehler->setMaxLength(6);
  EditNenner->setMaxLength(6);
  Ausgabe = new plattform::TAusgabe(flaeche);

  MainMenu1 = menuBar();
  Datei = MainMenu1->addMenu(QStringLiteral("&Datei"));
  Laden = Datei->addAction(QStringLiteral("Ö&ffnen"));
  Speichern = Datei->addAction(QStringLiteral("&Speichern"));
  N1 = Datei->addSeparator();
  Beenden = Datei->addAction(QStringLiteral("&Beenden"));
  Rechne = MainMenu1->addAction(QStringLiteral("&Rechne"));
  Drucken = MainMenu1->addAction(QStringLiteral("&Drucken"));

  BefehlVerbinden(Laden, &TZirkade::LadenClick);
  BefehlVerbinden(Speichern, &TZirkade::SpeichernClick);
  BefehlVerbinden(Beenden, &TZirkade::BeendenClick);
  BefehlVerbinden(Rechne, &TZirkade::RechneClick);
  BefehlVerbinden(Drucken, &TZirkade::DruckenClick);
}

void TZirkade::BefehlVerbinden(QAction* menuepunkt, void (TZirkade::*befehl)(QObject*)) {
  connect(menuepunkt, &QAction::triggered, this, [this, menuepunkt, befehl] {
    plattform::FuehreAus([&] { (this->*befehl)(menuepunkt); });
  });
}

void TZirkade::EditZaehlerKeyPress(QObject*, QChar& Key) {
  if (Key != QChar(8) && (Key < u'0' || Key > u'9')) Key = QChar(0);
}

void TZirkade::BeendenClick(QObject*) {
  using plattform::Knopf;
  if (plattform::Meldung(QStringLiteral("Willst du das Programm beenden?"),
                         plattform::Meldungsart::Bestaetigung,
                         {Knopf::Ja, Knopf::Nein}) != Knopf::Ja)
    return;
  plattform::Meldung(QStringLiteral("Das Programm wird beendet!"), plattform::Meldungsart::Warnung,
                     {Knopf::OK});
  close();
}

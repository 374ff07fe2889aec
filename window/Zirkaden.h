// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QChar>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <optional>
#include <vector>

#include "Arithmetik.h"
#include "Ausgabe.h"
#include "Beschriftung.h"
#include "Eingabefeld.h"
#include "Oberflaeche.h"

// Die Tabelle der Rest-Stellen: lebt so lange wie das Programm.
extern plattform::Ganzzahltabelle RestStelle;

class TRechenweg;

// Das Hauptfenster mit allen Befehlen des Programms.
class TZirkade : public QMainWindow {
  Q_OBJECT

 public:
  explicit TZirkade(QWidget* eltern = nullptr);
  ~TZirkade() override;

  // Komponenten
  plattform::TBeschriftung* LabelZaehler;
  plattform::TBeschriftung* LabelNenner;
  plattform::TBeschriftung* LabelErg;
  plattform::TBeschriftung* LabelOben;
  plattform::TEingabefeld* EditZaehler;
  plattform::TEingabefeld* EditNenner;
  plattform::TAusgabe* Ausgabe;
  plattform::Dateidialog DateiLesen;
  plattform::Dateidialog DateiSpeichern;

  // Menü
  QMenuBar* MainMenu1;
  QMenu* Datei;
  QAction* Laden;
  QAction* Speichern;
  QAction* N1;
  QAction* Beenden;
  QAction* Rechne;
  QAction* Drucken;
  QMenu* Ansicht;
  QAction* Groesser;
  QAction* Kleiner;
  QAction* Originalgroesse;
  QAction* Rechenweg;
  QMenu* Extras;
  QAction* Aufgabenblatt;
  QAction* DezimalInBruch;

  // Befehle; Sender ist der gewählte Menüpunkt.
  void RechneClick(QObject* Sender);
  void LadenClick(QObject* Sender);
  void SpeichernClick(QObject* Sender);
  void DruckenClick(QObject* Sender);
  void BeendenClick(QObject* Sender);
  // Die Größe der Anzeige in Stufen (Ansicht.h); nur die Anzeige, nicht was gerechnet,
  // gespeichert oder gedruckt wird.
  void GroesserClick(QObject* Sender);
  void KleinerClick(QObject* Sender);
  void OriginalgroesseClick(QObject* Sender);
  // Die Stufe der Anzeige in Prozent; beim Start 100.
  int Zoom() const;
  // Öffnet das Fenster Rechenweg oder holt es nach vorn.
  void RechenwegClick(QObject* Sender);
  // Das Fenster Rechenweg, solange es besteht; sonst nullptr.
  TRechenweg* Rechenwegfenster() const { return rechenweg_.get(); }
  // Extras (Uebendialoge.cpp): ändern das Fenster nur mit "Im Hauptfenster rechnen".
  void AufgabenblattClick(QObject* Sender);
  void DezimalInBruchClick(QObject* Sender);
  // Was Öffnen nach der Wahl im Dialog tut; Laufzeitfehler gehen an den Aufrufer.
  void DateiLaden(const QString& datei);
  // Öffnet die Datei der Befehlszeile wie Öffnen; ein Fehler erscheint im Fehlerfenster, und
  // das Fenster bleibt, wie es war.
  void StartdateiOeffnen(const QString& datei);
  // Zeichenfilter beider Zahlenfelder: Key wird 0 für jedes verbotene Zeichen.
  void EditZaehlerKeyPress(QObject* Sender, QChar& Key);

 private:
  void BefehlVerbinden(QAction* menuepunkt, void (TZirkade::*befehl)(QObject*));
  // Stellt Fläche und Komponenten auf die Stufe `stufe`; größer nur, soweit es auf den Schirm
  // passt.
  void ZoomStufeWaehlen(size_t stufe);
  bool PasstAufDenSchirm(size_t stufe) const;
  void Anordnen();

  // Platz und Schrift einer Komponente in der Grundgröße.
  struct Grundmass {
    QWidget* komponente;
    QRect platz;
    QFont schrift;
  };
  QWidget* flaeche_;
  QFont grundschrift_;
  std::vector<Grundmass> grundmasse_;
  size_t zoomstufe_ = 0;
  bool schirmBeobachtet_ = false;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  // Nach jedem Ergebnis: das Fenster Rechenweg zeigt diesen Bruch.
  void RechenwegNachfuehren(const QString& zaehler, const QString& nenner,
                            std::optional<bool> schrankeErreicht);

  struct Gezeigter {
    QString zaehler;
    QString nenner;
    std::optional<bool> schrankeErreicht;
  };
  std::optional<Gezeigter> gezeigt_;
  std::unique_ptr<TRechenweg> rechenweg_;
};

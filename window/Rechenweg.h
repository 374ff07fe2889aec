// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <memory>
#include <optional>

#include "Division.h"
#include "Rechenwegbilder.h"
#include "Rechenwegseiten.h"

// Das Fenster Rechenweg: die schriftliche Division des Ergebnisses im Hauptfenster, Schritt für
// Schritt, mit Periodenstrich, Art, Begründung und Resttabelle. Es liest nur; Ausgabefeld,
// Beschriftung und Felder des Hauptfensters bleiben, wie sie sind.
class TRechenweg : public QMainWindow {
  Q_OBJECT

 public:
  // Schließt sich, wenn `hauptfenster` geschlossen wird, damit das Programm endet.
  explicit TRechenweg(QWidget* hauptfenster);
  ~TRechenweg() override;

  // Zeigt den Bruch der beiden Feldtexte. `schrankeErreicht`: ob Rechne an seiner Schranke
  // aufhörte; nichts heißt, selbst nachsehen (nach Öffnen).
  void Zeige(const QString& zaehler, const QString& nenner,
             std::optional<bool> schrankeErreicht = std::nullopt);

  // Der Text, den Kopieren kopiert.
  QString Kopiertext() const;
  // Was auf Papier und ins PDF kommt: was das Fenster zeigt.
  fenster::Druckinhalt Druckinhalt() const;
  const rechenweg::Division* Bruch() const { return division_.get(); }
  int64_t Schritt() const { return Divisionsbild->Schritt(); }
  void GeheZuSchritt(int64_t schritt);
  int Zoom() const;

  // Komponenten
  QMenu* MenuSchritte;
  QMenu* MenuAnsicht;
  QMenu* MenuRechenweg;
  QToolBar* Knopfleiste;
  QAction* Anfang;
  QAction* Zurueck;
  QAction* Weiter;
  QAction* Ende;
  QAction* AlleSchritte;
  QAction* GeheZuStelle;
  QLineEdit* Stellenfeld;
  QAction* Minuszeichen;
  QAction* Kurzform;
  QAction* Groesser;
  QAction* Kleiner;
  QAction* Originalgroesse;
  QAction* Vollbild;
  QAction* Kopieren;
  QAction* Drucken;
  QAction* AlsPdf;
  QAction* Schliessen;
  QLabel* Hinweis;
  QWidget* Inhalt;
  fenster::TNotationsbild* Notation;
  QLabel* Art;
  QLabel* Schranke;
  QLabel* Warum;
  QLabel* Begruendung;
  QPushButton* AufAbruf;
  fenster::TDivisionsbild* Divisionsbild;
  fenster::TResttabelle* Resttabelle;
  fenster::TRestmodell* Restmodell;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void Aufbauen();
  void Anzeigen();
  void NurHinweis(const QString& satz);
  void StelleAusDemFeld();
  void ZoomStufe(int stufe);
  void Einstellen();
  void TabelleFolgen();
  void SpaltenBemessen();
  void KopierenClick();
  void DruckenClick();
  void AlsPdfClick();

  QWidget* hauptfenster_;
  std::unique_ptr<rechenweg::Division> division_;
  bool schrankeErreicht_ = false;
  bool aufAbrufGezeigt_ = false;
  int zoomstufe_;
  int grundpixel_;
  int radGesammelt_ = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Aufgabenblatt.h"
#include "Rueckweg.h"

// Die beiden Dialoge im Menü Extras. Sie ändern nichts am Hauptfenster, außer wer es mit
// "Im Hauptfenster rechnen" verlangt.
namespace fenster {

// Die Zeilen der Rechnung mit dem Strich über der Periode, gemalt wie auf dem Lösungsblatt.
class TRechnungsbild : public QWidget {
  Q_OBJECT

 public:
  explicit TRechnungsbild(QWidget* eltern = nullptr);
  void SetzeSchritte(const std::vector<ueben::Umformung>& schritte);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  std::vector<ueben::Strichzeile> zeilen_;
};

class TBruchdialog : public QDialog {
  Q_OBJECT

 public:
  // imHauptfenster setzt Zähler und Nenner in die Felder und rechnet.
  explicit TBruchdialog(std::function<void(uint32_t, uint32_t)> imHauptfenster,
                        QWidget* eltern = nullptr);

  QLineEdit* EditDezimalzahl;
  QPushButton* Umwandeln;
  QLabel* LabelBruch;
  QLabel* LabelFehler;
  TRechnungsbild* Rechnung;
  QLabel* LabelNeuner;
  QPushButton* ImHauptfenster;
  QLabel* LabelImHauptfenster;  // warum "Im Hauptfenster rechnen" nicht geht
  QPushButton* Schliessen;

  // Das letzte gelungene Ergebnis.
  const std::optional<ueben::Rueckweg>& Ergebnis() const { return ergebnis_; }

  void UmwandelnClick();
  void ImHauptfensterClick();

 private:
  std::function<void(uint32_t, uint32_t)> imHauptfenster_;
  std::optional<ueben::Rueckweg> ergebnis_;
};

class TAufgabenblattdialog : public QDialog {
  Q_OBJECT

 public:
  explicit TAufgabenblattdialog(QWidget* eltern = nullptr);

  QSpinBox* SpinAnzahl;
  QCheckBox* CheckAbbrechend;
  QCheckBox* CheckReinPeriodisch;
  QCheckBox* CheckGemischtPeriodisch;
  QSpinBox* SpinNennerVon;
  QSpinBox* SpinNennerBis;
  QSpinBox* SpinPeriodeVon;
  QSpinBox* SpinPeriodeBis;
  QCheckBox* CheckJederZaehler;
  QCheckBox* CheckGekuerzt;
  QLineEdit* EditTitel;
  QSpinBox* SpinBlattnummer;
  QPushButton* NeuWuerfeln;
  QLabel* LabelMeldung;
  QListWidget* Vorschau;
  QPushButton* AlsPdf;
  QPushButton* Drucken;
  QPushButton* Schliessen;

  ueben::Blatteinstellungen Einstellungen() const;
  const ueben::Aufgabenblatt& Blatt() const { return blatt_; }

  void NeuWuerfelnClick();
  void AlsPdfClick();
  void DruckenClick();

 private:
  void Aktualisieren();
  ueben::Aufgabenblatt blatt_;
};

}  // namespace fenster

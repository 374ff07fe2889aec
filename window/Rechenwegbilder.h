// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "Division.h"
#include "Raster.h"
#include "Schreibweise.h"

// Was das Fenster Rechenweg malt: die Schreibweise mit dem Periodenstrich, die schriftliche
// Division im Raster und die Tabelle der Reste. Die Malfunktionen nehmen jeden QPainter, damit
// Bildschirm und Papier dasselbe zeigen.
namespace fenster {

// Schwarz auf Weiß, die Periode blau und mit Strich, die Reste mit Rahmen: so liest man es auch
// auf dem Beamer, auf Schwarz-Weiß-Kopien und ohne Blau zu sehen.
inline const QColor kPeriodenfarbe = QColor(0, 0, 255);
inline const QColor kMarkierfarbe = QColor(255, 236, 140);

// Die Schrift des Rasters: gleich breite Ziffern wie auf Karopapier.
QFont Rasterschrift(qreal pixelhoehe);

// Eine Zeile der Schreibweise ab `oben` (linke obere Ecke); der Strich liegt über den
// Periodenziffern.
void MaleNotationszeile(QPainter& maler, const rechenweg::Notationszeile& zeile, QPointF oben);

// Eine Zeile des Rasters; Striche als Linie, markierte Reste mit Rahmen und hellem Grund.
void MaleRasterzeile(QPainter& maler, const rechenweg::Rasterzeile& zeile, QPointF oben);

// Zeilenhöhe des Rasters in dieser Schrift: Platz für den Strich über den Ziffern.
qreal Rasterzeilenhoehe(const QFontMetricsF& metrik);
// Die Höhe einer Zeile dieser Art (die des Strichs ist klein).
qreal Zeilenhoehe(const QFontMetricsF& metrik, rechenweg::Zeilenart art);

class TNotationsbild : public QWidget {
  Q_OBJECT

 public:
  explicit TNotationsbild(QWidget* eltern = nullptr);
  void SetzeZeilen(std::vector<rechenweg::Notationszeile> zeilen);
  const std::vector<rechenweg::Notationszeile>& Zeilen() const { return zeilen_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;

 private:
  std::vector<rechenweg::Notationszeile> zeilen_;
};

// Die schriftliche Division bis zum aktuellen Schritt. Wie viele Schritte zu sehen sind, folgt
// aus der Größe: die früheren falten sich in eine Zeile, die Treppe beginnt dann wieder links.
class TDivisionsbild : public QWidget {
  Q_OBJECT

 public:
  explicit TDivisionsbild(QWidget* eltern = nullptr);
  // nullptr: nichts zu zeigen.
  void SetzeDivision(const rechenweg::Division* division);
  void SetzeSchritt(int64_t schritt);
  void SetzeEinstellungen(const rechenweg::Rastereinstellungen& einstellungen);
  int64_t Schritt() const { return schritt_; }
  // Was gerade zu sehen ist (bei dieser Größe).
  rechenweg::Ausschnitt Sichtbar() const;
  rechenweg::Raster Gezeigt() const;
  const rechenweg::Rastereinstellungen& Einstellungen() const { return einstellungen_; }
  // Dazu so viele Stellen des Quotienten im Kopf, wie in die Breite passen.
  rechenweg::Rastereinstellungen GezeigteEinstellungen() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;

 private:
  void ZugangErneuern();
  const rechenweg::Division* division_ = nullptr;
  int64_t schritt_ = 0;
  rechenweg::Rastereinstellungen einstellungen_;
};

// Die Reste als Tabelle, eine Zeile je Nachkommastelle, jede erst beim Abfragen gerechnet. Das
// Modell hält nur die Zeilen, die gerade zu sehen sind (ab Anfang()); so misst und speichert die
// Tabelle nie eine Million Zeilen, und eine neue Zeilenhöhe kostet nichts.
class TRestmodell : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;
  void SetzeDivision(const rechenweg::Division* division);
  // Mehr Zeilen zeigt die Tabelle nicht (nur bei Nennern über der Schranke von Rechne).
  static constexpr int kHoechstensZeilen = 999999;
  // Alle Zeilen (eine je Nachkommastelle) und der gezeigte Ausschnitt daraus.
  int Gesamt() const;
  int Anfang() const { return anfang_; }
  void SetzeFenster(int anfang, int anzahl);
  int rowCount(const QModelIndex& eltern = {}) const override;
  int columnCount(const QModelIndex& eltern = {}) const override;
  QVariant data(const QModelIndex& index, int rolle) const override;
  QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;
  // Die beiden markierten Zeilen (von allen): erstes Auftreten und Wiederkehr des Rests.
  std::optional<std::pair<int, int>> MarkierteZeilen() const;

 private:
  const rechenweg::Division* division_ = nullptr;
  int anfang_ = 0;
  int anzahl_ = 0;
};

// Die Tabelle der Reste mit eigener Rollleiste über alle Zeilen; die Ansicht darin zeigt nur, was
// passt. Auf und Ab, Bild auf und ab und das Mausrad rollen über die Grenze des Ausschnitts.
class TResttabelle : public QWidget {
  Q_OBJECT

 public:
  explicit TResttabelle(QWidget* eltern = nullptr);
  void SetzeDivision(const rechenweg::Division* division);
  // Zeigt und wählt die Stelle (1 bis Gesamt), ohne Gewaehlt zu senden.
  void ZeigeStelle(int64_t stelle);
  int64_t AktuelleStelle() const { return aktuell_; }
  // Die Zeilenhöhe zur Schrift.
  void SchriftGeaendert();
  QTableView* Ansicht;
  QScrollBar* Leiste;
  TRestmodell* Modell;

 signals:
  void Gewaehlt(int64_t stelle);

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void FensterAnpassen();
  void AktuelleMarkieren();
  void Waehlen(int64_t stelle);
  int SichtbareZeilen() const;
  int64_t aktuell_ = 0;
  bool still_ = false;
};

}  // namespace fenster

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

#include "Drucker.h"
#include "Raster.h"
#include "Schreibweise.h"

// Der Rechenweg auf Papier: was das Fenster zeigt, über so viele Seiten wie nötig, auf jeder der
// Bruch und "Seite k von n". Jede Seite malt sich in jeden QPainter (Drucker, PDF, Bild).
namespace fenster {

struct Druckinhalt {
  QString Bruch;  // "1 : 7"
  std::vector<rechenweg::Notationszeile> Notation;
  QString Art;
  QString Schranke;  // leer, wenn Rechne zu Ende rechnete
  std::vector<QString> Begruendung;
  rechenweg::Raster Division;
};

class Rechenwegseiten {
 public:
  // `seite`: der bedruckbare Bereich in Geräteeinheiten; `punkt`: Geräteeinheiten je Punkt.
  Rechenwegseiten(Druckinhalt inhalt, QSizeF seite, qreal punkt);
  int Anzahl() const { return static_cast<int>(seiten_.size()); }
  // Malt Seite k (1 bis Anzahl()) mit der linken oberen Ecke des bedruckbaren Bereichs bei (0, 0).
  void Male(QPainter& maler, int k) const;

 private:
  enum class Art { Notation, Text, Fett, Raster, Abstand };
  struct Block {
    Art art;
    size_t index = 0;  // in Notation, Division.Zeilen oder texte_
    qreal hoehe = 0;
  };
  QFont Textschrift(bool fett = false) const;
  QFont Rasterschriftfuer() const;
  qreal Texthoehe(const QString& text, const QFont& schrift) const;

  Druckinhalt inhalt_;
  QSizeF seite_;
  qreal punkt_;
  std::vector<QString> texte_;
  std::vector<std::vector<Block>> seiten_;
};

// Alle Seiten in einem Auftrag auf den Drucker (den Standarddrucker wie Drucken im Hauptfenster
// oder den PDF-Drucker von Als PDF speichern): gesetzt auf der Breite von A4 ohne Rand, gemalt
// maßstabsgerecht in den bedruckbaren Bereich.
void RechenwegDrucken(const Druckinhalt& inhalt, plattform::Drucker& drucker);

}  // namespace fenster

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QPainter;

#include "Schriftangaben.h"

namespace plattform {

// Ein Druckauftrag aus einer oder mehreren Seiten. Koordinaten sind Geräteeinheiten des
// bedruckbaren Bereichs einer Seite, (0, 0) oben links, y nach unten; Text wird mit seiner
// linken oberen Ecke gesetzt. Der Auftrag geht erst mit BeendeAuftrag() hinaus, ganz oder gar
// nicht: ein Drucker bekommt alle Seiten in einem Auftrag, eine Datei entsteht erst dann.
class Drucker {
 public:
  virtual ~Drucker() = default;
  // Beginnt den Auftrag und seine erste Seite. Ein Laufzeitfehler, wenn der Drucker keinen
  // Auftrag annimmt.
  virtual void BeginneAuftrag() = 0;
  // Schließt die Seite ab und beginnt die nächste; die Schrift bleibt gesetzt.
  virtual void NeueSeite() = 0;
  // Größe in Punkten: die Buchstaben behalten sie bei jeder Auflösung.
  virtual void SetzeSchrift(const Schriftangaben& schrift) = 0;
  // Was rechts über den bedruckbaren Bereich hinausgeht, kommt nicht aufs Papier.
  virtual void SchreibeText(int x, int y, const QString& text) = 0;
  // Lässt `malen` frei auf die Seite zeichnen, in denselben Geräteeinheiten (Striche wie der
  // Balken über der Periode, Kästchen eines Arbeitsblatts); Stift, Schrift und Transformation
  // sind danach wieder wie vorher.
  virtual void Male(const std::function<void(QPainter& maler)>& malen) = 0;
  // Schickt alle Seiten ab; ein Laufzeitfehler, wenn der Drucker sie ablehnt oder sie nicht
  // ankommen. Danach ist der Auftrag in jedem Fall zu Ende.
  virtual void BeendeAuftrag() = 0;
  // Verwirft einen begonnenen Auftrag nach einem Fehler, ohne etwas abzuschicken.
  virtual void BrichAuftragAb() noexcept = 0;
  // Höhe und Breite des bedruckbaren Bereichs jeder Seite in Geräteeinheiten.
  virtual int Seitenhoehe() const = 0;
  virtual int Seitenbreite() const = 0;
  // Das Papier für Meldungen, etwa "A4 (210 × 297 mm)".
  virtual QString Papier() const = 0;
};

// Hält einen Auftrag offen, bis Beenden() ihn abschickt. Wer vorher hinausgeht (ein Fehler),
// bricht ihn ab, damit der nächste Druck wieder beginnen kann.
class Druckauftrag {
 public:
  explicit Druckauftrag(Drucker& drucker) : drucker_(drucker) { drucker_.BeginneAuftrag(); }
  ~Druckauftrag() {
    if (offen_) drucker_.BrichAuftragAb();
  }
  Druckauftrag(const Druckauftrag&) = delete;
  Druckauftrag& operator=(const Druckauftrag&) = delete;

  void Beenden() {
    offen_ = false;
    drucker_.BeendeAuftrag();
  }

 private:
  Drucker& drucker_;
  bool offen_ = true;
};

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "Schriftangaben.h"

namespace plattform {

// Ein Druckauftrag auf einem Drucker. Koordinaten sind Geräteeinheiten des bedruckbaren
// Bereichs, (0, 0) oben links, y nach unten; Text wird mit seiner linken oberen Ecke gesetzt.
class Drucker {
 public:
  virtual ~Drucker() = default;
  // Ein Laufzeitfehler, wenn der Drucker keinen Auftrag annimmt.
  virtual void BeginneAuftrag() = 0;
  // Größe in Punkten: die Buchstaben behalten sie bei jeder Auflösung.
  virtual void SetzeSchrift(const Schriftangaben& schrift) = 0;
  virtual void SchreibeText(int x, int y, const QString& text) = 0;
  // Schickt die Seite ab; ein Laufzeitfehler, wenn der Drucker sie ablehnt. Danach ist der
  // Auftrag in jedem Fall zu Ende.
  virtual void BeendeAuftrag() = 0;
  // Verwirft einen begonnenen Auftrag nach einem Fehler, ohne etwas abzuschicken.
  virtual void BrichAuftragAb() noexcept = 0;
  // Höhe des bedruckbaren Bereichs in Geräteeinheiten und Auflösung in Punkten je Zoll.
  virtual int Seitenhoehe() const = 0;
  virtual int Aufloesung() const = 0;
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

#pragma once

#include <QString>
#include <cstdint>

namespace plattform {

// Ein Druckauftrag auf dem Standarddrucker. Koordinaten sind Geräteeinheiten des
// bedruckbaren Bereichs, (0, 0) oben links; Text wird mit seiner linken oberen Ecke gesetzt.
class Drucker {
 public:
  virtual ~Drucker() = default;
  virtual void BeginneAuftrag() = 0;
  virtual void SetzeSchrift(const QString& name, int punkte, bool fett, bool kursiv,
                            bool unterstrichen, bool durchgestrichen) = 0;
  virtual void SchreibeText(int x, int y, const QString& text) = 0;
  virtual void BeendeAuftrag() = 0;
  // Höhe des bedruckbaren Bereichs und Auflösung in Punkten je Zoll.
  virtual int Seitenhoehe() const = 0;
  virtual int Aufloesung() const = 0;
};

}  // namespace plattform

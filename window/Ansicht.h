// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>

// Die Größe der Anzeige: Stufen, welche davon auf den Schirm passt, und Strg+Mausrad.
namespace fenster {

// Die Stufen in Prozent der Grundgröße; die erste ist die Grundgröße.
inline constexpr std::array<int, 6> kZoomstufen{100, 125, 150, 200, 250, 300};

// Die Stufe, auf die ein Schritt von `jetzt` nach `gewuenscht` führt: kleiner geht immer;
// größer nur so weit, wie `passt` es erlaubt (die größte passende Stufe dazwischen), sonst
// bleibt es bei `jetzt`.
size_t ZielStufe(size_t jetzt, size_t gewuenscht, const std::function<bool(size_t)>& passt);

// Ob ein Fenster, dessen Fläche in der Grundgröße `flaeche` misst, bei `prozent` samt
// `zuschlag` (Menüleiste, Rahmen, Titelleiste) in den verfügbaren Bereich passt.
bool PasstAufDenSchirm(QSize flaeche, int prozent, QSize zuschlag, const QRect& verfuegbar);

// Strg+Mausrad über einem Fenster: je Raste (120 Achtelgrad, auch aus vielen kleinen Schritten
// eines Touchpads zusammengezählt) einmal größer oder kleiner. Das Rad rollt dann nichts.
class Zoomrad : public QObject {
  Q_OBJECT

 public:
  Zoomrad(QWidget* fenster, std::function<void()> groesser, std::function<void()> kleiner);

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  bool Filtern(QObject* objekt, QEvent* ereignis);
  QWidget* fenster_;
  std::function<void()> groesser_;
  std::function<void()> kleiner_;
  int gesammelt_ = 0;
};

}  // namespace fenster

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ansicht.h"

#include <QApplication>
#include <QWheelEvent>
#include <cmath>

#include "Ausnahmegrenze.h"

namespace fenster {

// Chooses the largest zoom step that still fits and turns Ctrl+wheel movements into calls of two
// callbacks. ZielStufe tries steps from the wanted one downwards and never asks passt when
// shrinking. Zoomrad listens at the whole application and keeps the wheel remainder from one event
// to the next.
size_t ZielStufe(size_t jetzt, size_t gewuenscht, const std::function<bool(size_t)>& passt) {
  if (gewuenscht >= kZoomstufen.size()) gewuenscht = kZoomstufen.size() - 1;
  if (gewuenscht <= jetzt) return gewuenscht;
  for (size_t stufe = gewuenscht; stufe > jetzt; --stufe)
    if (passt(stufe)) return stufe;
  return jetzt;
}

bool PasstAufDenSchirm(QSize flaeche, int prozent, QSize zuschlag, const QRect& verfuegbar) {
  // Ohne Schirm (etwa vor dem ersten Zeigen) ist nichts zu klein.
  if (verfuegbar.isEmpty()) return true;
  const auto gross = [prozent](int mass) {
    return static_cast<int>(std::lround(mass * prozent / 100.0));
  };
  // Only the area is scaled, zuschlag is added as it is: 688 x 265 at 125 percent gives 860 x 331
  // plus zuschlag.
  const QSize rahmen = QSize(gross(flaeche.width()), gross(flaeche.height())) + zuschlag;
  return rahmen.width() <= verfuegbar.width() && rahmen.height() <= verfuegbar.height();
}

Zoomrad::Zoomrad(QWidget* fenster, std::function<void()> groesser, std::function<void()> kleiner)
    : QObject(fenster),
      fenster_(fenster),
      groesser_(std::move(groesser)),
      kleiner_(std::move(kleiner)) {
  // Das Rad geht an das Widget unter der Maus (das Ausgabefeld rollte sonst), nicht an das
  // Fenster.
  qApp->installEventFilter(this);
}

bool Zoomrad::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Stays false if Filtern ends with an exception, so the event is not swallowed then.
  bool gefiltert = false;
  plattform::AnDerGrenze([&] { gefiltert = Filtern(objekt, ereignis); });
  return gefiltert;
}

bool Zoomrad::Filtern(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() != QEvent::Wheel) return false;
  const auto* widget = qobject_cast<QWidget*>(objekt);
  if (widget == nullptr || widget->window() != fenster_) return false;
  const auto* rad = static_cast<QWheelEvent*>(ereignis);
  if (!rad->modifiers().testFlag(Qt::ControlModifier)) {
    // A turn without Ctrl drops the remainder, otherwise it would count towards the next zoom.
    gesammelt_ = 0;
    return false;
  }
  gesammelt_ += rad->angleDelta().y();
  // Three deltas of 50 add up to 150: one call, and 30 stay for the next event.
  while (gesammelt_ >= 120) {
    gesammelt_ -= 120;
    groesser_();
  }
  while (gesammelt_ <= -120) {
    gesammelt_ += 120;
    kleiner_();
  }
  return true;
}

}  // namespace fenster

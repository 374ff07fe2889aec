// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bildschirmflaeche.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace plattform {

// Computes where windows go and how large they may be within a screen's available area. The
// functions on rectangles and sizes are pure arithmetic; DialogEinpassen applies them to a real
// dialog. It takes the area from VerfuegbareFlaeche, caps the wanted size with EingepassteGroesse
// and only then asks LageImBereich for the position, which depends on that final size.
QPoint Fensterlage(const QRect& verfuegbar, const QSize& rahmen) {
  if (rahmen.width() > verfuegbar.width() || rahmen.height() > verfuegbar.height())
    return verfuegbar.topLeft();
  QRect lage(QPoint(), rahmen);
  lage.moveCenter(verfuegbar.center());
  return lage.topLeft();
}

QPoint LageImBereich(const QRect& verfuegbar, QPoint mitte, const QSize& rahmen) {
  QRect lage(QPoint(), rahmen);
  lage.moveCenter(mitte);
  const auto einpassen = [](int wert, int anfang, int laenge, int platz) {
    // The outer max lets the left or top edge win when the frame is too large: 1000 wide in 0 to
    // 800, wanted at -100, gives min -200, then 0.
    return std::max(anfang, std::min(wert, anfang + platz - laenge));
  };
  return {einpassen(lage.left(), verfuegbar.left(), rahmen.width(), verfuegbar.width()),
          einpassen(lage.top(), verfuegbar.top(), rahmen.height(), verfuegbar.height())};
}

QSize EingepassteGroesse(const QSize& gewuenscht, const QRect& verfuegbar,
                         const QSize& rahmenzuschlag) {
  // Keeps at least one pixel when the frame margins use up the whole area.
  const QSize platz = (verfuegbar.size() - rahmenzuschlag).expandedTo(QSize(1, 1));
  return gewuenscht.boundedTo(platz);
}

QRect VerfuegbareFlaeche(const QWidget* bezug) {
  const QScreen* bildschirm = bezug != nullptr ? bezug->screen() : nullptr;
  if (bildschirm == nullptr) bildschirm = QGuiApplication::primaryScreen();
  return bildschirm != nullptr ? bildschirm->availableGeometry() : QRect();
}

void DialogEinpassen(QWidget& dialog, bool fest) {
  const QWidget* eltern = dialog.parentWidget();
  const QRect verfuegbar = VerfuegbareFlaeche(eltern != nullptr ? eltern->window() : nullptr);
  if (verfuegbar.isEmpty()) return;
  // Vor dem Zeigen kennt niemand den Rahmen des Dialogs; der des Hauptfensters ist eine gute
  // Schätzung.
  QSize zuschlag;
  if (eltern != nullptr) {
    const QWidget* fenster = eltern->window();
    zuschlag = fenster->frameGeometry().size() - fenster->geometry().size();
  }
  // Applies style and font first, since the size hints depend on them.
  dialog.ensurePolished();
  const QSize gewuenscht = dialog.sizeHint().expandedTo(dialog.minimumSizeHint());
  const QSize groesse = EingepassteGroesse(gewuenscht, verfuegbar, zuschlag);
  if (fest) {
    dialog.setFixedSize(groesse);
  } else {
    // Lowered before resizing, because a larger minimum would override the capped size.
    dialog.setMinimumSize(dialog.minimumSize().boundedTo(groesse));
    dialog.setMaximumSize(verfuegbar.size() - zuschlag);
    dialog.resize(groesse);
  }
  // Über der Mitte des Hauptfensters, aber ganz im verfügbaren Bereich. Qt selbst legte ihn
  // über ein Hauptfenster, das größer als der Schirm ist, halb hinaus.
  const QPoint mitte =
      eltern != nullptr ? eltern->window()->frameGeometry().center() : verfuegbar.center();
  dialog.move(LageImBereich(verfuegbar, mitte, groesse + zuschlag));
}

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace plattform {

// Wohin ein Fenster mit dem Rahmen `rahmen` im verfügbaren Bereich kommt: in die Mitte, wo es
// ganz hineinpasst; sonst an dessen linke obere Ecke, damit Titel, Menü und Felder auf dem
// Schirm bleiben (die Mitte läge dann links oder oberhalb davon).
QPoint Fensterlage(const QRect& verfuegbar, const QSize& rahmen);

// Wohin ein Rahmen der Größe `rahmen` mit der Mitte `mitte` kommt, damit er ganz im
// verfügbaren Bereich liegt; ist er größer, an dessen linke obere Ecke.
QPoint LageImBereich(const QRect& verfuegbar, QPoint mitte, const QSize& rahmen);

// Die Größe eines Fensters, das samt Rahmenzuschlag (Titelleiste, Ränder) in den verfügbaren
// Bereich passt: die gewünschte, wo sie passt, sonst gekappt.
QSize EingepassteGroesse(const QSize& gewuenscht, const QRect& verfuegbar,
                         const QSize& rahmenzuschlag);

// Der verfügbare Bereich des Bildschirms, auf dem `bezug` steht (ohne `bezug` des ersten).
QRect VerfuegbareFlaeche(const QWidget* bezug);

// Bringt einen Dialog vor dem Zeigen auf eine Größe, die in den verfügbaren Bereich passt;
// `fest` macht sie unveränderlich.
void DialogEinpassen(QWidget& dialog, bool fest);

}  // namespace plattform

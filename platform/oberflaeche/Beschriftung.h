// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>

namespace plattform {

// Eine Beschriftung, deren Text zwei Zeilen haben darf, getrennt durch ein einzelnes CR
// (Zeichen 13). Sie wächst mit ihrem Text. Caption() ist immer der ganze Text; gezeigt werden
// davon höchstens kGezeigteZeilen Zeilen zu je kGezeigteZeichen Zeichen, der Rest als "…".
class TBeschriftung : public QLabel {
  Q_OBJECT

 public:
  static constexpr qsizetype kGezeigteZeilen = 2;
  static constexpr qsizetype kGezeigteZeichen = 200;

  explicit TBeschriftung(const QString& caption, QWidget* eltern = nullptr);
  QString Caption() const { return caption_; }
  void SetzeCaption(const QString& caption);

 private:
  QString caption_;
};

// Was die Beschriftung von `caption` zeigt: Zeilenenden als LF, jede Zeile und die Zahl der
// Zeilen gekappt. Einmal linear durch den Text; gesetzt wird nur der gezeigte Teil.
QString GezeigteBeschriftung(const QString& caption);

}  // namespace plattform

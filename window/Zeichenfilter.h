// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QKeyEvent>
#include <QObject>
#include <functional>
#include <optional>

namespace fenster {

// Das Zeichen, das ein Tastendruck tippt, oder nichts, wenn die Taste kein Zeichen tippt
// (Pfeile, Pos1, Ende, Entf, Tab). Mit Strg ist es das Steuerzeichen (Strg+C ist 3), so wie
// X11 es ohnehin liefert.
std::optional<QChar> GetipptesZeichen(const QKeyEvent& taste);

// Ruft für jedes getippte Zeichen die Prüfung auf; setzt sie das Zeichen auf 0, bekommt das
// Feld den Tastendruck nicht.
class Zeichenfilter : public QObject {
  Q_OBJECT

 public:
  using Pruefung = std::function<void(QObject* feld, QChar& zeichen)>;
  Zeichenfilter(Pruefung pruefung, QObject* eltern);

 protected:
  bool eventFilter(QObject* feld, QEvent* ereignis) override;

 private:
  bool Filtern(QObject* feld, QEvent* ereignis);
  Pruefung pruefung_;
};

}  // namespace fenster

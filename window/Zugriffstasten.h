// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenuBar>
#include <QObject>

namespace fenster {

// Teilen sich mehrere Punkte der Menüleiste eine Zugriffstaste ("&Datei" und "&Drucken"),
// wechselt Qt bei jedem Druck zum nächsten und führt einen Befehl dabei sofort aus: das zweite
// Alt+D würde drucken. Dieser Filter macht die Taste eindeutig: es gilt immer der erste Punkt
// der Leiste mit dieser Taste. Die anderen bleiben mit der Maus erreichbar und mit der Tastatur
// wie in Qt üblich: Alt allein drücken, dann wählt D reihum aus, erst die Eingabetaste führt aus.
class EindeutigeZugriffstasten : public QObject {
  Q_OBJECT

 public:
  explicit EindeutigeZugriffstasten(QMenuBar* leiste);

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  bool Filtern(QObject* objekt, QEvent* ereignis);
  QMenuBar* leiste_;
};

// Aus einem offenen Menü führen Links und Rechts auch zu den Befehlen der Leiste selbst
// (Rechne, Drucken). Qt hebt sie dann nur hervor: das Menü ist zu, die Leiste hat keinen Fokus,
// und die Eingabetaste ginge an das Zahlenfeld. Solange so ein Befehl hervorgehoben ist, führen
// Eingabe- und Leertaste ihn aus wie ein Klick, Links und Rechts wandern weiter über die Leiste
// und Escape hebt die Hervorhebung auf.
class LeistenbefehleMitTastatur : public QObject {
  Q_OBJECT

 public:
  explicit LeistenbefehleMitTastatur(QMenuBar* leiste);

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  bool Filtern(QObject* objekt, QEvent* ereignis);
  QAction* Nachbar(QAction* punkt, int richtung) const;
  QMenuBar* leiste_;
  bool ausDemMenue_ = false;
};

}  // namespace fenster

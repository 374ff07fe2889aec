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
  QMenuBar* leiste_;
};

}  // namespace fenster

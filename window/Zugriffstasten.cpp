#include "Zugriffstasten.h"

#include <QAction>
#include <QMenu>
#include <QShortcutEvent>

namespace fenster {

EindeutigeZugriffstasten::EindeutigeZugriffstasten(QMenuBar* leiste)
    : QObject(leiste), leiste_(leiste) {
  leiste->installEventFilter(this);
}

bool EindeutigeZugriffstasten::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt != leiste_ || ereignis->type() != QEvent::Shortcut) return false;
  const auto* kurzwahl = static_cast<QShortcutEvent*>(ereignis);
  if (!kurzwahl->isAmbiguous()) return false;
  for (QAction* punkt : leiste_->actions()) {
    if (!punkt->isVisible() || !punkt->isEnabled()) continue;
    if (QKeySequence::mnemonic(punkt->text()) != kurzwahl->key()) continue;
    if (QMenu* untermenue = punkt->menu()) {
      leiste_->setActiveAction(punkt);
      // Wie beim Öffnen mit eindeutiger Taste steht die Auswahl auf dem ersten Eintrag.
      for (QAction* eintrag : untermenue->actions()) {
        if (eintrag->isSeparator() || !eintrag->isVisible() || !eintrag->isEnabled()) continue;
        untermenue->setActiveAction(eintrag);
        break;
      }
    } else {
      punkt->trigger();
    }
    return true;
  }
  return false;
}

}  // namespace fenster

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zugriffstasten.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcutEvent>

#include "Ausnahmegrenze.h"

namespace fenster {

// Two event filters give the menu bar keyboard handling that Qt lacks. The first sits on the bar
// itself and decides ambiguous access keys; the second sits on the application and serves bar
// commands highlighted after leaving a menu, which it tracks in ausDemMenue_. In both, eventFilter
// passes the event to Filtern, whose true consumes it and whose false leaves it to Qt.
EindeutigeZugriffstasten::EindeutigeZugriffstasten(QMenuBar* leiste)
    : QObject(leiste), leiste_(leiste) {
  leiste->installEventFilter(this);
}

// The result starts as false, so an event whose handling breaks off is not consumed.
bool EindeutigeZugriffstasten::eventFilter(QObject* objekt, QEvent* ereignis) {
  bool gefiltert = false;
  plattform::AnDerGrenze([&] { gefiltert = Filtern(objekt, ereignis); });
  return gefiltert;
}

bool EindeutigeZugriffstasten::Filtern(QObject* objekt, QEvent* ereignis) {
  if (objekt != leiste_ || ereignis->type() != QEvent::Shortcut) return false;
  const auto* kurzwahl = static_cast<QShortcutEvent*>(ereignis);
  // An unambiguous key is left to Qt.
  if (!kurzwahl->isAmbiguous()) return false;
  for (QAction* punkt : leiste_->actions()) {
    // A hidden or disabled item must not take the key away from a usable one further along.
    if (!punkt->isVisible() || !punkt->isEnabled()) continue;
    // mnemonic() yields Alt plus the marked letter: "&Datei" and "&Drucken" both give Alt+D, and
    // the order in the bar decides.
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
    // Consumed, so Qt does not also move on to the next item with this key.
    return true;
  }
  return false;
}

LeistenbefehleMitTastatur::LeistenbefehleMitTastatur(QMenuBar* leiste)
    : QObject(leiste), leiste_(leiste) {
  // Die Tasten gehen an das Feld mit dem Fokus, nicht an die Leiste.
  qApp->installEventFilter(this);
}

// Searches in a circle, at most once around. Adding anzahl keeps the index from going negative:
// from 0 to the left with five items, (0 - 1 + 5) % 5 = 4. If no other item is usable, punkt comes
// back; an empty bar never reaches the division.
QAction* LeistenbefehleMitTastatur::Nachbar(QAction* punkt, int richtung) const {
  const QList<QAction*> punkte = leiste_->actions();
  const auto anzahl = punkte.size();
  qsizetype index = punkte.indexOf(punkt);
  for (qsizetype schritt = 0; schritt < anzahl; ++schritt) {
    index = (index + richtung + anzahl) % anzahl;
    QAction* naechster = punkte[index];
    if (naechster->isVisible() && naechster->isEnabled() && !naechster->isSeparator())
      return naechster;
  }
  return punkt;
}

bool LeistenbefehleMitTastatur::eventFilter(QObject* objekt, QEvent* ereignis) {
  bool gefiltert = false;
  plattform::AnDerGrenze([&] { gefiltert = Filtern(objekt, ereignis); });
  return gefiltert;
}

bool LeistenbefehleMitTastatur::Filtern(QObject* objekt, QEvent* ereignis) {
  // A mouse click ends the state but still goes to its target.
  if (ereignis->type() == QEvent::MouseButtonPress) ausDemMenue_ = false;
  if (ereignis->type() != QEvent::KeyPress) return false;
  const int taste = static_cast<QKeyEvent*>(ereignis)->key();
  const bool seitwaerts = taste == Qt::Key_Left || taste == Qt::Key_Right;
  // While a menu is open, Qt handles the keys itself; here it is only noted that the highlight may
  // move on to the bar.
  if (QWidget* offen = QApplication::activePopupWidget()) {
    // Links oder Rechts in einem Menü dieser Leiste: danach kann ein Befehl der Leiste
    // hervorgehoben sein.
    auto* menue = qobject_cast<QMenu*>(offen);
    if (seitwaerts && objekt == offen && menue != nullptr &&
        leiste_->actions().contains(menue->menuAction()))
      ausDemMenue_ = true;
    return false;
  }
  QAction* punkt = leiste_->activeAction();
  // An item with a menu, or a bar that has the focus, is served by Qt.
  if (!ausDemMenue_ || punkt == nullptr || punkt->menu() != nullptr || leiste_->hasFocus()) {
    ausDemMenue_ = false;
    return false;
  }
  const auto* widget = qobject_cast<QWidget*>(objekt);
  // Qt offers a key press to the window object before the widget. This first pass must leave
  // ausDemMenue_ set, or the second would do nothing. Other windows keep their keys.
  if (widget == nullptr || widget->window() != leiste_->window()) return false;
  switch (taste) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // State and highlight are cleared before trigger(), because the command may open a dialog
      // that handles further keys before it returns.
      ausDemMenue_ = false;
      leiste_->setActiveAction(nullptr);
      punkt->trigger();
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
      QAction* naechster = Nachbar(punkt, taste == Qt::Key_Right ? 1 : -1);
      // ausDemMenue_ stays set, so the next arrow key can move on.
      leiste_->setActiveAction(naechster);
      if (QMenu* untermenue = naechster->menu()) {
        for (QAction* eintrag : untermenue->actions()) {
          if (eintrag->isSeparator() || !eintrag->isVisible() || !eintrag->isEnabled()) continue;
          untermenue->setActiveAction(eintrag);
          break;
        }
      }
      // Otherwise the arrow key would also move the cursor in the number field.
      return true;
    }
    case Qt::Key_Escape:
      ausDemMenue_ = false;
      leiste_->setActiveAction(nullptr);
      return true;
    default:
      // Jede andere Taste verlässt die Leiste und geht an ihr Ziel.
      ausDemMenue_ = false;
      // Shift or Ctrl pressed alone also ends up here.
      leiste_->setActiveAction(nullptr);
      return false;
  }
}

}  // namespace fenster

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eingabefeld.h"

#include <algorithm>

#include "Ausnahmegrenze.h"

namespace plattform {

TEingabefeld::TEingabefeld(const QString& text, QWidget* eltern) : QLineEdit(text, eltern) {
  hoechstlaenge_ = maxLength();
  connect(this, &QLineEdit::textChanged, this,
          [this] { AnDerGrenze([this] { GrenzeNachziehen(); }); });
}

void TEingabefeld::SetzeHoechstlaenge(int laenge) {
  hoechstlaenge_ = std::max(laenge, 0);
  if (text().size() > hoechstlaenge_)
    setMaxLength(static_cast<int>(text().size()));
  else
    setMaxLength(hoechstlaenge_);
}

void TEingabefeld::setText(const QString& text) {
  // Erst Platz schaffen, sonst kürzt QLineEdit; das Nachziehen senkt die Grenze danach nicht,
  // solange der Text so lang bleibt.
  if (text.size() > maxLength()) setMaxLength(static_cast<int>(text.size()));
  QLineEdit::setText(text);
}

void TEingabefeld::GrenzeNachziehen() {
  const int noetig = std::max(hoechstlaenge_, static_cast<int>(text().size()));
  if (maxLength() <= noetig) return;
  // setMaxLength setzt den Text neu und die Schreibmarke ans Ende; sie kommt zurück. Nach Tippen
  // und Löschen, die den Text kürzen, ist nichts ausgewählt.
  const int marke = cursorPosition();
  setMaxLength(noetig);
  setCursorPosition(marke);
}

}  // namespace plattform

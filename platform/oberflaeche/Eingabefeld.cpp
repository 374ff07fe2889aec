// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eingabefeld.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <algorithm>

#include "Ausnahmegrenze.h"
#include "Laufzeitfehler.h"

namespace plattform {

TEingabefeld::TEingabefeld(const QString& text, QWidget* eltern) : QLineEdit(text, eltern) {
  hoechstlaenge_ = maxLength();
  connect(this, &QLineEdit::textChanged, this,
          [this] { AnDerGrenze([this] { GrenzeNachziehen(); }); });
  // Wer das Gezeigte bearbeitet, meint das Gezeigte.
  connect(this, &QLineEdit::textEdited, this, [this] { ganzerText_.reset(); });
}

void TEingabefeld::SetzeHoechstlaenge(int laenge) {
  hoechstlaenge_ = std::max(laenge, 0);
  if (GezeigterText().size() > hoechstlaenge_)
    setMaxLength(static_cast<int>(GezeigterText().size()));
  else
    setMaxLength(hoechstlaenge_);
}

void TEingabefeld::setText(const QString& text) {
  const QString gezeigt = Auszug(text, kGezeigteZeichen);
  if (gezeigt == text)
    ganzerText_.reset();
  else
    ganzerText_ = text;
  // Erst Platz schaffen, sonst kürzt QLineEdit; das Nachziehen senkt die Grenze danach nicht,
  // solange der Text so lang bleibt.
  if (gezeigt.size() > maxLength()) setMaxLength(static_cast<int>(gezeigt.size()));
  QLineEdit::setText(gezeigt);
}

std::unique_ptr<QMenu> TEingabefeld::ErzeugeKontextmenue() {
  std::unique_ptr<QMenu> menue(createStandardContextMenu());
  // Qt hängt das Kürzel mit einem Tabulator an den Text des Eintrags.
  for (QAction* eintrag : menue->actions()) {
    eintrag->setShortcut({});
    eintrag->setText(eintrag->text().section(u'\t', 0, 0));
  }
  return menue;
}

void TEingabefeld::contextMenuEvent(QContextMenuEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    const std::unique_ptr<QMenu> menue = ErzeugeKontextmenue();
    menue->exec(ereignis->globalPos());
  });
}

void TEingabefeld::GrenzeNachziehen() {
  const int noetig = std::max(hoechstlaenge_, static_cast<int>(GezeigterText().size()));
  if (maxLength() <= noetig) return;
  // setMaxLength setzt den Text neu und die Schreibmarke ans Ende; sie kommt zurück. Nach Tippen
  // und Löschen, die den Text kürzen, ist nichts ausgewählt.
  const int marke = cursorPosition();
  setMaxLength(noetig);
  setCursorPosition(marke);
}

}  // namespace plattform

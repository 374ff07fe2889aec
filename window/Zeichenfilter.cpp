// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zeichenfilter.h"

#include <QInputMethodEvent>

#include "Ausnahmegrenze.h"

namespace fenster {

std::optional<QChar> GetipptesZeichen(const QKeyEvent& taste) {
  // X11 liefert für Entf und Tab die Texte 0x7F und 0x09; das sind Tasten, keine Zeichen.
  switch (taste.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return std::nullopt;
    default:
      break;
  }
  const QString text = taste.text();
  if (text.isEmpty()) return std::nullopt;
  const QChar zeichen = text.front();
  // Mit Strg tippt eine Buchstabentaste ihr Steuerzeichen, auch wenn der Text den Buchstaben
  // nennt (so schicken es manche Plattformen und QTest).
  if (taste.modifiers().testFlag(Qt::ControlModifier)) {
    const char16_t code = zeichen.toUpper().unicode();
    if (code >= u'@' && code <= u'_') return QChar(code & 0x1F);
  }
  return zeichen;
}

Zeichenfilter::Zeichenfilter(Pruefung pruefung, QObject* eltern)
    : QObject(eltern), pruefung_(std::move(pruefung)) {}

bool Zeichenfilter::eventFilter(QObject* feld, QEvent* ereignis) {
  bool gefiltert = false;
  plattform::AnDerGrenze([&] { gefiltert = Filtern(feld, ereignis); });
  return gefiltert;
}

bool Zeichenfilter::Filtern(QObject* feld, QEvent* ereignis) {
  if (ereignis->type() == QEvent::InputMethod) {
    // Über eine Eingabemethode (Tottasten, Compose) getippte Zeichen gehen durch dieselbe
    // Prüfung; der Rest der Eingabe (die Vorschau) bleibt unberührt.
    auto* eingabe = static_cast<QInputMethodEvent*>(ereignis);
    QString erlaubt;
    for (QChar zeichen : eingabe->commitString()) {
      QChar Key = zeichen;
      pruefung_(feld, Key);
      if (!Key.isNull()) erlaubt += Key;
    }
    if (erlaubt != eingabe->commitString())
      eingabe->setCommitString(erlaubt, eingabe->replacementStart(), eingabe->replacementLength());
    return false;
  }
  if (ereignis->type() != QEvent::KeyPress) return false;
  const std::optional<QChar> zeichen = GetipptesZeichen(*static_cast<QKeyEvent*>(ereignis));
  if (!zeichen) return false;
  QChar Key = *zeichen;
  pruefung_(feld, Key);
  return Key.isNull();
}

}  // namespace fenster

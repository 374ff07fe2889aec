#include "platform/Beschriftung.h"

#include <QAccessible>

#include "platform/AusgabeZugang.h"

namespace plattform {

TBeschriftung::TBeschriftung(const QString& caption, QWidget* eltern) : QLabel(eltern) {
  setTextFormat(Qt::PlainText);
  SetzeCaption(caption);
}

void TBeschriftung::SetzeCaption(const QString& caption) {
  caption_ = caption;
  QString angezeigt = caption;
  angezeigt.replace(u'\r', u'\n');
  const bool gleich = angezeigt == text();
  setText(angezeigt);
  adjustSize();
  // Einen neuen Text meldet QLabel selbst als neuen Namen, den gleichen nicht. Ein Bildschirm-
  // leser soll aber auch ein zweites gleiches Ergebnis sprechen.
  if (gleich && ZugangAktiv() && accessibleName().isEmpty()) {
    QAccessibleEvent ereignis(this, QAccessible::NameChanged);
    ZugangMelden(&ereignis);
  }
}

}  // namespace plattform

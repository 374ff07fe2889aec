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
  setText(angezeigt.replace(u'\r', u'\n'));
  adjustSize();
  // Der Name folgt dem Text; gemeldet auch bei gleichem Text, damit ein Bildschirmleser jedes
  // neue Ergebnis spricht.
  if (ZugangAktiv() && accessibleName().isEmpty()) {
    QAccessibleEvent ereignis(this, QAccessible::NameChanged);
    ZugangMelden(&ereignis);
  }
}

}  // namespace plattform

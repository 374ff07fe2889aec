#include "Beschriftung.h"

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
}

}  // namespace plattform

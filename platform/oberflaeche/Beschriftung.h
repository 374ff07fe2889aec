#pragma once

#include <QLabel>
#include <QString>

namespace plattform {

// Eine Beschriftung, deren Text zwei Zeilen haben darf, getrennt durch ein einzelnes CR
// (Zeichen 13). Sie wächst mit ihrem Text.
class TBeschriftung : public QLabel {
  Q_OBJECT

 public:
  explicit TBeschriftung(const QString& caption, QWidget* eltern = nullptr);
  QString Caption() const { return caption_; }
  void SetzeCaption(const QString& caption);

 private:
  QString caption_;
};

}  // namespace plattform

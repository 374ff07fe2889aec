// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QString>
#include <memory>

class QMenu;

namespace plattform {

// Ein einzeiliges Textfeld, dessen Höchstlänge nur für Getipptes und Eingefügtes gilt: setText
// nimmt den ganzen Text, auch einen längeren (etwa aus einer Ergebnisdatei). Ein solcher Text
// wird durch Tippen und Einfügen nie länger; ist er auf die Höchstlänge gekürzt, gilt sie wieder.
class TEingabefeld : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEingabefeld(const QString& text, QWidget* eltern = nullptr);

  void SetzeHoechstlaenge(int laenge);

  // Verdeckt QLineEdit::setText, das auf maxLength kürzte.
  void setText(const QString& text);

  // Qts Kontextmenü ohne die Tastenkürzel hinter den Einträgen: Strg+C, Strg+V, Strg+A und die
  // anderen tippen im Zahlenfeld Steuerzeichen, die der Zeichenfilter verwirft. Die Einträge
  // selbst wirken wie immer (Einfügen geht nur über sie).
  std::unique_ptr<QMenu> ErzeugeKontextmenue();

 protected:
  void contextMenuEvent(QContextMenuEvent* ereignis) override;

 private:
  // maxLength ist die Höchstlänge oder, solange der Text länger ist, seine Länge.
  void GrenzeNachziehen();

  int hoechstlaenge_ = 32767;
};

}  // namespace plattform

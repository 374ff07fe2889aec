// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QString>
#include <memory>
#include <optional>

class QMenu;

namespace plattform {

// Ein einzeiliges Textfeld, dessen Höchstlänge nur für Getipptes und Eingefügtes gilt: setText
// nimmt den ganzen Text, auch einen längeren (etwa aus einer Ergebnisdatei). Ein solcher Text
// wird durch Tippen und Einfügen nie länger; ist er auf die Höchstlänge gekürzt, gilt sie wieder.
//
// Einen Text, den kein Feld flüssig zeigen kann (mehr als kGezeigteZeichen Codepunkte oder lange
// Ketten kombinierender Zeichen, Auszug in Laufzeitfehler.h), behält das Feld ganz, zeigt aber nur
// seinen Auszug: sonst formte Qt ihn bei jedem Blinken der Schreibmarke neu. text() ist der ganze
// Text, bis jemand das Gezeigte bearbeitet; dann ist es das Bearbeitete.
class TEingabefeld : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr qsizetype kGezeigteZeichen = 200;

  explicit TEingabefeld(const QString& text, QWidget* eltern = nullptr);

  void SetzeHoechstlaenge(int laenge);

  // Verdeckt QLineEdit::setText, das auf maxLength kürzte.
  void setText(const QString& text);
  // Verdeckt QLineEdit::text, das nur den gezeigten Auszug kennt.
  QString text() const { return ganzerText_ ? *ganzerText_ : QLineEdit::text(); }
  // Was das Feld zeigt.
  QString GezeigterText() const { return QLineEdit::text(); }

  // Qts Kontextmenü ohne die Tastenkürzel hinter den Einträgen: Strg+C, Strg+V, Strg+A und die
  // anderen tippen im Zahlenfeld Steuerzeichen, die der Zeichenfilter verwirft. Die Einträge
  // selbst wirken wie immer (Einfügen geht nur über sie).
  std::unique_ptr<QMenu> ErzeugeKontextmenue();

 protected:
  void contextMenuEvent(QContextMenuEvent* ereignis) override;

 private:
  // maxLength ist die Höchstlänge oder, solange der gezeigte Text länger ist, seine Länge.
  void GrenzeNachziehen();

  int hoechstlaenge_ = 32767;
  std::optional<QString> ganzerText_;
};

}  // namespace plattform

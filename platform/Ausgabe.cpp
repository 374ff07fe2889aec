/*
 * Shows coloured text line by line and lets callers append, delete, select and recolour it. The
 * text lives in inhalt_ as paragraphs; zeilen_ holds no text, only a paragraph index and range for
 * each displayed line. A method that changes the text therefore has to call NeuUmbrechen
 * afterwards, which rebuilds zeilen_ and requests a repaint. Reading lines, deleting them and
 * painting all go through zeilen_.
 */
#include "platform/Ausgabe.h"

#include <QFontInfo>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace plattform {

TAusgabe::TAusgabe(QWidget* eltern) : QAbstractScrollArea(eltern) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
}

TAusgabe::~TAusgabe() = default;

void TAusgabe::Leeren() {
  inhalt_.Leeren();
  auswahlAnfang_ = auswahlLaenge_ = 0;
  NeuUmbrechen();
}

void TAusgabe::SetzeSchreibfarbe(Farbe farbe) { schreibfarbe_ = farbe; }

void TAusgabe::ZeileAnhaengen(const QString& text) {
  QString einheitlich = text;
  // CR LF must be folded first: replacing CR alone beforehand would turn "a\r\nb" into three
  // paragraphs with an empty one in the middle.
  einheitlich.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  for (const QString& teil : einheitlich.split(u'\n')) inhalt_.AbsatzAnhaengen(teil, schreibfarbe_);
  NeuUmbrechen();
}

int32_t TAusgabe::Zeilenzahl() const { return static_cast<int32_t>(zeilen_.size()); }

QString TAusgabe::Zeile(int32_t index) const {
  if (index < 0 || index >= Zeilenzahl()) return {};
  const Anzeigezeile& zeile = zeilen_[static_cast<size_t>(index)];
  return inhalt_.Absaetze()[zeile.absatz].text.mid(zeile.anfang, zeile.laenge);
}

// Does not check `index`; callers pass only existing lines.
qsizetype TAusgabe::PositionDerZeile(int32_t index) const {
  const Anzeigezeile& zeile = zeilen_[static_cast<size_t>(index)];
  return inhalt_.AnfangDesAbsatzes(zeile.absatz) + zeile.anfang;
}

void TAusgabe::ZeileLoeschen(int32_t index) {
  if (index < 0 || index >= Zeilenzahl()) return;
  const qsizetype anfang = PositionDerZeile(index);
  if (index + 1 < Zeilenzahl()) {
    inhalt_.Loeschen(anfang, PositionDerZeile(index + 1) - anfang);
  } else if (anfang > 0) {
    // Die letzte Zeile nimmt den Umbruch davor mit.
    inhalt_.Loeschen(anfang - 1, inhalt_.Laenge() - anfang + 1);
  } else {
    inhalt_.Leeren();
  }
  NeuUmbrechen();
}

void TAusgabe::Markiere(qsizetype anfang, qsizetype laenge) {
  const qsizetype gesamt = inhalt_.Laenge();
  // The start is clamped first because the length limit depends on it: with 10 characters, start 8
  // and length 5 become 8 and 2.
  auswahlAnfang_ = std::clamp<qsizetype>(anfang, 0, gesamt);
  auswahlLaenge_ = std::clamp<qsizetype>(laenge, 0, gesamt - auswahlAnfang_);
  viewport()->update();
}

void TAusgabe::SetzeAuswahlfarbe(Farbe farbe) {
  // Colouring leaves the text as it is, so zeilen_ stays valid and a repaint is enough.
  inhalt_.Faerben(auswahlAnfang_, auswahlLaenge_, farbe);
  viewport()->update();
}

void TAusgabe::SetzeCursor(qsizetype position) { Markiere(position, 0); }

qsizetype TAusgabe::AuswahlAnfang() const { return auswahlAnfang_; }
qsizetype TAusgabe::AuswahlLaenge() const { return auswahlLaenge_; }

void TAusgabe::ErsetzeInhalt(std::vector<Absatz> absaetze) {
  inhalt_.Ersetzen(std::move(absaetze));
  // Old positions mean nothing in the new content.
  auswahlAnfang_ = auswahlLaenge_ = 0;
  NeuUmbrechen();
}

QString TAusgabe::SchriftName() const { return font().family(); }

int TAusgabe::SchriftPunkte() const {
  if (font().pointSizeF() > 0) return static_cast<int>(std::lround(font().pointSizeF()));
  // pointSizeF() is -1 for a font set in pixels; 16 pixels give 12 points.
  return static_cast<int>(std::lround(font().pixelSize() * 72.0 / 96.0));
}

// Vorläufig: jede Zeile ist ein Absatz, ohne Umbruch.
void TAusgabe::NeuUmbrechen() {
  zeilen_.clear();
  const auto& absaetze = inhalt_.Absaetze();
  for (size_t i = 0; i < absaetze.size(); ++i) zeilen_.push_back({i, 0, absaetze[i].text.size()});
  viewport()->update();
}

void TAusgabe::resizeEvent(QResizeEvent* ereignis) {
  QAbstractScrollArea::resizeEvent(ereignis);
  NeuUmbrechen();
}

void TAusgabe::paintEvent(QPaintEvent*) {
  QPainter maler(viewport());
  maler.fillRect(viewport()->rect(), palette().base());
  const QFontMetrics masse(font());
  int y = masse.ascent();
  // `y` is the baseline, so the loop compares the line's top edge and still draws a line cut off
  // at the bottom.
  for (int32_t i = 0; i < Zeilenzahl() && y - masse.ascent() < viewport()->height(); ++i) {
    // front() requires at least one colour run in the paragraph, even an empty one.
    maler.setPen(QColor::fromRgb(
        inhalt_.Absaetze()[zeilen_[static_cast<size_t>(i)].absatz].farben.front().farbe));
    maler.drawText(2, y, Zeile(i));
    y += masse.height();
  }
}

}  // namespace plattform

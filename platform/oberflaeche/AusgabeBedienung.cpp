// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ausgabe.h"
#include "AusgabeZugang.h"
#include "Ausnahmegrenze.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// Die Bedienung des Ausgabefelds: Tasten, Maus und Kontextmenü über den Bewegungen des Dokuments.
namespace plattform {

Ausgabedokument::Zeilenstelle TAusgabe::StelleBeiPunkt(QPointF punkt) const {
  punkt = InGrundmassen(punkt);
  const int64_t zeile =
      verticalScrollBar()->value() + static_cast<int64_t>(std::floor(punkt.y() / Zeilenhoehe()));
  return dokument_.StelleInZeile(zeile, punkt.x() - kInnenrand);
}

qsizetype TAusgabe::PositionAm(QPoint punkt) const { return StelleBeiPunkt(punkt).position; }

namespace {

// Die Auswahl in der Zwischenablage. Sie hält eine Abschrift der gewählten Absätze; Text, RTF
// und HTML entstehen erst, wenn ein Programm sie verlangt (beim Einfügen), und dann einmal.
class Auswahlablage : public QMimeData {
 public:
  // Holds its own copies, so later changes to the field do not alter what is pasted.
  Auswahlablage(std::vector<Absatz> absaetze, Schriftangaben schrift,
                TAusgabe::Reichtextschreiber schreiber)
      : absaetze_(std::move(absaetze)),
        schrift_(std::move(schrift)),
        schreiber_(std::move(schreiber)) {}

  QStringList formats() const override {
    QStringList formen{kText};
    // Rich forms are offered only if their writer has been set; plain text is there in any case.
    if (schreiber_.html) formen << kHtml;
    // LibreOffice fragt nach text/rtf oder text/richtext, andere nach application/rtf.
    if (schreiber_.rtf) formen << kRtfFormen;
    return formen;
  }
  // Asks formats(), so that both give the same answer.
  bool hasFormat(const QString& form) const override { return formats().contains(form); }

 protected:
  // Qt calls this when a program pastes, so errors are held at the boundary here; if building the
  // data fails, the result stays an invalid QVariant.
  QVariant retrieveData(const QString& form, QMetaType) const override {
    QVariant daten;
    AnDerGrenze([&] { daten = Daten(form); });
    return daten;
  }

 private:
  static inline const QString kText = QStringLiteral("text/plain");
  static inline const QString kHtml = QStringLiteral("text/html");
  static inline const QStringList kRtfFormen{QStringLiteral("text/rtf"),
                                             QStringLiteral("application/rtf"),
                                             QStringLiteral("text/richtext")};

  QVariant Daten(const QString& form) const {
    if (form == kText) {
      // The optional tells "not built yet" from "built and empty", so an empty result is not built
      // again either.
      if (!text_) {
        QStringList absaetze;
        for (const Absatz& absatz : absaetze_) absaetze << absatz.text;
        text_ = absaetze.join(u'\n');
      }
      return *text_;
    }
    if (form == kHtml && schreiber_.html) {
      if (!html_) html_ = schreiber_.html(absaetze_, schrift_);
      return *html_;
    }
    // All three names for RTF share one result, which is written once.
    if (kRtfFormen.contains(form) && schreiber_.rtf) {
      if (!rtf_) rtf_ = schreiber_.rtf(absaetze_, schrift_);
      return *rtf_;
    }
    // An unknown form, or one without a writer, yields an invalid QVariant.
    return {};
  }

  std::vector<Absatz> absaetze_;
  Schriftangaben schrift_;
  TAusgabe::Reichtextschreiber schreiber_;
  // Filled on first request from const methods, hence mutable.
  mutable std::optional<QString> text_;
  mutable std::optional<QString> html_;
  mutable std::optional<QByteArray> rtf_;
};

}  // namespace

// Returns a new object each time, because the clipboard takes ownership of what it is given. The
// ordinary clipboard and the primary selection therefore need one each.
QMimeData* TAusgabe::Auswahldaten() const {
  return new Auswahlablage(dokument_.Inhalt().Ausschnitt(AuswahlAnfang(), AuswahlLaenge()),
                           AngabenDerSchrift(), reichtextschreiber_);
}

void TAusgabe::Kopieren() const {
  // Without a selection the clipboard keeps what it held before.
  if (AuswahlLaenge() == 0) return;
  QApplication::clipboard()->setMimeData(Auswahldaten());
}

void TAusgabe::AlsPrimaereAuswahl() const {
  QClipboard* ablage = QApplication::clipboard();
  // Checked before the copy is made, so platforms without a primary selection pay nothing for it.
  if (AuswahlLaenge() == 0 || !ablage->supportsSelection()) return;
  ablage->setMimeData(Auswahldaten(), QClipboard::Selection);
}

void TAusgabe::AllesMarkieren() {
  UmbruchNachfuehren();
  dokument_.AllesMarkieren();
}

void TAusgabe::keyPressEvent(QKeyEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] { Tastendruck(ereignis); });
}

void TAusgabe::Tastendruck(QKeyEvent* ereignis) {
  // Moving by line or page counts wrapped lines, so the wrapping has to be current before a key
  // takes effect.
  UmbruchNachfuehren();
  if (ereignis->matches(QKeySequence::Copy)) {
    Kopieren();
    return;
  }
  if (ereignis->matches(QKeySequence::SelectAll)) {
    AllesMarkieren();
    AlsPrimaereAuswahl();
    return;
  }
  using Bewegung = void (*)(TAusgabe&, bool erweitern);
  // Each entry pairs the plain key with its selecting variant, both leading to the same movement.
  // The lambdas capture nothing, which lets them serve as plain function pointers in a table built
  // once; the field is passed in instead.
  static const struct {
    QKeySequence::StandardKey bewegen, erweitern;
    Bewegung bewegung;
  } tasten[] = {
      {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar,
       [](TAusgabe& feld, bool e) { feld.dokument_.ZeichenVor(e); }},
      {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
       [](TAusgabe& feld, bool e) { feld.dokument_.ZeichenZurueck(e); }},
      {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord,
       [](TAusgabe& feld, bool e) { feld.dokument_.WortVor(e); }},
      {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord,
       [](TAusgabe& feld, bool e) { feld.dokument_.WortZurueck(e); }},
      {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine,
       [](TAusgabe& feld, bool e) { feld.dokument_.ZeileAb(e); }},
      {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine,
       [](TAusgabe& feld, bool e) { feld.dokument_.ZeileAuf(e); }},
      // Eine Seite weiter: erst rollt das Feld, dann folgt die Marke um ebenso viele Zeilen.
      {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage,
       [](TAusgabe& feld, bool e) {
         // Read once, so that the view and the cursor move by the same number of lines. At the end
         // of the text the bar stops at its limit, while the cursor is still sent on by a full
         // page.
         const int seite = feld.SichtbareZeilen();
         feld.verticalScrollBar()->setValue(feld.verticalScrollBar()->value() + seite);
         feld.dokument_.SeiteAb(seite, e);
       }},
      {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage,
       [](TAusgabe& feld, bool e) {
         const int seite = feld.SichtbareZeilen();
         feld.verticalScrollBar()->setValue(feld.verticalScrollBar()->value() - seite);
         feld.dokument_.SeiteAuf(seite, e);
       }},
      {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine,
       [](TAusgabe& feld, bool e) { feld.dokument_.Zeilenanfang(e); }},
      {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine,
       [](TAusgabe& feld, bool e) { feld.dokument_.Zeilenende(e); }},
      {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
       [](TAusgabe& feld, bool e) { feld.dokument_.Dokumentanfang(e); }},
      {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument,
       [](TAusgabe& feld, bool e) { feld.dokument_.Dokumentende(e); }},
  };
  // Asks Qt for the platform's key bindings instead of comparing key codes. The first matching
  // entry wins.
  const auto* taste = std::find_if(std::begin(tasten), std::end(tasten), [&](const auto& t) {
    return ereignis->matches(t.bewegen) || ereignis->matches(t.erweitern);
  });
  if (taste == std::end(tasten)) {
    // Keys without a meaning here are passed on to the parent widget, so its shortcuts keep
    // working.
    ereignis->ignore();
    return;
  }
  // The search accepted either variant; this finds out which one was pressed.
  const bool erweitern = ereignis->matches(taste->erweitern);
  taste->bewegung(*this, erweitern);
  // The document moves only the mark, so scrolling to it is left to the field.
  ZeigeCursor();
  if (erweitern) AlsPrimaereAuswahl();
}

void TAusgabe::mousePressEvent(QMouseEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    // Other buttons leave the mark alone, so a right click keeps the selection that the context
    // menu is to copy.
    if (ereignis->button() != Qt::LeftButton) return;
    UmbruchNachfuehren();
    // With Shift the selection is extended to the clicked place; without it a new one starts
    // there.
    dokument_.SetzeMarke(StelleBeiPunkt(ereignis->position()),
                         ereignis->modifiers() & Qt::ShiftModifier);
    ZeigeCursor();
  });
}

void TAusgabe::mouseMoveEvent(QMouseEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    // Asks for the buttons held down, because a move event names no single button that caused it.
    if (!(ereignis->buttons() & Qt::LeftButton)) return;
    UmbruchNachfuehren();
    QPointF punkt = ereignis->position();
    // Zieht die Maus über den Rand, rollt das Feld mit.
    QScrollBar* balken = verticalScrollBar();
    // One line per mouse event, so the view rolls on only while the mouse keeps moving.
    if (punkt.y() < 0) balken->setValue(balken->value() - 1);
    if (punkt.y() >= viewport()->height()) balken->setValue(balken->value() + 1);
    // Clamped after scrolling, so the mark lands in a row that is now visible: in an area 300
    // high, y = 340 becomes 299. The inner max keeps the upper limit from falling below 0 when the
    // area has no height.
    punkt.setY(std::clamp<qreal>(punkt.y(), 0, std::max(0, viewport()->height() - 1)));
    // While dragging, the selection is always extended from where the button went down.
    dokument_.SetzeMarke(StelleBeiPunkt(punkt), true);
    ZeigeCursor();
  });
}

void TAusgabe::mouseReleaseEvent(QMouseEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    ereignis->accept();
    // Erst am Ende des Ziehens, nicht bei jeder Bewegung: die Abschrift kostet so viel wie
    // die Auswahl lang ist.
    if (ereignis->button() == Qt::LeftButton) AlsPrimaereAuswahl();
  });
}

void TAusgabe::mouseDoubleClickEvent(QMouseEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    if (ereignis->button() != Qt::LeftButton) return;
    UmbruchNachfuehren();
    // Only the position counts here; which side of a line break was hit makes no difference to the
    // word.
    dokument_.WortMarkieren(StelleBeiPunkt(ereignis->position()).position);
    AlsPrimaereAuswahl();
  });
}

// The caller owns the menu. The field is its parent as well, but a menu deleted first removes
// itself from there.
std::unique_ptr<QMenu> TAusgabe::ErzeugeKontextmenue() {
  auto menue = std::make_unique<QMenu>(this);
  // The action is triggered by Qt, outside the call that built the menu, and so needs a boundary
  // of its own.
  QAction* kopieren = menue->addAction(QStringLiteral("&Kopieren"), this,
                                       [this] { AnDerGrenze([this] { Kopieren(); }); });
  // Decided while building and not updated later, which is why contextMenuEvent builds a new menu
  // each time.
  kopieren->setEnabled(dokument_.AuswahlLaenge() > 0);
  menue->addSeparator();
  QAction* alles = menue->addAction(QStringLiteral("Alles &markieren"), this, [this] {
    AnDerGrenze([this] {
      AllesMarkieren();
      AlsPrimaereAuswahl();
    });
  });
  alles->setEnabled(dokument_.Zeichenzahl() > 0);
  return menue;
}

void TAusgabe::contextMenuEvent(QContextMenuEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    const std::unique_ptr<QMenu> menue = ErzeugeKontextmenue();
    // Returns only once the menu has closed, so the unique_ptr keeps it alive for as long as it is
    // shown.
    menue->exec(ereignis->globalPos());
  });
}

}  // namespace plattform

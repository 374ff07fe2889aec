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

// Die Bedienung des Ausgabefelds: Schreibmarke, Auswahl, Tasten, Maus und Kontextmenü.
namespace plattform {

qsizetype TAusgabe::PositionAm(QPoint punkt) const {
  Sicherstellen();
  bool amEnde = false;
  return PositionBeiPunkt(InGrundmassen(punkt), &amEnde);
}

void TAusgabe::Markiere(qsizetype anfang, qsizetype laenge) {
  Bereitmachen();
  const Markenaenderung aenderung(*this);
  const qsizetype gesamt = Gesamtlaenge();
  anker_ = std::clamp<qsizetype>(anfang, 0, gesamt);
  cursor_ = anker_ + std::clamp<qsizetype>(laenge, 0, gesamt - anker_);
  cursorAmEnde_ = false;
  zielX_.reset();
  ZeigeCursor();
  viewport()->update();
}

void TAusgabe::SetzeCursor(qsizetype position) { Markiere(position, 0); }

qsizetype TAusgabe::AuswahlAnfang() const { return std::min(anker_, cursor_); }
qsizetype TAusgabe::AuswahlLaenge() const { return std::abs(cursor_ - anker_); }

QString TAusgabe::AusgewaehlterText() const {
  return inhalt_.Text(AuswahlAnfang(), AuswahlLaenge());
}

namespace {

// Die Auswahl in der Zwischenablage. Sie hält eine Abschrift der gewählten Absätze; Text, RTF
// und HTML entstehen erst, wenn ein Programm sie verlangt (beim Einfügen), und dann einmal.
class Auswahlablage : public QMimeData {
 public:
  Auswahlablage(std::vector<Absatz> absaetze, Schriftangaben schrift,
                TAusgabe::Reichtextschreiber schreiber)
      : absaetze_(std::move(absaetze)),
        schrift_(std::move(schrift)),
        schreiber_(std::move(schreiber)) {}

  QStringList formats() const override {
    QStringList formen{kText};
    if (schreiber_.html) formen << kHtml;
    // LibreOffice fragt nach text/rtf oder text/richtext, andere nach application/rtf.
    if (schreiber_.rtf) formen << kRtfFormen;
    return formen;
  }
  bool hasFormat(const QString& form) const override { return formats().contains(form); }

 protected:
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
    if (kRtfFormen.contains(form) && schreiber_.rtf) {
      if (!rtf_) rtf_ = schreiber_.rtf(absaetze_, schrift_);
      return *rtf_;
    }
    return {};
  }

  std::vector<Absatz> absaetze_;
  Schriftangaben schrift_;
  TAusgabe::Reichtextschreiber schreiber_;
  mutable std::optional<QString> text_;
  mutable std::optional<QString> html_;
  mutable std::optional<QByteArray> rtf_;
};

}  // namespace

QMimeData* TAusgabe::Auswahldaten() const {
  return new Auswahlablage(inhalt_.Ausschnitt(AuswahlAnfang(), AuswahlLaenge()),
                           AngabenDerSchrift(), reichtextschreiber_);
}

void TAusgabe::Kopieren() const {
  if (AuswahlLaenge() == 0) return;
  QApplication::clipboard()->setMimeData(Auswahldaten());
}

void TAusgabe::AlsPrimaereAuswahl() const {
  QClipboard* ablage = QApplication::clipboard();
  if (AuswahlLaenge() == 0 || !ablage->supportsSelection()) return;
  ablage->setMimeData(Auswahldaten(), QClipboard::Selection);
}

void TAusgabe::AllesMarkieren() {
  Bereitmachen();
  const Markenaenderung aenderung(*this);
  anker_ = 0;
  cursor_ = Gesamtlaenge();
  cursorAmEnde_ = false;
  viewport()->update();
}

void TAusgabe::ZeigeCursor() {
  if (inhalt_.IstLeer()) return;
  const int64_t zeile = ZeileDerPosition(cursor_, cursorAmEnde_);
  QScrollBar* balken = verticalScrollBar();
  const int sichtbar = SichtbareZeilen();
  if (zeile < balken->value())
    balken->setValue(static_cast<int>(zeile));
  else if (zeile >= balken->value() + sichtbar)
    balken->setValue(static_cast<int>(zeile - sichtbar + 1));
}

qreal TAusgabe::XDerPosition(qsizetype position, bool amEnde) const {
  if (inhalt_.IstLeer()) return kInnenrand;
  const Zeilenort ort = ZeileBei(ZeileDerPosition(position, amEnde));
  const Ort stelle = OrtBei(position);
  return kInnenrand + zeilen_.Breiten().Summe(inhalt_.Absaetze()[ort.absatz].text,
                                              ZeilenAnfang(ort),
                                              std::max(ZeilenAnfang(ort), stelle.index));
}

qsizetype TAusgabe::PositionBeiPunkt(QPointF punkt, bool* amEnde) const {
  *amEnde = false;
  const int64_t gesamt = zeilen_.Zahl();
  if (gesamt == 0) return 0;
  const int64_t zeile = std::clamp<int64_t>(
      verticalScrollBar()->value() + static_cast<int64_t>(std::floor(punkt.y() / Zeilenhoehe())), 0,
      gesamt - 1);
  const Zeilenort ort = ZeileBei(zeile);
  const QString& text = inhalt_.Absaetze()[ort.absatz].text;
  const qsizetype vorn = zeilen_.AbsatzAnfang(ort.absatz);
  const qsizetype ende = ZeilenEnde(ort);
  qreal x = kInnenrand;
  for (qsizetype i = ZeilenAnfang(ort); i < ende; ++i) {
    const qreal w = zeilen_.Breiten().Breite(text, i);
    if (!IstPaarRest(text, i) && punkt.x() < x + w / 2) return vorn + i;
    x += w;
  }
  *amEnde = ort.zeile + 1 < zeilen_.ZeilenDesAbsatzes(ort.absatz);
  return vorn + ende;
}

void TAusgabe::BewegeCursor(qsizetype position, bool erweitern, bool amEnde) {
  const Markenaenderung aenderung(*this);
  cursor_ = std::clamp<qsizetype>(position, 0, Gesamtlaenge());
  if (!erweitern) anker_ = cursor_;
  cursorAmEnde_ = amEnde;
  ZeigeCursor();
  viewport()->update();
}

namespace {
bool IstWortzeichen(QChar zeichen) { return zeichen.isLetterOrNumber() || zeichen == u'_'; }
}  // namespace

QChar TAusgabe::ZeichenBei(qsizetype position) const {
  const Ort ort = OrtBei(position);
  const QString& text = inhalt_.Absaetze()[ort.absatz].text;
  return ort.index < text.size() ? text.at(ort.index) : QChar(u'\n');
}

qsizetype TAusgabe::Wortanfang(qsizetype position) const {
  const Ort ort = OrtBei(position);
  const QString& text = inhalt_.Absaetze()[ort.absatz].text;
  qsizetype i = ort.index;
  while (i > 0 && IstWortzeichen(text.at(i - 1))) --i;
  return zeilen_.AbsatzAnfang(ort.absatz) + i;
}

qsizetype TAusgabe::Wortende(qsizetype position) const {
  const Ort ort = OrtBei(position);
  const QString& text = inhalt_.Absaetze()[ort.absatz].text;
  qsizetype i = ort.index;
  while (i < text.size() && IstWortzeichen(text.at(i))) ++i;
  return zeilen_.AbsatzAnfang(ort.absatz) + i;
}

void TAusgabe::keyPressEvent(QKeyEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] { Tastendruck(ereignis); });
}

void TAusgabe::Tastendruck(QKeyEvent* ereignis) {
  Bereitmachen();
  if (ereignis->matches(QKeySequence::Copy)) {
    Kopieren();
    return;
  }
  if (ereignis->matches(QKeySequence::SelectAll)) {
    AllesMarkieren();
    AlsPrimaereAuswahl();
    return;
  }
  enum class Schritt {
    ZeichenVor,
    ZeichenZurueck,
    WortVor,
    WortZurueck,
    ZeileAb,
    ZeileAuf,
    SeiteAb,
    SeiteAuf,
    Zeilenanfang,
    Zeilenende,
    Anfang,
    Ende
  };
  static const struct {
    QKeySequence::StandardKey bewegen, erweitern;
    Schritt schritt;
  } tasten[] = {
      {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Schritt::ZeichenVor},
      {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Schritt::ZeichenZurueck},
      {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, Schritt::WortVor},
      {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, Schritt::WortZurueck},
      {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Schritt::ZeileAb},
      {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Schritt::ZeileAuf},
      {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Schritt::SeiteAb},
      {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Schritt::SeiteAuf},
      {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Schritt::Zeilenanfang},
      {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Schritt::Zeilenende},
      {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Schritt::Anfang},
      {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Schritt::Ende},
  };
  const auto* taste = std::find_if(std::begin(tasten), std::end(tasten), [&](const auto& t) {
    return ereignis->matches(t.bewegen) || ereignis->matches(t.erweitern);
  });
  if (taste == std::end(tasten)) {
    ereignis->ignore();
    return;
  }
  const bool erweitern = ereignis->matches(taste->erweitern);
  const qsizetype gesamt = Gesamtlaenge();
  const int64_t zeilen = zeilen_.Zahl();
  qsizetype ziel = cursor_;
  bool amEnde = false;
  std::optional<qreal> zielX;

  // Zwischen den Teilen eines Surrogatpaars bleibt die Marke nie stehen.
  const auto imPaar = [this](qsizetype position) {
    const Ort ort = OrtBei(position);
    return IstPaarRest(inhalt_.Absaetze()[ort.absatz].text, ort.index);
  };

  // Zeilenweise Schritte behalten die waagrechte Lage, auch über kurze Zeilen hinweg.
  const auto inZeile = [&](int64_t verschiebung) {
    if (zeilen == 0) return;
    const int64_t jetzt = ZeileDerPosition(cursor_, cursorAmEnde_);
    const int64_t neu = std::clamp<int64_t>(jetzt + verschiebung, 0, zeilen - 1);
    zielX = zielX_ ? *zielX_ : XDerPosition(cursor_, cursorAmEnde_);
    if (neu == jetzt) {
      amEnde = cursorAmEnde_;
      return;
    }
    const int64_t erste = verticalScrollBar()->value();
    ziel = PositionBeiPunkt(
        QPointF(*zielX, (static_cast<double>(neu - erste) + 0.5) * Zeilenhoehe()), &amEnde);
  };

  switch (taste->schritt) {
    case Schritt::ZeichenVor:
      if (!erweitern && AuswahlLaenge() > 0) {
        ziel = AuswahlAnfang() + AuswahlLaenge();
      } else if (ziel < gesamt) {
        ++ziel;
        if (imPaar(ziel)) ++ziel;
      }
      break;
    case Schritt::ZeichenZurueck:
      if (!erweitern && AuswahlLaenge() > 0) {
        ziel = AuswahlAnfang();
      } else if (ziel > 0) {
        --ziel;
        if (imPaar(ziel)) --ziel;
      }
      break;
    case Schritt::WortVor:
      while (ziel < gesamt && IstWortzeichen(ZeichenBei(ziel))) ++ziel;
      while (ziel < gesamt && !IstWortzeichen(ZeichenBei(ziel))) ++ziel;
      break;
    case Schritt::WortZurueck:
      while (ziel > 0 && !IstWortzeichen(ZeichenBei(ziel - 1))) --ziel;
      while (ziel > 0 && IstWortzeichen(ZeichenBei(ziel - 1))) --ziel;
      break;
    case Schritt::ZeileAb:
      inZeile(1);
      break;
    case Schritt::ZeileAuf:
      inZeile(-1);
      break;
    case Schritt::SeiteAb:
    case Schritt::SeiteAuf: {
      const int seite = SichtbareZeilen() * (taste->schritt == Schritt::SeiteAb ? 1 : -1);
      verticalScrollBar()->setValue(verticalScrollBar()->value() + seite);
      inZeile(seite);
      break;
    }
    case Schritt::Zeilenanfang:
    case Schritt::Zeilenende:
      if (zeilen > 0) {
        const Zeilenort ort = ZeileBei(ZeileDerPosition(cursor_, cursorAmEnde_));
        const qsizetype vorn = zeilen_.AbsatzAnfang(ort.absatz);
        if (taste->schritt == Schritt::Zeilenanfang) {
          ziel = vorn + ZeilenAnfang(ort);
        } else {
          ziel = vorn + ZeilenEnde(ort);
          amEnde = ort.zeile + 1 < zeilen_.ZeilenDesAbsatzes(ort.absatz);
        }
      }
      break;
    case Schritt::Anfang:
      ziel = 0;
      break;
    case Schritt::Ende:
      ziel = gesamt;
      break;
  }
  BewegeCursor(ziel, erweitern, amEnde);
  zielX_ = zielX;
  if (erweitern) AlsPrimaereAuswahl();
}

void TAusgabe::mousePressEvent(QMouseEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    if (ereignis->button() != Qt::LeftButton) return;
    Bereitmachen();
    bool amEnde = false;
    const qsizetype position = PositionBeiPunkt(InGrundmassen(ereignis->position()), &amEnde);
    BewegeCursor(position, ereignis->modifiers() & Qt::ShiftModifier, amEnde);
    zielX_.reset();
  });
}

void TAusgabe::mouseMoveEvent(QMouseEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    if (!(ereignis->buttons() & Qt::LeftButton)) return;
    Bereitmachen();
    QPointF punkt = ereignis->position();
    // Zieht die Maus über den Rand, rollt das Feld mit.
    QScrollBar* balken = verticalScrollBar();
    if (punkt.y() < 0) balken->setValue(balken->value() - 1);
    if (punkt.y() >= viewport()->height()) balken->setValue(balken->value() + 1);
    punkt.setY(std::clamp<qreal>(punkt.y(), 0, std::max(0, viewport()->height() - 1)));
    bool amEnde = false;
    BewegeCursor(PositionBeiPunkt(InGrundmassen(punkt), &amEnde), true, amEnde);
    zielX_.reset();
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
    Bereitmachen();
    if (inhalt_.IstLeer()) return;
    bool amEnde = false;
    const qsizetype position = PositionBeiPunkt(InGrundmassen(ereignis->position()), &amEnde);
    const qsizetype anfang = Wortanfang(position);
    const qsizetype ende = Wortende(position);
    const Markenaenderung aenderung(*this);
    anker_ = anfang;
    cursor_ = ende > anfang ? ende : std::min(position + 1, Gesamtlaenge());
    cursorAmEnde_ = false;
    viewport()->update();
    AlsPrimaereAuswahl();
  });
}

std::unique_ptr<QMenu> TAusgabe::ErzeugeKontextmenue() {
  auto menue = std::make_unique<QMenu>(this);
  QAction* kopieren = menue->addAction(QStringLiteral("&Kopieren"), this,
                                       [this] { AnDerGrenze([this] { Kopieren(); }); });
  kopieren->setEnabled(AuswahlLaenge() > 0);
  menue->addSeparator();
  QAction* alles = menue->addAction(QStringLiteral("Alles &markieren"), this, [this] {
    AnDerGrenze([this] {
      AllesMarkieren();
      AlsPrimaereAuswahl();
    });
  });
  alles->setEnabled(Gesamtlaenge() > 0);
  return menue;
}

void TAusgabe::contextMenuEvent(QContextMenuEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    const std::unique_ptr<QMenu> menue = ErzeugeKontextmenue();
    menue->exec(ereignis->globalPos());
  });
}

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ausgabe.h"

#include "AusgabeZugang.h"
#include "Ausnahmegrenze.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

namespace plattform {

namespace {

const QColor kGrund = Qt::white;

// Was von der Breite des Felds nicht für Text bleibt: Rahmen, Rollbalken und Innenrand.
int RandUndBalken(const QAbstractScrollArea& feld, int innenrand) {
  return 2 * feld.frameWidth() + feld.verticalScrollBar()->sizeHint().width() + 2 * innenrand;
}

// Steuerzeichen malt die Schrift nicht verlässlich; sie stehen als Leerzeichen da.
QString Malbar(QString text) {
  for (QChar& zeichen : text)
    if (IstSteuerzeichen(zeichen.unicode())) zeichen = u' ';
  return text;
}

}  // namespace

TAusgabe::TAusgabe(QWidget* eltern) : QAbstractScrollArea(eltern) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  randUndBalken_ = RandUndBalken(*this, kInnenrand);
  horizontalScrollBar()->setRange(0, 0);
  ZugangAnmelden();
}

TAusgabe::~TAusgabe() = default;

QFont TAusgabe::Zeichenschrift() const {
  QFont schrift = font();
  schrift.setKerning(false);
  schrift.setStyleStrategy(
      static_cast<QFont::StyleStrategy>(schrift.styleStrategy() | QFont::PreferNoShaping));
  return schrift;
}

qreal TAusgabe::Umbruchbreite() const {
  // Die Breite der Grundgröße ergibt sich aus der vergrößerten genau: jeder Maßstab ab 1 rundet
  // beim Vergrößern um weniger als einen halben Punkt der Grundgröße.
  const int grundbreite = static_cast<int>(std::lround(width() / massstab_));
  return std::max(1, grundbreite - randUndBalken_);
}

void TAusgabe::SetzeMassstab(qreal massstab, const QRect& platz) {
  if (!(massstab >= 1)) return;
  // Erst der Maßstab, dann die Größe: so sieht schon das Ereignis der Größenänderung die alte
  // Umbruchbreite.
  massstab_ = massstab;
  setGeometry(platz);
  RollbalkenAnpassen();
  ZeigeCursor();
  viewport()->update();
}

void TAusgabe::Sicherstellen() const {
  if (!zeilen_.GiltFuer(Umbruchbreite())) AllesUmbrechen();
}

void TAusgabe::Bereitmachen() {
  Sicherstellen();
  if (!balkenVeraltet_) return;
  RollbalkenAnpassen();
  viewport()->update();
}

void TAusgabe::AllesUmbrechen() const {
  if (!zeilen_.HatBreiten()) zeilen_.SetzeBreiten(Zeichenbreiten(Zeichenschrift(), this));
  zeilen_.AllesUmbrechen(Umbruchbreite());
  balkenVeraltet_ = true;
}

void TAusgabe::NachAenderung() {
  const qsizetype gesamt = Gesamtlaenge();
  anker_ = std::min(anker_, gesamt);
  cursor_ = std::min(cursor_, gesamt);
  RollbalkenAnpassen();
  viewport()->update();
}

void TAusgabe::Leeren() {
  Textaenderung aenderung(*this, 0, Gesamtlaenge());
  // Marke und Auswahl springen auf 0; ein Bildschirmleser soll das hören.
  const Markenaenderung marke(*this);
  inhalt_.Leeren();
  zeilen_.Geleert();
  anker_ = cursor_ = 0;
  cursorAmEnde_ = false;
  verticalScrollBar()->setValue(0);
  NachAenderung();
  aenderung.Melden(0);
}

void TAusgabe::SetzeSchreibfarbe(Farbe farbe) {
  schreibfarbe_ = farbe;
  schreibfarbeGesetzt_ = true;
}

void TAusgabe::SetzeGrundfarbe(Farbe farbe) {
  grundfarbe_ = farbe;
  if (!schreibfarbeGesetzt_) schreibfarbe_ = farbe;
}

void TAusgabe::ZeileAnhaengen(const QString& text, Farbe farbe) {
  Bereitmachen();
  const qsizetype laengeVorher = Gesamtlaenge();
  Textaenderung aenderung(*this, laengeVorher, 0);
  const size_t vorher = inhalt_.Absaetze().size();
  const qsizetype rest = AnZeilenendenTeilen(text, [&](qsizetype von, qsizetype bis) {
    inhalt_.AbsatzAnhaengen(text.mid(von, bis - von), farbe);
  });
  // Ohne Zeilenende teilt der Absatz den Text, statt ihn zu kopieren.
  inhalt_.AbsatzAnhaengen(rest == 0 ? text : text.mid(rest), farbe);
  zeilen_.Angehaengt(vorher);
  NachAenderung();
  aenderung.Melden(Gesamtlaenge() - laengeVorher);
}

int32_t TAusgabe::Zeilenzahl() const {
  Sicherstellen();
  return static_cast<int32_t>(
      std::min<int64_t>(zeilen_.Zahl(), std::numeric_limits<int32_t>::max()));
}

QString TAusgabe::Zeile(int32_t index) const {
  Sicherstellen();
  if (index < 0 || index >= zeilen_.Zahl()) return {};
  const Zeilenort ort = ZeileBei(index);
  const qsizetype anfang = ZeilenAnfang(ort);
  return inhalt_.Absaetze()[ort.absatz].text.mid(anfang, ZeilenEnde(ort) - anfang);
}

void TAusgabe::ZeileLoeschen(int32_t index) {
  Bereitmachen();
  const int64_t gesamt = zeilen_.Zahl();
  if (index < 0 || index >= gesamt) return;
  const Zeilenort ort = ZeileBei(index);
  const size_t absatz = ort.absatz;
  const size_t zeilen = zeilen_.ZeilenDesAbsatzes(absatz);
  const qsizetype vorn = zeilen_.AbsatzAnfang(absatz);
  const qsizetype laenge = inhalt_.Absaetze()[absatz].text.size();
  const qsizetype anfang = vorn + ZeilenAnfang(ort);
  const auto entferne = [this](size_t i) { zeilen_.AbsatzEntfernt(i); };
  const auto neuUmbrechen = [this](size_t i) { zeilen_.AbsatzGeaendert(i); };
  std::optional<Textaenderung> aenderung;
  if (index + 1 < gesamt) {
    const bool letzteDesAbsatzes = ort.zeile + 1 == zeilen;
    const qsizetype ende =
        letzteDesAbsatzes ? zeilen_.AbsatzAnfang(absatz + 1) : vorn + ZeilenEnde(ort);
    aenderung.emplace(*this, anfang, ende - anfang);
    inhalt_.Loeschen(anfang, ende - anfang);
    if (zeilen == 1) {
      // Der ganze Absatz ist fort; der folgende rückt unverändert an seine Stelle.
      entferne(absatz);
    } else {
      if (letzteDesAbsatzes) entferne(absatz + 1);
      neuUmbrechen(absatz);
    }
  } else if (zeilen > 1) {
    aenderung.emplace(*this, anfang, vorn + laenge - anfang);
    inhalt_.Loeschen(anfang, vorn + laenge - anfang);
    neuUmbrechen(absatz);
  } else if (absatz > 0) {
    // Die letzte Zeile nimmt das Trennzeichen davor mit; der Absatz davor bleibt, wie er ist.
    aenderung.emplace(*this, anfang - 1, laenge + 1);
    inhalt_.Loeschen(anfang - 1, laenge + 1);
    entferne(absatz);
  } else {
    Leeren();
    return;
  }
  zeilen_.SummenAb(absatz);
  NachAenderung();
  aenderung->Melden(0);
}

void TAusgabe::AbsaetzeAbschneiden(size_t anzahl) {
  if (anzahl >= inhalt_.Absaetze().size()) return;
  if (anzahl == 0) {
    Leeren();
    return;
  }
  Bereitmachen();
  // Weg sind das Trennzeichen vor dem ersten weggenommenen Absatz und alles dahinter.
  const qsizetype anfang = zeilen_.AbsatzAnfang(anzahl) - 1;
  Textaenderung aenderung(*this, anfang, Gesamtlaenge() - anfang);
  inhalt_.AbsaetzeAbschneiden(anzahl);
  zeilen_.Abgeschnitten(anzahl);
  NachAenderung();
  aenderung.Melden(0);
}

std::pair<qsizetype, qsizetype> TAusgabe::AnzeigezeileBei(qsizetype position) const {
  Sicherstellen();
  if (inhalt_.IstLeer()) return {0, 0};
  const Zeilenort ort = ZeileBei(ZeileDerPosition(position, false));
  const qsizetype vorn = zeilen_.AbsatzAnfang(ort.absatz);
  return {vorn + ZeilenAnfang(ort), vorn + ZeilenEnde(ort)};
}

QRect TAusgabe::Zeichenfeld(qsizetype position) const {
  Sicherstellen();
  if (inhalt_.IstLeer()) return {};
  const int hoehe = Zeilenhoehe();
  const int64_t zeile = ZeileDerPosition(position, false) - verticalScrollBar()->value();
  const Ort ort = OrtBei(position);
  const QString& text = inhalt_.Absaetze()[ort.absatz].text;
  const qreal breite = ort.index < text.size() ? zeilen_.Breiten().Breite(text, ort.index) : 0;
  const qreal m = massstab_;
  return QRectF(XDerPosition(position, false) * m, static_cast<qreal>(zeile * hoehe) * m,
                breite * m, hoehe * m)
      .toAlignedRect();
}

void TAusgabe::SetzeAuswahlfarbe(Farbe farbe) {
  inhalt_.Faerben(AuswahlAnfang(), AuswahlLaenge(), farbe);
  viewport()->update();
  FarbeGeaendert(*this);
}

void TAusgabe::ErsetzeInhalt(std::vector<Absatz> absaetze) {
  Textaenderung aenderung(*this, 0, Gesamtlaenge());
  // Marke und Auswahl springen auf 0; ein Bildschirmleser soll das hören.
  const Markenaenderung marke(*this);
  inhalt_.Ersetzen(std::move(absaetze));
  anker_ = cursor_ = 0;
  cursorAmEnde_ = false;
  AllesUmbrechen();
  verticalScrollBar()->setValue(0);
  NachAenderung();
  aenderung.Melden(Gesamtlaenge());
}

QString TAusgabe::SchriftName() const { return font().family(); }

int TAusgabe::SchriftPunkte() const {
  if (font().pointSizeF() > 0) return static_cast<int>(std::lround(font().pointSizeF()));
  return static_cast<int>(std::lround(font().pixelSize() * 72.0 / 96.0));
}

Schriftangaben TAusgabe::AngabenDerSchrift() const {
  const QFont schrift = font();
  return {SchriftName(),    SchriftPunkte(),     schrift.bold(),
          schrift.italic(), schrift.underline(), schrift.strikeOut()};
}

int32_t TAusgabe::ErsteSichtbareZeile() const { return verticalScrollBar()->value(); }

int TAusgabe::Zeilenhoehe() const {
  return std::max(1, QFontMetrics(Zeichenschrift(), this).lineSpacing());
}

int TAusgabe::SichtbareZeilen() const {
  // Aus der eigenen Höhe, denn ein nie gezeigtes Feld hat noch keine gültige Innenfläche.
  const int hoehe = height() - 2 * frameWidth() - horizontalScrollBar()->sizeHint().height();
  return std::max(1, static_cast<int>(std::floor(hoehe / (Zeilenhoehe() * massstab_))));
}

void TAusgabe::RollbalkenAnpassen() {
  balkenVeraltet_ = false;
  const int sichtbar = SichtbareZeilen();
  const int64_t hoechste = std::max<int64_t>(0, zeilen_.Zahl() - sichtbar);
  QScrollBar* balken = verticalScrollBar();
  balken->setRange(0,
                   static_cast<int>(std::min<int64_t>(hoechste, std::numeric_limits<int>::max())));
  balken->setPageStep(sichtbar);
  balken->setSingleStep(1);
  horizontalScrollBar()->setRange(0, 0);
}

void TAusgabe::focusInEvent(QFocusEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    QAbstractScrollArea::focusInEvent(ereignis);
    viewport()->update();
  });
}

void TAusgabe::focusOutEvent(QFocusEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    QAbstractScrollArea::focusOutEvent(ereignis);
    viewport()->update();
  });
}

void TAusgabe::scrollContentsBy(int, int) {
  AnDerGrenze([this] { viewport()->update(); });
}

void TAusgabe::resizeEvent(QResizeEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    QAbstractScrollArea::resizeEvent(ereignis);
    Sicherstellen();
    RollbalkenAnpassen();
    viewport()->update();
  });
}

void TAusgabe::changeEvent(QEvent* ereignis) {
  AnDerGrenze(*ereignis, [&] {
    QAbstractScrollArea::changeEvent(ereignis);
    if (ereignis->type() == QEvent::StyleChange) randUndBalken_ = RandUndBalken(*this, kInnenrand);
    if (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::StyleChange) {
      zeilen_.VergissBreiten();
      AllesUmbrechen();
      RollbalkenAnpassen();
      viewport()->update();
      ZeigeCursor();
    }
  });
}

void TAusgabe::paintEvent(QPaintEvent* ereignis) {
  BeimMalen(*ereignis, [&] { Malen(ereignis); });
}

void TAusgabe::Malen(QPaintEvent* ereignis) {
  Bereitmachen();
  QPainter maler(viewport());
  // Weißer Grund unter jedem Thema: die Ziffern haben feste Farben und blieben sonst auf
  // dunklem Grund kaum lesbar.
  maler.fillRect(ereignis->rect(), kGrund);
  // Gemessen und gesetzt wird in der Grundgröße; vergrößert wird erst beim Malen.
  maler.scale(massstab_, massstab_);
  const QRect flaeche = QRectF(QPointF(ereignis->rect().topLeft()) / massstab_,
                               QSizeF(ereignis->rect().size()) / massstab_)
                            .toAlignedRect();
  const int hoehe = Zeilenhoehe();
  const qreal oberlaenge = QFontMetricsF(Zeichenschrift(), this).ascent();
  const int64_t erste = verticalScrollBar()->value();
  const int64_t gesamt = zeilen_.Zahl();
  const qsizetype auswahlVon = AuswahlAnfang();
  const qsizetype auswahlBis = auswahlVon + AuswahlLaenge();
  const QPalette::ColorGroup gruppe = hasFocus() ? QPalette::Active : QPalette::Inactive;
  const QColor hinterlegt = palette().color(gruppe, QPalette::Highlight);
  const QColor hervorgehoben = palette().color(gruppe, QPalette::HighlightedText);
  maler.setFont(Zeichenschrift());

  // Rechts vom Rand ist nichts zu sehen, und waagrecht rollt das Feld nicht: gemessen und gemalt
  // wird nur bis dorthin, auch in einer Zeile aus Millionen Tabulatoren.
  const qreal rechts = flaeche.right() + 1;
  malaufwand_ = {};
  const int64_t bis = std::min(gesamt, erste + flaeche.bottom() / hoehe + 1);
  for (int64_t zeile = erste + std::max(0, flaeche.top()) / hoehe; zeile < bis; ++zeile) {
    const Zeilenort ort = ZeileBei(zeile);
    const Absatz& absatz = inhalt_.Absaetze()[ort.absatz];
    const qsizetype vorn = zeilen_.AbsatzAnfang(ort.absatz);
    const qsizetype anfang = ZeilenAnfang(ort);
    const qsizetype ende = ZeilenEnde(ort);
    const qreal y = static_cast<qreal>((zeile - erste) * hoehe);
    const qsizetype markiertVon = std::clamp(auswahlVon - vorn, anfang, ende);
    const qsizetype markiertBis = std::clamp(auswahlBis - vorn, anfang, ende);
    size_t lauf = absatz.LaufBei(anfang);
    ++malaufwand_.laeufe;
    qreal x = kInnenrand;
    // In Stücken gleicher Farbe und gleicher Auswahl, jedes an seiner berechneten Stelle.
    // Eine Zeile hat höchstens kZeichenJeZeile Zeichen (Umbruch.h), auch solche ohne Breite.
    for (qsizetype stelle = anfang; stelle < ende && x < rechts;) {
      while (lauf + 1 < absatz.farben.size() && absatz.farben[lauf + 1].anfang <= stelle) {
        ++lauf;
        ++malaufwand_.laeufe;
      }
      qsizetype naechste =
          lauf + 1 < absatz.farben.size() ? std::min(ende, absatz.farben[lauf + 1].anfang) : ende;
      if (stelle < markiertVon)
        naechste = std::min(naechste, markiertVon);
      else if (stelle < markiertBis)
        naechste = std::min(naechste, markiertBis);
      const bool markiert = stelle >= markiertVon && stelle < markiertBis;
      qreal breite = 0;
      qsizetype gemessen = stelle;
      while (gemessen < naechste && (x + breite < rechts || IstPaarRest(absatz.text, gemessen)))
        breite += zeilen_.Breiten().Breite(absatz.text, gemessen++);
      malaufwand_.zeichen += gemessen - stelle;
      if (markiert) maler.fillRect(QRectF(x, y, breite, hoehe), hinterlegt);
      maler.setPen(markiert ? hervorgehoben : QColor::fromRgb(absatz.farben[lauf].farbe));
      maler.drawText(QPointF(x, y + oberlaenge),
                     Malbar(absatz.text.mid(stelle, gemessen - stelle)));
      x += breite;
      stelle = gemessen;
    }
    // Ein markiertes Absatzende zeigt sich als schmales Feld hinter der Zeile.
    const qsizetype trenner = vorn + absatz.text.size();
    if (ende == absatz.text.size() && ort.absatz + 1 < inhalt_.Absaetze().size() &&
        trenner >= auswahlVon && trenner < auswahlBis)
      maler.fillRect(QRectF(x, y, zeilen_.Breiten().Breite(QStringLiteral(" "), 0), hoehe),
                     hinterlegt);
  }

  if (hasFocus() && AuswahlLaenge() == 0) {
    const int64_t zeile = ZeileDerPosition(cursor_, cursorAmEnde_) - erste;
    if (zeile >= 0 && static_cast<qreal>(zeile * hoehe) < viewport()->height() / massstab_) {
      const qreal x = std::round(XDerPosition(cursor_, cursorAmEnde_));
      maler.setPen(Qt::black);
      maler.drawLine(QPointF(x, static_cast<qreal>(zeile * hoehe)),
                     QPointF(x, static_cast<qreal>(zeile * hoehe + hoehe - 1)));
    }
  }
}

}  // namespace plattform

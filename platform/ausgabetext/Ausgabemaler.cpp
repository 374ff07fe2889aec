// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ausgabemaler.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Ausgabedokument.h"

namespace plattform {

namespace {

// Steuerzeichen malt die Schrift nicht verlässlich; sie stehen als Leerzeichen da.
QString Malbar(QString text) {
  for (QChar& zeichen : text)
    if (IstSteuerzeichen(zeichen.unicode())) zeichen = u' ';
  return text;
}

// Eine Zeile in Stücken gleicher Farbe und gleicher Auswahl, jedes an seiner berechneten Stelle.
class Zeilenmaler {
 public:
  Zeilenmaler(QPainter& maler, const Ausgabedokument& dokument, const Malweise& weise, qreal rechts,
              Malaufwand& aufwand)
      : maler_(maler),
        dokument_(dokument),
        weise_(weise),
        rechts_(rechts),
        aufwand_(aufwand),
        auswahlVon_(dokument.AuswahlAnfang()),
        auswahlBis_(auswahlVon_ + dokument.AuswahlLaenge()) {}

  void Malen(int64_t zeile, qreal y) const {
    const Anzeigezeilen& zeilen = dokument_.Zeilen();
    const Anzeigezeilen::Zeilenort ort = zeilen.ZeileBei(zeile);
    const Absatz& absatz = dokument_.Inhalt().Absaetze()[ort.absatz];
    const qsizetype vorn = zeilen.AbsatzAnfang(ort.absatz);
    const qsizetype anfang = zeilen.ZeilenAnfang(ort);
    const qsizetype ende = zeilen.ZeilenEnde(ort);
    const qsizetype markiertVon = std::clamp(auswahlVon_ - vorn, anfang, ende);
    const qsizetype markiertBis = std::clamp(auswahlBis_ - vorn, anfang, ende);
    size_t lauf = absatz.LaufBei(anfang);
    ++aufwand_.laeufe;
    qreal x = weise_.innenrand;
    const qreal hoehe = weise_.zeilenhoehe;
    // Eine Zeile hat höchstens kZeichenJeZeile Zeichen (Umbruch.h), auch solche ohne Breite.
    for (qsizetype stelle = anfang; stelle < ende && x < rechts_;) {
      while (lauf + 1 < absatz.farben.size() && absatz.farben[lauf + 1].anfang <= stelle) {
        ++lauf;
        ++aufwand_.laeufe;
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
      while (gemessen < naechste && (x + breite < rechts_ || IstPaarRest(absatz.text, gemessen)))
        breite += dokument_.Breiten().Breite(absatz.text, gemessen++);
      aufwand_.zeichen += gemessen - stelle;
      if (markiert) maler_.fillRect(QRectF(x, y, breite, hoehe), weise_.hinterlegt);
      maler_.setPen(markiert ? weise_.hervorgehoben : QColor::fromRgb(absatz.farben[lauf].farbe));
      maler_.drawText(QPointF(x, y + weise_.oberlaenge),
                      Malbar(absatz.text.mid(stelle, gemessen - stelle)));
      x += breite;
      stelle = gemessen;
    }
    // Ein markiertes Absatzende zeigt sich als schmales Feld hinter der Zeile.
    const qsizetype trenner = vorn + absatz.text.size();
    if (ende == absatz.text.size() && ort.absatz + 1 < dokument_.Inhalt().Absaetze().size() &&
        trenner >= auswahlVon_ && trenner < auswahlBis_)
      maler_.fillRect(QRectF(x, y, dokument_.Breiten().Breite(QStringLiteral(" "), 0), hoehe),
                      weise_.hinterlegt);
  }

 private:
  QPainter& maler_;
  const Ausgabedokument& dokument_;
  const Malweise& weise_;
  const qreal rechts_;
  Malaufwand& aufwand_;
  const qsizetype auswahlVon_;
  const qsizetype auswahlBis_;
};

}  // namespace

Malaufwand AnzeigezeilenMalen(QPainter& maler, const Ausgabedokument& dokument, int64_t ersteZeile,
                              const QRect& flaeche, const Malweise& weise) {
  // Der Grund unter jedem Thema: die Ziffern haben feste Farben und blieben sonst auf dunklem
  // Grund kaum lesbar.
  maler.fillRect(flaeche, weise.grund);
  // Gemessen und gesetzt wird in der Grundgröße; vergrößert wird erst beim Malen.
  maler.save();
  const qreal m = weise.massstab;
  maler.scale(m, m);
  const QRect grundflaeche =
      QRectF(QPointF(flaeche.topLeft()) / m, QSizeF(flaeche.size()) / m).toAlignedRect();
  maler.setFont(weise.schrift);
  const int hoehe = std::max(1, weise.zeilenhoehe);

  // Rechts vom Rand ist nichts zu sehen, und waagrecht rollt das Feld nicht: gemessen und gemalt
  // wird nur bis dorthin, auch in einer Zeile aus Millionen Tabulatoren.
  Malaufwand aufwand;
  const Zeilenmaler zeilenmaler(maler, dokument, weise, grundflaeche.right() + 1, aufwand);
  const int64_t bis =
      std::min(dokument.Zeilen().Zahl(), ersteZeile + grundflaeche.bottom() / hoehe + 1);
  for (int64_t zeile = ersteZeile + std::max(0, grundflaeche.top()) / hoehe; zeile < bis; ++zeile)
    zeilenmaler.Malen(zeile, static_cast<qreal>((zeile - ersteZeile) * hoehe));

  if (weise.schreibmarke && dokument.AuswahlLaenge() == 0) {
    const Marke& marke = dokument.Schreibmarke();
    const int64_t zeile =
        dokument.Zeilen().ZeileDerPosition(marke.cursor, marke.amEnde) - ersteZeile;
    if (zeile >= 0 && zeile * hoehe <= grundflaeche.bottom()) {
      const qreal x =
          std::round(weise.innenrand + dokument.XDerPosition(marke.cursor, marke.amEnde));
      maler.setPen(Qt::black);
      maler.drawLine(QPointF(x, static_cast<qreal>(zeile * hoehe)),
                     QPointF(x, static_cast<qreal>(zeile * hoehe + hoehe - 1)));
    }
  }
  maler.restore();
  return aufwand;
}

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Blattseiten.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>

#include "Division.h"
#include "Raster.h"
#include "Schreibweise.h"

namespace ueben {

namespace {

// Maße in Zehntelmillimetern.
constexpr double kKopfhoehe = 200;
// Taken off the area's height together with kKopfhoehe in BlattSetzen; the footer text itself is
// drawn in the lower half of this strip.
constexpr double kFusshoehe = 80;
constexpr double kKaestchen = 50;  // 5 mm, wie im Rechenheft
constexpr int kKaestchenZeilen = 4;
constexpr double kAufgabenzeile = 70;
constexpr double kAufgabenabstand = 60;
constexpr double kSpaltenabstand = 100;
constexpr double kNotationszeile = 55;
constexpr double kArtzeile = 50;
constexpr double kRasterzeile = 42;
constexpr double kLoesungsabstand = 45;
// Goes into both the height calculation and the painting through Notation, so the lines counted
// are the lines drawn.
constexpr int kZiffernJeZeile = 56;

// 70 + 4 · 50 + 60 = 330 units per row of tasks. BlattSetzen divides by it and AufgabenMalen
// multiplies by it, so the page count and the positions agree.
double Aufgabenhoehe() { return kAufgabenzeile + kKaestchenZeilen * kKaestchen + kAufgabenabstand; }

QFont Schrift(double pixel, bool fett = false, bool festeBreite = false) {
  QFont schrift(festeBreite ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
  if (festeBreite) schrift.setStyleHint(QFont::Monospace);
  // Sizes are given in tenths of a millimetre, because BlattseiteMalen scales the painter. Qt
  // needs a pixel size above zero, hence the lower bound of 1.
  schrift.setPixelSize(std::max(1, static_cast<int>(pixel)));
  // Ohne Ligaturen: "ff" bleibt zwei Buchstaben, auch für wer den Text aus dem PDF liest.
  schrift.setStyleStrategy(QFont::PreferNoShaping);
  schrift.setBold(fett);
  return schrift;
}

// Asked by both Loesungshoehe and LoesungenMalen; if the two decided differently, the reserved
// height would not fit what is drawn.
bool MitDivision(const rechenweg::Division& division) {
  return division.Schritte() <= kDivisionHoechstensSchritte;
}

rechenweg::Raster DivisionsRaster(const rechenweg::Division& division) {
  rechenweg::Ausschnitt ausschnitt;
  ausschnitt.Bis = division.Schritte();
  ausschnitt.MitKopf = false;  // der Kopf steht schon als Ergebnis daneben
  ausschnitt.MitSchluss = false;
  return rechenweg::Rasteraufbau(division, rechenweg::Rastereinstellungen{}, ausschnitt);
}

std::vector<rechenweg::Notationszeile> Notation(const rechenweg::Division& division) {
  rechenweg::Notationsform form;
  form.ZiffernJeZeile = kZiffernJeZeile;
  return rechenweg::Schreibweise(division, form);
}

// Mirrors the steps of LoesungenMalen: the notation plus the kind line on the left, the written
// division on the right, and the taller side counts. One notation line beside five rows of
// division gives max(55 + 50, 5 · 42) + 45 = 255. A change to the spacing there has to be made
// here as well.
double Loesungshoehe(const Aufgabe& aufgabe) {
  const rechenweg::Division division(aufgabe.zaehler, aufgabe.nenner);
  const double links = static_cast<double>(Notation(division).size()) * kNotationszeile + kArtzeile;
  double rechts = 0;
  if (MitDivision(division)) {
    for (const rechenweg::Rasterzeile& zeile : DivisionsRaster(division).Zeilen)
      if (zeile.Art != rechenweg::Zeilenart::Strich) rechts += kRasterzeile;
  }
  return std::max(links, rechts) + kLoesungsabstand;
}

}  // namespace

void ZeileMitStrichMalen(QPainter& maler, QPointF grundlinie, const QString& text,
                         const rechenweg::Spanne& balken, const rechenweg::Spanne& strich) {
  // Measured for the painter's own device, so that the widths match the text drawn on it.
  const QFontMetricsF mass(maler.font(), maler.device());
  maler.drawText(grundlinie, text);
  // Turns a column into an x position by measuring the text to its left, which works for
  // proportional fonts too. Columns therefore count characters of the whole `text`, including any
  // prefix.
  const auto x = [&](int64_t spalte) {
    return grundlinie.x() + mass.horizontalAdvance(text.left(static_cast<qsizetype>(spalte)));
  };
  // pixelSize() is -1 for a font set in points; the line height then stands in for it.
  const double groesse = maler.font().pixelSize() > 0 ? maler.font().pixelSize() : mass.height();
  const double dicke = std::max(1.0, groesse * 0.07);
  if (!balken.Leer()) {
    // Lower edge of the bar: two bar thicknesses above the capitals, so it does not touch the
    // digits.
    const double y = grundlinie.y() - mass.capHeight() - dicke * 2;
    maler.fillRect(QRectF(x(balken.von), y - dicke, x(balken.bis) - x(balken.von), dicke),
                   Qt::black);
  }
  if (!strich.Leer()) {
    // Der Strich unter dem Produkt als Linie statt der Striche des Textes, auf der Grundlinie.
    const double y = grundlinie.y();
    maler.fillRect(QRectF(x(strich.von), y - dicke / 2, x(strich.bis) - x(strich.von), dicke),
                   Qt::black);
  }
}

namespace {

void ZeileMitStrich(QPainter& maler, QPointF grundlinie, const QString& text,
                    const rechenweg::Spanne& balken, const rechenweg::Spanne& strich) {
  ZeileMitStrichMalen(maler, grundlinie, text, balken, strich);
}

// Everything here ends at 178, just above kKopfhoehe = 200, where both kinds of page begin their
// content. Taller heading lines need a larger kKopfhoehe.
void KopfMalen(QPainter& maler, const Aufgabenblatt& blatt, const Blattsatz& satz,
               const Blattseite& seite) {
  const double breite = satz.bereich.width();
  maler.setFont(Schrift(60, true));
  QString titel = blatt.einstellungen.titel;
  if (seite.teil == Blattteil::Loesungen) titel += QStringLiteral(" – Lösungen");
  maler.drawText(QRectF(0, 0, breite * 0.75, 80), Qt::AlignLeft | Qt::AlignVCenter, titel);
  maler.setFont(Schrift(40));
  maler.drawText(QRectF(breite * 0.75, 0, breite * 0.25, 80), Qt::AlignRight | Qt::AlignVCenter,
                 QStringLiteral("Blatt Nr. %1").arg(blatt.einstellungen.blattnummer));
  if (seite.teil == Blattteil::Aufgaben)
    maler.drawText(QPointF(0, 150),
                   QStringLiteral("Name: ______________________________    Datum: ______________"));
  maler.fillRect(QRectF(0, 175, breite, 3), Qt::black);
}

void AufgabenMalen(QPainter& maler, const Aufgabenblatt& blatt, const Blattsatz& satz,
                   const Blattseite& seite) {
  const double spaltenbreite = (satz.bereich.width() - kSpaltenabstand) / 2;
  // Rounded down so that the grid stays inside its column: a width of 1900 gives columns of 900
  // and 18 boxes.
  const int kaestchenJeZeile = static_cast<int>(spaltenbreite / kKaestchen);
  for (int i = seite.von; i < seite.bis; ++i) {
    // The place counts from the start of the page and fills row by row, even places left and odd
    // ones right. Place 3 at width 1900 lands at x = 1000, y = 200 + 330 = 530.
    const int platz = i - seite.von;
    const double x = (platz % 2) * (spaltenbreite + kSpaltenabstand);
    const double y = kKopfhoehe + (platz / 2) * Aufgabenhoehe();
    const Aufgabe& aufgabe = blatt.aufgaben[static_cast<size_t>(i)];
    maler.setFont(Schrift(45));
    maler.drawText(QPointF(x, y + 50),
                   QStringLiteral("%1) %2 = ?").arg(i + 1).arg(aufgabe.Bruchtext()));
    maler.setPen(QPen(QColor(150, 150, 150), 2));
    const double oben = y + kAufgabenzeile;
    // One line more than there are boxes, to close the last row; the same holds for the columns
    // below.
    for (int zeile = 0; zeile <= kKaestchenZeilen; ++zeile)
      maler.drawLine(QPointF(x, oben + zeile * kKaestchen),
                     QPointF(x + kaestchenJeZeile * kKaestchen, oben + zeile * kKaestchen));
    for (int spalte = 0; spalte <= kaestchenJeZeile; ++spalte)
      maler.drawLine(QPointF(x + spalte * kKaestchen, oben),
                     QPointF(x + spalte * kKaestchen, oben + kKaestchenZeilen * kKaestchen));
    // Text is drawn with the pen, so without this the next task would appear in grey.
    maler.setPen(Qt::black);
  }
}

void LoesungenMalen(QPainter& maler, const Aufgabenblatt& blatt, const Blattsatz& satz,
                    const Blattseite& seite) {
  double y = kKopfhoehe;
  // Left edge of the written division, 1045 at a width of 1900. The notation starts at 0 and
  // shares the same top edge.
  const double mitte = satz.bereich.width() * 0.55;
  for (int i = seite.von; i < seite.bis; ++i) {
    const Aufgabe& aufgabe = blatt.aufgaben[static_cast<size_t>(i)];
    const rechenweg::Division division(aufgabe.zaehler, aufgabe.nenner);
    double zeileY = y;
    maler.setFont(Schrift(40, false, true));
    bool erste = true;
    // Padded to three digits, so "  7) " and " 12) " have equal length and the notation lines up
    // in the fixed-width font.
    const QString nummer = QStringLiteral("%1) ").arg(i + 1, 3);
    for (const rechenweg::Notationszeile& zeile : Notation(division)) {
      zeileY += kNotationszeile;
      // Continuation lines get as many spaces as the number has characters, which keeps their
      // digits under those of the first line.
      const QString text = (erste ? nummer : QString(nummer.size(), u' ')) + zeile.Text;
      rechenweg::Spanne balken = zeile.Balken;
      if (!balken.Leer()) {
        // The span counts columns of zeile.Text alone. With the five characters of "  7) " in
        // front, columns 2 to 3 become 7 to 8.
        balken.von += nummer.size();
        balken.bis += nummer.size();
      }
      ZeileMitStrich(maler, QPointF(0, zeileY), text, balken, {});
      erste = false;
    }
    maler.setFont(Schrift(33));
    // The indent is measured in the notation font, not in the smaller one now set, so that this
    // line starts under the digits above.
    maler.drawText(
        QPointF(QFontMetricsF(Schrift(40, false, true), maler.device()).horizontalAdvance(nummer),
                zeileY + kArtzeile),
        rechenweg::Artangabe(division));
    if (MitDivision(division)) {
      maler.setFont(Schrift(33, false, true));
      // Counts separately from zeileY, because both halves start at the same y and grow at
      // different rates.
      double rasterY = y;
      for (const rechenweg::Rasterzeile& zeile : DivisionsRaster(division).Zeilen) {
        // Der Strich steht gleich unter dem Produkt, ohne eigene Zeile.
        if (zeile.Art == rechenweg::Zeilenart::Strich) {
          // Drawn 8 units below the previous baseline without advancing rasterY, matching
          // Loesungshoehe, which skips these rows. The text is blank but as long as the original,
          // so that columns can still be measured.
          ZeileMitStrich(maler, QPointF(mitte, rasterY + 8), QString(zeile.Text.size(), u' '), {},
                         zeile.Strich);
          continue;
        }
        rasterY += kRasterzeile;
        ZeileMitStrich(maler, QPointF(mitte, rasterY), zeile.Text, zeile.Balken, {});
      }
    }
    // The same height BlattSetzen added up when it broke the pages, whichever half was longer.
    y += Loesungshoehe(aufgabe);
  }
}

}  // namespace

Blattsatz BlattSetzen(const Aufgabenblatt& blatt, QSizeF bereich) {
  Blattsatz satz;
  satz.bereich = bereich;
  // Keeps the usable height positive when the area is smaller than header and footer together.
  const double nutzbar = std::max(1.0, bereich.height() - kKopfhoehe - kFusshoehe);
  const int anzahl = static_cast<int>(blatt.aufgaben.size());

  // At least one row, otherwise jeSeite would be 0 and the loop below would not end. For A4, (2770
  // - 200 - 80) / 330 gives 7 rows, so 14 tasks per page.
  const int zeilenJeSeite = std::max(1, static_cast<int>(nutzbar / Aufgabenhoehe()));
  const int jeSeite = 2 * zeilenJeSeite;
  int von = 0;
  // Runs once even without tasks, which yields a page with the empty range [0, 0). Forty tasks at
  // 14 per page give 14, 14 and 12.
  do {
    const int bis = std::min(anzahl, von + jeSeite);
    // The counter is raised first, so it numbers the page from 1 and holds the total of this part
    // at the end.
    satz.seiten.push_back({Blattteil::Aufgaben, ++satz.aufgabenseiten, von, bis});
    von = bis;
  } while (von < anzahl);

  von = 0;
  do {
    double hoehe = 0;
    int bis = von;
    // Mindestens eine Lösung je Seite, auch wenn sie allein zu hoch wäre.
    while (bis < anzahl) {
      const double naechste = Loesungshoehe(blatt.aufgaben[static_cast<size_t>(bis)]);
      // The first solution is accepted unchecked; this also guarantees progress. Solutions of 255
      // each in a usable height of 2490 break after the ninth.
      if (bis > von && hoehe + naechste > nutzbar) break;
      hoehe += naechste;
      ++bis;
    }
    satz.seiten.push_back({Blattteil::Loesungen, ++satz.loesungsseiten, von, bis});
    von = bis;
  } while (von < anzahl);
  return satz;
}

// Page number and total both belong to the page's own part. The index is not checked here, so
// callers must pass a valid one.
QString Fusszeile(const Blattsatz& satz, int seite) {
  const Blattseite& s = satz.seiten[static_cast<size_t>(seite)];
  const bool aufgaben = s.teil == Blattteil::Aufgaben;
  return QStringLiteral("%1 – Seite %2 von %3")
      .arg(aufgaben ? QStringLiteral("Aufgaben") : QStringLiteral("Lösungen"))
      .arg(s.nummer)
      .arg(aufgaben ? satz.aufgabenseiten : satz.loesungsseiten);
}

void BlattseiteMalen(QPainter& maler, const QRectF& ziel, const Aufgabenblatt& blatt,
                     const Blattsatz& satz, int seite) {
  // Leaves before save(), so an index out of range draws nothing and the painter's state stays
  // untouched.
  if (seite < 0 || seite >= static_cast<int>(satz.seiten.size())) return;
  const Blattseite& s = satz.seiten[static_cast<size_t>(seite)];
  maler.save();
  // The smaller ratio fits both directions without distortion. A target of 950 × 1000 for 1900 ×
  // 2770 gives min(0.5, 0.361); the spare width stays on the right, since drawing starts at the
  // top left.
  const double massstab =
      std::min(ziel.width() / satz.bereich.width(), ziel.height() / satz.bereich.height());
  // Must come before scale(), otherwise the offset of the target would be scaled as well.
  maler.translate(ziel.topLeft());
  maler.scale(massstab, massstab);
  maler.setRenderHint(QPainter::Antialiasing);
  maler.setPen(Qt::black);
  KopfMalen(maler, blatt, satz, s);
  if (s.teil == Blattteil::Aufgaben) {
    AufgabenMalen(maler, blatt, satz, s);
  } else {
    LoesungenMalen(maler, blatt, satz, s);
  }
  maler.setFont(Schrift(30));
  maler.drawText(
      QRectF(0, satz.bereich.height() - kFusshoehe / 2, satz.bereich.width(), kFusshoehe / 2),
      Qt::AlignHCenter | Qt::AlignBottom,
      QStringLiteral("Blatt Nr. %1 · ").arg(blatt.einstellungen.blattnummer) +
          Fusszeile(satz, seite));
  maler.restore();
}

QByteArray BlattAlsPdf(const Aufgabenblatt& blatt) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  QByteArray pdf;
  {
    // Lives in its own block so that the writer is finished and destroyed before the buffer is
    // read.
    QPdfWriter schreiber(&puffer);
    schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    schreiber.setResolution(600);
    schreiber.setTitle(blatt.einstellungen.titel);
    schreiber.setCreator(QStringLiteral("Zirkaden"));
    const QRectF mm = schreiber.pageLayout().paintRect(QPageLayout::Millimeter);
    // Millimetres times ten: 190 × 277 mm becomes 1900 × 2770 units.
    const Blattsatz satz = BlattSetzen(blatt, QSizeF(mm.width() * 10, mm.height() * 10));
    const QRect pixel = schreiber.pageLayout().paintRectPixels(schreiber.resolution());
    // Declared after the writer and therefore destroyed before it, on the early returns too.
    QPainter maler;
    if (!maler.begin(&schreiber)) return {};
    for (int seite = 0; seite < static_cast<int>(satz.seiten.size()); ++seite) {
      // begin() already opened the first page, so a new one is needed from the second on.
      if (seite > 0 && !schreiber.newPage()) return {};
      BlattseiteMalen(maler, QRectF(0, 0, pixel.width(), pixel.height()), blatt, satz, seite);
    }
    // Ended explicitly, because the destructor could not report a failure; the caller then gets an
    // empty array.
    if (!maler.end()) return {};
  }
  pdf = puffer.data();
  return pdf;
}

}  // namespace ueben

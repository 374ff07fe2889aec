// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ausdruck.h"

#include "Ergebnisdatei.h"
#include "Laufzeitfehler.h"
#include "Seitenbild.h"

namespace ausdruck {

namespace {
// Wo die Zeilen und die Beschriftung beginnen (Seitenbild).
constexpr int ErsteSpalte = 100;
}  // namespace

Gedruckt ErgebnisDrucken(const plattform::Ausgabefeld& ausgabe, const QString& caption,
                         plattform::Drucker& drucker) {
  // The job object spans the whole function. Any exception before Beenden leaves it unfinished,
  // and its destruction then abandons the job.
  plattform::Druckauftrag auftrag(drucker);

  const plattform::Schriftangaben schrift = ausgabe.AngabenDerSchrift();
  drucker.SetzeSchrift(schrift);
  const int32_t zeilenzahl = ausgabe.Zeilenzahl();
  // The page is laid out completely before any text is sent, so the check below can still refuse
  // the paper. The font size and page height determine how many lines fit.
  const Seite seite = Seitenbild(
      zeilenzahl, [&ausgabe](int32_t i) { return ausgabe.Zeile(i); }, caption, schrift.punkte,
      drucker.Seitenhoehe());
  // Ein Blatt, auf dem das Ergebnis nicht steht, wird nicht bedruckt.
  if (!seite.beschriftungGesetzt || drucker.Seitenbreite() <= ErsteSpalte)
    throw plattform::Laufzeitfehler(PapierZuKlein(drucker.Papier()));
  for (const Textstelle& stelle : seite.stellen)
    drucker.SchreibeText(stelle.x, stelle.y, stelle.text);

  auftrag.Beenden();
  // The two counts differ when lines were left out; SeiteZuKurz turns them into the notice for the
  // user.
  return {seite.gesetzteZeilen, zeilenzahl};
}

// Positions are used as given: nothing is measured or wrapped here, so the caller must lay out the
// pages for this printer and font.
void SeitenDrucken(const std::vector<std::vector<Textstelle>>& seiten,
                   const plattform::Schriftangaben& schrift, plattform::Drucker& drucker) {
  plattform::Druckauftrag auftrag(drucker);
  drucker.SetzeSchrift(schrift);
  for (size_t i = 0; i < seiten.size(); ++i) {
    // The job already begins with a page, so a new one is requested only between pages: three
    // pages need two calls, and no blank sheet follows the last.
    if (i > 0) drucker.NeueSeite();
    for (const Textstelle& stelle : seiten[i])
      drucker.SchreibeText(stelle.x, stelle.y, stelle.text);
  }
  auftrag.Beenden();
}

void GemalteSeitenDrucken(int seitenzahl, const Seitenmaler& seiteMalen,
                          plattform::Drucker& drucker) {
  plattform::Druckauftrag auftrag(drucker);
  // Read once after the job has begun and used for all pages. Its origin is 0, 0, so seiteMalen
  // works in the same coordinates on every page.
  const QRectF flaeche(0, 0, drucker.Seitenbreite(), drucker.Seitenhoehe());
  for (int seite = 0; seite < seitenzahl; ++seite) {
    if (seite > 0) drucker.NeueSeite();
    drucker.Male([&](QPainter& maler) { seiteMalen(seite, maler, flaeche); });
  }
  auftrag.Beenden();
}

// The printer receives the writing function as a parameter, so file errors take the same path as
// when a result is saved.
std::unique_ptr<plattform::PdfDateiDrucker> PdfDateiWieSpeichern(const QString& datei) {
  return std::make_unique<plattform::PdfDateiDrucker>(
      datei, plattform::PdfSeiten::HoechsteAufloesung, &dokumente::DateiSicherSchreiben);
}

// Does not compare the counts itself; the caller must use it only when gesetzteZeilen is below
// zeilenzahl. With 50 and 80 it reports 50 of 80 lines.
QString SeiteZuKurz(const Gedruckt& gedruckt) {
  return QStringLiteral(
             "Das Ergebnis ist länger als die Seite: gedruckt sind %1 von %2 Zeilen und darunter "
             "die Beschriftung.")
      .arg(gedruckt.gesetzteZeilen)
      .arg(gedruckt.zeilenzahl);
}

QString PapierZuKlein(const QString& papier) {
  return QStringLiteral(
             "Das Papier %1 ist zu klein für den Ausdruck: nicht einmal die Beschriftung passt "
             "unter die Überschrift. Bitte ein größeres Papier wählen")
      .arg(papier);
}

}  // namespace ausdruck

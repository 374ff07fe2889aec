// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ausgabedokument.h"

#include <cmath>
#include <limits>

namespace plattform {

// A font set in pixels reports no point size; its pixels are then converted at 96 per inch, so 16
// pixels become 12 points.
Schriftangaben AngabenDerSchrift(const QFont& schrift) {
  const int punkte = schrift.pointSizeF() > 0
                         ? static_cast<int>(std::lround(schrift.pointSizeF()))
                         : static_cast<int>(std::lround(schrift.pixelSize() * 72.0 / 96.0));
  return {schrift.family(),   punkte, schrift.bold(), schrift.italic(), schrift.underline(),
          schrift.strikeOut()};
}

// Must not be called from within one of the messages below, because their loops are walking this
// same list.
void Ausgabedokument::NichtMehrBeobachten(Dokumentbeobachter& beobachter) {
  std::erase(beobachter_, &beobachter);
}

// Sent before the content changes, while observers can still read the text that is about to go;
// TextGeaendert follows once content and lines agree again.
void Ausgabedokument::TextAendertSich(qsizetype anfang, qsizetype laenge) {
  for (Dokumentbeobachter* beobachter : beobachter_) beobachter->TextAendertSich(anfang, laenge);
}

void Ausgabedokument::TextGeaendert(qsizetype anfang, qsizetype neu, bool ganz) {
  for (Dokumentbeobachter* beobachter : beobachter_) beobachter->TextGeaendert(anfang, neu, ganz);
}

void Ausgabedokument::MarkeGeaendert(const Marke& vorher) {
  for (Dokumentbeobachter* beobachter : beobachter_) beobachter->MarkeGeaendert(vorher);
}

void Ausgabedokument::Umbrochen() {
  for (Dokumentbeobachter* beobachter : beobachter_) beobachter->Umbrochen();
}

// Needs the new length, so it runs after content and lines have been cut.
void Ausgabedokument::MarkeKappen() {
  const qsizetype gesamt = Zeichenzahl();
  marke_.anker = std::min(marke_.anker, gesamt);
  marke_.cursor = std::min(marke_.cursor, gesamt);
}

void Ausgabedokument::SetzeUmbruch(Zeichenbreiten breiten, qreal breite) {
  zeilen_.SetzeBreiten(std::move(breiten));
  zeilen_.AllesUmbrechen(breite);
  Umbrochen();
}

void Ausgabedokument::SetzeUmbruchbreite(qreal breite) {
  // The widths are unchanged here, so an equal width gives equal lines. SetzeUmbruch has no such
  // shortcut, since new character widths can move the breaks at the same width.
  if (breite == zeilen_.Breite()) return;
  zeilen_.AllesUmbrechen(breite);
  Umbrochen();
}

void Ausgabedokument::Leeren() {
  TextAendertSich(0, Zeichenzahl());
  // Kept because observers are told the previous mark, which is reset before they hear of the new
  // text.
  const Marke vorher = marke_;
  inhalt_.Leeren();
  zeilen_.Geleert();
  marke_ = {};
  TextGeaendert(0, 0, true);
  // Marke und Auswahl springen auf 0; ein Bildschirmleser soll das hören.
  MarkeGeaendert(vorher);
}

void Ausgabedokument::SetzeSchreibfarbe(Farbe farbe) {
  schreibfarbe_ = farbe;
  schreibfarbeGesetzt_ = true;
}

// The writing colour follows the base colour only until SetzeSchreibfarbe has been called once.
void Ausgabedokument::SetzeGrundfarbe(Farbe farbe) {
  grundfarbe_ = farbe;
  if (!schreibfarbeGesetzt_) schreibfarbe_ = farbe;
}

void Ausgabedokument::ZeileAnhaengen(const QString& text, Farbe farbe) {
  const qsizetype laengeVorher = Zeichenzahl();
  TextAendertSich(laengeVorher, 0);
  const size_t vorher = inhalt_.Absaetze().size();
  // Every finished line becomes a paragraph, and so does the remainder, even an empty one: "a\nb"
  // adds "a" and "b", "a\n" adds "a" and an empty paragraph.
  const qsizetype rest = AnZeilenendenTeilen(text, [&](qsizetype von, qsizetype bis) {
    inhalt_.AbsatzAnhaengen(text.mid(von, bis - von), farbe);
  });
  // Ohne Zeilenende teilt der Absatz den Text, statt ihn zu kopieren.
  inhalt_.AbsatzAnhaengen(rest == 0 ? text : text.mid(rest), farbe);
  zeilen_.Angehaengt(vorher);
  // The reported stretch includes the separator before the first new paragraph: "ab" appended to 3
  // characters reports 3 new ones, appended to an empty document only 2.
  TextGeaendert(laengeVorher, Zeichenzahl() - laengeVorher, false);
}

// Lines are counted in 64 bits; a larger count is capped rather than wrapping to a negative
// number.
int32_t Ausgabedokument::Zeilenzahl() const {
  return static_cast<int32_t>(
      std::min<int64_t>(zeilen_.Zahl(), std::numeric_limits<int32_t>::max()));
}

QString Ausgabedokument::Zeile(int32_t index) const {
  if (index < 0 || index >= zeilen_.Zahl()) return {};
  const Zeilenort ort = zeilen_.ZeileBei(index);
  const qsizetype anfang = zeilen_.ZeilenAnfang(ort);
  return inhalt_.Absaetze()[ort.absatz].text.mid(anfang, zeilen_.ZeilenEnde(ort) - anfang);
}

void Ausgabedokument::AbsaetzeAbschneiden(size_t anzahl) {
  if (anzahl >= inhalt_.Absaetze().size()) return;
  // Paragraph 0 has no separator before it, so the calculation below would start at -1; Leeren
  // also resets the mark.
  if (anzahl == 0) {
    Leeren();
    return;
  }
  // Weg sind das Trennzeichen vor dem ersten weggenommenen Absatz und alles dahinter.
  const qsizetype anfang = zeilen_.AbsatzAnfang(anzahl) - 1;
  // Start and length come from the old sums and must be taken before the cut. Keeping 1 of "abc"
  // and "de" gives start 4 - 1 = 3 and length 6 - 3 = 3, the separator and "de".
  TextAendertSich(anfang, Zeichenzahl() - anfang);
  inhalt_.AbsaetzeAbschneiden(anzahl);
  zeilen_.Abgeschnitten(anzahl);
  MarkeKappen();
  TextGeaendert(anfang, 0, false);
}

void Ausgabedokument::Markiere(qsizetype anfang, qsizetype laenge) {
  const Marke vorher = marke_;
  const qsizetype gesamt = Zeichenzahl();
  marke_.anker = std::clamp<qsizetype>(anfang, 0, gesamt);
  // The length is limited to what follows the anchor before it is added, so a huge one selects to
  // the end: anchor 8 of 10 gives cursor 10. A negative length selects nothing.
  marke_.cursor = marke_.anker + std::clamp<qsizetype>(laenge, 0, gesamt - marke_.anker);
  marke_.amEnde = false;
  zielX_.reset();
  MarkeGeaendert(vorher);
}

void Ausgabedokument::SetzeAuswahlfarbe(Farbe farbe) {
  inhalt_.Faerben(AuswahlAnfang(), AuswahlLaenge(), farbe);
  // Colours do not affect the breaks, so nothing is wrapped again and observers get a message of
  // their own.
  for (Dokumentbeobachter* beobachter : beobachter_) beobachter->FarbeGeaendert();
}

void Ausgabedokument::ErsetzeInhalt(std::vector<Absatz> absaetze) {
  TextAendertSich(0, Zeichenzahl());
  const Marke vorher = marke_;
  inhalt_.Ersetzen(std::move(absaetze));
  marke_ = {};
  // Called directly with the old width, because SetzeUmbruchbreite would return at once and leave
  // the line starts of the old content in place.
  zeilen_.AllesUmbrechen(zeilen_.Breite());
  TextGeaendert(0, Zeichenzahl(), true);
  // Marke und Auswahl springen auf 0; ein Bildschirmleser soll das hören.
  MarkeGeaendert(vorher);
}

std::pair<qsizetype, qsizetype> Ausgabedokument::AnzeigezeileBei(qsizetype position) const {
  if (inhalt_.IstLeer()) return {0, 0};
  // A position at a wrap counts towards the line that starts there. The result is in positions of
  // the whole document, hence the paragraph start added below.
  const Zeilenort ort = zeilen_.ZeileBei(zeilen_.ZeileDerPosition(position, false));
  const qsizetype vorn = zeilen_.AbsatzAnfang(ort.absatz);
  return {vorn + zeilen_.ZeilenAnfang(ort), vorn + zeilen_.ZeilenEnde(ort)};
}

QString Ausgabedokument::Text(qsizetype anfang, qsizetype ende) const {
  const qsizetype gesamt = Zeichenzahl();
  anfang = std::clamp<qsizetype>(anfang, 0, gesamt);
  ende = std::clamp<qsizetype>(ende, anfang, gesamt);
  QString text;
  if (anfang == ende) return text;
  text.reserve(ende - anfang);
  const auto& absaetze = inhalt_.Absaetze();
  // Only the start is searched for; from there the loop walks paragraph by paragraph. For "ab" and
  // "cd", [1, 4) takes "b", the separator, then "c".
  Absatzstelle ort = OrtDerPosition(anfang);
  for (qsizetype position = anfang; position < ende;) {
    const QString& absatz = absaetze[ort.absatz].text;
    const qsizetype stueck = std::min(absatz.size() - ort.index, ende - position);
    text.append(QStringView(absatz).mid(ort.index, stueck));
    position += stueck;
    if (position < ende) {
      text.append(u'\n');
      ++position;
    }
    ++ort.absatz;
    ort.index = 0;
  }
  return text;
}

qreal Ausgabedokument::XDerPosition(qsizetype position, bool amEnde) const {
  if (inhalt_.IstLeer()) return 0;
  const Zeilenort ort = zeilen_.ZeileBei(zeilen_.ZeileDerPosition(position, amEnde));
  const Absatzstelle stelle = OrtDerPosition(position);
  const qsizetype anfang = zeilen_.ZeilenAnfang(ort);
  // Measured from the start of the display line, not of the paragraph; with `amEnde` a wrap
  // position gives the full width of the line before it.
  return Breiten().Summe(inhalt_.Absaetze()[ort.absatz].text, anfang,
                         std::max(anfang, stelle.index));
}

qreal Ausgabedokument::BreiteBei(qsizetype position) const {
  if (inhalt_.IstLeer()) return 0;
  const Absatzstelle ort = OrtDerPosition(position);
  const QString& text = inhalt_.Absaetze()[ort.absatz].text;
  return ort.index < text.size() ? Breiten().Breite(text, ort.index) : 0;
}

Ausgabedokument::Zeilenstelle Ausgabedokument::StelleInZeile(int64_t zeile, qreal x) const {
  const int64_t gesamt = zeilen_.Zahl();
  if (gesamt == 0) return {};
  const Zeilenort ort = zeilen_.ZeileBei(std::clamp<int64_t>(zeile, 0, gesamt - 1));
  const QString& text = inhalt_.Absaetze()[ort.absatz].text;
  const qsizetype vorn = zeilen_.AbsatzAnfang(ort.absatz);
  const qsizetype ende = zeilen_.ZeilenEnde(ort);
  qreal links = 0;
  for (qsizetype i = zeilen_.ZeilenAnfang(ort); i < ende; ++i) {
    const qreal w = Breiten().Breite(text, i);
    // The middle of a character decides: at widths of 10, x = 14 gives index 1 and x = 16 gives
    // index 2. An index for which IstPaarRest holds is passed over, so a click does not land
    // inside a pair.
    if (!IstPaarRest(text, i) && x < links + w / 2) return {vorn + i, false};
    links += w;
  }
  // Right of everything lies the line end. If the paragraph goes on, that position also starts the
  // next line, and `amEnde` keeps the cursor on this one.
  return {vorn + ende, ort.zeile + 1 < zeilen_.ZeilenDesAbsatzes(ort.absatz)};
}

QString Ausgabedokument::AusgewaehlterText() const {
  return Text(AuswahlAnfang(), AuswahlAnfang() + AuswahlLaenge());
}

void Ausgabedokument::AllesMarkieren() {
  const Marke vorher = marke_;
  marke_ = {0, Zeichenzahl(), false};
  MarkeGeaendert(vorher);
}

void Ausgabedokument::WortMarkieren(qsizetype position) {
  if (inhalt_.IstLeer()) return;
  const qsizetype anfang = Wortanfang(position);
  const qsizetype ende = Wortende(position);
  const Marke vorher = marke_;
  // Directly behind a word, that word is selected: position 2 in "ab cd" gives [0, 2). Without a
  // word on either side it is the one character at the position, or nothing at the end of the
  // document.
  marke_ = {anfang, ende > anfang ? ende : std::min(position + 1, Zeichenzahl()), false};
  MarkeGeaendert(vorher);
}

void Ausgabedokument::SetzeMarke(Zeilenstelle stelle, bool erweitern) {
  Bewegen(stelle.position, erweitern, stelle.amEnde, {});
}

// The shared last step of the cursor movements: without `erweitern` the anchor follows and the
// selection collapses. `zielX` replaces the remembered column, so an empty one forgets it.
// Observers are told even if nothing moved.
void Ausgabedokument::Bewegen(qsizetype ziel, bool erweitern, bool amEnde,
                              std::optional<qreal> zielX) {
  const Marke vorher = marke_;
  marke_.cursor = std::clamp<qsizetype>(ziel, 0, Zeichenzahl());
  if (!erweitern) marke_.anker = marke_.cursor;
  marke_.amEnde = amEnde;
  zielX_ = zielX;
  MarkeGeaendert(vorher);
}

// The content must not be empty, as a paragraph is indexed. A separator reads as a line feed,
// which lets the word movements run across paragraphs.
QChar Ausgabedokument::ZeichenBei(qsizetype position) const {
  const Absatzstelle ort = OrtDerPosition(position);
  const QString& text = inhalt_.Absaetze()[ort.absatz].text;
  return ort.index < text.size() ? text.at(ort.index) : QChar(u'\n');
}

bool Ausgabedokument::ImPaar(qsizetype position) const {
  const Absatzstelle ort = OrtDerPosition(position);
  return IstPaarRest(inhalt_.Absaetze()[ort.absatz].text, ort.index);
}

// Looks only at the text of one paragraph, so a word never reaches across a separator.
qsizetype Ausgabedokument::Wortanfang(qsizetype position) const {
  const Absatzstelle ort = OrtDerPosition(position);
  const QString& text = inhalt_.Absaetze()[ort.absatz].text;
  qsizetype i = ort.index;
  while (i > 0 && IstWortzeichen(text.at(i - 1))) --i;
  return AbsatzAnfang(ort.absatz) + i;
}

qsizetype Ausgabedokument::Wortende(qsizetype position) const {
  const Absatzstelle ort = OrtDerPosition(position);
  const QString& text = inhalt_.Absaetze()[ort.absatz].text;
  qsizetype i = ort.index;
  while (i < text.size() && IstWortzeichen(text.at(i))) ++i;
  return AbsatzAnfang(ort.absatz) + i;
}

void Ausgabedokument::ZeichenVor(bool erweitern) {
  qsizetype ziel = marke_.cursor;
  // Without extending, an existing selection is only collapsed to its end; the cursor does not go
  // a character further.
  if (!erweitern && AuswahlLaenge() > 0) {
    ziel = AuswahlAnfang() + AuswahlLaenge();
  } else if (ziel < Zeichenzahl()) {
    ++ziel;
    // Steps over a pair as a whole: if it occupies 3 and 4, the cursor goes from 3 by way of 4 to
    // 5.
    if (ImPaar(ziel)) ++ziel;
  }
  Bewegen(ziel, erweitern, false, {});
}

void Ausgabedokument::ZeichenZurueck(bool erweitern) {
  qsizetype ziel = marke_.cursor;
  if (!erweitern && AuswahlLaenge() > 0) {
    ziel = AuswahlAnfang();
  } else if (ziel > 0) {
    --ziel;
    if (ImPaar(ziel)) --ziel;
  }
  Bewegen(ziel, erweitern, false, {});
}

// First leaves the current word, then skips to the start of the next: in "ab  cd" from 0 to 2,
// then to 4. WortZurueck does the reverse, so from 4 it passes the gap and stops at 0.
void Ausgabedokument::WortVor(bool erweitern) {
  const qsizetype gesamt = Zeichenzahl();
  qsizetype ziel = marke_.cursor;
  while (ziel < gesamt && IstWortzeichen(ZeichenBei(ziel))) ++ziel;
  while (ziel < gesamt && !IstWortzeichen(ZeichenBei(ziel))) ++ziel;
  Bewegen(ziel, erweitern, false, {});
}

void Ausgabedokument::WortZurueck(bool erweitern) {
  qsizetype ziel = marke_.cursor;
  while (ziel > 0 && !IstWortzeichen(ZeichenBei(ziel - 1))) --ziel;
  while (ziel > 0 && IstWortzeichen(ZeichenBei(ziel - 1))) --ziel;
  Bewegen(ziel, erweitern, false, {});
}

void Ausgabedokument::ZeilenWeiter(int64_t verschiebung, bool erweitern) {
  const int64_t zeilen = zeilen_.Zahl();
  if (zeilen == 0) {
    Bewegen(marke_.cursor, erweitern, false, {});
    return;
  }
  const int64_t jetzt = zeilen_.ZeileDerPosition(marke_.cursor, marke_.amEnde);
  const int64_t neu = std::clamp<int64_t>(jetzt + verschiebung, 0, zeilen - 1);
  // The column of the first step is kept for the following ones. From x = 80 through a line that
  // is only 30 wide, the cursor thus returns to 80 on the next long line.
  const qreal zielX = zielX_ ? *zielX_ : XDerPosition(marke_.cursor, marke_.amEnde);
  // At the first or last line the cursor stays put, yet a selection still collapses without
  // `erweitern` and the column is kept.
  if (neu == jetzt) {
    Bewegen(marke_.cursor, erweitern, marke_.amEnde, zielX);
    return;
  }
  const Zeilenstelle stelle = StelleInZeile(neu, zielX);
  Bewegen(stelle.position, erweitern, stelle.amEnde, zielX);
}

void Ausgabedokument::Zeilenanfang(bool erweitern) {
  qsizetype ziel = marke_.cursor;
  if (zeilen_.Zahl() > 0) {
    // `amEnde` matters here: a cursor shown at the end of a wrapped line goes to the start of that
    // line, not of the next.
    const Zeilenort ort = zeilen_.ZeileBei(zeilen_.ZeileDerPosition(marke_.cursor, marke_.amEnde));
    ziel = AbsatzAnfang(ort.absatz) + zeilen_.ZeilenAnfang(ort);
  }
  Bewegen(ziel, erweitern, false, {});
}

void Ausgabedokument::Zeilenende(bool erweitern) {
  qsizetype ziel = marke_.cursor;
  bool amEnde = false;
  if (zeilen_.Zahl() > 0) {
    const Zeilenort ort = zeilen_.ZeileBei(zeilen_.ZeileDerPosition(marke_.cursor, marke_.amEnde));
    ziel = AbsatzAnfang(ort.absatz) + zeilen_.ZeilenEnde(ort);
    // Only a line that is continued needs the flag; at the end of a paragraph the position is
    // unambiguous. Without it, a second call would run on to the end of the next line.
    amEnde = ort.zeile + 1 < zeilen_.ZeilenDesAbsatzes(ort.absatz);
  }
  Bewegen(ziel, erweitern, amEnde, {});
}

void Ausgabedokument::Dokumentanfang(bool erweitern) { Bewegen(0, erweitern, false, {}); }

void Ausgabedokument::Dokumentende(bool erweitern) { Bewegen(Zeichenzahl(), erweitern, false, {}); }

}  // namespace plattform

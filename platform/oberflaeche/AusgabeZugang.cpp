// SPDX-License-Identifier: GPL-3.0-or-later
#include "AusgabeZugang.h"

#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "Ausgabe.h"
#include "Ausnahmegrenze.h"

namespace plattform {

namespace {

// Connects a TAusgabe with Qt's accessibility layer in both directions. Once ZugangAnmelden has
// installed the factory, Qt can obtain an AusgabeZugang for a field, whose text queries run inside
// AnDerGrenze or AntwortAnDerGrenze and read the document directly. In the other direction
// Zugangsmeldungen observes the document and turns its changes into events, which ZugangMelden
// hands to the receiver in empfaenger_ or, without one, to Qt. Document positions are qsizetype
// while Qt's interface takes int, so outgoing positions pass through Int.
int Int(qsizetype wert) {
  // Only the upper end is capped: 3000000000 becomes 2147483647 instead of wrapping to a negative
  // position.
  return static_cast<int>(std::min<qsizetype>(wert, std::numeric_limits<int>::max()));
}

Zugangsempfaenger empfaenger_ = nullptr;

// Qt may ask this for objects of other classes too; null leaves those to the remaining factories.
QAccessibleInterface* Fabrik(const QString&, QObject* objekt) {
  if (auto* feld = qobject_cast<TAusgabe*>(objekt)) return new AusgabeZugang(feld);
  return nullptr;
}

// A word piece is a run of one class, so "ab  cd" falls into "ab", the two spaces and "cd".
enum class Zeichenart { Wort, Leer, Sonst };

Zeichenart ArtDes(QChar zeichen) {
  if (IstWortzeichen(zeichen)) return Zeichenart::Wort;
  if (IstLeerzeichen(zeichen.unicode())) return Zeichenart::Leer;
  return Zeichenart::Sonst;
}

// Eine Zahl von 0 bis 255 als Ziffern.
void ZahlAnhaengen(char16_t*& ziel, int zahl) {
  if (zahl >= 100) *ziel++ = static_cast<char16_t>(u'0' + zahl / 100);
  // The test looks at the whole number, not at the tens digit, so the inner zero of 205 is kept:
  // 2, then 20 % 10 = 0, then 5. A 7 yields just one digit.
  if (zahl >= 10) *ziel++ = static_cast<char16_t>(u'0' + zahl / 10 % 10);
  *ziel++ = static_cast<char16_t>(u'0' + zahl % 10);
}

}  // namespace

void ZugangAnmelden() {
  // A local static is initialised once, so repeated calls don't install the factory again.
  static const bool angemeldet = [] {
    QAccessible::installFactory(&Fabrik);
    return true;
  }();
  (void)angemeldet;
}

void SetzeZugangsempfaenger(Zugangsempfaenger empfaenger) { empfaenger_ = empfaenger; }

// A receiver counts as a listener by itself, so events are built even when Qt sees no active tool.
bool ZugangAktiv() { return empfaenger_ != nullptr || QAccessible::isActive(); }

// The events built below live on the caller's stack, so a receiver must not keep the pointer after
// it returns.
void ZugangMelden(QAccessibleEvent* ereignis) {
  if (empfaenger_ != nullptr)
    empfaenger_(ereignis);
  else
    QAccessible::updateAccessibility(ereignis);
}

AusgabeZugang::AusgabeZugang(TAusgabe* feld)
    : QAccessibleWidget(feld, QAccessible::EditableText), dokument_(feld->Dokument()) {}

// The cast holds because the constructor accepts nothing but a TAusgabe.
TAusgabe& AusgabeZugang::Feld() const { return *static_cast<TAusgabe*>(widget()); }

QAccessible::State AusgabeZugang::state() const {
  return AntwortAnDerGrenze(QAccessible::State(), [&] {
    // Starts from the widget's own state so that focus, visibility and the like survive. The role
    // is EditableText, hence the explicit readOnly below.
    QAccessible::State zustand = QAccessibleWidget::state();
    zustand.readOnly = true;
    zustand.editable = false;
    zustand.multiLine = true;
    zustand.selectableText = true;
    return zustand;
  });
}

void* AusgabeZugang::interface_cast(QAccessible::InterfaceType art) {
  // The cast must come before the conversion to void*: with two base classes the text interface
  // lies at a different address than the object's start, and Qt casts the pointer back without
  // adjusting it.
  if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(art);
}

QString AusgabeZugang::text(QAccessible::Text art) const {
  // Der Wert wäre der ganze Text, bei 1 : 999983 eine Million Zeichen je Abfrage; den Text
  // liefert die Textschnittstelle stückweise.
  if (art == QAccessible::Value) return {};
  return AntwortAnDerGrenze(QString(), [&] { return QAccessibleWidget::text(art); });
}

void AusgabeZugang::selection(int auswahl, int* anfang, int* ende) const {
  *anfang = *ende = 0;
  // Both ends are already 0 here, so an unknown selection number, an empty selection or an error
  // leaves a defined answer.
  AnDerGrenze([&] {
    const Ausgabedokument& dokument = Dokument();
    if (auswahl != 0 || dokument.AuswahlLaenge() == 0) return;
    *anfang = Int(dokument.AuswahlAnfang());
    *ende = Int(dokument.AuswahlAnfang() + dokument.AuswahlLaenge());
  });
}

int AusgabeZugang::selectionCount() const {
  return AntwortAnDerGrenze(0, [&] { return Dokument().AuswahlLaenge() > 0 ? 1 : 0; });
}

// The document has a single selection, so adding one replaces the current one.
void AusgabeZugang::addSelection(int anfang, int ende) { setSelection(0, anfang, ende); }

void AusgabeZugang::removeSelection(int auswahl) {
  AnDerGrenze([&] {
    // Relies on SetzeCursor dropping the selection when the cursor is put where it already stands.
    if (auswahl == 0) Feld().SetzeCursor(Feld().CursorPosition());
  });
}

void AusgabeZugang::setSelection(int auswahl, int anfang, int ende) {
  AnDerGrenze([&] {
    if (auswahl != 0) return;
    // In 64 Bit und auf den Text gekappt: ende - anfang liefe in int über, etwa bei (INT_MIN,
    // INT_MAX), womit ein Hilfsmittel "alles" meint.
    const qsizetype gesamt = Dokument().Zeichenzahl();
    // The ends may arrive in either order: (9, 4) in a text of 100 characters gives von 4 and bis
    // 9, thus Markiere(4, 5).
    const qsizetype von = std::clamp<qsizetype>(std::min(anfang, ende), 0, gesamt);
    const qsizetype bis = std::clamp<qsizetype>(std::max(anfang, ende), 0, gesamt);
    Feld().Markiere(von, bis - von);
  });
}

int AusgabeZugang::cursorPosition() const {
  return AntwortAnDerGrenze(0, [&] { return Int(Dokument().CursorPosition()); });
}

void AusgabeZugang::setCursorPosition(int position) {
  AnDerGrenze([&] { Feld().SetzeCursor(position); });
}

QString AusgabeZugang::text(int anfang, int ende) const {
  return AntwortAnDerGrenze(QString(), [&] { return Dokument().Text(anfang, ende); });
}

// Expects a position from 0 to the text length; callers check it with PositionPruefen or take it
// from a piece found before. Results are half-open. Those for an empty document and for NoBoundary
// carry no paragraph, so Antwort fetches their text from the document.
AusgabeZugang::Bereich AusgabeZugang::StueckBei(qsizetype position,
                                                QAccessible::TextBoundaryType grenze) const {
  const Ausgabedokument& dokument = Dokument();
  const qsizetype gesamt = dokument.Zeichenzahl();
  const auto& absaetze = dokument.Inhalt().Absaetze();
  if (absaetze.empty()) return {0, 0};
  const Absatzstelle ort = dokument.OrtDerPosition(position);
  const QString& absatz = absaetze[ort.absatz].text;
  const qsizetype vorn = dokument.AbsatzAnfang(ort.absatz);
  const bool letzter = ort.absatz + 1 == absaetze.size();
  // The result points into the document's own paragraph text, so it must be used before the
  // document changes.
  const auto bereich = [&](qsizetype von, qsizetype bis) {
    return Bereich{von, bis, &absatz, vorn};
  };
  switch (grenze) {
    case QAccessible::CharBoundary: {
      // At the end of the text this gives an empty range instead of one reaching past it.
      qsizetype ende = std::min(position + 1, gesamt);
      // A character outside the 16-bit range takes two code units and must not be torn apart: at
      // position 5 the piece is 5 to 7.
      if (ort.index + 1 < absatz.size() && absatz.at(ort.index).isHighSurrogate() &&
          absatz.at(ort.index + 1).isLowSurrogate())
        ++ende;
      return bereich(position, ende);
    }
    case QAccessible::WordBoundary: {
      // Wörter enden spätestens am Ende ihrer angezeigten Zeile: die Ziffernfolge von
      // 1 : 999983 ist ein Wort von einer Million Zeichen.
      const auto [zeileAnfang, zeileEnde] = dokument.AnzeigezeileBei(position);
      // Here the position is on the separator or at the end of the text, where absatz.at() below
      // would have no character to read.
      if (position >= zeileEnde) return bereich(position, std::min(position + 1, gesamt));
      const Zeichenart art = ArtDes(absatz.at(ort.index));
      // Grows in both directions while the class stays the same and the displayed line lasts. With
      // the line "ab cd" starting at 100, position 104 has index 4: von stops at 3 behind the
      // space, bis at 5 at the line end, giving 103 to 105.
      qsizetype von = ort.index;
      qsizetype bis = ort.index + 1;
      while (vorn + von > zeileAnfang && ArtDes(absatz.at(von - 1)) == art) --von;
      while (vorn + bis < zeileEnde && ArtDes(absatz.at(bis)) == art) ++bis;
      return bereich(vorn + von, vorn + bis);
    }
    case QAccessible::LineBoundary: {
      const auto [anfang, ende] = dokument.AnzeigezeileBei(position);
      // Die letzte Zeile eines Absatzes trägt das Trennzeichen dahinter.
      const bool absatzende = ende == vorn + absatz.size();
      // Counting the separator in leaves no gap between lines, which textAfterOffset and
      // textBeforeOffset need. A paragraph at 100 with 30 characters, shown as 20 and 10, gives
      // 100 to 120 and 120 to 131.
      return bereich(anfang, ende + (absatzende && !letzter ? 1 : 0));
    }
    // Sentences aren't searched for; the whole paragraph stands in for them.
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
      return bereich(vorn, vorn + absatz.size() + (letzter ? 0 : 1));
    case QAccessible::NoBoundary:
      break;
  }
  return {0, gesamt};
}

QString AusgabeZugang::Antwort(Bereich bereich, int* anfang, int* ende) const {
  *anfang = Int(bereich.anfang);
  *ende = Int(bereich.ende);
  // The shortcut needs a range inside the known paragraph; the extra 1 admits its separator.
  if (bereich.absatz == nullptr || bereich.anfang < bereich.vorn ||
      bereich.ende > bereich.vorn + bereich.absatz->size() + 1)
    return Dokument().Text(bereich.anfang, bereich.ende);
  const qsizetype von = bereich.anfang - bereich.vorn;
  const qsizetype bis = bereich.ende - bereich.vorn;
  // Splits off the separator, which isn't part of the paragraph's string. For 120 to 131 in a
  // paragraph at 100 with 30 characters, von is 20, bis 31 and imAbsatz 30: ten characters are
  // copied and a line feed is added.
  const qsizetype imAbsatz = std::min(bis, bereich.absatz->size());
  QString text;
  text.reserve(bis - von);
  text.append(QStringView(*bereich.absatz).mid(von, imAbsatz - von));
  if (bis > imAbsatz) text.append(u'\n');
  return text;
}

// -2 steht für die Schreibmarke; außerhalb des Texts gibt es nichts und den Bereich -1, -1.
bool AusgabeZugang::PositionPruefen(int& position, int* anfang, int* ende) const {
  // Written back through the reference, so the caller continues with the real position.
  if (position == -2) position = cursorPosition();
  // The length itself is allowed, since the cursor can stand behind the last character.
  if (position >= 0 && position <= Dokument().Zeichenzahl()) return true;
  *anfang = *ende = -1;
  return false;
}

QString AusgabeZugang::textAtOffset(int position, QAccessible::TextBoundaryType grenze, int* anfang,
                                    int* ende) const {
  *anfang = *ende = -1;
  return AntwortAnDerGrenze(QString(), [&] {
    if (!PositionPruefen(position, anfang, ende)) return QString();
    return Antwort(StueckBei(position, grenze), anfang, ende);
  });
}

QString AusgabeZugang::textBeforeOffset(int position, QAccessible::TextBoundaryType grenze,
                                        int* anfang, int* ende) const {
  *anfang = *ende = -1;
  return AntwortAnDerGrenze(QString(), [&] {
    if (!PositionPruefen(position, anfang, ende)) return QString();
    const Bereich hier = StueckBei(position, grenze);
    if (hier.anfang == 0 || grenze == QAccessible::NoBoundary) return Antwort({0, 0}, anfang, ende);
    // The character just before this piece belongs to the previous one. Word pieces include
    // spaces: in "ab cd", position 3 lies in 3 to 5, so the answer is the space at 2, not "ab".
    return Antwort(StueckBei(hier.anfang - 1, grenze), anfang, ende);
  });
}

QString AusgabeZugang::textAfterOffset(int position, QAccessible::TextBoundaryType grenze,
                                       int* anfang, int* ende) const {
  *anfang = *ende = -1;
  return AntwortAnDerGrenze(QString(), [&] {
    const qsizetype gesamt = Dokument().Zeichenzahl();
    if (!PositionPruefen(position, anfang, ende)) return QString();
    const Bereich hier = StueckBei(position, grenze);
    if (hier.ende >= gesamt || grenze == QAccessible::NoBoundary)
      return Antwort({gesamt, gesamt}, anfang, ende);
    // Ranges are half-open, so the end of this piece is the first position of the next.
    return Antwort(StueckBei(hier.ende, grenze), anfang, ende);
  });
}

int AusgabeZugang::characterCount() const {
  return AntwortAnDerGrenze(0, [&] { return Int(Dokument().Zeichenzahl()); });
}

QRect AusgabeZugang::characterRect(int position) const {
  return AntwortAnDerGrenze(QRect(), [&] {
    if (position < 0 || position >= Dokument().Zeichenzahl()) return QRect();
    const QWidget* flaeche = Feld().viewport();
    // Zeichenfeld is relative to the viewport, while accessibility clients expect screen
    // coordinates.
    return Feld().Zeichenfeld(position).translated(flaeche->mapToGlobal(QPoint(0, 0)));
  });
}

int AusgabeZugang::offsetAtPoint(const QPoint& punkt) const {
  return AntwortAnDerGrenze(-1, [&] {
    const QWidget* flaeche = Feld().viewport();
    const QPoint innen = flaeche->mapFromGlobal(punkt);
    if (!flaeche->rect().contains(innen)) return -1;
    return Int(Feld().PositionAm(innen));
  });
}

void AusgabeZugang::scrollToSubstring(int anfang, int) {
  AnDerGrenze([&] {
    const QRect feld =
        Feld().Zeichenfeld(std::clamp<qsizetype>(anfang, 0, Dokument().Zeichenzahl()));
    // Without a height there is no line to scroll to, and the division below would fail.
    if (feld.height() <= 0) return;
    if (feld.top() >= 0 && feld.bottom() < Feld().viewport()->height()) return;
    QScrollBar* balken = Feld().verticalScrollBar();
    // Counts the scroll bar in text lines. Rounding down matters above the view: with top -30 and
    // height 20, -1.5 becomes -2 and the line ends up at 10, whereas truncating to -1 would leave
    // it cut off at -10.
    balken->setValue(balken->value() +
                     static_cast<int>(std::floor(static_cast<double>(feld.top()) / feld.height())));
  });
}

QString AusgabeZugang::attributes(int position, int* anfang, int* ende) const {
  *anfang = *ende = -1;
  return AntwortAnDerGrenze(QString(), [&] { return Merkmale(position, anfang, ende); });
}

QString AusgabeZugang::Merkmale(int position, int* anfang, int* ende) const {
  const Ausgabedokument& dokument = Dokument();
  const qsizetype gesamt = dokument.Zeichenzahl();
  if (position == -2) position = cursorPosition();
  const auto& absaetze = dokument.Inhalt().Absaetze();
  if (position < 0 || position > gesamt || absaetze.empty()) {
    *anfang = *ende = -1;
    return {};
  }
  // Hinter dem letzten Zeichen gilt, was für das letzte gilt.
  const qsizetype stelle = position == gesamt && gesamt > 0 ? gesamt - 1 : position;
  const Absatzstelle ort = dokument.OrtDerPosition(stelle);
  const Absatz& absatz = absaetze[ort.absatz];
  const qsizetype vorn = dokument.AbsatzAnfang(ort.absatz);
  Farbe farbe = clBlack;
  if (ort.index >= absatz.text.size() && ort.absatz + 1 < absaetze.size()) {
    // Das Trennzeichen hinter einem Absatz hat keine eigene Farbe; gefärbt ist nur Text, also
    // ist es ein schwarzer Lauf für sich (sonst klänge das Zeilenende wie eine Ziffer der Zirkade).
    *anfang = Int(vorn + absatz.text.size());
    *ende = *anfang + 1;
  } else {
    // Wer Zeile um Zeile liest, fragt nahe der letzten Antwort.
    const size_t lauf =
        absatz.LaufBei(ort.index, ort.absatz == letzterAbsatz_ ? letzterLauf_ : size_t{0});
    // Both are stored together because a run index means something only within its own paragraph;
    // for another one the search starts at 0.
    letzterAbsatz_ = ort.absatz;
    letzterLauf_ = lauf;
    // A run stores just its start, so it ends where the next begins or with the paragraph. Runs at
    // 0 and 12 in 30 characters give 0 to 12 and 12 to 30.
    const qsizetype laufende =
        lauf + 1 < absatz.farben.size() ? absatz.farben[lauf + 1].anfang : absatz.text.size();
    *anfang = Int(vorn + absatz.farben[lauf].anfang);
    *ende = Int(vorn + laufende);
    farbe = absatz.farben[lauf].farbe;
  }
  return MerkmaleIn(farbe);
}

QString AusgabeZugang::MerkmaleIn(Farbe farbe) const {
  // Ohne QString::arg: ein Bildschirmleser fragt das für jede Zeile.
  const TAusgabe& feld = Feld();
  // The font part is rebuilt only on first use or after a font change; the colour part is written
  // on each call.
  if (schriftmerkmale_.isEmpty() || feld.font() != schriftVon_) {
    schriftVon_ = feld.font();
    const Schriftangaben schrift = feld.AngabenDerSchrift();
    // Colon and semicolon separate the attributes, so they are removed from the font name.
    schriftmerkmale_ =
        QStringLiteral(
            "background-color:rgb(255,255,255);font-family:%1;font-size:%2pt;"
            "font-weight:%3;font-style:%4;")
            .arg(QString(schrift.name).remove(u';').remove(u':'))
            .arg(schrift.punkte)
            .arg(schrift.fett ? 700 : 400)
            .arg(schrift.kursiv ? QStringLiteral("italic") : QStringLiteral("normal"));
  }
  // "color" wie bei IAccessible2; Qts AT-SPI-Brücke macht daraus "fg-color:r,g,b".
  char16_t vorne[32] = u"color:rgb(";
  // Ten is the length of "color:rgb(". The longest result, with three three-digit numbers, has 23
  // characters and fits into the 32.
  char16_t* zeiger = vorne + 10;
  ZahlAnhaengen(zeiger, qRed(farbe));
  *zeiger++ = u',';
  ZahlAnhaengen(zeiger, qGreen(farbe));
  *zeiger++ = u',';
  ZahlAnhaengen(zeiger, qBlue(farbe));
  *zeiger++ = u')';
  *zeiger++ = u';';
  const auto laenge = static_cast<qsizetype>(zeiger - vorne);
  // Left uninitialised because the two copies below fill exactly this length.
  QString merkmale(laenge + schriftmerkmale_.size(), Qt::Uninitialized);
  std::copy(vorne, zeiger, reinterpret_cast<char16_t*>(merkmale.data()));
  std::copy(schriftmerkmale_.cbegin(), schriftmerkmale_.cend(), merkmale.begin() + laenge);
  return merkmale;
}

Zugangsmeldungen::Zugangsmeldungen(TAusgabe& feld) : feld_(feld) {}

void Zugangsmeldungen::TextAendertSich(qsizetype anfang, qsizetype laenge) {
  // Remembered until TextGeaendert, so that a tool switched on between the two calls doesn't
  // trigger an event lacking the old text.
  aktiv_ = ZugangAktiv();
  // The old text has to be copied now; after the change the document no longer holds it.
  alt_ = aktiv_ ? feld_.Dokument().Text(anfang, anfang + laenge) : QString();
}

void Zugangsmeldungen::TextGeaendert(qsizetype anfang, qsizetype neu, bool) {
  if (!aktiv_) return;
  aktiv_ = false;
  // Takes the old text out of the member, so a large copy isn't held until the next change.
  const QString alt = std::exchange(alt_, QString());
  const QString jetzt = feld_.Dokument().Text(anfang, anfang + neu);
  const int stelle = Int(anfang);
  if (alt.isEmpty() && jetzt.isEmpty()) return;
  // An empty side decides the event: nothing old means insertion, nothing new means removal,
  // otherwise it is a replacement. If both are empty nothing is sent.
  if (alt.isEmpty()) {
    QAccessibleTextInsertEvent ereignis(&feld_, stelle, jetzt);
    ZugangMelden(&ereignis);
  } else if (jetzt.isEmpty()) {
    QAccessibleTextRemoveEvent ereignis(&feld_, stelle, alt);
    ZugangMelden(&ereignis);
  } else {
    QAccessibleTextUpdateEvent ereignis(&feld_, stelle, alt, jetzt);
    ZugangMelden(&ereignis);
  }
}

void Zugangsmeldungen::MarkeGeaendert(const Marke& vorher) {
  if (!ZugangAktiv()) return;
  const Ausgabedokument& dokument = feld_.Dokument();
  if (dokument.CursorPosition() != vorher.cursor) {
    QAccessibleTextCursorEvent ereignis(&feld_, Int(dokument.CursorPosition()));
    ZugangMelden(&ereignis);
  }
  const qsizetype anfang = dokument.AuswahlAnfang();
  const qsizetype laenge = dokument.AuswahlLaenge();
  // A moved start counts only while something is selected; otherwise plain cursor movement would
  // also report a selection change. A cleared selection is reported as an empty range.
  if (laenge != vorher.AuswahlLaenge() || (laenge > 0 && anfang != vorher.AuswahlAnfang())) {
    QAccessibleTextSelectionEvent ereignis(&feld_, Int(anfang), Int(anfang + laenge));
    ZugangMelden(&ereignis);
  }
}

void Zugangsmeldungen::FarbeGeaendert() {
  if (!ZugangAktiv()) return;
  // Carries no range, so a tool has to query attributes() again for the colours.
  QAccessibleEvent ereignis(&feld_, QAccessible::TextAttributeChanged);
  ZugangMelden(&ereignis);
}

}  // namespace plattform

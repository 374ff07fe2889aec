// SPDX-License-Identifier: GPL-3.0-or-later
#include "AusgabeZugang.h"

#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

#include "Ausgabe.h"

namespace plattform {

namespace {

int Int(qsizetype wert) {
  return static_cast<int>(std::min<qsizetype>(wert, std::numeric_limits<int>::max()));
}

Zugangsempfaenger empfaenger_ = nullptr;

QObject* Objekt(const TAusgabe& feld) { return const_cast<TAusgabe*>(&feld); }

QAccessibleInterface* Fabrik(const QString&, QObject* objekt) {
  if (auto* feld = qobject_cast<TAusgabe*>(objekt)) return new AusgabeZugang(feld);
  return nullptr;
}

enum class Zeichenart { Wort, Leer, Sonst };

Zeichenart ArtDes(QChar zeichen) {
  if (zeichen.isLetterOrNumber() || zeichen == u'_') return Zeichenart::Wort;
  if (zeichen == u' ' || zeichen == u'\t') return Zeichenart::Leer;
  return Zeichenart::Sonst;
}

// Eine Zahl von 0 bis 255 als Ziffern.
void ZahlAnhaengen(char16_t*& ziel, int zahl) {
  if (zahl >= 100) *ziel++ = static_cast<char16_t>(u'0' + zahl / 100);
  if (zahl >= 10) *ziel++ = static_cast<char16_t>(u'0' + zahl / 10 % 10);
  *ziel++ = static_cast<char16_t>(u'0' + zahl % 10);
}

}  // namespace

void ZugangAnmelden() {
  static const bool angemeldet = [] {
    QAccessible::installFactory(&Fabrik);
    return true;
  }();
  (void)angemeldet;
}

void SetzeZugangsempfaenger(Zugangsempfaenger empfaenger) { empfaenger_ = empfaenger; }

bool ZugangAktiv() { return empfaenger_ != nullptr || QAccessible::isActive(); }

void ZugangMelden(QAccessibleEvent* ereignis) {
  if (empfaenger_ != nullptr)
    empfaenger_(ereignis);
  else
    QAccessible::updateAccessibility(ereignis);
}

QString TextDesFelds(const TAusgabe& feld, qsizetype anfang, qsizetype ende) {
  const qsizetype gesamt = feld.Zeichenzahl();
  anfang = std::clamp<qsizetype>(anfang, 0, gesamt);
  ende = std::clamp<qsizetype>(ende, anfang, gesamt);
  QString text;
  if (anfang == ende) return text;
  text.reserve(ende - anfang);
  const auto& absaetze = feld.Inhalt().Absaetze();
  TAusgabe::Ort ort = feld.OrtDerPosition(anfang);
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

AusgabeZugang::AusgabeZugang(TAusgabe* feld) : QAccessibleWidget(feld, QAccessible::EditableText) {}

TAusgabe& AusgabeZugang::Feld() const { return *static_cast<TAusgabe*>(widget()); }

QAccessible::State AusgabeZugang::state() const {
  QAccessible::State zustand = QAccessibleWidget::state();
  zustand.readOnly = true;
  zustand.editable = false;
  zustand.multiLine = true;
  zustand.selectableText = true;
  return zustand;
}

void* AusgabeZugang::interface_cast(QAccessible::InterfaceType art) {
  if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(art);
}

QString AusgabeZugang::text(QAccessible::Text art) const {
  // Der Wert wäre der ganze Text, bei 1 : 999983 eine Million Zeichen je Abfrage; den Text
  // liefert die Textschnittstelle stückweise.
  if (art == QAccessible::Value) return {};
  return QAccessibleWidget::text(art);
}

void AusgabeZugang::selection(int auswahl, int* anfang, int* ende) const {
  *anfang = *ende = 0;
  if (auswahl != 0 || Feld().AuswahlLaenge() == 0) return;
  *anfang = Int(Feld().AuswahlAnfang());
  *ende = Int(Feld().AuswahlAnfang() + Feld().AuswahlLaenge());
}

int AusgabeZugang::selectionCount() const { return Feld().AuswahlLaenge() > 0 ? 1 : 0; }

void AusgabeZugang::addSelection(int anfang, int ende) { setSelection(0, anfang, ende); }

void AusgabeZugang::removeSelection(int auswahl) {
  if (auswahl == 0) Feld().SetzeCursor(Feld().CursorPosition());
}

void AusgabeZugang::setSelection(int auswahl, int anfang, int ende) {
  if (auswahl != 0) return;
  // In 64 Bit und auf den Text gekappt: ende - anfang liefe in int über, etwa bei (INT_MIN,
  // INT_MAX), womit ein Hilfsmittel "alles" meint.
  const qsizetype gesamt = Feld().Zeichenzahl();
  const qsizetype von = std::clamp<qsizetype>(std::min(anfang, ende), 0, gesamt);
  const qsizetype bis = std::clamp<qsizetype>(std::max(anfang, ende), 0, gesamt);
  Feld().Markiere(von, bis - von);
}

int AusgabeZugang::cursorPosition() const { return Int(Feld().CursorPosition()); }

void AusgabeZugang::setCursorPosition(int position) { Feld().SetzeCursor(position); }

QString AusgabeZugang::text(int anfang, int ende) const {
  return TextDesFelds(Feld(), anfang, ende);
}

AusgabeZugang::Bereich AusgabeZugang::StueckBei(qsizetype position,
                                                QAccessible::TextBoundaryType grenze) const {
  const TAusgabe& feld = Feld();
  const qsizetype gesamt = feld.Zeichenzahl();
  const auto& absaetze = feld.Inhalt().Absaetze();
  if (absaetze.empty()) return {0, 0};
  const TAusgabe::Ort ort = feld.OrtDerPosition(position);
  const QString& absatz = absaetze[ort.absatz].text;
  const qsizetype vorn = feld.AbsatzAnfang(ort.absatz);
  const bool letzter = ort.absatz + 1 == absaetze.size();
  const auto bereich = [&](qsizetype von, qsizetype bis) {
    return Bereich{von, bis, &absatz, vorn};
  };
  switch (grenze) {
    case QAccessible::CharBoundary: {
      qsizetype ende = std::min(position + 1, gesamt);
      if (ort.index + 1 < absatz.size() && absatz.at(ort.index).isHighSurrogate() &&
          absatz.at(ort.index + 1).isLowSurrogate())
        ++ende;
      return bereich(position, ende);
    }
    case QAccessible::WordBoundary: {
      // Wörter enden spätestens am Ende ihrer angezeigten Zeile: die Ziffernfolge von
      // 1 : 999983 ist ein Wort von einer Million Zeichen.
      const auto [zeileAnfang, zeileEnde] = feld.AnzeigezeileBei(position);
      if (position >= zeileEnde) return bereich(position, std::min(position + 1, gesamt));
      const Zeichenart art = ArtDes(absatz.at(ort.index));
      qsizetype von = ort.index;
      qsizetype bis = ort.index + 1;
      while (vorn + von > zeileAnfang && ArtDes(absatz.at(von - 1)) == art) --von;
      while (vorn + bis < zeileEnde && ArtDes(absatz.at(bis)) == art) ++bis;
      return bereich(vorn + von, vorn + bis);
    }
    case QAccessible::LineBoundary: {
      const auto [anfang, ende] = feld.AnzeigezeileBei(position);
      // Die letzte Zeile eines Absatzes trägt das Trennzeichen dahinter.
      const bool absatzende = ende == vorn + absatz.size();
      return bereich(anfang, ende + (absatzende && !letzter ? 1 : 0));
    }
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
  if (bereich.absatz == nullptr || bereich.anfang < bereich.vorn ||
      bereich.ende > bereich.vorn + bereich.absatz->size() + 1)
    return TextDesFelds(Feld(), bereich.anfang, bereich.ende);
  const qsizetype von = bereich.anfang - bereich.vorn;
  const qsizetype bis = bereich.ende - bereich.vorn;
  const qsizetype imAbsatz = std::min(bis, bereich.absatz->size());
  QString text;
  text.reserve(bis - von);
  text.append(QStringView(*bereich.absatz).mid(von, imAbsatz - von));
  if (bis > imAbsatz) text.append(u'\n');
  return text;
}

// -2 steht für die Schreibmarke; außerhalb des Texts gibt es nichts und den Bereich -1, -1.
bool AusgabeZugang::PositionPruefen(int& position, int* anfang, int* ende) const {
  if (position == -2) position = cursorPosition();
  if (position >= 0 && position <= Feld().Zeichenzahl()) return true;
  *anfang = *ende = -1;
  return false;
}

QString AusgabeZugang::textAtOffset(int position, QAccessible::TextBoundaryType grenze, int* anfang,
                                    int* ende) const {
  if (!PositionPruefen(position, anfang, ende)) return {};
  return Antwort(StueckBei(position, grenze), anfang, ende);
}

QString AusgabeZugang::textBeforeOffset(int position, QAccessible::TextBoundaryType grenze,
                                        int* anfang, int* ende) const {
  if (!PositionPruefen(position, anfang, ende)) return {};
  const Bereich hier = StueckBei(position, grenze);
  if (hier.anfang == 0 || grenze == QAccessible::NoBoundary) return Antwort({0, 0}, anfang, ende);
  return Antwort(StueckBei(hier.anfang - 1, grenze), anfang, ende);
}

QString AusgabeZugang::textAfterOffset(int position, QAccessible::TextBoundaryType grenze,
                                       int* anfang, int* ende) const {
  const qsizetype gesamt = Feld().Zeichenzahl();
  if (!PositionPruefen(position, anfang, ende)) return {};
  const Bereich hier = StueckBei(position, grenze);
  if (hier.ende >= gesamt || grenze == QAccessible::NoBoundary)
    return Antwort({gesamt, gesamt}, anfang, ende);
  return Antwort(StueckBei(hier.ende, grenze), anfang, ende);
}

int AusgabeZugang::characterCount() const { return Int(Feld().Zeichenzahl()); }

QRect AusgabeZugang::characterRect(int position) const {
  if (position < 0 || position >= Feld().Zeichenzahl()) return {};
  const QWidget* flaeche = Feld().viewport();
  return Feld().Zeichenfeld(position).translated(flaeche->mapToGlobal(QPoint(0, 0)));
}

int AusgabeZugang::offsetAtPoint(const QPoint& punkt) const {
  const QWidget* flaeche = Feld().viewport();
  const QPoint innen = flaeche->mapFromGlobal(punkt);
  if (!flaeche->rect().contains(innen)) return -1;
  return Int(Feld().PositionAm(innen));
}

void AusgabeZugang::scrollToSubstring(int anfang, int) {
  const QRect feld = Feld().Zeichenfeld(std::clamp<qsizetype>(anfang, 0, Feld().Zeichenzahl()));
  if (feld.height() <= 0) return;
  if (feld.top() >= 0 && feld.bottom() < Feld().viewport()->height()) return;
  QScrollBar* balken = Feld().verticalScrollBar();
  balken->setValue(balken->value() +
                   static_cast<int>(std::floor(static_cast<double>(feld.top()) / feld.height())));
}

QString AusgabeZugang::attributes(int position, int* anfang, int* ende) const {
  const TAusgabe& feld = Feld();
  const qsizetype gesamt = feld.Zeichenzahl();
  if (position == -2) position = cursorPosition();
  const auto& absaetze = feld.Inhalt().Absaetze();
  if (position < 0 || position > gesamt || absaetze.empty()) {
    *anfang = *ende = -1;
    return {};
  }
  // Hinter dem letzten Zeichen gilt, was für das letzte gilt.
  const qsizetype stelle = position == gesamt && gesamt > 0 ? gesamt - 1 : position;
  const TAusgabe::Ort ort = feld.OrtDerPosition(stelle);
  const Absatz& absatz = absaetze[ort.absatz];
  const qsizetype vorn = feld.AbsatzAnfang(ort.absatz);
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
    letzterAbsatz_ = ort.absatz;
    letzterLauf_ = lauf;
    const qsizetype laufende =
        lauf + 1 < absatz.farben.size() ? absatz.farben[lauf + 1].anfang : absatz.text.size();
    *anfang = Int(vorn + absatz.farben[lauf].anfang);
    *ende = Int(vorn + laufende);
    farbe = absatz.farben[lauf].farbe;
  }
  // Ohne QString::arg: ein Bildschirmleser fragt das für jede Zeile.
  if (schriftmerkmale_.isEmpty() || feld.font() != schriftVon_) {
    schriftVon_ = feld.font();
    const Schriftangaben schrift = feld.AngabenDerSchrift();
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
  char16_t* zeiger = vorne + 10;
  ZahlAnhaengen(zeiger, qRed(farbe));
  *zeiger++ = u',';
  ZahlAnhaengen(zeiger, qGreen(farbe));
  *zeiger++ = u',';
  ZahlAnhaengen(zeiger, qBlue(farbe));
  *zeiger++ = u')';
  *zeiger++ = u';';
  const auto laenge = static_cast<qsizetype>(zeiger - vorne);
  QString merkmale(laenge + schriftmerkmale_.size(), Qt::Uninitialized);
  std::copy(vorne, zeiger, reinterpret_cast<char16_t*>(merkmale.data()));
  std::copy(schriftmerkmale_.cbegin(), schriftmerkmale_.cend(), merkmale.begin() + laenge);
  return merkmale;
}

Textaenderung::Textaenderung(const TAusgabe& feld, qsizetype anfang, qsizetype laenge)
    : feld_(feld), anfang_(anfang), aktiv_(ZugangAktiv()) {
  if (aktiv_) alt_ = TextDesFelds(feld, anfang, anfang + laenge);
}

void Textaenderung::Melden(qsizetype neu) {
  if (!aktiv_) return;
  const QString jetzt = TextDesFelds(feld_, anfang_, anfang_ + neu);
  const int stelle = Int(anfang_);
  if (alt_.isEmpty() && jetzt.isEmpty()) return;
  if (alt_.isEmpty()) {
    QAccessibleTextInsertEvent ereignis(Objekt(feld_), stelle, jetzt);
    ZugangMelden(&ereignis);
  } else if (jetzt.isEmpty()) {
    QAccessibleTextRemoveEvent ereignis(Objekt(feld_), stelle, alt_);
    ZugangMelden(&ereignis);
  } else {
    QAccessibleTextUpdateEvent ereignis(Objekt(feld_), stelle, alt_, jetzt);
    ZugangMelden(&ereignis);
  }
}

Markenaenderung::Markenaenderung(const TAusgabe& feld)
    : feld_(feld),
      aktiv_(ZugangAktiv()),
      cursor_(feld.CursorPosition()),
      auswahlAnfang_(feld.AuswahlAnfang()),
      auswahlLaenge_(feld.AuswahlLaenge()) {}

Markenaenderung::~Markenaenderung() {
  if (!aktiv_) return;
  if (feld_.CursorPosition() != cursor_) {
    QAccessibleTextCursorEvent ereignis(Objekt(feld_), Int(feld_.CursorPosition()));
    ZugangMelden(&ereignis);
  }
  const qsizetype anfang = feld_.AuswahlAnfang();
  const qsizetype laenge = feld_.AuswahlLaenge();
  if (laenge != auswahlLaenge_ || (laenge > 0 && anfang != auswahlAnfang_)) {
    QAccessibleTextSelectionEvent ereignis(Objekt(feld_), Int(anfang), Int(anfang + laenge));
    ZugangMelden(&ereignis);
  }
}

void FarbeGeaendert(const TAusgabe& feld) {
  if (!ZugangAktiv()) return;
  QAccessibleEvent ereignis(Objekt(feld), QAccessible::TextAttributeChanged);
  ZugangMelden(&ereignis);
}

}  // namespace plattform

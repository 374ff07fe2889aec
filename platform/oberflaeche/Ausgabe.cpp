#include "Ausgabe.h"

#include "AusgabeZugang.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <limits>

namespace plattform {

namespace {

// Linker und rechter Abstand des Texts vom Rand der Fläche.
constexpr int kInnenrand = 2;
// Mehr Zeichen einer Anzeigezeile malt das Feld nicht; so viele passen auf keinen Bildschirm.
constexpr qsizetype kMeisteZeichenJeZeile = 4096;

const QColor kGrund = Qt::white;
const QColor kMarke = Qt::black;

bool IstSteuerzeichen(char16_t zeichen) {
  return zeichen < 0x20 || (zeichen >= 0x7f && zeichen < 0xa0);
}

bool IstLeerzeichen(char16_t zeichen) { return zeichen == u' ' || zeichen == u'\t'; }

// Zweiter Teil eines Surrogatpaars: davor darf weder umbrochen noch die Marke gesetzt werden.
bool IstPaarRest(const QString& text, qsizetype index) {
  return index > 0 && index < text.size() && text.at(index).isLowSurrogate() &&
         text.at(index - 1).isHighSurrogate();
}

// Was von der Breite des Felds nicht für Text bleibt: Rahmen, Rollbalken und Innenrand.
int RandUndBalken(const QAbstractScrollArea& feld) {
  return 2 * feld.frameWidth() + feld.verticalScrollBar()->sizeHint().width() + 2 * kInnenrand;
}

// Steuerzeichen malt die Schrift nicht verlässlich; sie stehen als Leerzeichen da.
QString Malbar(QString text) {
  for (QChar& zeichen : text)
    if (IstSteuerzeichen(zeichen.unicode())) zeichen = u' ';
  return text;
}

}  // namespace

Zeichenbreiten::Zeichenbreiten(const QFont& schrift, const QPaintDevice* geraet)
    : masse_(geraet ? QFontMetricsF(schrift, geraet) : QFontMetricsF(schrift)) {
  const qreal leer = masse_->horizontalAdvance(QStringLiteral(" "));
  for (char16_t zeichen = 0; zeichen < latin1_.size(); ++zeichen)
    latin1_[zeichen] =
        IstSteuerzeichen(zeichen) ? leer : masse_->horizontalAdvance(QString(QChar(zeichen)));
  ZiffernRastern();
}

Zeichenbreiten Zeichenbreiten::Fest(qreal breite) {
  Zeichenbreiten breiten;
  breiten.latin1_.fill(breite);
  breiten.fest_ = breite;
  breiten.ZiffernRastern();
  return breiten;
}

namespace {

// Beträge unter 2^40 Vierundsechzigsteln nimmt ein Ziffernlauf an. Er rechnet höchstens bis
// 2^45 + 2^20 und bleibt so weit unter 2^53, bis wohin double jede ganze Zahl genau hält.
constexpr qreal kRastergrenze = 0x1p40;

// Der Wert in Vierundsechzigsteln, wenn er genau darauf liegt.
std::optional<int64_t> ImRaster(qreal wert) {
  const qreal skaliert = wert * Zeichenbreiten::kRaster;
  if (!(std::abs(skaliert) < kRastergrenze) || skaliert != std::floor(skaliert)) return {};
  return static_cast<int64_t>(skaliert);
}

}  // namespace

void Zeichenbreiten::ZiffernRastern() {
  ziffernImRaster_ = true;
  ziffernGleich_ = false;
  for (int ziffer = 0; ziffer < 10; ++ziffer) {
    const std::optional<int64_t> breite = ImRaster(latin1_[u'0' + ziffer]);
    // Höchstens 2^20 je Ziffer (16384 Pixel), damit ein Schritt die Summen genau lässt.
    if (!breite || *breite < 0 || *breite > (int64_t{1} << 20)) {
      ziffernImRaster_ = false;
      return;
    }
    ziffern64_[static_cast<size_t>(ziffer)] = *breite;
  }
  ziffernGleich_ = std::all_of(ziffern64_.begin(), ziffern64_.end(),
                               [this](int64_t breite) { return breite == ziffern64_[0]; });
}

namespace {

// Das Ende des Laufs von Ziffern ab `i`, acht Zeichen auf einmal, wo es geht.
qsizetype ZiffernEnde(const QChar* zeichen, qsizetype i, qsizetype laenge) {
#if defined(__SSE2__)
  const __m128i null = _mm_set1_epi16(static_cast<short>(u'0'));
  const __m128i neun = _mm_set1_epi16(9);
  for (; i + 8 <= laenge; i += 8) {
    __m128i acht = _mm_loadu_si128(reinterpret_cast<const __m128i*>(zeichen + i));
    // Zeichen - '0' ohne Vorzeichen, davon 9 abgezogen mit Sättigung: 0 genau bei Ziffern.
    acht = _mm_subs_epu16(_mm_sub_epi16(acht, null), neun);
    const int ziffern = _mm_movemask_epi8(_mm_cmpeq_epi16(acht, _mm_setzero_si128()));
    if (ziffern != 0xFFFF) return i + __builtin_ctz(~static_cast<unsigned>(ziffern)) / 2;
  }
#endif
  while (i < laenge && static_cast<char16_t>(zeichen[i].unicode() - u'0') < 10) ++i;
  return i;
}

}  // namespace

qreal Zeichenbreiten::Seltene(const QString& text, qsizetype index) const {
  const QChar zeichen = text.at(index);
  if (IstPaarRest(text, index)) return 0;
  if (!masse_) return fest_;
  QString einzeln(zeichen);
  char32_t schluessel = zeichen.unicode();
  if (zeichen.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) {
    einzeln += text.at(index + 1);
    schluessel = QChar::surrogateToUcs4(zeichen, text.at(index + 1));
  }
  const auto gefunden = weitere_.constFind(schluessel);
  if (gefunden != weitere_.constEnd()) return *gefunden;
  const qreal breite = masse_->horizontalAdvance(einzeln);
  weitere_.insert(schluessel, breite);
  return breite;
}

qreal Zeichenbreiten::Summe(const QString& text, qsizetype von, qsizetype bis) const {
  qreal summe = 0;
  for (qsizetype i = von; i < bis; ++i) summe += Breite(text, i);
  return summe;
}

std::vector<qsizetype> Umbrechen(const QString& text, const Zeichenbreiten& breiten, qreal breite) {
  std::vector<qsizetype> anfaenge{0};
  qsizetype anfang = 0;
  qreal x = 0;               // Breite der Zeile bis vor i
  qsizetype nachLeer = -1;   // erste Stelle hinter dem letzten Leerzeichen der Zeile
  qreal breiteNachLeer = 0;  // Breite von dort bis vor i
  const qsizetype laenge = text.size();
  const QChar* zeichen = text.constData();

  // Ein Lauf von Ziffern in ganzen Vierundsechzigsteln. Liegen x, breiteNachLeer und alle
  // Ziffernbreiten im Raster, ist jede Summe der Schleife unten als double genau, hat also
  // denselben Wert wie hier als ganze Zahl; x + w > breite gilt genau, wenn das ganzzahlige
  // X + W > floor(64 * breite). So fallen dieselben Umbrüche, Ziffer für Ziffer.
  const bool ziffernlaeufe =
      breiten.ZiffernImRaster() && std::abs(breite * Zeichenbreiten::kRaster) < kRastergrenze;
  const int64_t grenze64 =
      ziffernlaeufe ? static_cast<int64_t>(std::floor(breite * Zeichenbreiten::kRaster)) : 0;
  const auto ziffernlauf = [&](qsizetype i) {
    int64_t x64 = *ImRaster(x);
    int64_t nachLeer64 = *ImRaster(breiteNachLeer);
    const qsizetype ende = ZiffernEnde(zeichen, i, laenge);
    // Unter 2^45 Vierundsechzigsteln bleibt jede Summe genau; darüber geht es in double weiter.
    constexpr int64_t hoechstens = int64_t{1} << 45;
    while (i < ende && x64 < hoechstens && nachLeer64 < hoechstens) {
      if (breiten.ZiffernGleich()) {
        // Gleich breite Ziffern, die noch ganz passen, lösen keinen Umbruch aus: am Stück.
        const int64_t w = breiten.Ziffer64(u'0');
        const int64_t frei = grenze64 - x64;
        int64_t passen = ende - i;
        if (w > 0) passen = frei >= w ? std::min(passen, frei / w) : 0;
        passen =
            std::min(passen, (hoechstens - std::max(x64, nachLeer64)) / std::max<int64_t>(w, 1));
        x64 += passen * w;
        nachLeer64 += passen * w;
        i += passen;
        if (i == ende) break;
      }
      const int64_t w = breiten.Ziffer64(zeichen[i].unicode());
      if (x64 + w > grenze64 && i > anfang) {
        if (nachLeer > anfang) {
          anfang = nachLeer;
          x64 = nachLeer64;
          anfaenge.push_back(anfang);
        }
        if (x64 + w > grenze64 && i > anfang) {
          anfang = i;
          x64 = 0;
          nachLeer64 = 0;
          anfaenge.push_back(anfang);
        }
        nachLeer = -1;
      }
      x64 += w;
      nachLeer64 += w;
      ++i;
    }
    x = static_cast<qreal>(x64) / Zeichenbreiten::kRaster;
    breiteNachLeer = static_cast<qreal>(nachLeer64) / Zeichenbreiten::kRaster;
    return i;
  };

  for (qsizetype i = 0; i < laenge;) {
    const char16_t c = zeichen[i].unicode();
    if (ziffernlaeufe && c >= u'0' && c <= u'9' && ImRaster(x) && ImRaster(breiteNachLeer)) {
      i = ziffernlauf(i);
      continue;
    }
    const qreal w = breiten.Breite(text, i);
    if (IstLeerzeichen(c)) {
      x += w;
      nachLeer = i + 1;
      breiteNachLeer = 0;
      ++i;
      continue;
    }
    if (x + w > breite && i > anfang && !IstPaarRest(text, i)) {
      if (nachLeer > anfang) {
        anfang = nachLeer;
        x = breiteNachLeer;
        anfaenge.push_back(anfang);
      }
      // Auch der Rest hinter dem Leerzeichen kann schon zu breit sein.
      if (x + w > breite && i > anfang) {
        anfang = i;
        x = 0;
        breiteNachLeer = 0;
        anfaenge.push_back(anfang);
      }
      nachLeer = -1;
    }
    x += w;
    breiteNachLeer += w;
    ++i;
  }
  return anfaenge;
}

TAusgabe::TAusgabe(QWidget* eltern) : QAbstractScrollArea(eltern) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  randUndBalken_ = RandUndBalken(*this);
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

qreal TAusgabe::Umbruchbreite() const { return std::max(1, width() - randUndBalken_); }

void TAusgabe::Sicherstellen() const {
  if (!breiten_ || Umbruchbreite() != umbruchbreite_) AllesUmbrechen();
}

void TAusgabe::AllesUmbrechen() const {
  if (!breiten_) breiten_.emplace(Zeichenschrift(), this);
  umbruchbreite_ = Umbruchbreite();
  const auto& absaetze = inhalt_.Absaetze();
  umbruch_.resize(absaetze.size());
  for (size_t i = 0; i < absaetze.size(); ++i) umbruch_[i] = AbsatzUmbrechen(i);
  SummenAb(0);
  RollbalkenAnpassen();
  viewport()->update();
}

std::vector<qsizetype> TAusgabe::AbsatzUmbrechen(size_t absatz) const {
  const QString& text = inhalt_.Absaetze()[absatz].text;
  umbrocheneZeichen_ += text.size();
  return Umbrechen(text, *breiten_, umbruchbreite_);
}

void TAusgabe::SummenAb(size_t absatz) const {
  const auto& absaetze = inhalt_.Absaetze();
  zeilenVor_.resize(absaetze.size() + 1);
  zeichenVor_.resize(absaetze.size() + 1);
  zeilenVor_[0] = 0;
  zeichenVor_[0] = 0;
  for (size_t i = absatz; i < absaetze.size(); ++i) {
    zeilenVor_[i + 1] = zeilenVor_[i] + static_cast<int64_t>(umbruch_[i].size());
    zeichenVor_[i + 1] = zeichenVor_[i] + absaetze[i].text.size() + 1;
  }
}

void TAusgabe::Angehaengt(size_t vorher) {
  const auto& absaetze = inhalt_.Absaetze();
  for (size_t i = vorher; i < absaetze.size(); ++i) umbruch_.push_back(AbsatzUmbrechen(i));
  SummenAb(vorher);
  NachAenderung();
}

void TAusgabe::NachAenderung() {
  const qsizetype gesamt = Gesamtlaenge();
  anker_ = std::min(anker_, gesamt);
  cursor_ = std::min(cursor_, gesamt);
  RollbalkenAnpassen();
  viewport()->update();
}

qsizetype TAusgabe::Gesamtlaenge() const { return inhalt_.IstLeer() ? 0 : zeichenVor_.back() - 1; }

void TAusgabe::Leeren() {
  Textaenderung aenderung(*this, 0, Gesamtlaenge());
  inhalt_.Leeren();
  umbruch_.clear();
  SummenAb(0);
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
  Sicherstellen();
  const qsizetype laengeVorher = Gesamtlaenge();
  Textaenderung aenderung(*this, laengeVorher, 0);
  const size_t vorher = inhalt_.Absaetze().size();
  const qsizetype rest = AnZeilenendenTeilen(text, [&](qsizetype von, qsizetype bis) {
    inhalt_.AbsatzAnhaengen(text.mid(von, bis - von), farbe);
  });
  // Ohne Zeilenende teilt der Absatz den Text, statt ihn zu kopieren.
  inhalt_.AbsatzAnhaengen(rest == 0 ? text : text.mid(rest), farbe);
  Angehaengt(vorher);
  aenderung.Melden(Gesamtlaenge() - laengeVorher);
}

int32_t TAusgabe::Zeilenzahl() const {
  Sicherstellen();
  return static_cast<int32_t>(
      std::min<int64_t>(zeilenVor_.back(), std::numeric_limits<int32_t>::max()));
}

TAusgabe::Zeilenort TAusgabe::ZeileBei(int64_t zeile) const {
  const auto nach = std::upper_bound(zeilenVor_.begin(), zeilenVor_.end() - 1, zeile);
  const size_t absatz = static_cast<size_t>(nach - zeilenVor_.begin()) - 1;
  return {absatz, static_cast<size_t>(zeile - zeilenVor_[absatz])};
}

qsizetype TAusgabe::ZeilenAnfang(const Zeilenort& ort) const {
  return umbruch_[ort.absatz][ort.zeile];
}

qsizetype TAusgabe::ZeilenEnde(const Zeilenort& ort) const {
  const auto& anfaenge = umbruch_[ort.absatz];
  return ort.zeile + 1 < anfaenge.size() ? anfaenge[ort.zeile + 1]
                                         : inhalt_.Absaetze()[ort.absatz].text.size();
}

QString TAusgabe::Zeile(int32_t index) const {
  Sicherstellen();
  if (index < 0 || index >= zeilenVor_.back()) return {};
  const Zeilenort ort = ZeileBei(index);
  const qsizetype anfang = ZeilenAnfang(ort);
  return inhalt_.Absaetze()[ort.absatz].text.mid(anfang, ZeilenEnde(ort) - anfang);
}

void TAusgabe::ZeileLoeschen(int32_t index) {
  Sicherstellen();
  const int64_t gesamt = zeilenVor_.back();
  if (index < 0 || index >= gesamt) return;
  const Zeilenort ort = ZeileBei(index);
  const size_t absatz = ort.absatz;
  const size_t zeilen = umbruch_[absatz].size();
  const qsizetype vorn = zeichenVor_[absatz];
  const qsizetype laenge = inhalt_.Absaetze()[absatz].text.size();
  const qsizetype anfang = vorn + ZeilenAnfang(ort);
  const auto entferne = [this](size_t i) {
    umbruch_.erase(umbruch_.begin() + static_cast<std::ptrdiff_t>(i));
  };
  const auto neuUmbrechen = [this](size_t i) { umbruch_[i] = AbsatzUmbrechen(i); };
  std::optional<Textaenderung> aenderung;
  if (index + 1 < gesamt) {
    const bool letzteDesAbsatzes = ort.zeile + 1 == zeilen;
    const qsizetype ende = letzteDesAbsatzes ? zeichenVor_[absatz + 1] : vorn + ZeilenEnde(ort);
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
  SummenAb(absatz);
  NachAenderung();
  aenderung->Melden(0);
}

void TAusgabe::AbsaetzeAbschneiden(size_t anzahl) {
  if (anzahl >= inhalt_.Absaetze().size()) return;
  if (anzahl == 0) {
    Leeren();
    return;
  }
  Sicherstellen();
  // Weg sind das Trennzeichen vor dem ersten weggenommenen Absatz und alles dahinter.
  const qsizetype anfang = zeichenVor_[anzahl] - 1;
  Textaenderung aenderung(*this, anfang, Gesamtlaenge() - anfang);
  inhalt_.AbsaetzeAbschneiden(anzahl);
  umbruch_.resize(anzahl);
  SummenAb(anzahl);
  NachAenderung();
  aenderung.Melden(0);
}

TAusgabe::Ort TAusgabe::OrtBei(qsizetype position) const {
  const auto& absaetze = inhalt_.Absaetze();
  if (absaetze.empty()) return {0, 0};
  const auto nach = std::upper_bound(zeichenVor_.begin(), zeichenVor_.end() - 1, position);
  const size_t absatz =
      nach == zeichenVor_.begin() ? 0 : static_cast<size_t>(nach - zeichenVor_.begin()) - 1;
  return {absatz,
          std::clamp<qsizetype>(position - zeichenVor_[absatz], 0, absaetze[absatz].text.size())};
}

int64_t TAusgabe::ZeileDerPosition(qsizetype position, bool amEnde) const {
  if (inhalt_.IstLeer()) return 0;
  const Ort ort = OrtBei(position);
  const auto& anfaenge = umbruch_[ort.absatz];
  auto zeile = static_cast<int64_t>(std::upper_bound(anfaenge.begin(), anfaenge.end(), ort.index) -
                                    anfaenge.begin() - 1);
  if (amEnde && zeile > 0 && anfaenge[static_cast<size_t>(zeile)] == ort.index) --zeile;
  return zeilenVor_[ort.absatz] + zeile;
}

std::pair<qsizetype, qsizetype> TAusgabe::AnzeigezeileBei(qsizetype position) const {
  Sicherstellen();
  if (inhalt_.IstLeer()) return {0, 0};
  const Zeilenort ort = ZeileBei(ZeileDerPosition(position, false));
  const qsizetype vorn = zeichenVor_[ort.absatz];
  return {vorn + ZeilenAnfang(ort), vorn + ZeilenEnde(ort)};
}

QRect TAusgabe::Zeichenfeld(qsizetype position) const {
  Sicherstellen();
  if (inhalt_.IstLeer()) return {};
  const int hoehe = Zeilenhoehe();
  const int64_t zeile = ZeileDerPosition(position, false) - verticalScrollBar()->value();
  const Ort ort = OrtBei(position);
  const QString& text = inhalt_.Absaetze()[ort.absatz].text;
  const qreal breite = ort.index < text.size() ? breiten_->Breite(text, ort.index) : 0;
  return QRectF(XDerPosition(position, false), static_cast<qreal>(zeile * hoehe), breite, hoehe)
      .toAlignedRect();
}

qsizetype TAusgabe::PositionAm(QPoint punkt) const {
  Sicherstellen();
  bool amEnde = false;
  return PositionBeiPunkt(punkt, &amEnde);
}

void TAusgabe::Markiere(qsizetype anfang, qsizetype laenge) {
  Sicherstellen();
  const Markenaenderung aenderung(*this);
  const qsizetype gesamt = Gesamtlaenge();
  anker_ = std::clamp<qsizetype>(anfang, 0, gesamt);
  cursor_ = anker_ + std::clamp<qsizetype>(laenge, 0, gesamt - anker_);
  cursorAmEnde_ = false;
  zielX_.reset();
  ZeigeCursor();
  viewport()->update();
}

void TAusgabe::SetzeAuswahlfarbe(Farbe farbe) {
  inhalt_.Faerben(AuswahlAnfang(), AuswahlLaenge(), farbe);
  viewport()->update();
  FarbeGeaendert(*this);
}

void TAusgabe::SetzeCursor(qsizetype position) { Markiere(position, 0); }

qsizetype TAusgabe::AuswahlAnfang() const { return std::min(anker_, cursor_); }
qsizetype TAusgabe::AuswahlLaenge() const { return std::abs(cursor_ - anker_); }

QString TAusgabe::AusgewaehlterText() const {
  return inhalt_.Text(AuswahlAnfang(), AuswahlLaenge());
}

void TAusgabe::Kopieren() const {
  if (AuswahlLaenge() == 0) return;
  QApplication::clipboard()->setText(AusgewaehlterText());
}

void TAusgabe::AllesMarkieren() {
  Sicherstellen();
  const Markenaenderung aenderung(*this);
  anker_ = 0;
  cursor_ = Gesamtlaenge();
  cursorAmEnde_ = false;
  viewport()->update();
}

void TAusgabe::ErsetzeInhalt(std::vector<Absatz> absaetze) {
  Textaenderung aenderung(*this, 0, Gesamtlaenge());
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
  return std::max(1, hoehe / Zeilenhoehe());
}

void TAusgabe::RollbalkenAnpassen() const {
  const int sichtbar = SichtbareZeilen();
  const int64_t hoechste = std::max<int64_t>(0, zeilenVor_.back() - sichtbar);
  QScrollBar* balken = verticalScrollBar();
  balken->setRange(0,
                   static_cast<int>(std::min<int64_t>(hoechste, std::numeric_limits<int>::max())));
  balken->setPageStep(sichtbar);
  balken->setSingleStep(1);
  horizontalScrollBar()->setRange(0, 0);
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
  return kInnenrand + breiten_->Summe(inhalt_.Absaetze()[ort.absatz].text, ZeilenAnfang(ort),
                                      std::max(ZeilenAnfang(ort), stelle.index));
}

qsizetype TAusgabe::PositionBeiPunkt(QPointF punkt, bool* amEnde) const {
  *amEnde = false;
  const int64_t gesamt = zeilenVor_.back();
  if (gesamt == 0) return 0;
  const int64_t zeile = std::clamp<int64_t>(
      verticalScrollBar()->value() + static_cast<int64_t>(std::floor(punkt.y() / Zeilenhoehe())), 0,
      gesamt - 1);
  const Zeilenort ort = ZeileBei(zeile);
  const QString& text = inhalt_.Absaetze()[ort.absatz].text;
  const qsizetype vorn = zeichenVor_[ort.absatz];
  const qsizetype ende = ZeilenEnde(ort);
  qreal x = kInnenrand;
  for (qsizetype i = ZeilenAnfang(ort); i < ende; ++i) {
    const qreal w = breiten_->Breite(text, i);
    if (!IstPaarRest(text, i) && punkt.x() < x + w / 2) return vorn + i;
    x += w;
  }
  *amEnde = ort.zeile + 1 < umbruch_[ort.absatz].size();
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
  return zeichenVor_[ort.absatz] + i;
}

qsizetype TAusgabe::Wortende(qsizetype position) const {
  const Ort ort = OrtBei(position);
  const QString& text = inhalt_.Absaetze()[ort.absatz].text;
  qsizetype i = ort.index;
  while (i < text.size() && IstWortzeichen(text.at(i))) ++i;
  return zeichenVor_[ort.absatz] + i;
}

void TAusgabe::keyPressEvent(QKeyEvent* ereignis) {
  Sicherstellen();
  if (ereignis->matches(QKeySequence::Copy)) {
    Kopieren();
    return;
  }
  if (ereignis->matches(QKeySequence::SelectAll)) {
    AllesMarkieren();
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
  const int64_t zeilen = zeilenVor_.back();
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
    ziel = PositionBeiPunkt(QPointF(*zielX, (neu - erste + 0.5) * Zeilenhoehe()), &amEnde);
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
        const qsizetype vorn = zeichenVor_[ort.absatz];
        if (taste->schritt == Schritt::Zeilenanfang) {
          ziel = vorn + ZeilenAnfang(ort);
        } else {
          ziel = vorn + ZeilenEnde(ort);
          amEnde = ort.zeile + 1 < umbruch_[ort.absatz].size();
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
}

void TAusgabe::mousePressEvent(QMouseEvent* ereignis) {
  if (ereignis->button() != Qt::LeftButton) return;
  Sicherstellen();
  bool amEnde = false;
  const qsizetype position = PositionBeiPunkt(ereignis->position(), &amEnde);
  BewegeCursor(position, ereignis->modifiers() & Qt::ShiftModifier, amEnde);
  zielX_.reset();
}

void TAusgabe::mouseMoveEvent(QMouseEvent* ereignis) {
  if (!(ereignis->buttons() & Qt::LeftButton)) return;
  Sicherstellen();
  QPointF punkt = ereignis->position();
  // Zieht die Maus über den Rand, rollt das Feld mit.
  QScrollBar* balken = verticalScrollBar();
  if (punkt.y() < 0) balken->setValue(balken->value() - 1);
  if (punkt.y() >= viewport()->height()) balken->setValue(balken->value() + 1);
  punkt.setY(std::clamp<qreal>(punkt.y(), 0, std::max(0, viewport()->height() - 1)));
  bool amEnde = false;
  BewegeCursor(PositionBeiPunkt(punkt, &amEnde), true, amEnde);
  zielX_.reset();
}

void TAusgabe::mouseReleaseEvent(QMouseEvent* ereignis) { ereignis->accept(); }

void TAusgabe::mouseDoubleClickEvent(QMouseEvent* ereignis) {
  if (ereignis->button() != Qt::LeftButton) return;
  Sicherstellen();
  if (inhalt_.IstLeer()) return;
  bool amEnde = false;
  const qsizetype position = PositionBeiPunkt(ereignis->position(), &amEnde);
  const qsizetype anfang = Wortanfang(position);
  const qsizetype ende = Wortende(position);
  const Markenaenderung aenderung(*this);
  anker_ = anfang;
  cursor_ = ende > anfang ? ende : std::min(position + 1, Gesamtlaenge());
  cursorAmEnde_ = false;
  viewport()->update();
}

std::unique_ptr<QMenu> TAusgabe::ErzeugeKontextmenue() {
  auto menue = std::make_unique<QMenu>(this);
  QAction* kopieren = menue->addAction(QStringLiteral("&Kopieren"), this, [this] { Kopieren(); });
  kopieren->setEnabled(AuswahlLaenge() > 0);
  menue->addSeparator();
  QAction* alles =
      menue->addAction(QStringLiteral("Alles &markieren"), this, [this] { AllesMarkieren(); });
  alles->setEnabled(Gesamtlaenge() > 0);
  return menue;
}

void TAusgabe::contextMenuEvent(QContextMenuEvent* ereignis) {
  const std::unique_ptr<QMenu> menue = ErzeugeKontextmenue();
  menue->exec(ereignis->globalPos());
}

void TAusgabe::focusInEvent(QFocusEvent* ereignis) {
  QAbstractScrollArea::focusInEvent(ereignis);
  viewport()->update();
}

void TAusgabe::focusOutEvent(QFocusEvent* ereignis) {
  QAbstractScrollArea::focusOutEvent(ereignis);
  viewport()->update();
}

void TAusgabe::scrollContentsBy(int, int) { viewport()->update(); }

void TAusgabe::resizeEvent(QResizeEvent* ereignis) {
  QAbstractScrollArea::resizeEvent(ereignis);
  Sicherstellen();
  RollbalkenAnpassen();
}

void TAusgabe::changeEvent(QEvent* ereignis) {
  QAbstractScrollArea::changeEvent(ereignis);
  if (ereignis->type() == QEvent::StyleChange) randUndBalken_ = RandUndBalken(*this);
  if (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::StyleChange) {
    breiten_.reset();
    AllesUmbrechen();
    ZeigeCursor();
  }
}

void TAusgabe::paintEvent(QPaintEvent* ereignis) {
  Sicherstellen();
  QPainter maler(viewport());
  const QRect flaeche = ereignis->rect();
  // Weißer Grund unter jedem Thema: die Ziffern haben feste Farben und blieben sonst auf
  // dunklem Grund kaum lesbar.
  maler.fillRect(flaeche, kGrund);
  const int hoehe = Zeilenhoehe();
  const qreal oberlaenge = QFontMetricsF(Zeichenschrift(), this).ascent();
  const int64_t erste = verticalScrollBar()->value();
  const int64_t gesamt = zeilenVor_.back();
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
    const qsizetype vorn = zeichenVor_[ort.absatz];
    const qsizetype anfang = ZeilenAnfang(ort);
    const qsizetype ende = ZeilenEnde(ort);
    const qreal y = static_cast<qreal>((zeile - erste) * hoehe);
    const qsizetype markiertVon = std::clamp(auswahlVon - vorn, anfang, ende);
    const qsizetype markiertBis = std::clamp(auswahlBis - vorn, anfang, ende);
    // Zeichen ohne Breite brächten den Rand nie näher.
    qsizetype schluss = std::min(ende, anfang + kMeisteZeichenJeZeile);
    if (IstPaarRest(absatz.text, schluss)) ++schluss;
    size_t lauf = absatz.LaufBei(anfang);
    ++malaufwand_.laeufe;
    qreal x = kInnenrand;
    // In Stücken gleicher Farbe und gleicher Auswahl, jedes an seiner berechneten Stelle.
    for (qsizetype stelle = anfang; stelle < schluss && x < rechts;) {
      while (lauf + 1 < absatz.farben.size() && absatz.farben[lauf + 1].anfang <= stelle) {
        ++lauf;
        ++malaufwand_.laeufe;
      }
      qsizetype naechste = lauf + 1 < absatz.farben.size()
                               ? std::min(schluss, absatz.farben[lauf + 1].anfang)
                               : schluss;
      if (stelle < markiertVon)
        naechste = std::min(naechste, markiertVon);
      else if (stelle < markiertBis)
        naechste = std::min(naechste, markiertBis);
      const bool markiert = stelle >= markiertVon && stelle < markiertBis;
      qreal breite = 0;
      qsizetype gemessen = stelle;
      while (gemessen < naechste && (x + breite < rechts || IstPaarRest(absatz.text, gemessen)))
        breite += breiten_->Breite(absatz.text, gemessen++);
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
      maler.fillRect(QRectF(x, y, breiten_->Breite(QStringLiteral(" "), 0), hoehe), hinterlegt);
  }

  if (hasFocus() && AuswahlLaenge() == 0) {
    const int64_t zeile = ZeileDerPosition(cursor_, cursorAmEnde_) - erste;
    if (zeile >= 0 && zeile * hoehe < viewport()->height()) {
      const qreal x = std::round(XDerPosition(cursor_, cursorAmEnde_));
      maler.setPen(kMarke);
      maler.drawLine(QPointF(x, static_cast<qreal>(zeile * hoehe)),
                     QPointF(x, static_cast<qreal>(zeile * hoehe + hoehe - 1)));
    }
  }
}

}  // namespace plattform

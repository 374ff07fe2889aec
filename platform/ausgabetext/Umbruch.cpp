// SPDX-License-Identifier: GPL-3.0-or-later
#include "Umbruch.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <optional>

namespace plattform {

namespace {

constexpr qreal kRastergrenze = Zeichenbreiten::kRastergrenze;

std::optional<int64_t> ImRaster(qreal wert) { return Zeichenbreiten::ImRaster(wert); }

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

std::vector<qsizetype> Umbrechen(const QString& text, const Zeichenbreiten& breiten, qreal breite) {
  std::vector<qsizetype> anfaenge;
  UmbrechenNach(text, breiten, breite, anfaenge);
  return anfaenge;
}

void UmbrechenNach(const QString& text, const Zeichenbreiten& breiten, qreal breite,
                   std::vector<qsizetype>& anfaenge) {
  anfaenge.push_back(0);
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
      if (i - anfang >= kZeichenJeZeile) {
        anfang = i;
        x64 = 0;
        nachLeer64 = 0;
        nachLeer = -1;
        anfaenge.push_back(anfang);
      }
      if (breiten.ZiffernGleich()) {
        // Gleich breite Ziffern, die noch ganz passen, lösen keinen Umbruch aus: am Stück.
        const int64_t w = breiten.Ziffer64(u'0');
        const int64_t frei = grenze64 - x64;
        int64_t passen = std::min(ende, anfang + kZeichenJeZeile) - i;
        if (w > 0) passen = frei >= w ? std::min(passen, frei / w) : 0;
        passen =
            std::min(passen, (hoechstens - std::max(x64, nachLeer64)) / std::max<int64_t>(w, 1));
        x64 += passen * w;
        nachLeer64 += passen * w;
        i += passen;
        if (i == ende) break;
        if (i - anfang >= kZeichenJeZeile) continue;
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
    if (i - anfang >= kZeichenJeZeile) {
      anfang = i;
      x = 0;
      breiteNachLeer = 0;
      nachLeer = -1;
      anfaenge.push_back(anfang);
    }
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
    // Der zweite Teil eines Surrogatpaars hat die Breite 0 und bricht nie um: gleich übergehen.
    i += QChar::isHighSurrogate(c) && i + 1 < laenge && zeichen[i + 1].isLowSurrogate() ? 2 : 1;
  }
}

}  // namespace plattform

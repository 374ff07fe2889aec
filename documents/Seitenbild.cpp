#include "Seitenbild.h"

#include <limits>
#include <optional>

#include "Laufzeitfehler.h"

namespace ausdruck {

namespace {

using Wert16 = uint16_t;
constexpr int32_t Grenze16 = std::numeric_limits<Wert16>::max();

// Die nächste Position, oder nichts, wenn sie 16 Bit verließe.
std::optional<Wert16> Weiter(std::optional<Wert16> y, Wert16 h) {
  if (!y || int32_t{*y} + h > Grenze16) return std::nullopt;
  return static_cast<Wert16>(*y + h);
}

}  // namespace

std::vector<Textstelle> Seitenbild(int32_t zeilenzahl, const std::function<QString(int32_t)>& zeile,
                                   const QString& caption, int schriftPunkte, int seitenhoehe) {
  const auto aufDerSeite = [seitenhoehe](std::optional<Wert16> y) {
    return y && int32_t{*y} < seitenhoehe;
  };
  std::vector<Textstelle> seite;
  seite.push_back({150, 90, QStringLiteral("Dezimalbruch")});

  if (schriftPunkte < 0 || schriftPunkte > Grenze16 / 10) plattform::WirfIntegerueberlauf();
  const auto h = static_cast<Wert16>(schriftPunkte * 10);
  std::optional<Wert16> y = 200;
  for (int32_t i = 0; i < zeilenzahl && i <= Grenze16 && aufDerSeite(y); ++i) {
    seite.push_back({100, *y, zeile(i)});
    y = Weiter(y, h);
  }

  y = Weiter(y, h);
  QString einzeilig = caption;
  if (const qsizetype cr = einzeilig.indexOf(u'\r'); cr >= 0) einzeilig[cr] = u' ';
  if (aufDerSeite(y)) seite.push_back({100, *y, einzeilig});
  return seite;
}

}  // namespace ausdruck

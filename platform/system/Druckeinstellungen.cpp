// SPDX-License-Identifier: GPL-3.0-or-later
#include "Druckeinstellungen.h"

#include <QPageSize>
#include <QSizeF>
#include <algorithm>
#include <cstring>

namespace plattform {

// The first match in list order wins, so a later duplicate is ignored. An entry with an empty
// value still counts as found and differs from nullopt.
std::optional<QByteArray> Einstellung(const Druckoptionen& optionen, const char* name) {
  for (const auto& [schluessel, wert] : optionen)
    if (schluessel.compare(name, Qt::CaseInsensitive) == 0) return wert;
  return std::nullopt;
}

int AufloesungAusText(const QByteArray& text) {
  const char* anfang = text.constData();
  char* rest = nullptr;
  // For "600x1200dpi" this yields 600 and leaves `rest` at the "x"; the second strtol then only
  // moves `rest` on to "dpi", and its number is dropped.
  const long wert = std::strtol(anfang, &rest, 10);
  if (rest == anfang || wert <= 0 || wert > 100000) return 0;
  if (*rest == 'x') std::strtol(rest + 1, &rest, 10);
  if (std::strcmp(rest, "dpi") == 0) return static_cast<int>(wert);
  // Integer division rounds down: 236dpcm gives 59944 / 100 = 599. The limit of 100000 above keeps
  // the product within range.
  if (std::strcmp(rest, "dpcm") == 0) return static_cast<int>(wert * 254 / 100);
  return 0;
}

bool IstDruckerangabe(const QByteArray& name) {
  // Of the "printer-" names only the resolution stays, because a job can choose it.
  if (name.startsWith("printer-")) return name != "printer-resolution";
  return name.startsWith("auth-info-required") || name.startsWith("device-uri") ||
         name.startsWith("marker-");
}

int Vierteldrehungen(const Druckoptionen& einstellungen) {
  // When present, "landscape" decides alone: "false" gives 0 without a look at
  // "orientation-requested", and any value not listed here, even an empty one, gives 1.
  if (const auto quer = Einstellung(einstellungen, "landscape")) {
    const QByteArray wert = quer->toLower();
    return wert == "false" || wert == "no" || wert == "off" ? 0 : 1;
  }
  const QByteArray wert =
      Einstellung(einstellungen, "orientation-requested").value_or("").toLower();
  if (wert == "4" || wert == "landscape") return 1;
  if (wert == "5" || wert == "reverse-landscape") return 3;
  if (wert == "6" || wert == "reverse-portrait") return 2;
  return 0;
}

QPageLayout SeiteAufDemPapier(const Papiermass& papier, int vierteldrehungen) {
  // Brings negative and larger counts into 0 to 3, for example -1 to 3.
  const int drehung = ((vierteldrehungen % 4) + 4) % 4;
  // The clockwise order matters, since `rand` shifts the index by the rotation: with one turn, the
  // page's left margin is blatt[3], the bottom of the sheet.
  const double blatt[4] = {papier.links / 100.0, papier.oben / 100.0, papier.rechts / 100.0,
                           papier.unten / 100.0};
  // Links, oben, rechts, unten auf der Seite; eine Vierteldrehung legt links auf unten.
  const auto rand = [&](int seite) { return blatt[(seite + 4 - drehung) % 4]; };
  // The size goes in unrotated because Landscape already swaps width and height. One and three
  // turns differ only in their margins.
  return QPageLayout(QPageSize(QSizeF(papier.breite / 100.0, papier.laenge / 100.0),
                               QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                     drehung % 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(rand(0), rand(1), rand(2), rand(3)), QPageLayout::Millimeter);
}

Druckvorhaben VorhabenFuer(const Zielangaben& ziel, int hoechsteAufloesung) {
  Druckvorhaben vorhaben{QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter),
                         0,
                         {}};
  for (const auto& option : ziel.einstellungen)
    if (!IstDruckerangabe(option.first)) vorhaben.optionen.push_back(option);

  if (ziel.papier && ziel.papier->breite > 0 && ziel.papier->laenge > 0) {
    vorhaben.layout = SeiteAufDemPapier(*ziel.papier, Vierteldrehungen(ziel.einstellungen));
    // Das Papier des Druckers geht ausdrücklich mit, damit die Seite zum Blatt passt.
    if (!Einstellung(ziel.einstellungen, "media") && !Einstellung(ziel.einstellungen, "PageSize"))
      vorhaben.optionen.emplace_back("media", ziel.papier->name);
  }

  // An unreadable value yields 0, so the search moves on to the next name and then to the
  // printer's default.
  for (const char* name : {"printer-resolution", "Resolution"})
    if (vorhaben.aufloesung == 0)
      vorhaben.aufloesung = AufloesungAusText(Einstellung(ziel.einstellungen, name).value_or(""));
  if (vorhaben.aufloesung == 0) vorhaben.aufloesung = ziel.vorgabeAufloesung;
  if (vorhaben.aufloesung <= 0) vorhaben.aufloesung = hoechsteAufloesung;
  // Feiner, als die Seite gesetzt wird, soll der Drucker nicht drucken: der Auftrag fragt nach
  // der höchsten, als IPP-Attribut und als Option der PPD; CUPS bildet das eine nicht auf das
  // andere ab, und ein Drucker ohne die Option übergeht sie.
  if (vorhaben.aufloesung > hoechsteAufloesung) {
    const QByteArray wert = QByteArray::number(hoechsteAufloesung) + "dpi";
    // Both names must go before the new values are appended, or the finer one would remain beside
    // them. With 1200 chosen and 600 as the maximum, both end up as "600dpi".
    std::erase_if(vorhaben.optionen, [](const auto& option) {
      return option.first == "Resolution" || option.first == "printer-resolution";
    });
    vorhaben.optionen.emplace_back("Resolution", wert);
    vorhaben.optionen.emplace_back("printer-resolution", wert);
    vorhaben.aufloesung = hoechsteAufloesung;
  }
  return vorhaben;
}

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ausdruck.h"

#include "Seitenbild.h"

namespace ausdruck {

Gedruckt ErgebnisDrucken(const plattform::Ausgabefeld& ausgabe, const QString& caption,
                         plattform::Drucker& drucker) {
  plattform::Druckauftrag auftrag(drucker);

  const plattform::Schriftangaben schrift = ausgabe.AngabenDerSchrift();
  drucker.SetzeSchrift(schrift);
  const int32_t zeilenzahl = ausgabe.Zeilenzahl();
  const Seite seite = Seitenbild(
      zeilenzahl, [&ausgabe](int32_t i) { return ausgabe.Zeile(i); }, caption, schrift.punkte,
      drucker.Seitenhoehe());
  for (const Textstelle& stelle : seite.stellen)
    drucker.SchreibeText(stelle.x, stelle.y, stelle.text);

  auftrag.Beenden();
  return {seite.gesetzteZeilen, zeilenzahl};
}

QString SeiteZuKurz(const Gedruckt& gedruckt) {
  return QStringLiteral(
             "Das Ergebnis ist länger als die Seite: gedruckt sind %1 von %2 Zeilen und darunter "
             "die Beschriftung.")
      .arg(gedruckt.gesetzteZeilen)
      .arg(gedruckt.zeilenzahl);
}

}  // namespace ausdruck

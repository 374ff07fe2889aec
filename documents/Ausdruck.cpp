#include "Drucker.h"
#include "Seitenbild.h"
#include "Zirkaden.h"

void TZirkade::DruckenClick(QObject*) {
  if (Ausgabe->Zeilenzahl() == 0) {
    plattform::Meldung(QStringLiteral("Es gibt NICHTS zu drucken!"), plattform::Meldungsart::Fehler,
                       {plattform::Knopf::OK});
    return;
  }
  const std::unique_ptr<plattform::Drucker> drucker =
      plattform::AktuelleOberflaeche().Standarddrucker();
  plattform::Druckauftrag auftrag(*drucker);

  const plattform::Schriftangaben schrift = Ausgabe->AngabenDerSchrift();
  drucker->SetzeSchrift(schrift);
  const auto seite = ausdruck::Seitenbild(
      Ausgabe->Zeilenzahl(), [this](int32_t i) { return Ausgabe->Zeile(i); }, LabelErg->Caption(),
      schrift.punkte, drucker->Seitenhoehe());
  for (const ausdruck::Textstelle& stelle : seite)
    drucker->SchreibeText(stelle.x, stelle.y, stelle.text);

  auftrag.Beenden();
}

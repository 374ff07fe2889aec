#include "documents/Seitenbild.h"
#include "platform/Drucker.h"
#include "window/Zirkaden.h"

void TZirkade::DruckenClick(QObject*) {
  if (Ausgabe->Zeilenzahl() == 0) {
    plattform::Meldung(QStringLiteral("Es gibt NICHTS zu drucken!"), plattform::Meldungsart::Fehler,
                       {plattform::Knopf::OK});
    return;
  }
  const std::unique_ptr<plattform::Drucker> drucker =
      plattform::AktuelleOberflaeche().Standarddrucker();
  plattform::Druckauftrag auftrag(*drucker);

  const QFont schrift = Ausgabe->Schrift();
  drucker->SetzeSchrift(Ausgabe->SchriftName(), Ausgabe->SchriftPunkte(), schrift.bold(),
                        schrift.italic(), schrift.underline(), schrift.strikeOut());
  const auto seite = ausdruck::Seitenbild(
      Ausgabe->Zeilenzahl(), [this](int32_t i) { return Ausgabe->Zeile(i); }, LabelErg->Caption(),
      Ausgabe->SchriftPunkte(), drucker->Seitenhoehe());
  for (const ausdruck::Textstelle& stelle : seite)
    drucker->SchreibeText(stelle.x, stelle.y, stelle.text);

  auftrag.Beenden();
}

#pragma once

#include <QByteArrayView>
#include <string>

#include "Laufzeitfehler.h"
#include "RichText.h"

// Was für jede Eingabe des Lesers gelten muss: ein Ergebnis oder der Ladefehler, Farbläufe in
// Ordnung, und was gelesen wurde, übersteht Schreiben und Wiederlesen unverändert. Leer heißt:
// alles in Ordnung. Der Fuzzer und die Tests (über den Korpus) prüfen damit dasselbe.
inline std::string PruefeLeser(QByteArrayView daten) {
  std::vector<plattform::Absatz> absaetze;
  try {
    absaetze = dokumente::DokumentLesen(daten, plattform::clRed);
  } catch (const plattform::Laufzeitfehler& fehler) {
    if (fehler.Text() != plattform::fehlertext::StreamLadenMisslungen())
      return "unerwarteter Fehler: " + fehler.Text().toStdString();
    return {};
  }
  if (absaetze.size() > dokumente::kMeisteAbsaetze) return "zu viele Absätze";
  for (const plattform::Absatz& absatz : absaetze) {
    if (absatz.farben.empty() || absatz.farben.front().anfang != 0) return "erster Farblauf fehlt";
    for (std::size_t i = 1; i < absatz.farben.size(); ++i) {
      if (absatz.farben[i].anfang <= absatz.farben[i - 1].anfang ||
          absatz.farben[i].anfang >= absatz.text.size())
        return "Farbläufe ungeordnet";
      if (absatz.farben[i].farbe == absatz.farben[i - 1].farbe) return "gleiche Nachbarläufe";
    }
  }
  const QByteArray geschrieben =
      dokumente::RtfSchreiben(absaetze, {QStringLiteral("Arial"), 8, true});
  if (dokumente::RtfLesen(geschrieben, plattform::clRed) != absaetze)
    return "Schreiben und Wiederlesen ändern den Inhalt";
  if (dokumente::RtfSchreiben(absaetze, {QStringLiteral("Arial"), 8, true}) != geschrieben)
    return "Schreiben ist nicht eindeutig";
  return {};
}

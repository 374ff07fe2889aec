// SPDX-License-Identifier: GPL-3.0-or-later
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
    if (absatz.text.contains(u'\r') || absatz.text.contains(u'\n')) return "Zeilenende im Absatz";
    for (std::size_t i = 1; i < absatz.farben.size(); ++i) {
      if (absatz.farben[i].anfang <= absatz.farben[i - 1].anfang ||
          absatz.farben[i].anfang >= absatz.text.size())
        return "Farbläufe ungeordnet";
      if (absatz.farben[i].farbe == absatz.farben[i - 1].farbe) return "gleiche Nachbarläufe";
    }
  }
  // Lesen, Schreiben, Lesen: die zweite Lesung (auf demselben Weg wie Öffnen) gibt dieselben
  // Absätze und Farben wie die erste, und nochmals geschrieben gibt sie dieselben Bytes.
  const plattform::Schriftangaben schrift{QStringLiteral("Arial"), 8, true};
  const QByteArray geschrieben = dokumente::RtfSchreiben(absaetze, schrift);
  std::vector<plattform::Absatz> wiedergelesen;
  try {
    wiedergelesen = dokumente::DokumentLesen(geschrieben, plattform::clRed);
  } catch (const plattform::Laufzeitfehler& fehler) {
    return "Wiederlesen scheitert: " + fehler.Text().toStdString();
  }
  if (wiedergelesen != absaetze) return "Schreiben und Wiederlesen ändern den Inhalt";
  if (dokumente::RtfSchreiben(wiedergelesen, schrift) != geschrieben)
    return "Nochmals geschrieben gibt es andere Bytes";
  return {};
}

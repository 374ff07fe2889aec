// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <functional>

class QEvent;

namespace plattform {

// Der Titel des Programms, unter dem Laufzeitfehler gemeldet werden.
QString Anwendungstitel();

// Der Text, den das Fehlerfenster zeigt: ein Punkt wird angehängt, wenn das letzte Zeichen
// nach "." einsortiert wird (also nach Buchstaben und Ziffern, nicht nach "!" oder ".").
QString MitSchlusspunkt(const QString& text);

// Der Text, mit dem eine Ausnahme gemeldet wird, schon mit Schlusspunkt: der eines
// Laufzeitfehlers, sonst ein allgemeiner. Das Fehlerfenster und die Befehlszeile zeigen denselben.
QString TextDerAusnahme(const std::exception_ptr& ausnahme);

// Führt einen Befehl aus. Ein Laufzeitfehler (oder jede andere Ausnahme) beendet ihn und wird
// im Fehlerfenster mit dem Programmtitel gezeigt; danach läuft das Programm weiter.
void FuehreAus(const std::function<void()>& befehl);

// Die Grenze zu Qts Ereignisschleife, um jede Überschreibung eines Ereignisses, jeden Filter und
// jeden Slot, der Werfendes ruft: eine Ausnahme endet hier wie in FuehreAus, nichts gelangt in
// die Schleife.
void AnDerGrenze(const QEvent& ereignis, const std::function<void()>& handlung);
void AnDerGrenze(const std::function<void()>& handlung);

// Zeigt eine gefangene Ausnahme wie AnDerGrenze.
void AusnahmeZeigen(const std::exception_ptr& ausnahme);

// Ebenso um eine Antwort an Qt (etwa an einen Bildschirmleser): scheitert `frage`, gilt
// `ersatz`. Eine Vorlage ohne std::function, denn solche Fragen kommen zehntausendfach je Text.
template <typename Wert, typename Frage>
Wert AntwortAnDerGrenze(Wert ersatz, Frage&& frage) {
  try {
    return frage();
  } catch (...) {
    AusnahmeZeigen(std::current_exception());
    return ersatz;
  }
}

// Ebenso um das Malen. Eine Ausnahme beendet das Malen; ihr Fehlerfenster erscheint erst, wenn
// das Ereignis zurück ist (kein Fenster mitten im Malen), und nur einmal, solange dasselbe
// Malen immer wieder scheitert: erst nach einem gelungenen Malen meldet sich ein Fehler wieder.
void BeimMalen(const QEvent& ereignis, const std::function<void()>& malen);

// Für Tests: wird an jeder Grenze mit ihrem Ereignis gerufen, bevor es behandelt wird, und darf
// werfen (nullptr: keine Probe).
using Grenzprobe = std::function<void(const QEvent& ereignis)>;
void SetzeGrenzprobe(Grenzprobe probe);

}  // namespace plattform

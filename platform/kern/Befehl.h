#pragma once

#include <QString>
#include <exception>
#include <functional>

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

}  // namespace plattform

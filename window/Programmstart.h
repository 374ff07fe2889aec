// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QIcon>
#include <QWidget>

// Was das Programm beim Start einrichtet, bevor das Hauptfenster erscheint.
namespace fenster {

// Lädt Qts deutsche Übersetzung, damit Qts eigene Dialoge, Knöpfe und Kontextmenüs deutsch
// sind, gleich welche Sprache das System hat. Falsch, wenn sie fehlt.
bool QtUebersetzungLaden(QApplication& anwendung);

// Name, Übersetzung, Qts eigene Dialoge und Schriften der Anwendung.
void AnwendungEinrichten(QApplication& anwendung);

// Das Programmsymbol für Fenster und Taskleiste: 32, 48 und 64 Bildpunkte.
QIcon Programmsymbol();

// Setzt ein Fenster (samt Rahmen, soweit schon bekannt) in die Mitte seines Bildschirms; ist es
// größer als der Bildschirm, an dessen linke obere Ecke.
void InDieMitte(QWidget& fenster);

}  // namespace fenster

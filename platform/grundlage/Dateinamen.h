// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Dateinamen sind auf POSIX-Systemen Bytes, nicht Text: auf alten Schulservern oft Latin-1.
// Im Programm ist ein Name ein QString, in dem jedes Byte, das kein gültiges UTF-8 ist, als
// einzelnes Surrogat U+DC80 bis U+DCFF steht. So kommt jeder Name Byte für Byte wieder heraus;
// gültiges UTF-8 bleibt, wie es ist.
namespace plattform {

QString NameAusBytes(const QByteArray& bytes);
QByteArray BytesDesNamens(const QString& name);

// Der Name, wie ihn Meldungen zeigen: jedes fremde Byte als Ersatzzeichen U+FFFD.
QString GezeigterName(const QString& name);

// Der Name einer lokalen Datei aus der Adresse, die ein Dateidialog liefert, mit den Bytes ihrer
// Prozentkodierung; keine lokale Datei: der leere Name.
QString NameAusAdresse(const QUrl& adresse);

}  // namespace plattform

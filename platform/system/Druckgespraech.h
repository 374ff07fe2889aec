// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Was das Programm und sein Druckhelfer (zirkaden-drucken, Druckhelfer.cpp) einander über den
// Socket auf Deskriptor 3 schicken. Ohne Qt, damit der Helfer nur libcups braucht. Jede
// Nachricht ist ein Rahmen: eine Art (ein Byte), die Länge (4 Bytes, Little Endian) und so
// viele Bytes; Texte gehen als Bytes, wie CUPS sie liefert, auch wenn sie kein UTF-8 sind.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace druckgespraech {

// Vom Helfer: zuerst die Angaben des Ziels, dann Bereit; nach dem Auftrag Gedruckt. Scheitert
// etwas, kommt Fehler (ein Byte der Ursache, danach ein Name) und der Helfer endet.
// Vom Programm: Einstellungen des Auftrags, dann Auftrag mit dem PDF. Schließt das Programm den
// Socket vorher, endet der Helfer, ohne einen Auftrag anzulegen.
enum class Art : char {
  Dienst = 'D',       // Server und Port, wie lp sie nähme
  Schritt = 'S',      // was der Helfer gerade tut: a Adresse suchen, v verbinden, g Gespräch
  Ziel = 'N',         // Name des Ziels (mit Instanz: "Name/Instanz")
  Einstellung = 'O',  // Name, NUL, Wert
  Papier = 'P',       // Name, NUL, und sechs Zahlen durch NUL: Breite, Länge, links, unten,
                      // rechts, oben in Hundertstel Millimeter
  Aufloesung = 'R',   // die Vorgabe des Druckers in Punkten je Zoll, als Zahl
  Bereit = 'B',
  Fehler = 'F',
  Gedruckt = 'G',
  Auftrag = 'J',  // das PDF
};

// Warum der Helfer aufgibt.
enum class Ursache : char {
  KeinStandarddrucker = 'k',  // kein Standard beim Dienst und keiner in lpoptions oder PRINTER
  StandardFehlt = 's',        // der genannte Standard (im Namen) ist nicht eingerichtet
  AntwortetNicht = 'n',       // keine Verbindung
  NameUnbekannt = 'm',        // den Namen des Dienstes kennt der Namensdienst nicht
  KeinDruckdienst = 'd',      // eine Antwort, aber nicht die eines Druckdienstes
  Umleitung = 'u',            // eine Umleitung auf eine andere Adresse
  Passwort = 'p',             // der Dienst verlangt eine Anmeldung
  Ausgelastet = 'a',          // der Dienst ist beschäftigt
  Abgelehnt = 'r',            // der Drucker (im Namen) nimmt den Auftrag nicht an
  NichtAngekommen = 'x',      // der Auftrag kam nicht an, nachdem er abgeschickt war
};

inline std::string Rahmen(Art art, std::string_view daten) {
  std::string rahmen(1, static_cast<char>(art));
  const auto laenge = static_cast<uint32_t>(daten.size());
  for (unsigned i = 0; i < 4; ++i) rahmen.push_back(static_cast<char>((laenge >> (8 * i)) & 0xFF));
  rahmen.append(daten);
  return rahmen;
}

// Nimmt einen ganzen Rahmen vorn aus `puffer`, sonst nichts (noch nicht alles da).
struct Gelesen {
  Art art;
  std::string daten;
};
inline std::optional<Gelesen> NaechsterRahmen(std::string& puffer) {
  if (puffer.size() < 5) return std::nullopt;
  uint32_t laenge = 0;
  for (unsigned i = 0; i < 4; ++i)
    laenge |= static_cast<uint32_t>(static_cast<unsigned char>(puffer[1 + i])) << (8 * i);
  if (puffer.size() - 5 < laenge) return std::nullopt;
  Gelesen gelesen{static_cast<Art>(puffer[0]), puffer.substr(5, laenge)};
  puffer.erase(0, 5 + static_cast<size_t>(laenge));
  return gelesen;
}

}  // namespace druckgespraech

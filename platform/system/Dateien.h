// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Lesen und Schreiben ganzer Dateien über das Betriebssystem, ohne dass eine besondere Datei
// (Pipe, Gerät, Socket) das Fenster anhalten kann.
namespace plattform {

enum class Dateiergebnis {
  Gelungen,
  NichtOeffenbar,  // fehlt, keine reguläre Datei oder nicht lesbar
  ZuGross,         // mehr als die Grenze
  Lesefehler,
  NichtErstellbar,  // Name zu lang, Ordner fehlt, Ziel keine reguläre Datei, nicht beschreibbar
  Schreibfehler,    // voller Datenträger, Fehler des Datenträgers, Größengrenze des Prozesses
};

// Woran ein Schreiben scheiterte, soweit das System es sagt.
enum class Schreibursache {
  Unbekannt,
  DatentraegerVoll,  // ENOSPC, EDQUOT, oder vorher zu wenig freier Platz
  Geraetefehler,     // EIO
  Groessengrenze,    // EFBIG: ulimit -f oder die größte Datei des Dateisystems
  // Zum Überschreiben an Ort und Stelle wäre mehr als kGroessteSicherung alter Inhalt zu halten.
  AlteDateiZuGross,
};

// So viel alten Inhalt hält das Überschreiben an Ort und Stelle höchstens im Speicher.
inline constexpr qsizetype kGroessteSicherung = qsizetype{256} << 20;

// Liest eine reguläre Datei (Verweise werden verfolgt) ganz nach `daten`, höchstens `grenze`
// Bytes; `name` mit fremden Bytes wie in Dateinamen.h. Geöffnet wird ohne Blockieren und ohne
// Terminal; die Art prüft der offene Deskriptor.
Dateiergebnis RegulaereDateiLesen(const QString& name, qsizetype grenze, QByteArray& daten);

struct Ersetzungsergebnis {
  Dateiergebnis ergebnis = Dateiergebnis::Gelungen;
  Schreibursache ursache = Schreibursache::Unbekannt;
  // Bei NichtErstellbar durch einen Verweis, dessen Ziel es noch nicht gibt: dieses Ziel.
  QString verweisziel;
  // Auch das Zurückschreiben des alten Inhalts misslang: die Datei ist vielleicht beschädigt.
  bool vielleichtBeschaedigt = false;
  // Wo dann eine Kopie des alten Inhalts liegt; leer, wenn sich keine anlegen ließ.
  QString kopie;
};

// Ersetzt die Datei `name` ganz durch `daten`. Gelingt es nicht, bleibt eine vorhandene Datei
// unverändert; eine Datei, die der Speichernde nicht schreiben darf, wird nicht ersetzt, auch
// wenn der Ordner es zuließe. Sonst neu geschrieben neben dem Ziel und darüber umbenannt, mit
// Modus, Eigentümer, Gruppe, ACL und erweiterten Attributen des alten. Ein Verweis bleibt
// Verweis: ersetzt oder angelegt wird seine Datei. An Ort und Stelle überschrieben wird eine Datei
// mit mehreren Namen, und eine, für die der Ordner keine neue zulässt oder deren Eigentümer,
// Gruppe, ACL oder Attribute eine neue nicht bekäme. Dann bleibt der ganze alte Inhalt, bis der
// neue sicher auf dem Datenträger steht, und kommt bei jedem Fehler samt Länge zurück; misslingt
// selbst das, liegt eine Kopie im Cache-Ordner des Benutzers oder im Ordner für Temporäres.
Ersetzungsergebnis DateiErsetzen(const QString& name, const QByteArray& daten);

// Die Aufrufe, mit denen DateiErsetzen schreibt: die Tests lassen sie an gewählten Stellen
// scheitern. Jeder gibt zurück, was der Systemaufruf gibt, und setzt errno wie er.
struct Platzangabe {
  std::uint64_t freieBytes = 0;
  std::uint64_t block = 1;
  // Schreibt jede Änderung an eine neue Stelle (btrfs, ZFS): Überschreiben braucht Platz für
  // den ganzen neuen Inhalt, solange der alte noch steht.
  bool kopierendesDateisystem = false;
};
class Schreibzugriffe {
 public:
  virtual ~Schreibzugriffe() = default;
  virtual ssize_t Schreiben(int datei, const char* daten, std::size_t anzahl, off_t ab);
  virtual int Sichern(int datei);                              // fsync
  virtual int Kuerzen(int datei, off_t laenge);                // ftruncate
  virtual int Reservieren(int datei, off_t ab, off_t anzahl);  // posix_fallocate: Fehlernummer
  virtual int PlatzAbfragen(int datei, Platzangabe& platz);    // fstatvfs und fstatfs
  virtual int AttributSetzen(int datei, const char* name, const void* wert, std::size_t laenge);
};

// Solange es lebt, schreibt DateiErsetzen über `zugriffe`.
class SchreibzugriffeErsetzt {
 public:
  explicit SchreibzugriffeErsetzt(Schreibzugriffe& zugriffe);
  ~SchreibzugriffeErsetzt();
  SchreibzugriffeErsetzt(const SchreibzugriffeErsetzt&) = delete;
  SchreibzugriffeErsetzt& operator=(const SchreibzugriffeErsetzt&) = delete;

 private:
  Schreibzugriffe* vorher_;
};

}  // namespace plattform

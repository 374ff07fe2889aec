// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateien.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <random>

namespace plattform {

namespace {

// Schließt den Deskriptor am Ende des Bereichs.
class Deskriptor {
 public:
  explicit Deskriptor(int nummer) : nummer_(nummer) {}
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  ~Deskriptor() {
    if (nummer_ >= 0) ::close(nummer_);
  }
  int Nummer() const { return nummer_; }
  bool Offen() const { return nummer_ >= 0; }
  // Schließt selbst, denn erst close() meldet auf manchem Netzlaufwerk den Schreibfehler.
  bool Schliessen() {
    const int nummer = nummer_;
    nummer_ = -1;
    return ::close(nummer) == 0;
  }

 private:
  int nummer_;
};

// Über der Größengrenze des Prozesses (ulimit -f) soll write() mit EFBIG scheitern, statt dass
// SIGXFSZ das Programm beendet und der Inhalt des Fensters verloren ist. Für den ganzen Prozess
// und vor jedem Schreiben, denn das Signal braucht hier niemand, und so kann es kein anderer Teil
// inzwischen wieder eingeschaltet haben.
void GroessengrenzeOhneSignal() {
  struct sigaction ignorieren {};
  ignorieren.sa_handler = SIG_IGN;
  sigemptyset(&ignorieren.sa_mask);
  ::sigaction(SIGXFSZ, &ignorieren, nullptr);
}

bool AllesSchreiben(int datei, const char* daten, qsizetype anzahl, off_t ab) {
  constexpr qsizetype kStueck = qsizetype{1} << 30;
  while (anzahl > 0) {
    const ssize_t geschrieben =
        ::pwrite(datei, daten, static_cast<std::size_t>(std::min(anzahl, kStueck)), ab);
    if (geschrieben < 0 && errno == EINTR) continue;
    if (geschrieben <= 0) return false;
    daten += geschrieben;
    anzahl -= geschrieben;
    ab += geschrieben;
  }
  return true;
}

bool AllesLesen(int datei, char* ziel, qsizetype anzahl) {
  off_t ab = 0;
  while (anzahl > 0) {
    const ssize_t gelesen = ::pread(datei, ziel, static_cast<std::size_t>(anzahl), ab);
    if (gelesen < 0 && errno == EINTR) continue;
    if (gelesen <= 0) return false;
    ziel += gelesen;
    anzahl -= gelesen;
    ab += gelesen;
  }
  return true;
}

// Jeder Teil des Pfads höchstens NAME_MAX Bytes, der ganze kürzer als PATH_MAX: sonst lehnt das
// Dateisystem ihn ab, womöglich erst beim Umbenennen nach dem Schreiben.
bool NameZulaessig(const QByteArray& pfad) {
  if (pfad.isEmpty() || pfad.size() >= PATH_MAX) return false;
  for (const QByteArray& teil : pfad.split('/'))
    if (teil.size() > NAME_MAX) return false;
  return true;
}

QByteArray OrdnerDesPfads(const QByteArray& pfad) {
  const qsizetype strich = pfad.lastIndexOf('/');
  if (strich < 0) return QByteArrayLiteral(".");
  if (strich == 0) return QByteArrayLiteral("/");
  return pfad.left(strich);
}

QByteArray NameImOrdner(const QByteArray& pfad) { return pfad.mid(pfad.lastIndexOf('/') + 1); }

// Legt eine neue Hilfsdatei im Ordner an; -1, wenn der Ordner das nicht zulässt. Der Name gilt
// im Ordner, damit auch neben einem Ziel knapp unter PATH_MAX noch Platz für ihn ist.
int HilfsdateiAnlegen(int ordner, mode_t modus, QByteArray& name) {
  static constexpr char kZeichen[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device zufall;
  for (int versuch = 0; versuch < 100; ++versuch) {
    name = ".zirkaden-";
    for (int i = 0; i < 8; ++i) name += kZeichen[zufall() % (sizeof(kZeichen) - 1)];
    const int datei = ::openat(ordner, name.constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, modus);
    if (datei >= 0 || errno != EEXIST) return datei;
  }
  return -1;
}

void OrdnerSichern(int ordner) {
  const Deskriptor verzeichnis(::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (verzeichnis.Offen()) ::fsync(verzeichnis.Nummer());
}

// Ergebnis des Ersetzens über eine Hilfsdatei; Anderswo heißt: an Ort und Stelle schreiben.
enum class Ersetzung { Gelungen, Anderswo, NichtErstellbar, Schreibfehler };

Ersetzung UeberHilfsdateiErsetzen(const QByteArray& ziel, const struct stat* alt,
                                  const QByteArray& daten) {
  // O_PATH: wie beim Namen braucht der Ordner dafür nur das Recht zu suchen, nicht zu lesen.
  const Deskriptor ordner(
      ::open(OrdnerDesPfads(ziel).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  const QByteArray name = NameImOrdner(ziel);
  QByteArray hilfsname;
  // Bis Eigentümer und Modus stimmen, darf nur der Eigentümer die Hilfsdatei lesen.
  Deskriptor hilfe(ordner.Offen() && !name.isEmpty()
                       ? HilfsdateiAnlegen(ordner.Nummer(), alt != nullptr ? 0600 : 0666, hilfsname)
                       : -1);
  if (!hilfe.Offen()) return alt != nullptr ? Ersetzung::Anderswo : Ersetzung::NichtErstellbar;
  const auto verwerfen = [&](Ersetzung ergebnis) {
    if (hilfe.Offen()) hilfe.Schliessen();
    ::unlinkat(ordner.Nummer(), hilfsname.constData(), 0);
    return ergebnis;
  };
  if (alt != nullptr) {
    struct stat neu {};
    if (::fstat(hilfe.Nummer(), &neu) != 0) return verwerfen(Ersetzung::Schreibfehler);
    // Bekommt die neue Datei Eigentümer und Gruppe der alten nicht, gehörte sie danach dem
    // Speichernden, und die Gruppe könnte sie nicht mehr schreiben.
    if ((neu.st_uid != alt->st_uid || neu.st_gid != alt->st_gid) &&
        ::fchown(hilfe.Nummer(), alt->st_uid, alt->st_gid) != 0)
      return verwerfen(Ersetzung::Anderswo);
    // Nach fchown, denn das nimmt die Bits für Setuid und Setgid.
    if (::fchmod(hilfe.Nummer(), alt->st_mode & 07777) != 0)
      return verwerfen(Ersetzung::Schreibfehler);
  }
  if (!AllesSchreiben(hilfe.Nummer(), daten.constData(), daten.size(), 0) ||
      ::fsync(hilfe.Nummer()) != 0 || !hilfe.Schliessen())
    return verwerfen(Ersetzung::Schreibfehler);
  if (::renameat(ordner.Nummer(), hilfsname.constData(), ordner.Nummer(), name.constData()) != 0)
    return verwerfen(Ersetzung::Schreibfehler);
  OrdnerSichern(ordner.Nummer());
  return Ersetzung::Gelungen;
}

// Überschreibt die vorhandene Datei selbst. Platz und Größengrenze werden vorher geprüft; der
// alte Inhalt bis zur neuen Länge bleibt im Speicher (mehr überschreibt das Schreiben nicht,
// gekürzt wird erst am Schluss), damit ein Fehler ihn wiederherstellen kann.
Dateiergebnis AnOrtUndStelleSchreiben(const QByteArray& ziel, const QByteArray& daten) {
  Deskriptor datei(::open(ziel.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  struct stat alt {};
  if (!datei.Offen() || ::fstat(datei.Nummer(), &alt) != 0 || !S_ISREG(alt.st_mode))
    return Dateiergebnis::NichtErstellbar;
  const qsizetype alteLaenge = static_cast<qsizetype>(alt.st_size);
  const qsizetype neueLaenge = daten.size();

  rlimit grenze{};
  if (::getrlimit(RLIMIT_FSIZE, &grenze) == 0 && grenze.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(neueLaenge) > grenze.rlim_cur)
    return Dateiergebnis::Schreibfehler;

  QByteArray gesichert(std::min(alteLaenge, neueLaenge), Qt::Uninitialized);
  if (!AllesLesen(datei.Nummer(), gesichert.data(), gesichert.size()))
    return Dateiergebnis::Schreibfehler;

  if (neueLaenge > alteLaenge &&
      ::posix_fallocate(datei.Nummer(), alteLaenge, neueLaenge - alteLaenge) != 0) {
    // Die Nachbildung von posix_fallocate kann die Datei schon verlängert haben.
    static_cast<void>(::ftruncate(datei.Nummer(), alteLaenge));
    return Dateiergebnis::Schreibfehler;
  }
  const bool geschrieben = AllesSchreiben(datei.Nummer(), daten.constData(), neueLaenge, 0) &&
                           ::ftruncate(datei.Nummer(), neueLaenge) == 0 &&
                           ::fsync(datei.Nummer()) == 0;
  // Nach fsync steht der neue Inhalt; ein Fehler von close() änderte daran nichts mehr.
  if (geschrieben) return Dateiergebnis::Gelungen;
  // Mehr als zurückschreiben lässt sich nicht tun; misslingt auch das, bleibt es beim Fehler.
  static_cast<void>(AllesSchreiben(datei.Nummer(), gesichert.constData(), gesichert.size(), 0));
  static_cast<void>(::ftruncate(datei.Nummer(), alteLaenge));
  static_cast<void>(::fsync(datei.Nummer()));
  return Dateiergebnis::Schreibfehler;
}

}  // namespace

Dateiergebnis RegulaereDateiLesen(const QString& name, qsizetype grenze, QByteArray& daten) {
  const QByteArray pfad = QFile::encodeName(name);
  // Erst nach dem Namen: ein Gerät wird so gar nicht geöffnet (manches tut schon dabei etwas).
  struct stat art {};
  if (pfad.isEmpty() || ::stat(pfad.constData(), &art) != 0 || !S_ISREG(art.st_mode))
    return Dateiergebnis::NichtOeffenbar;
  // Dann auf dem offenen Deskriptor, denn zwischen beidem kann eine Pipe an die Stelle treten.
  const Deskriptor datei(::open(pfad.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!datei.Offen() || ::fstat(datei.Nummer(), &art) != 0 || !S_ISREG(art.st_mode))
    return Dateiergebnis::NichtOeffenbar;
  if (art.st_size > grenze) return Dateiergebnis::ZuGross;

  daten.clear();
  daten.reserve(static_cast<qsizetype>(art.st_size));
  char puffer[1 << 16];
  while (true) {
    const ssize_t gelesen = ::read(datei.Nummer(), puffer, sizeof(puffer));
    if (gelesen < 0 && errno == EINTR) continue;
    if (gelesen < 0) return Dateiergebnis::Lesefehler;
    if (gelesen == 0) break;
    // Die Datei kann seit fstat gewachsen sein.
    if (daten.size() + gelesen > grenze) return Dateiergebnis::ZuGross;
    daten.append(puffer, gelesen);
  }
  return Dateiergebnis::Gelungen;
}

Dateiergebnis DateiErsetzen(const QString& name, const QByteArray& daten) {
  GroessengrenzeOhneSignal();
  QByteArray ziel = QFile::encodeName(name);
  if (!NameZulaessig(ziel)) return Dateiergebnis::NichtErstellbar;

  struct stat alt {};
  const bool vorhanden = ::stat(ziel.constData(), &alt) == 0;
  if (!vorhanden && errno != ENOENT) return Dateiergebnis::NichtErstellbar;
  // Über eine Pipe oder ein Gerät legen wir keine Datei: es bliebe nicht, was es war.
  if (vorhanden && !S_ISREG(alt.st_mode)) return Dateiergebnis::NichtErstellbar;
  if (vorhanden) {
    // Ein Verweis bleibt Verweis; ersetzt wird die Datei, auf die er zeigt.
    struct stat verweis {};
    if (::lstat(ziel.constData(), &verweis) == 0 && S_ISLNK(verweis.st_mode)) {
      char* echt = ::realpath(ziel.constData(), nullptr);
      if (echt == nullptr) return Dateiergebnis::NichtErstellbar;
      ziel = QByteArray(echt);
      std::free(echt);
      if (!NameZulaessig(ziel)) return Dateiergebnis::NichtErstellbar;
    }
    // Das Umbenennen fragt nur den Ordner; eine Datei, die der Speichernde selbst nicht schreiben
    // darf (etwa 0444 im eigenen Ordner), würde sonst ohne Meldung ersetzt. Mit den effektiven
    // Rechten, wie open() sie prüft; root darf wie sonst alles.
    if (::faccessat(AT_FDCWD, ziel.constData(), W_OK, AT_EACCESS) != 0)
      return Dateiergebnis::NichtErstellbar;
  }

  switch (UeberHilfsdateiErsetzen(ziel, vorhanden ? &alt : nullptr, daten)) {
    case Ersetzung::Gelungen:
      return Dateiergebnis::Gelungen;
    case Ersetzung::NichtErstellbar:
      return Dateiergebnis::NichtErstellbar;
    case Ersetzung::Schreibfehler:
      return Dateiergebnis::Schreibfehler;
    case Ersetzung::Anderswo:
      break;
  }
  return AnOrtUndStelleSchreiben(ziel, daten);
}

}  // namespace plattform

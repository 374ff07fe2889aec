// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateien.h"

#include "Dateinamen.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <random>
#include <vector>

namespace plattform {

ssize_t Schreibzugriffe::Schreiben(int datei, const char* daten, std::size_t anzahl, off_t ab) {
  return ::pwrite(datei, daten, anzahl, ab);
}
int Schreibzugriffe::Sichern(int datei) { return ::fsync(datei); }
int Schreibzugriffe::Kuerzen(int datei, off_t laenge) { return ::ftruncate(datei, laenge); }
int Schreibzugriffe::Reservieren(int datei, off_t ab, off_t anzahl) {
  return ::posix_fallocate(datei, ab, anzahl);
}

namespace {

// Dateisysteme, die eine geänderte Stelle neu anlegen, statt sie zu überschreiben.
bool SchreibtKopierend(decltype(statfs::f_type) art) {
  switch (static_cast<unsigned long>(art)) {
    case 0x9123683EUL:  // btrfs
    case 0x2FC12FC1UL:  // ZFS
    case 0xCA451A4EUL:  // bcachefs
    case 0x3434UL:      // NILFS
      return true;
    default:
      return false;
  }
}

}  // namespace

int Schreibzugriffe::PlatzAbfragen(int datei, Platzangabe& platz) {
  struct statvfs angaben {};
  if (::fstatvfs(datei, &angaben) != 0) return -1;
  platz.block =
      angaben.f_frsize != 0 ? angaben.f_frsize : std::max<unsigned long>(angaben.f_bsize, 1);
  platz.freieBytes = static_cast<std::uint64_t>(angaben.f_bavail) * platz.block;
  struct statfs art {};
  platz.kopierendesDateisystem = ::fstatfs(datei, &art) == 0 && SchreibtKopierend(art.f_type);
  return 0;
}
int Schreibzugriffe::AttributSetzen(int datei, const char* name, const void* wert,
                                    std::size_t laenge) {
  return ::fsetxattr(datei, name, wert, laenge, 0);
}

namespace {

Schreibzugriffe& Systemaufrufe() {
  static Schreibzugriffe system;
  return system;
}
Schreibzugriffe* aktuelleZugriffe = nullptr;
Schreibzugriffe& Zugriffe() {
  return aktuelleZugriffe != nullptr ? *aktuelleZugriffe : Systemaufrufe();
}

}  // namespace

SchreibzugriffeErsetzt::SchreibzugriffeErsetzt(Schreibzugriffe& zugriffe)
    : vorher_(aktuelleZugriffe) {
  aktuelleZugriffe = &zugriffe;
}
SchreibzugriffeErsetzt::~SchreibzugriffeErsetzt() { aktuelleZugriffe = vorher_; }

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

Schreibursache UrsacheDes(int fehler) {
  switch (fehler) {
    case ENOSPC:
    case EDQUOT:
      return Schreibursache::DatentraegerVoll;
    case EIO:
      return Schreibursache::Geraetefehler;
    case EFBIG:
      return Schreibursache::Groessengrenze;
    default:
      return Schreibursache::Unbekannt;
  }
}

// Die Fehlernummer nach einem gescheiterten Aufruf; nie 0, damit sie als Fehler zählt.
int Fehlernummer() { return errno != 0 ? errno : EIO; }

// Schreibt alles ab `ab`; 0 oder die Fehlernummer. `angefasst` erfährt, bis wohin ein Aufruf
// geschrieben haben kann, auch einer, der scheiterte.
int AllesSchreiben(Schreibzugriffe& zugriffe, int datei, const char* daten, qsizetype anzahl,
                   off_t ab, off_t* angefasst = nullptr) {
  constexpr qsizetype kStueck = qsizetype{1} << 30;
  while (anzahl > 0) {
    const qsizetype stueck = std::min(anzahl, kStueck);
    if (angefasst != nullptr) *angefasst = std::max<off_t>(*angefasst, ab + stueck);
    errno = 0;
    const ssize_t geschrieben =
        zugriffe.Schreiben(datei, daten, static_cast<std::size_t>(stueck), ab);
    if (geschrieben < 0 && errno == EINTR) continue;
    // Kein Byte und kein Fehler: so meldet sich ein voller Datenträger.
    if (geschrieben == 0) return ENOSPC;
    if (geschrieben < 0) return Fehlernummer();
    daten += geschrieben;
    anzahl -= geschrieben;
    ab += geschrieben;
  }
  return 0;
}

int Sichern(Schreibzugriffe& zugriffe, int datei) {
  errno = 0;
  return zugriffe.Sichern(datei) == 0 ? 0 : Fehlernummer();
}

int Kuerzen(Schreibzugriffe& zugriffe, int datei, off_t laenge) {
  errno = 0;
  return zugriffe.Kuerzen(datei, laenge) == 0 ? 0 : Fehlernummer();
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

// Folgt einem Verweis, dessen Datei fehlt, bis zu dem Namen, unter dem sie entstehen soll;
// false bei einer Schleife, einem unzulässigen Namen oder wenn am Ende doch etwas steht.
bool VerweisFolgen(QByteArray& pfad) {
  for (int schritt = 0; schritt < 40; ++schritt) {
    struct stat angaben {};
    if (::lstat(pfad.constData(), &angaben) != 0) return errno == ENOENT;
    if (!S_ISLNK(angaben.st_mode)) return false;
    char ziel[PATH_MAX];
    const ssize_t laenge = ::readlink(pfad.constData(), ziel, sizeof(ziel));
    if (laenge <= 0 || laenge >= static_cast<ssize_t>(sizeof(ziel))) return false;
    const QByteArray naechstes(ziel, laenge);
    pfad = naechstes.startsWith('/') ? naechstes : OrdnerDesPfads(pfad) + '/' + naechstes;
    if (!NameZulaessig(pfad)) return false;
  }
  return false;
}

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

// Liest eine Liste oder einen Wert der erweiterten Attribute, der zwischen Abfrage der Größe
// und Lesen wachsen kann; false, wenn es nicht geht.
template <typename Lesen>
bool AttributdatenLesen(Lesen lesen, QByteArray& daten) {
  for (int versuch = 0; versuch < 5; ++versuch) {
    const ssize_t groesse = lesen(nullptr, 0);
    if (groesse < 0) return false;
    daten = QByteArray(static_cast<qsizetype>(groesse), Qt::Uninitialized);
    if (groesse == 0) return true;
    const ssize_t gelesen = lesen(daten.data(), static_cast<std::size_t>(daten.size()));
    if (gelesen < 0 && errno == ERANGE) continue;
    if (gelesen < 0) return false;
    daten.truncate(static_cast<qsizetype>(gelesen));
    return true;
  }
  return false;
}

constexpr char kZugriffsliste[] = "system.posix_acl_access";

// Trägt ACL und erweiterte Attribute der alten Datei auf die neue über. Was das System unter
// security. nicht erlaubt (etwa den Kontext von SELinux), gibt es der neuen Datei selbst; fehlt
// etwas anderes, darf die alte nicht ersetzt werden, sonst verlöre etwa die Klasse ihren Zugang.
bool AttributeUebertragen(Schreibzugriffe& zugriffe, const QByteArray& alt, int neu) {
  QByteArray liste;
  if (!AttributdatenLesen(
          [&](char* ziel, std::size_t groesse) {
            return ::llistxattr(alt.constData(), ziel, groesse);
          },
          liste))
    // Ein Dateisystem ohne Attribute hat keine zu übertragen.
    return errno == ENOTSUP;
  bool mitZugriffsliste = false;
  for (const QByteArray& name : liste.split('\0')) {
    if (name.isEmpty()) continue;
    mitZugriffsliste = mitZugriffsliste || name == kZugriffsliste;
    const bool sicherheit = name.startsWith("security.");
    QByteArray wert;
    const bool gelesen = AttributdatenLesen(
        [&](char* ziel, std::size_t groesse) {
          return ::lgetxattr(alt.constData(), name.constData(), ziel, groesse);
        },
        wert);
    if (gelesen && zugriffe.AttributSetzen(neu, name.constData(), wert.constData(),
                                           static_cast<std::size_t>(wert.size())) == 0)
      continue;
    if (!sicherheit) return false;
  }
  // Die neue Datei erbt die Vorgabe-ACL des Ordners; hatte die alte keine ACL, gelten wie bei
  // ihr nur die Modusbits.
  if (!mitZugriffsliste && ::fremovexattr(neu, kZugriffsliste) != 0 && errno != ENODATA &&
      errno != ENOTSUP)
    return false;
  return true;
}

// Ergebnis des Ersetzens über eine Hilfsdatei; Anderswo heißt: an Ort und Stelle schreiben.
enum class Ersetzung { Gelungen, Anderswo, NichtErstellbar, Schreibfehler };
struct Ersetzungsschritt {
  Ersetzung art;
  int fehler = 0;
};

Ersetzungsschritt UeberHilfsdateiErsetzen(const QByteArray& ziel, const struct stat* alt,
                                          const QByteArray& daten) {
  Schreibzugriffe& zugriffe = Zugriffe();
  // O_PATH: wie beim Namen braucht der Ordner dafür nur das Recht zu suchen, nicht zu lesen.
  const Deskriptor ordner(
      ::open(OrdnerDesPfads(ziel).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  const QByteArray name = NameImOrdner(ziel);
  QByteArray hilfsname;
  // Bis Eigentümer und Modus stimmen, darf nur der Eigentümer die Hilfsdatei lesen.
  Deskriptor hilfe(ordner.Offen() && !name.isEmpty()
                       ? HilfsdateiAnlegen(ordner.Nummer(), alt != nullptr ? 0600 : 0666, hilfsname)
                       : -1);
  if (!hilfe.Offen())
    return {alt != nullptr ? Ersetzung::Anderswo : Ersetzung::NichtErstellbar, errno};
  const auto verwerfen = [&](Ersetzung art, int fehler = 0) {
    if (hilfe.Offen()) hilfe.Schliessen();
    ::unlinkat(ordner.Nummer(), hilfsname.constData(), 0);
    return Ersetzungsschritt{art, fehler};
  };
  if (alt != nullptr) {
    struct stat neu {};
    if (::fstat(hilfe.Nummer(), &neu) != 0) return verwerfen(Ersetzung::Schreibfehler, errno);
    // Bekommt die neue Datei Eigentümer und Gruppe der alten nicht, gehörte sie danach dem
    // Speichernden, und die Gruppe könnte sie nicht mehr schreiben.
    if ((neu.st_uid != alt->st_uid || neu.st_gid != alt->st_gid) &&
        ::fchown(hilfe.Nummer(), alt->st_uid, alt->st_gid) != 0)
      return verwerfen(Ersetzung::Anderswo);
    // Nach fchown, denn das nimmt die Bits für Setuid und Setgid; vor der ACL, deren Maske
    // sonst den Gruppenbits wiche.
    if (::fchmod(hilfe.Nummer(), alt->st_mode & 07777) != 0)
      return verwerfen(Ersetzung::Schreibfehler, errno);
    if (!AttributeUebertragen(zugriffe, ziel, hilfe.Nummer()))
      return verwerfen(Ersetzung::Anderswo);
  }
  int fehler = AllesSchreiben(zugriffe, hilfe.Nummer(), daten.constData(), daten.size(), 0);
  if (fehler == 0) fehler = Sichern(zugriffe, hilfe.Nummer());
  if (fehler == 0 && !hilfe.Schliessen()) fehler = Fehlernummer();
  if (fehler != 0) return verwerfen(Ersetzung::Schreibfehler, fehler);
  if (::renameat(ordner.Nummer(), hilfsname.constData(), ordner.Nummer(), name.constData()) != 0)
    return verwerfen(Ersetzung::Schreibfehler, errno);
  OrdnerSichern(ordner.Nummer());
  return {Ersetzung::Gelungen};
}

// Reicht der freie Platz für das Überschreiben? Ohne Angabe entscheidet das Schreiben selbst.
bool PlatzReicht(Schreibzugriffe& zugriffe, int datei, qsizetype alteLaenge, qsizetype neueLaenge) {
  Platzangabe platz;
  if (zugriffe.PlatzAbfragen(datei, platz) != 0) return true;
  const std::uint64_t block = std::max<std::uint64_t>(platz.block, 1);
  const auto bloecke = [block](qsizetype bytes) {
    return (static_cast<std::uint64_t>(bytes) + block - 1) / block;
  };
  const std::uint64_t noetig =
      platz.kopierendesDateisystem
          ? bloecke(neueLaenge)
          : bloecke(neueLaenge) - std::min(bloecke(neueLaenge), bloecke(alteLaenge));
  return noetig <= platz.freieBytes / block;
}

QByteArray AbsoluterOrdner(const char* wert) {
  return wert != nullptr && wert[0] == '/' ? QByteArray(wert) : QByteArray();
}

bool OrdnerAnlegen(const QByteArray& pfad) {
  if (::mkdir(pfad.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat angaben {};
  return ::stat(pfad.constData(), &angaben) == 0 && S_ISDIR(angaben.st_mode);
}

// Wohin eine Kopie des alten Inhalts kommt: der Cache-Ordner des Benutzers, dann der Ordner
// für Temporäres.
std::vector<QByteArray> OrdnerFuerKopien() {
  std::vector<QByteArray> ordner;
  QByteArray cache = AbsoluterOrdner(std::getenv("XDG_CACHE_HOME"));
  if (cache.isEmpty()) {
    QByteArray heim = AbsoluterOrdner(std::getenv("HOME"));
    if (heim.isEmpty())
      if (const passwd* benutzer = ::getpwuid(::geteuid()))
        heim = AbsoluterOrdner(benutzer->pw_dir);
    if (!heim.isEmpty()) cache = heim + "/.cache";
  }
  if (!cache.isEmpty() && OrdnerAnlegen(cache) && OrdnerAnlegen(cache + "/zirkaden"))
    ordner.push_back(cache + "/zirkaden");
  QByteArray temp = AbsoluterOrdner(std::getenv("TMPDIR"));
  ordner.push_back(temp.isEmpty() ? QByteArrayLiteral("/tmp") : temp);
  return ordner;
}

// Legt in `ordner` eine Kopie unter dem Namen der Datei mit "-alt" an ("ergebnis-alt.Zrk",
// dann "ergebnis-alt-2.Zrk" …), lesbar nur für den Speichernden; ihr Pfad oder leer.
QByteArray KopieAnlegen(const QByteArray& ordner, const QByteArray& datei,
                        const QByteArray& inhalt) {
  const Deskriptor verzeichnis(::open(ordner.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!verzeichnis.Offen()) return {};
  const qsizetype punkt = datei.lastIndexOf('.');
  const QByteArray endung = punkt > 0 ? datei.mid(punkt) : QByteArray();
  const QByteArray stamm = punkt > 0 ? datei.left(punkt) : datei;
  for (int nummer = 1; nummer <= 100; ++nummer) {
    QByteArray zusatz = "-alt";
    if (nummer > 1) zusatz += '-' + QByteArray::number(nummer);
    const qsizetype platz = NAME_MAX - zusatz.size() - std::min<qsizetype>(endung.size(), 16);
    const QByteArray name = stamm.left(platz) + zusatz + endung.left(16);
    Deskriptor kopie(::openat(verzeichnis.Nummer(), name.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                              0600));
    if (!kopie.Offen() && errno == EEXIST) continue;
    if (!kopie.Offen()) return {};
    if (AllesSchreiben(Systemaufrufe(), kopie.Nummer(), inhalt.constData(), inhalt.size(), 0) ==
            0 &&
        ::fsync(kopie.Nummer()) == 0 && kopie.Schliessen())
      return ordner + '/' + name;
    ::unlinkat(verzeichnis.Nummer(), name.constData(), 0);
    return {};
  }
  return {};
}

QString AltenInhaltRetten(const QByteArray& ziel, const QByteArray& inhalt) {
  for (const QByteArray& ordner : OrdnerFuerKopien()) {
    const QByteArray kopie = KopieAnlegen(ordner, NameImOrdner(ziel), inhalt);
    if (!kopie.isEmpty()) return QFile::decodeName(kopie);
  }
  return {};
}

Ersetzungsergebnis Ergebnis(Dateiergebnis art) {
  Ersetzungsergebnis ergebnis;
  ergebnis.ergebnis = art;
  return ergebnis;
}

Ersetzungsergebnis Schreibfehler(int fehler) {
  Ersetzungsergebnis ergebnis = Ergebnis(Dateiergebnis::Schreibfehler);
  ergebnis.ursache = UrsacheDes(fehler);
  return ergebnis;
}

// Überschreibt die vorhandene Datei selbst. Platz und Größengrenze werden vorher geprüft. Bis
// der neue Inhalt mit fsync auf dem Datenträger steht, bleibt jedes alte Byte dort (gekürzt wird
// danach) und der ganze alte Inhalt im Speicher, damit jeder Fehler ihn samt Länge zurückholt.
Ersetzungsergebnis AnOrtUndStelleSchreiben(const QByteArray& ziel, const QByteArray& daten) {
  Schreibzugriffe& zugriffe = Zugriffe();
  Deskriptor datei(::open(ziel.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  struct stat alt {};
  if (!datei.Offen() || ::fstat(datei.Nummer(), &alt) != 0 || !S_ISREG(alt.st_mode))
    return Ergebnis(Dateiergebnis::NichtErstellbar);
  const qsizetype alteLaenge = static_cast<qsizetype>(alt.st_size);
  const qsizetype neueLaenge = daten.size();

  rlimit grenze{};
  if (::getrlimit(RLIMIT_FSIZE, &grenze) == 0 && grenze.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(neueLaenge) > grenze.rlim_cur)
    return Schreibfehler(EFBIG);
  if (!PlatzReicht(zugriffe, datei.Nummer(), alteLaenge, neueLaenge)) return Schreibfehler(ENOSPC);
  if (alteLaenge > kGroessteSicherung) {
    Ersetzungsergebnis ergebnis = Ergebnis(Dateiergebnis::Schreibfehler);
    ergebnis.ursache = Schreibursache::AlteDateiZuGross;
    return ergebnis;
  }

  QByteArray gesichert(alteLaenge, Qt::Uninitialized);
  if (!AllesLesen(datei.Nummer(), gesichert.data(), gesichert.size()))
    return Schreibfehler(Fehlernummer());

  // Ab hier ändert sich die Datei; was davon geschah, braucht das Zurückschreiben.
  off_t angefasst = 0;
  bool laengeGeaendert = false;
  bool gekuerzt = false;
  int fehler = 0;
  if (neueLaenge > alteLaenge) {
    // Die Nachbildung von posix_fallocate kann die Datei schon verlängert haben, auch wenn sie
    // scheitert.
    laengeGeaendert = true;
    fehler = zugriffe.Reservieren(datei.Nummer(), alteLaenge, neueLaenge - alteLaenge);
  }
  if (fehler == 0)
    fehler = AllesSchreiben(zugriffe, datei.Nummer(), daten.constData(), neueLaenge, 0, &angefasst);
  if (fehler == 0) fehler = Sichern(zugriffe, datei.Nummer());
  if (fehler == 0 && neueLaenge < alteLaenge) {
    laengeGeaendert = gekuerzt = true;
    fehler = Kuerzen(zugriffe, datei.Nummer(), neueLaenge);
    if (fehler == 0) fehler = Sichern(zugriffe, datei.Nummer());
  }
  // Nach fsync steht der neue Inhalt; ein Fehler von close() änderte daran nichts mehr.
  if (fehler == 0) return Ergebnis(Dateiergebnis::Gelungen);

  Ersetzungsergebnis ergebnis = Schreibfehler(fehler);
  // Nach dem Kürzen fehlt womöglich das Ende, sonst nur, was überschrieben sein kann.
  const qsizetype zurueck =
      gekuerzt ? alteLaenge : std::min<qsizetype>(static_cast<qsizetype>(angefasst), alteLaenge);
  bool wiederhergestellt =
      AllesSchreiben(zugriffe, datei.Nummer(), gesichert.constData(), zurueck, 0) == 0;
  if (wiederhergestellt && laengeGeaendert)
    wiederhergestellt = Kuerzen(zugriffe, datei.Nummer(), alteLaenge) == 0;
  if (wiederhergestellt) wiederhergestellt = Sichern(zugriffe, datei.Nummer()) == 0;
  if (!wiederhergestellt) {
    ergebnis.vielleichtBeschaedigt = true;
    ergebnis.kopie = AltenInhaltRetten(ziel, gesichert);
  }
  return ergebnis;
}

}  // namespace

Dateiergebnis RegulaereDateiLesen(const QString& name, qsizetype grenze, QByteArray& daten) {
  const QByteArray pfad = BytesDesNamens(name);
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

Ersetzungsergebnis DateiErsetzen(const QString& name, const QByteArray& daten) {
  GroessengrenzeOhneSignal();
  QByteArray ziel = BytesDesNamens(name);
  if (!NameZulaessig(ziel)) return Ergebnis(Dateiergebnis::NichtErstellbar);

  struct stat alt {};
  const bool vorhanden = ::stat(ziel.constData(), &alt) == 0;
  if (!vorhanden && errno != ENOENT) return Ergebnis(Dateiergebnis::NichtErstellbar);
  // Über eine Pipe oder ein Gerät legen wir keine Datei: es bliebe nicht, was es war.
  if (vorhanden && !S_ISREG(alt.st_mode)) return Ergebnis(Dateiergebnis::NichtErstellbar);
  // Ein Verweis bleibt Verweis; ersetzt oder angelegt wird die Datei, auf die er zeigt.
  QString verweisziel;
  struct stat verweis {};
  if (::lstat(ziel.constData(), &verweis) == 0 && S_ISLNK(verweis.st_mode)) {
    if (vorhanden) {
      char* echt = ::realpath(ziel.constData(), nullptr);
      if (echt == nullptr) return Ergebnis(Dateiergebnis::NichtErstellbar);
      ziel = QByteArray(echt);
      std::free(echt);
      if (!NameZulaessig(ziel)) return Ergebnis(Dateiergebnis::NichtErstellbar);
    } else {
      if (!VerweisFolgen(ziel)) return Ergebnis(Dateiergebnis::NichtErstellbar);
      verweisziel = QFile::decodeName(ziel);
    }
  }
  if (vorhanden) {
    // Das Umbenennen fragt nur den Ordner; eine Datei, die der Speichernde selbst nicht schreiben
    // darf (etwa 0444 im eigenen Ordner), würde sonst ohne Meldung ersetzt. Mit den effektiven
    // Rechten, wie open() sie prüft; root darf wie sonst alles.
    if (::faccessat(AT_FDCWD, ziel.constData(), W_OK, AT_EACCESS) != 0)
      return Ergebnis(Dateiergebnis::NichtErstellbar);
    // Eine neue Datei bekäme nur einer der Namen; die anderen zeigten weiter den alten Inhalt.
    if (alt.st_nlink > 1) return AnOrtUndStelleSchreiben(ziel, daten);
  }

  const Ersetzungsschritt schritt =
      UeberHilfsdateiErsetzen(ziel, vorhanden ? &alt : nullptr, daten);
  switch (schritt.art) {
    case Ersetzung::Gelungen:
      return Ergebnis(Dateiergebnis::Gelungen);
    case Ersetzung::NichtErstellbar: {
      Ersetzungsergebnis ergebnis = Ergebnis(Dateiergebnis::NichtErstellbar);
      ergebnis.verweisziel = verweisziel;
      return ergebnis;
    }
    case Ersetzung::Schreibfehler:
      return Schreibfehler(schritt.fehler);
    case Ersetzung::Anderswo:
      break;
  }
  return AnOrtUndStelleSchreiben(ziel, daten);
}

}  // namespace plattform

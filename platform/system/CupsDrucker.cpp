// SPDX-License-Identifier: GPL-3.0-or-later
#include "CupsDrucker.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Druckgespraech.h"
#include "Laufzeitfehler.h"

extern char** environ;

namespace plattform {

namespace {

using druckgespraech::Art;
using druckgespraech::Ursache;
using Uhr = std::chrono::steady_clock;

QString& EingesetzterHelfer() {
  static QString pfad;
  return pfad;
}

// Neben dem Programm, nie über PATH oder die Umgebung: was der Benutzer eingibt, ändert nicht,
// welches Programm läuft.
QString Druckhelfer() {
  if (!EingesetzterHelfer().isEmpty()) return EingesetzterHelfer();
  const QString ordner =
      QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
  const QString installiert =
      QDir::cleanPath(ordner + QStringLiteral("/../libexec/zirkaden/zirkaden-drucken"));
  const QString daneben = ordner + QStringLiteral("/zirkaden-drucken");
  if (!QFileInfo(installiert).isExecutable() && QFileInfo(daneben).isExecutable()) return daneben;
  return installiert;
}

QString Text(const std::string& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool IstUtf8(const std::string& bytes) {
  return Text(bytes).toUtf8() == QByteArray::fromStdString(bytes);
}

}  // namespace

void SetzeDruckhelfer(const QString& pfad) { EingesetzterHelfer() = pfad; }

// Der laufende Helfer und die Frist, die für den ganzen Druck gilt: gezählt wird jede Zeit, die
// das Fenster auf ihn wartet.
class CupsDrucker::Helfer {
 public:
  static constexpr size_t HoechstensAngaben = 16 * 1024 * 1024;

  explicit Helfer(std::chrono::milliseconds frist) : rest_(frist) { Starten(); }
  ~Helfer() { Beenden(); }
  Helfer(const Helfer&) = delete;
  Helfer& operator=(const Helfer&) = delete;

  // Der nächste Rahmen; nichts, wenn die Frist abläuft oder der Helfer endet.
  std::optional<druckgespraech::Gelesen> Lies() {
    const Abschnitt abschnitt(*this);
    for (;;) {
      if (auto rahmen = druckgespraech::NaechsterRahmen(puffer_)) return rahmen;
      if (kanal_ < 0 || !Warten(POLLIN)) return std::nullopt;
      char stueck[65536];
      const ssize_t n = recv(kanal_, stueck, sizeof stueck, MSG_DONTWAIT);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) {
        Schliessen();
        return std::nullopt;
      }
      puffer_.append(stueck, static_cast<size_t>(n));
      // Die Angaben eines Druckers sind ein paar Kilobyte; so viel schickt nur ein Dienst, der
      // keiner ist.
      gelesen_ += static_cast<size_t>(n);
      if (gelesen_ > HoechstensAngaben) Scheitern(Ursache::KeinDruckdienst, {});
    }
  }

  bool Schicke(const std::string& daten) {
    const Abschnitt abschnitt(*this);
    size_t geschrieben = 0;
    while (geschrieben < daten.size()) {
      if (kanal_ < 0 || !Warten(POLLOUT)) return false;
      const ssize_t n = send(kanal_, daten.data() + geschrieben, daten.size() - geschrieben,
                             MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) return false;
      geschrieben += static_cast<size_t>(n);
    }
    return true;
  }

  // Liest, bis eine der Arten kommt; scheitert mit der Ursache des Helfers oder der Frist.
  druckgespraech::Gelesen Erwarte(Art art) {
    const Abschnitt abschnitt(*this);
    while (auto rahmen = Lies()) {
      if (rahmen->art == Art::Dienst) {
        dienst_ = Text(rahmen->daten);
      } else if (rahmen->art == Art::Ziel) {
        name_ = rahmen->daten;
      } else if (rahmen->art == Art::Schritt) {
        schritt_ = rahmen->daten.empty() ? '\0' : rahmen->daten[0];
      } else if (rahmen->art == Art::Fehler) {
        // Nach dem Abschicken bricht der Helfer den Auftrag beim Dienst noch ab.
        if (bereit_) Auslaufen();
        Scheitern(rahmen->daten.empty() ? Ursache::NichtAngekommen
                                        : static_cast<Ursache>(rahmen->daten[0]),
                  rahmen->daten.empty() ? std::string() : rahmen->daten.substr(1));
      } else {
        if (rahmen->art == Art::Bereit) bereit_ = true;
        if (rahmen->art == art) return *rahmen;
        angaben.push_back(std::move(*rahmen));
      }
    }
    if (abgelaufen_) Scheitern(Ursache::AntwortetNicht, {});
    // Ohne Fehler geendet: vor dem Abschicken ein Fehler des Helfers selbst, danach kam der
    // Auftrag nicht an.
    Auslaufen();
    if (bereit_) Scheitern(Ursache::NichtAngekommen, {});
    // Der Lader endet mit 127, wenn dem Helfer libcups fehlt.
    if (exitStatus_ == 127 && dienst_.isEmpty())
      throw Laufzeitfehler(fehlertext::DruckbibliothekFehlt());
    throw Laufzeitfehler(
        QStringLiteral("Das Druckprogramm %1 hat unerwartet aufgehört").arg(Druckhelfer()));
  }

  // Beendet den Helfer, falls er noch läuft, und holt ihn ab; ohne Warten.
  void Beenden() noexcept {
    Schliessen();
    if (pid_ <= 0) return;
    // Ein schon beendeter Helfer behält seinen Status.
    kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
  }

  // Wartet mit dem Rest der Frist, bis der Helfer von selbst endet (er bricht einen halben
  // Auftrag beim Dienst ab), dann wird er beendet.
  void Auslaufen() noexcept {
    while (kanal_ >= 0 && Lies()) {
    }
    Beenden();
  }

  [[noreturn]] void Scheitern(Ursache ursache, const std::string& genannt) {
    Beenden();
    const std::string& drucker = genannt.empty() ? name_ : genannt;
    QString text;
    switch (ursache) {
      case Ursache::KeinStandarddrucker:
        throw Laufzeitfehler(fehlertext::KeinStandarddrucker());
      case Ursache::StandardFehlt:
        text = QStringLiteral(
                   "Den Standarddrucker %1 gibt es beim Druckdienst %2 nicht (genannt von "
                   "lpoptions, PRINTER oder dem Druckdienst). Einen vorhandenen Drucker wählt man "
                   "in den Druckereinstellungen des Desktops oder mit lpoptions -d")
                   .arg(Text(drucker), dienst_);
        break;
      case Ursache::AntwortetNicht:
        // Noch beim Suchen der Adresse: es schweigt der Namensdienst, nicht der Druckdienst.
        if (abgelaufen_ && schritt_ == 'a')
          text = QStringLiteral(
                     "Der Namensdienst antwortet nicht: die Adresse des "
                     "Druckdienstes %1 ist nicht zu finden")
                     .arg(dienst_);
        // Noch bevor der Helfer wusste, welchen Dienst er fragt (etwa beim Lesen von client.conf).
        else if (dienst_.isEmpty())
          text = QStringLiteral("Der Druckdienst antwortet nicht");
        else
          text = fehlertext::DruckdienstAntwortetNicht(dienst_);
        break;
      case Ursache::NameUnbekannt:
        text = QStringLiteral(
                   "Den Druckdienst %1 gibt es nicht: der Namensdienst kennt seinen "
                   "Namen nicht")
                   .arg(dienst_);
        break;
      case Ursache::KeinDruckdienst:
        text = QStringLiteral(
                   "Unter %1 antwortet kein Druckdienst: die Antwort ist nicht die "
                   "eines Druckdienstes")
                   .arg(dienst_);
        break;
      case Ursache::Umleitung:
        text = QStringLiteral(
                   "Die Adresse %1 leitet auf eine andere Adresse um und führt zu "
                   "keinem Druckdienst")
                   .arg(dienst_);
        break;
      case Ursache::Passwort:
        text = QStringLiteral(
                   "Der Druckdienst %1 verlangt ein Passwort. Den Zugang richtet man in den "
                   "Druckereinstellungen des Desktops ein, oder man wählt dort oder mit "
                   "lpoptions -d einen Drucker, der keines verlangt")
                   .arg(dienst_);
        break;
      case Ursache::Ausgelastet:
        text = QStringLiteral(
                   "Der Druckdienst %1 ist ausgelastet. Bitte später noch einmal "
                   "drucken")
                   .arg(dienst_);
        break;
      case Ursache::Abgelehnt:
        text = fehlertext::DruckauftragAbgelehnt(Text(drucker));
        break;
      case Ursache::NichtAngekommen:
        text = QStringLiteral("Der Druckauftrag ist nicht beim Drucker angekommen.");
        break;
    }
    // Eine Ursache, die es nicht gibt, kommt nur von einem kaputten Helfer.
    if (text.isEmpty())
      text = QStringLiteral("Der Druckauftrag ist nicht beim Drucker angekommen.");
    if (!drucker.empty() && !IstUtf8(drucker) && text.contains(Text(drucker)))
      text += QStringLiteral(
          ". Der Name des Druckers ist kein gültiges UTF-8; was sich nicht "
          "lesen ließ, steht als \uFFFD da");
    throw Laufzeitfehler(text);
  }

  std::vector<druckgespraech::Gelesen> angaben;
  const std::string& Name() const { return name_; }

 private:
  void Starten() {
    const QByteArray pfad = QFile::encodeName(Druckhelfer());
    int paar[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar) != 0)
      throw Laufzeitfehler(fehlertext::ZuWenigArbeitsspeicher());
    kanal_ = paar[0];
    // Über Deskriptor 3 hinaus, damit das Verdoppeln auf 3 den Deskriptor sicher vererbt.
    const int helferseite = fcntl(paar[1], F_DUPFD_CLOEXEC, 10);
    close(paar[1]);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&aktionen, helferseite, 3);
    posix_spawn_file_actions_addclosefrom_np(&aktionen, 4);
    posix_spawnattr_t eigenschaften;
    posix_spawnattr_init(&eigenschaften);
    // Eine eigene Sitzung ohne Terminal; Signale wie bei einem frischen Prozess.
    sigset_t keine, alle;
    sigemptyset(&keine);
    sigfillset(&alle);
    posix_spawnattr_setsigmask(&eigenschaften, &keine);
    posix_spawnattr_setsigdefault(&eigenschaften, &alle);
    posix_spawnattr_setflags(&eigenschaften,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char* argumente[] = {pfad.isEmpty() ? nullptr : const_cast<char*>(pfad.constData()), nullptr};
    const int fehler = helferseite < 0 ? EMFILE
                                       : posix_spawn(&pid_, pfad.constData(), &aktionen,
                                                     &eigenschaften, argumente, environ);
    posix_spawnattr_destroy(&eigenschaften);
    posix_spawn_file_actions_destroy(&aktionen);
    if (helferseite >= 0) close(helferseite);
    if (fehler != 0) {
      pid_ = -1;
      Schliessen();
      throw Laufzeitfehler(QStringLiteral("Das Druckprogramm %1 fehlt oder lässt sich nicht "
                                          "starten. Bitte Zirkaden neu installieren")
                               .arg(QFile::decodeName(pfad)));
    }
  }

  // Die Zeit, in der das Fenster mit dem Helfer spricht, zählt ganz gegen die Frist, auch wenn
  // er ohne Pause schickt; die Zeit dazwischen (das Malen der Seiten) nicht. Verschachtelt zählt
  // nur der äußere Abschnitt.
  class Abschnitt {
   public:
    explicit Abschnitt(Helfer& helfer) : helfer_(helfer) {
      if (helfer_.tiefe_++ == 0) helfer_.ende_ = Uhr::now() + helfer_.rest_;
    }
    ~Abschnitt() {
      if (--helfer_.tiefe_ == 0) helfer_.rest_ = helfer_.ende_ - Uhr::now();
    }
    Abschnitt(const Abschnitt&) = delete;
    Abschnitt& operator=(const Abschnitt&) = delete;

   private:
    Helfer& helfer_;
  };

  // Wartet höchstens bis zum Ende der Frist auf den Socket; false, wenn sie abgelaufen ist.
  bool Warten(short ereignis) {
    for (;;) {
      const Uhr::duration rest = ende_ - Uhr::now();
      if (rest <= Uhr::duration::zero()) {
        abgelaufen_ = true;
        Beenden();
        return false;
      }
      pollfd warte{kanal_, ereignis, 0};
      const auto ms = std::chrono::ceil<std::chrono::milliseconds>(rest).count();
      const int bereit = poll(&warte, 1, static_cast<int>(std::min<long long>(ms, 60000)));
      if (bereit > 0) return true;
      if (bereit < 0 && errno != EINTR) return false;
    }
  }

  void Schliessen() noexcept {
    if (kanal_ >= 0) close(kanal_);
    kanal_ = -1;
  }

  pid_t pid_ = -1;
  int kanal_ = -1;
  int exitStatus_ = -1;
  std::string puffer_;
  Uhr::duration rest_;
  Uhr::time_point ende_{};
  int tiefe_ = 0;
  size_t gelesen_ = 0;
  bool abgelaufen_ = false;
  bool bereit_ = false;
  char schritt_ = '\0';
  QString dienst_;
  std::string name_;
};

CupsDrucker::CupsDrucker(std::unique_ptr<Helfer> helfer, const Druckvorhaben& vorhaben)
    : PdfDrucker(vorhaben.layout, vorhaben.aufloesung),
      helfer_(std::move(helfer)),
      optionen_(vorhaben.optionen) {}

CupsDrucker::~CupsDrucker() { CupsDrucker::BrichAuftragAb(); }

void CupsDrucker::BrichAuftragAb() noexcept {
  PdfDrucker::BrichAuftragAb();
  // Noch ist kein Auftrag angelegt: der Helfer endet ohne einen.
  if (helfer_) helfer_->Beenden();
}

std::unique_ptr<CupsDrucker> CupsDrucker::Standarddrucker(std::chrono::milliseconds frist) {
  auto helfer = std::make_unique<Helfer>(frist);
  helfer->Erwarte(Art::Bereit);
  Zielangaben ziel;
  for (const druckgespraech::Gelesen& angabe : helfer->angaben) {
    const QList<QByteArray> teile = QByteArray::fromStdString(angabe.daten).split('\0');
    if (angabe.art == Art::Einstellung && teile.size() == 2) {
      ziel.einstellungen.emplace_back(teile[0], teile[1]);
    } else if (angabe.art == Art::Papier && teile.size() == 7) {
      ziel.papier =
          Papiermass{teile[0],         teile[1].toInt(), teile[2].toInt(), teile[3].toInt(),
                     teile[4].toInt(), teile[5].toInt(), teile[6].toInt()};
    } else if (angabe.art == Art::Aufloesung) {
      ziel.vorgabeAufloesung = teile[0].toInt();
    }
  }
  const Druckvorhaben vorhaben = VorhabenFuer(ziel, PdfSeiten::HoechsteAufloesung);
  return std::unique_ptr<CupsDrucker>(new CupsDrucker(std::move(helfer), vorhaben));
}

void CupsDrucker::NichtMalbar() const {
  throw Laufzeitfehler(fehlertext::DruckauftragAbgelehnt(Text(helfer_->Name())));
}

void CupsDrucker::Abliefern(const QByteArray& pdf) {
  std::string auftrag;
  for (const auto& [name, wert] : optionen_)
    auftrag += druckgespraech::Rahmen(Art::Einstellung, (name + '\0' + wert).toStdString());
  auftrag += druckgespraech::Rahmen(
      Art::Auftrag, std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())));
  // Nimmt der Helfer den Auftrag nicht, sagt seine Antwort (oder ihr Fehlen) warum.
  helfer_->Schicke(auftrag);
  helfer_->Erwarte(Art::Gedruckt);
  helfer_->Auslaufen();
}

}  // namespace plattform

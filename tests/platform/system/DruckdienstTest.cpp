// SPDX-License-Identifier: GPL-3.0-or-later
// Der Drucker über CUPS gegen einen falschen Druckdienst im Test: ein Socket, der auf jede
// Anfrage antwortet, wie der Fall es sagt (umleiten, tröpfeln, ein Passwort verlangen,
// schweigen, Müll, ...). libcups im Druckhelfer findet ihn über CUPS_SERVER; client.conf,
// lpoptions und Standarddrucker des Rechners bleiben außen vor (CUPS_SERVERROOT und HOME in
// einem leeren Ordner). Geprüft wird die Meldung und dass der ganze Druck in der Frist endet.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "CupsDrucker.h"
#include "Laufzeitfehler.h"

namespace plattform {
namespace {

using namespace std::chrono_literals;
using Uhr = std::chrono::steady_clock;

// Die Frist in diesen Tests; das Programm wartet 10 s.
constexpr std::chrono::milliseconds Frist{3000};
// So viel länger darf ein Druck dauern als die Frist: Start und Ende des Helfers.
constexpr std::chrono::milliseconds Spielraum{1500};

// Operationen von IPP, die libcups beim Drucken schickt.
constexpr int GetPrinterAttributes = 0x000B;
constexpr int CreateJob = 0x0005;
constexpr int SendDocument = 0x0006;
// Falschdienst::Druckdienst has no branch of its own for this operation: the question for the
// default printer gets the same printer attributes as GetPrinterAttributes.
constexpr int CupsGetDefault = 0x4001;

// Eine Antwort in IPP: Status, Gruppen mit Attributen.
class Ipp {
 public:
  // The header is eight bytes: two for the version, two for the status, four for the request
  // number, high byte first. Status 0x0406 becomes 04 06. `nummer` has to be the number of the
  // request being answered. Charset and language follow at once because IPP wants them first in
  // the opening group.
  Ipp(int status, uint32_t nummer) {
    daten_ += {'\x02', '\x00', static_cast<char>(status >> 8), static_cast<char>(status & 0xFF)};
    for (int i = 3; i >= 0; --i) daten_.push_back(static_cast<char>((nummer >> (8 * i)) & 0xFF));
    Gruppe(0x01);
    Wert(0x47, "attributes-charset", "utf-8");
    Wert(0x48, "attributes-natural-language", "en");
  }
  // A group is a bare tag byte without a length; it lasts until the next group tag or the end tag.
  // Values written after this call belong to it.
  Ipp& Gruppe(char tag) {
    daten_.push_back(tag);
    return *this;
  }
  // Ein Wert; ein leerer Name hängt einen weiteren Wert an das vorige Attribut.
  Ipp& Wert(char tag, const std::string& name, const std::string& wert) {
    // The order on the wire is tag, name length, name, value length, value. Zahl(0x23,
    // "printer-state", 3) gives 23, 00 0D, the 13 letters, 00 04, 00 00 00 03.
    daten_.push_back(tag);
    Laenge(name.size());
    daten_ += name;
    Laenge(wert.size());
    daten_ += wert;
    return *this;
  }
  Ipp& Zahl(char tag, const std::string& name, uint32_t zahl) {
    return Wert(tag, name, Vier(zahl));
  }
  // Four bytes, high byte first, whatever the byte order of the machine: 600 is 0x0258 and becomes
  // 00 00 02 58. Public because Druckdienst also builds the resolution value from it.
  static std::string Vier(uint32_t zahl) {
    std::string vier;
    for (int i = 3; i >= 0; --i) vier.push_back(static_cast<char>((zahl >> (8 * i)) & 0xFF));
    return vier;
  }
  // Appends the end tag to a copy; `daten_` itself stays open for more values.
  std::string Fertig() { return daten_ + '\x03'; }

 private:
  // Lengths in IPP are two bytes, high byte first, so names and values must stay within 65535
  // bytes. A length of 300 becomes 01 2C.
  void Laenge(size_t laenge) {
    daten_.push_back(static_cast<char>(laenge >> 8));
    daten_.push_back(static_cast<char>(laenge & 0xFF));
  }
  std::string daten_;
};

// Eine Anfrage, wie der Dienst sie gelesen hat.
struct Anfrage {
  // The request line and headers as received, including the blank line that ends them.
  std::string kopf;
  // The body with any chunk framing already removed, so tests can search it directly for attribute
  // names or PDF markers.
  std::string inhalt;
  // Stays 0 when the body is shorter than the eight bytes of an IPP header; 0 matches none of the
  // operations above.
  int operation = 0;
  uint32_t nummer = 0;
};

// Was der Dienst tut: für jede Anfrage die Antwort (leer: keine; dann schließt er), oder er
// übernimmt die Verbindung selbst.
struct Verhalten {
  // Runs on the thread of the service. It may be null when `uebernehmen` accepts every request,
  // because Bedienen then does not reach it.
  std::function<std::string(const Anfrage&)> antwort;
  // Nicht leer: übernimmt die Verbindung nach dieser Anfrage (tröpfeln, zurücksetzen, …).
  std::function<void(int verbindung, const std::atomic<bool>& halt)> danach;
  // Asked before `antwort`. If it returns true, `danach` must be set. Left empty, every request
  // goes to `antwort`.
  std::function<bool(const Anfrage&)> uebernehmen;
};

// `mehr` holds extra header lines, each of which must bring its own "\r\n", since the blank line
// follows directly.
std::string Http(const std::string& status, const std::string& inhalt,
                 const std::string& art = "application/ipp", const std::string& mehr = {}) {
  // The length is taken from `inhalt`, so an empty body is announced as Content-Length: 0 and the
  // client need not wait for the connection to close.
  return "HTTP/1.1 " + status + "\r\nContent-Type: " + art +
         "\r\nContent-Length: " + std::to_string(inhalt.size()) + "\r\n" + mehr + "\r\n" + inhalt;
}

// Ein falscher Druckdienst auf 127.0.0.1 mit einem Drucker `name`.
class Falschdienst {
 public:
  // The port in `adresse` is left at 0, so the kernel picks a free one and getsockname reads it
  // back. The socket listens before the constructor returns, so a client can connect as soon as it
  // knows the port. The thread starts last because Lauschen uses the finished socket and the other
  // members.
  explicit Falschdienst(Verhalten verhalten) : verhalten_(std::move(verhalten)) {
    lauscher_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(lauscher_, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
    listen(lauscher_, 16);
    socklen_t laenge = sizeof adresse;
    getsockname(lauscher_, reinterpret_cast<sockaddr*>(&adresse), &laenge);
    port_ = ntohs(adresse.sin_port);
    faden_ = std::thread([this] { Lauschen(); });
  }
  // The order matters: the flag lets the loops end, join waits for the thread, and only then is
  // the socket closed that the thread polls. A `danach` that loops must watch `halt`, or join
  // would wait forever.
  ~Falschdienst() {
    halt_ = true;
    faden_.join();
    close(lauscher_);
  }
  // The thread holds `this`, so a copy would have no thread of its own and the object must stay
  // where it is.
  Falschdienst(const Falschdienst&) = delete;
  Falschdienst& operator=(const Falschdienst&) = delete;

  int Port() const { return port_; }
  std::string Adresse() const { return "127.0.0.1:" + std::to_string(port_); }
  // Returns a copy made under the lock, because the thread of the service may still be appending.
  std::vector<Anfrage> Anfragen() const {
    std::lock_guard sperre(mutex_);
    return anfragen_;
  }

  // Die Antwort eines Druckdienstes mit dem Drucker `name`, der alles annimmt.
  static std::string Druckdienst(const Anfrage& anfrage, int port, const std::string& name) {
    Ipp ipp(0, anfrage.nummer);
    // Both steps of a print get the same job 7, so the document goes to the job that CreateJob
    // announced.
    if (anfrage.operation == CreateJob || anfrage.operation == SendDocument) {
      ipp.Gruppe(0x02).Zahl(0x21, "job-id", 7).Zahl(0x23, "job-state", 3);
      ipp.Wert(0x45, "job-uri", "ipp://127.0.0.1:" + std::to_string(port) + "/jobs/7");
    } else {
      // The address must carry the real port, since a client may go on to use the address the
      // printer reports instead of the one it asked first.
      const std::string uri = "ipp://127.0.0.1:" + std::to_string(port) + "/printers/" + name;
      // The empty name further down makes the second paper size another value of media-supported.
      // The resolution is one value of nine bytes: two numbers of four bytes and one closing byte.
      ipp.Gruppe(0x04)
          .Wert(0x42, "printer-name", name)
          .Wert(0x45, "printer-uri-supported", uri)
          .Wert(0x44, "uri-authentication-supported", "none")
          .Wert(0x44, "uri-security-supported", "none")
          .Zahl(0x23, "printer-state", 3)
          .Wert(0x22, "printer-is-accepting-jobs", std::string(1, '\x01'))
          .Zahl(0x23, "printer-type", 0)
          .Wert(0x44, "media-default", "iso_a4_210x297mm")
          .Wert(0x44, "media-supported", "iso_a4_210x297mm")
          .Wert(0x44, "", "na_letter_8.5x11in")
          .Wert(0x49, "document-format-supported", "application/pdf")
          .Wert(0x32, "printer-resolution-default", Ipp::Vier(600) + Ipp::Vier(600) + '\x03');
    }
    return Http("200 OK", ipp.Fertig());
  }

 private:
  // Serves one connection at a time on a single thread; further ones wait in the queue of the
  // listening socket. The poll of 50 ms bounds how long an idle service takes to notice `halt_`.
  void Lauschen() {
    while (!halt_) {
      pollfd warte{lauscher_, POLLIN, 0};
      if (poll(&warte, 1, 50) <= 0) continue;
      // SOCK_CLOEXEC keeps the connection out of programs this process starts. An inherited copy
      // would hold it open after the close below, and the client would not see the end.
      const int verbindung = accept4(lauscher_, nullptr, nullptr, SOCK_CLOEXEC);
      if (verbindung < 0) continue;
      Bedienen(verbindung);
      close(verbindung);
    }
  }

  // Liest mehr in `puffer`; false am Ende der Verbindung oder beim Halt.
  bool Mehr(int verbindung, std::string& puffer) {
    // A timeout of poll merely repeats the loop, so a slow client is waited for while `halt_` is
    // still checked about every 50 ms.
    while (!halt_) {
      pollfd warte{verbindung, POLLIN, 0};
      if (poll(&warte, 1, 50) <= 0) continue;
      char stueck[65536];
      const ssize_t n = recv(verbindung, stueck, sizeof stueck, 0);
      if (n <= 0) return false;
      puffer.append(stueck, static_cast<size_t>(n));
      return true;
    }
    return false;
  }

  // Reads requests from one connection until the client closes it, an answer is empty or cannot be
  // sent, or `danach` has taken over. `puffer` lives outside the loop because a read may already
  // contain the start of the next request.
  void Bedienen(int verbindung) {
    std::string puffer;
    for (;;) {
      Anfrage anfrage;
      size_t ende;
      while ((ende = puffer.find("\r\n\r\n")) == std::string::npos)
        if (!Mehr(verbindung, puffer)) return;
      anfrage.kopf = puffer.substr(0, ende + 4);
      puffer.erase(0, ende + 4);
      // Header names may come in any case, so the search runs on a lower-case copy while `kopf`
      // keeps the original text.
      std::string klein = anfrage.kopf;
      for (char& c : klein) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // Must come before the body is read: a client that sent this header may hold the body back
      // until it sees the 100, and both sides would wait.
      if (klein.find("expect: 100-continue") != std::string::npos)
        Schreiben(verbindung, "HTTP/1.1 100 Continue\r\n\r\n");
      if (klein.find("transfer-encoding: chunked") != std::string::npos) {
        for (;;) {
          size_t zeile;
          while ((zeile = puffer.find("\r\n")) == std::string::npos)
            if (!Mehr(verbindung, puffer)) return;
          // The chunk size is hexadecimal: "1a" means 26 bytes.
          const size_t stueck = std::stoul(puffer.substr(0, zeile), nullptr, 16);
          // Size line, its line end, the data and the line end after them must all be there. For
          // "5\r\nhello\r\n", `zeile` is 1 and 1 + 2 + 5 + 2 = 10 bytes are needed. The last chunk
          // "0\r\n\r\n" needs 5 and is removed before the loop ends.
          while (puffer.size() < zeile + 2 + stueck + 2)
            if (!Mehr(verbindung, puffer)) return;
          anfrage.inhalt += puffer.substr(zeile + 2, stueck);
          puffer.erase(0, zeile + 2 + stueck + 2);
          if (stueck == 0) break;
        }
      } else if (const size_t laenge = klein.find("content-length:"); laenge != std::string::npos) {
        // "content-length:" has 15 characters; stoul skips the blank after it and stops at the
        // line end.
        const size_t bytes = std::stoul(klein.substr(laenge + 15));
        while (puffer.size() < bytes)
          if (!Mehr(verbindung, puffer)) return;
        anfrage.inhalt = puffer.substr(0, bytes);
        puffer.erase(0, bytes);
      }
      // Bytes 2 and 3 hold the operation, bytes 4 to 7 the request number, high byte first: 00 0B
      // gives 0x000B. The cast to unsigned char keeps bytes from 0x80 up from turning negative.
      if (anfrage.inhalt.size() >= 8) {
        const auto byte = [&](size_t i) { return static_cast<unsigned char>(anfrage.inhalt[i]); };
        anfrage.operation = byte(2) << 8 | byte(3);
        anfrage.nummer =
            static_cast<uint32_t>(byte(4) << 24 | byte(5) << 16 | byte(6) << 8 | byte(7));
      }
      {
        // Recorded before it is answered, so a request whose answer the client has seen is already
        // in Anfragen().
        std::lock_guard sperre(mutex_);
        anfragen_.push_back(anfrage);
      }
      // After a takeover the connection is not read again; returning lets Lauschen close it, which
      // is also what completes Zuruecksetzen.
      if (verhalten_.uebernehmen && verhalten_.uebernehmen(anfrage)) {
        verhalten_.danach(verbindung, halt_);
        return;
      }
      const std::string antwort = verhalten_.antwort(anfrage);
      if (antwort.empty() || !Schreiben(verbindung, antwort)) return;
    }
  }

  // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished client into
  // an error return; without it SIGPIPE would end the whole test program.
  static bool Schreiben(int verbindung, const std::string& daten) {
    size_t geschrieben = 0;
    while (geschrieben < daten.size()) {
      const ssize_t n =
          send(verbindung, daten.data() + geschrieben, daten.size() - geschrieben, MSG_NOSIGNAL);
      if (n <= 0) return false;
      geschrieben += static_cast<size_t>(n);
    }
    return true;
  }

  Verhalten verhalten_;
  int lauscher_ = -1;
  int port_ = 0;
  std::atomic<bool> halt_ = false;
  std::thread faden_;
  mutable std::mutex mutex_;
  std::vector<Anfrage> anfragen_;
};

// Tröpfelt endlos ein Byte je 200 ms, bis der Helfer weg ist.
void Troepfeln(int verbindung, const std::atomic<bool>& halt) {
  // No blank line ends these headers, so the answer stays incomplete however long it runs. They
  // are 48 bytes, 9.6 s at this pace, so a deadline of 3 s expires within the first line. Because
  // bytes keep arriving, a limit on mere silence would not catch this case.
  const std::string anfang = "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n";
  for (size_t i = 0; !halt; ++i) {
    const char byte = i < anfang.size() ? anfang[i] : 'X';
    if (send(verbindung, &byte, 1, MSG_NOSIGNAL) != 1) return;
    std::this_thread::sleep_for(200ms);
  }
}

// Schickt `daten` auf die erste Anfrage und schließt die Verbindung.
Verhalten SchicktUndSchliesst(std::function<std::string(const Anfrage&)> daten) {
  // `danach` is not given the request, so `uebernehmen` leaves it here. The pointer is shared
  // because both lambdas keep their own copy of it; Bedienen calls them one after the other on the
  // same thread.
  auto letzte = std::make_shared<Anfrage>();
  return {nullptr,
          [=](int verbindung, const std::atomic<bool>&) {
            const std::string bytes = daten(*letzte);
            send(verbindung, bytes.data(), bytes.size(), MSG_NOSIGNAL);
          },
          [=](const Anfrage& anfrage) {
            *letzte = anfrage;
            return true;
          }};
}

// Setzt die Verbindung hart zurück (RST statt FIN).
void Zuruecksetzen(int verbindung, const std::atomic<bool>&) {
  // Linger switched on with a time of 0 makes close drop the connection with a reset. Nothing is
  // sent here yet: the reset happens when Lauschen closes the connection after the takeover.
  linger hart{1, 0};
  setsockopt(verbindung, SOL_SOCKET, SO_LINGER, &hart, sizeof hart);
}

struct Dienstfall {
  const char* name;
  // Aus Port und Anfrage die Antwort; dazu eine Übernahme der Verbindung.
  std::function<Verhalten(int port)> verhalten;
  // Die erwartete Meldung; %1 ist die Adresse des Dienstes. Leer: der Druck gelingt.
  QString meldung;
  // Zusätzlich: lpoptions im Ordner des Benutzers, PRINTER.
  const char* lpoptions = nullptr;
  // Set by the test after SetUp has removed the caller's PRINTER; TearDown restores that one.
  const char* printer = nullptr;
  // GoogleTest finds this by the type of the argument and shows the name of the case in its
  // messages.
  friend void PrintTo(const Dienstfall& fall, std::ostream* aus) { *aus << fall.name; }
};

// The same bytes for every request, without its number. That suits answers that fail at the HTTP
// level; an IPP answer has to be built per request, as IppStatus does.
Verhalten Immer(std::string antwort) {
  return {[antwort](const Anfrage&) { return antwort; }, nullptr, nullptr};
}

// Ein Druckdienst mit dem Drucker "Testdrucker", der bei `operation` anders antwortet.
Verhalten DruckdienstAusser(int port, int operation,
                            std::function<std::string(const Anfrage&)> anders) {
  // Everything is captured by value because the returned functions outlive this call.
  return {[=](const Anfrage& anfrage) {
            if (anfrage.operation == operation) return anders(anfrage);
            return Falschdienst::Druckdienst(anfrage, port, "Testdrucker");
          },
          nullptr, nullptr};
}

Verhalten DruckdienstUebernimmt(int port, int operation,
                                std::function<void(int, const std::atomic<bool>&)> danach) {
  // Other operations are answered normally, so the print gets as far as `operation` before
  // `danach` takes the connection.
  return {[port](const Anfrage& anfrage) {
            return Falschdienst::Druckdienst(anfrage, port, "Testdrucker");
          },
          std::move(danach), [operation](const Anfrage& a) { return a.operation == operation; }};
}

// An IPP error travels in the body of a successful HTTP answer: the status line says 200 and
// `status` sits in bytes 2 and 3 of the body.
std::string IppStatus(const Anfrage& anfrage, int status) {
  return Http("200 OK", Ipp(status, anfrage.nummer).Fertig());
}

const QString AntwortetNicht = QStringLiteral("Der Druckdienst %1 antwortet nicht");
const QString KeinDruckdienst = QStringLiteral(
    "Unter %1 antwortet kein Druckdienst: die Antwort ist nicht die eines "
    "Druckdienstes");
const QString Umleitung = QStringLiteral(
    "Die Adresse %1 leitet auf eine andere Adresse um und führt zu keinem "
    "Druckdienst");
const QString Passwort = QStringLiteral(
    "Der Druckdienst %1 verlangt ein Passwort. Den Zugang richtet man in den "
    "Druckereinstellungen des Desktops ein, oder man wählt dort oder mit lpoptions -d einen "
    "Drucker, der keines verlangt");
const QString Ausgelastet =
    QStringLiteral("Der Druckdienst %1 ist ausgelastet. Bitte später noch einmal drucken");
// Has no %1, which is why the test checks for the placeholder before filling in the address.
const QString NichtAngekommen =
    QStringLiteral("Der Druckauftrag ist nicht beim Drucker angekommen.");

class Druckdienstumgebung : public ::testing::Test {
 protected:
  // Saves the variables before changing any of them. Both folders are created here:
  // CUPS_SERVERROOT points to the empty "conf", and tests write their lpoptions into ".cups" below
  // HOME.
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    SetzeDruckhelfer(QStringLiteral(ZIRKADEN_DRUCKHELFER));
    for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT", "HOME", "PRINTER", "LPDEST",
                             "CUPS_ENCRYPTION", "CUPS_USER"})
      vorher.emplace_back(name, qgetenv(name));
    qputenv("CUPS_SERVERROOT", ordner.filePath("conf").toLocal8Bit());
    qputenv("HOME", ordner.path().toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    qunsetenv("CUPS_ENCRYPTION");
    QDir(ordner.path()).mkpath("conf");
    QDir(ordner.path()).mkpath(".cups");
  }
  void TearDown() override {
    // qgetenv returns a null array for a variable that was not set and an empty one for a variable
    // set to nothing, so both states are restored exactly.
    for (const auto& [name, wert] : vorher) {
      if (wert.isNull())
        qunsetenv(name);
      else
        qputenv(name, wert);
    }
  }

  // Druckt eine Seite über den Dienst; die Meldung des Laufzeitfehlers, leer, wenn es gelingt.
  QString Drucken(const Falschdienst& dienst) { return Drucken(dienst.Adresse()); }
  QString Drucken(const std::string& adresse) {
    // Has to be set before Standarddrucker, which already talks to the service. SetUp has saved
    // the old value.
    qputenv("CUPS_SERVER", QByteArray::fromStdString(adresse));
    try {
      // Any step in this block may report the failure, from finding the printer to Beenden, and
      // all of them end in the same catch. Other exception types are not caught and fail the test.
      auto drucker = CupsDrucker::Standarddrucker(Frist);
      Druckauftrag auftrag(*drucker);
      drucker->SetzeSchrift({QStringLiteral("DejaVu Sans"), 8, false, false, false, false});
      drucker->SchreibeText(100, 200, QStringLiteral("1:7=0,142857"));
      auftrag.Beenden();
    } catch (const Laufzeitfehler& fehler) {
      return fehler.Text();
    }
    return {};
  }

  // GoogleTest builds a new fixture for each test, so each has its own folder, and lpoptions from
  // one case do not reach the next.
  QTemporaryDir ordner;
  std::vector<std::pair<const char*, QByteArray>> vorher;
};

class Druckdienst : public Druckdienstumgebung, public ::testing::WithParamInterface<Dienstfall> {};

TEST_P(Druckdienst, MeldetDieUrsacheInnerhalbDerFrist) {
  const Dienstfall& fall = GetParam();
  // The file is closed at the end of this block, so its content is on disk before the print
  // starts.
  if (fall.lpoptions) {
    QFile datei(ordner.filePath(".cups/lpoptions"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(fall.lpoptions);
  }
  if (fall.printer) qputenv("PRINTER", fall.printer);
  // Erst der Port, dann das Verhalten, das ihn in seinen Antworten nennt.
  struct Spaeter {
    Verhalten innen;
  };
  // The answers need the port, but the port exists only once the service does. The service
  // therefore gets functions that forward to `innen`, which is filled in afterwards. That works
  // because the first request comes from Drucken below.
  auto spaeter = std::make_shared<Spaeter>();
  Falschdienst dienst(
      {[spaeter](const Anfrage& a) { return spaeter->innen.antwort(a); },
       [spaeter](int v, const std::atomic<bool>& h) { spaeter->innen.danach(v, h); },
       [spaeter](const Anfrage& a) {
         return spaeter->innen.uebernehmen && spaeter->innen.uebernehmen(a);
       }});
  // Must stand before Drucken: until then `innen` holds empty functions, and calling one would
  // throw.
  spaeter->innen = fall.verhalten(dienst.Port());

  const Uhr::time_point beginn = Uhr::now();
  const QString meldung = Drucken(dienst);
  const auto gedauert = Uhr::now() - beginn;
  // The limit is 3000 + 1500 = 4500 ms for the whole print. A correct message that arrives too
  // late still fails the case.
  EXPECT_LT(gedauert, Frist + Spielraum);
  const QString erwartet = fall.meldung.contains(u"%1")
                               ? fall.meldung.arg(QString::fromStdString(dienst.Adresse()))
                               : fall.meldung;
  EXPECT_EQ(meldung.toStdString(), erwartet.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Antworten, Druckdienst,
    ::testing::Values(
        Dienstfall{"Umleitung301",
                   [](int port) {
                     // The target is this same service, which redirects again, so following the
                     // redirect goes round in a circle.
                     return Immer(
                         Http("301 Moved Permanently", "", "text/html",
                              "Location: http://127.0.0.1:" + std::to_string(port) + "/\r\n"));
                   },
                   Umleitung},
        Dienstfall{"Umleitung302",
                   [](int) {
                     // Names under .invalid do not resolve, so the target cannot be reached. The
                     // message must still speak of the redirect and not of an unknown name.
                     return Immer(Http("302 Found", "", "text/html",
                                       "Location: http://portal.invalid/\r\n"));
                   },
                   Umleitung},
        Dienstfall{"TroepfelndeAntwort",
                   [](int) {
                     return Verhalten{nullptr, &Troepfeln, [](const Anfrage&) { return true; }};
                   },
                   AntwortetNicht},
        Dienstfall{
            "TroepfelnBeiDenDruckerangaben",
            [](int port) { return DruckdienstUebernimmt(port, GetPrinterAttributes, &Troepfeln); },
            AntwortetNicht},
        Dienstfall{"TroepfelnBeimAbschicken",
                   [](int port) { return DruckdienstUebernimmt(port, SendDocument, &Troepfeln); },
                   AntwortetNicht},
        Dienstfall{"PasswortBasic",
                   [](int) {
                     return Immer(Http("401 Unauthorized", "", "text/html",
                                       "WWW-Authenticate: Basic realm=\"CUPS\"\r\n"));
                   },
                   Passwort},
        Dienstfall{"PasswortBeiDenDruckerangaben",
                   [](int port) {
                     // The service looks usable until the printer attributes are asked for, so the
                     // password must be recognised at this later step too.
                     return DruckdienstAusser(port, GetPrinterAttributes, [](const Anfrage&) {
                       return Http("401 Unauthorized", "", "text/html",
                                   "WWW-Authenticate: Basic realm=\"CUPS\"\r\n");
                     });
                   },
                   Passwort},
        Dienstfall{"Beschaeftigt",
                   [](int) {
                     return Verhalten{[](const Anfrage& a) { return IppStatus(a, 0x0507); },
                                      nullptr, nullptr};
                   },
                   Ausgelastet},
        Dienstfall{"BeschaeftigtBeiDenDruckerangaben",
                   [](int port) {
                     return DruckdienstAusser(port, GetPrinterAttributes, [](const Anfrage& a) {
                       return IppStatus(a, 0x0507);
                     });
                   },
                   Ausgelastet},
        Dienstfall{"Nicht verfuegbar503",
                   [](int) { return Immer(Http("503 Service Unavailable", "", "text/html")); },
                   Ausgelastet},
        Dienstfall{"Schweigt",
                   [](int) {
                     // Holds the connection open without sending a byte. `halt` is set only by the
                     // destructor of the service, after Drucken has returned, so the print must
                     // end by its own deadline.
                     return Verhalten{nullptr,
                                      [](int, const std::atomic<bool>& halt) {
                                        while (!halt) std::this_thread::sleep_for(20ms);
                                      },
                                      [](const Anfrage&) { return true; }};
                   },
                   AntwortetNicht},
        Dienstfall{"LangsameSchritte",
                   [](int port) {
                     // Each answer takes 3000 * 2 / 5 = 1200 ms, well inside the deadline, but
                     // three of them take 3600 ms. The case passes only if the deadline covers the
                     // whole print and does not start afresh with each request.
                     return Verhalten{[port](const Anfrage& a) {
                                        std::this_thread::sleep_for(Frist * 2 / 5);
                                        return Falschdienst::Druckdienst(a, port, "Testdrucker");
                                      },
                                      nullptr, nullptr};
                   },
                   AntwortetNicht},
        Dienstfall{"RiesigeListe",
                   [](int port) {
                     // A well-formed answer of nearly 28 MB: most entries take 28 bytes, 5 for tag
                     // and lengths and 23 for the text. The deadline must also hold while data is
                     // flowing.
                     return DruckdienstAusser(port, GetPrinterAttributes, [port](const Anfrage& a) {
                       Ipp ipp(0, a.nummer);
                       ipp.Gruppe(0x04).Wert(0x42, "printer-name", "Testdrucker");
                       ipp.Wert(
                           0x45, "printer-uri-supported",
                           "ipp://127.0.0.1:" + std::to_string(port) + "/printers/Testdrucker");
                       ipp.Wert(0x44, "media-supported", "iso_a4_210x297mm");
                       for (int i = 0; i < 1000000; ++i)
                         ipp.Wert(0x44, "", "custom_" + std::to_string(i) + "_100x100mm");
                       return Http("200 OK", ipp.Fertig());
                     });
                   },
                   AntwortetNicht},
        Dienstfall{
            "ZuruecksetzenNachDemDokument",
            [](int port) { return DruckdienstUebernimmt(port, SendDocument, &Zuruecksetzen); },
            NichtAngekommen},
        Dienstfall{"KeinHttpNachDemDokument",
                   [](int port) {
                     // The same bytes as in "KeinHttp", but after the document. By then the
                     // service has proved to be one, so the message must say that the job did not
                     // arrive.
                     return DruckdienstAusser(port, SendDocument, [](const Anfrage&) {
                       return std::string("SSH-2.0-OpenSSH_9.2p1\r\n");
                     });
                   },
                   NichtAngekommen},
        Dienstfall{"AbgelehntNachDemDokument",
                   [](int port) {
                     return DruckdienstAusser(
                         port, SendDocument, [](const Anfrage& a) { return IppStatus(a, 0x040B); });
                   },
                   QStringLiteral("Der Drucker Testdrucker hat den Druckauftrag abgelehnt")},
        Dienstfall{"ZuruecksetzenSofort",
                   [](int) {
                     // Resets on the very first request. Compare "ZuruecksetzenNachDemDokument",
                     // where the same reset after the document yields a different message.
                     return Verhalten{nullptr, &Zuruecksetzen, [](const Anfrage&) { return true; }};
                   },
                   KeinDruckdienst},
        Dienstfall{"KeinHttp", [](int) { return Immer("SSH-2.0-OpenSSH_9.2p1\r\n"); },
                   KeinDruckdienst},
        Dienstfall{"Muell",
                   [](int) {
                     // The bytes contain zeros, so the length is given; without it the string
                     // would end at the first zero, after four bytes.
                     return SchicktUndSchliesst([](const Anfrage&) {
                       return std::string(
                           "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03 garbage \x00\xff", 23);
                     });
                   },
                   KeinDruckdienst},
        Dienstfall{"AbgeschnitteneAntwort",
                   [](int) {
                     return SchicktUndSchliesst([](const Anfrage& a) {
                       // Content-Length still names the full size, but six bytes are missing: the
                       // end tag, "en", its two length bytes and the last letter of the attribute
                       // name. The connection then closes in the middle of the message.
                       const std::string ganz = IppStatus(a, 0);
                       return ganz.substr(0, ganz.size() - 6);
                     });
                   },
                   KeinDruckdienst},
        Dienstfall{"Fehler500",
                   [](int) { return Immer(Http("500 Internal Server Error", "", "text/html")); },
                   KeinDruckdienst},
        Dienstfall{"Webserver404",
                   [](int) {
                     return Immer(
                         Http("404 Not Found", "<html><body>Not Found</body></html>", "text/html"));
                   },
                   KeinDruckdienst},
        Dienstfall{"Upgrade426",
                   [](int) {
                     return Immer(Http("426 Upgrade Required", "", "text/html",
                                       "Upgrade: TLS/1.2, HTTP/1.1\r\n"));
                   },
                   KeinDruckdienst},
        Dienstfall{"KeinStandarddrucker",
                   [](int port) {
                     // Only the question for the default printer fails. With neither lpoptions nor
                     // PRINTER set, no other source names one.
                     return DruckdienstAusser(port, CupsGetDefault, [](const Anfrage& a) {
                       return IppStatus(a, 0x0406);
                     });
                   },
                   QStringLiteral("Zur Zeit ist kein Standarddrucker gewählt")},
        Dienstfall{"LpoptionsNenntEinenFehlenden",
                   [](int port) {
                     // Here lpoptions names the printer "Fehlt"; the next case names it through
                     // PRINTER and expects the same message.
                     return DruckdienstAusser(port, GetPrinterAttributes, [](const Anfrage& a) {
                       return IppStatus(a, 0x0406);
                     });
                   },
                   QStringLiteral(
                       "Den Standarddrucker Fehlt gibt es beim Druckdienst %1 nicht (genannt von "
                       "lpoptions, PRINTER oder dem Druckdienst). Einen vorhandenen Drucker wählt "
                       "man in den Druckereinstellungen des Desktops oder mit lpoptions -d"),
                   "Default Fehlt\n"},
        Dienstfall{"PrinterNenntEinenFehlenden",
                   [](int port) {
                     return DruckdienstAusser(port, GetPrinterAttributes, [](const Anfrage& a) {
                       return IppStatus(a, 0x0406);
                     });
                   },
                   QStringLiteral(
                       "Den Standarddrucker Fehlt gibt es beim Druckdienst %1 nicht (genannt von "
                       "lpoptions, PRINTER oder dem Druckdienst). Einen vorhandenen Drucker wählt "
                       "man in den Druckereinstellungen des Desktops oder mit lpoptions -d"),
                   nullptr, "Fehlt"},
        Dienstfall{
            "NameKeinUtf8",
            [](int port) {
              // The literal is split because a hex escape takes every hex digit that follows: the
              // c of "cker" would otherwise become part of \xFC. The byte FC on its own is not
              // valid UTF-8 and must appear as U+FFFD in the message.
              return Verhalten{[port](const Anfrage& a) {
                                 // The rejection is what brings the printer's name into a message
                                 // at all; the other requests succeed.
                                 if (a.operation == CreateJob) return IppStatus(a, 0x0506);
                                 return Falschdienst::Druckdienst(a, port,
                                                                  "Dr\xFC"
                                                                  "cker");
                               },
                               nullptr, nullptr};
            },
            QStringLiteral(
                "Der Drucker Dr\uFFFDcker hat den Druckauftrag abgelehnt. Der Name des Druckers "
                "ist kein gültiges UTF-8; was sich nicht lesen ließ, steht als \uFFFD da")},
        Dienstfall{"Gelingt",
                   [](int port) {
                     return Verhalten{[port](const Anfrage& a) {
                                        return Falschdienst::Druckdienst(a, port, "Testdrucker");
                                      },
                                      nullptr, nullptr};
                   },
                   QString()}),
    [](const auto& fall) {
      // GoogleTest does not allow blanks in test names, so "Nicht verfuegbar503" becomes
      // "Nichtverfuegbar503". The names must remain distinct after this.
      std::string name = fall.param.name;
      std::erase(name, ' ');
      return name;
    });

// Verlangt client.conf oder die Umgebung Verschlüsselung, wartet libcups im Handschlag mit
// einem schweigenden Dienst eine Minute, bevor eine Frist gilt; der Helfer endet mit der Frist.
TEST_F(Druckdienstumgebung, VerschluesselungVerlangtUndDerDienstSchweigt) {
  Falschdienst dienst({nullptr,
                       [](int, const std::atomic<bool>& halt) {
                         while (!halt) std::this_thread::sleep_for(20ms);
                       },
                       [](const Anfrage&) { return true; }});
  // SetUp has removed this variable and TearDown puts the old value back, so the requirement
  // applies to this test alone.
  qputenv("CUPS_ENCRYPTION", "Required");
  const Uhr::time_point beginn = Uhr::now();
  EXPECT_EQ(Drucken(dienst), AntwortetNicht.arg(QString::fromStdString(dienst.Adresse())));
  EXPECT_LT(Uhr::now() - beginn, Frist + Spielraum);
}

TEST_F(Druckdienstumgebung, EinNameDenDerNamensdienstNichtKennt) {
  // No service is started here: the print must already fail while resolving the name.
  EXPECT_EQ(Drucken("drucker.invalid:631"),
            QStringLiteral("Den Druckdienst drucker.invalid:631 gibt es nicht: der Namensdienst "
                           "kennt seinen Namen nicht"));
}

// Der Auftrag kommt mit dem PDF und den Einstellungen aus lpoptions an.
TEST_F(Druckdienstumgebung, DerAuftragKommtMitSeinenEinstellungenAn) {
  QFile lpoptions(ordner.filePath(".cups/lpoptions"));
  ASSERT_TRUE(lpoptions.open(QIODevice::WriteOnly));
  lpoptions.write("Dest Testdrucker copies=2\n");
  // Closing writes the buffered text out; the print reads the file while this object still exists.
  lpoptions.close();
  // Captured by reference and filled in below, before Drucken causes the first request. It is
  // declared before the service so that it outlives the thread that reads it.
  int port = 0;
  Falschdienst dienst(
      {[&port](const Anfrage& a) { return Falschdienst::Druckdienst(a, port, "Testdrucker"); },
       nullptr, nullptr});
  port = dienst.Port();
  EXPECT_EQ(Drucken(dienst), QString());
  std::string auftrag, dokument;
  // Should an operation occur more than once, the last request counts.
  for (const Anfrage& anfrage : dienst.Anfragen()) {
    if (anfrage.operation == CreateJob) auftrag = anfrage.inhalt;
    if (anfrage.operation == SendDocument) dokument = anfrage.inhalt;
  }
  EXPECT_NE(auftrag.find("copies"), std::string::npos);
  // lpoptions does not mention the paper; the value matches the media-default that Druckdienst
  // reports.
  EXPECT_NE(auftrag.find("iso_a4_210x297mm"), std::string::npos) << "das Papier des Druckers";
  // Start and end marker together show that the document was not cut off on its way.
  EXPECT_NE(dokument.find("%PDF-"), std::string::npos);
  EXPECT_NE(dokument.find("%%EOF"), std::string::npos);
}

}  // namespace
}  // namespace plattform

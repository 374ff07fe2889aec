// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ausnahmegrenze.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <new>

#include "Laufzeitfehler.h"
#include "Oberflaeche.h"

namespace plattform {

namespace {

// Runs handlers and turns whatever they throw into an error window, so that nothing escapes into
// Qt's event loop. The AnDerGrenze overloads show the error at once, while BeimMalen hands it to
// MalfehlerMelden, which queues the window. The probe and the paint error state are function-local
// statics shared by the whole process.
Grenzprobe& Probe() {
  static Grenzprobe probe;
  return probe;
}

// `text` hat schon seinen Schlusspunkt.
void Zeige(const QString& text) {
  // Auch das Fehlerfenster selbst darf nichts in die Ereignisschleife werfen.
  try {
    AktuelleOberflaeche().Meldung(text, Meldungsart::Fehler, {Knopf::OK}, Anwendungstitel());
  } catch (...) {
  }
}

// Ein Malfehler, dessen Fenster noch aussteht oder dessen Malen seither nicht gelang.
struct Malfehler {
  bool wartet = false;
  bool gemeldet = false;
};
Malfehler& Malstand() {
  static Malfehler stand;
  return stand;
}

// Both flags must be clear before a new window is queued. If painting succeeds while the window is
// still pending, gemeldet is reset but wartet holds back a second window until the first has
// closed.
void MalfehlerMelden(QString text) {
  Malfehler& stand = Malstand();
  if (stand.wartet || stand.gemeldet) return;
  stand.wartet = true;
  stand.gemeldet = true;
  // The text is captured by copy because the queued call runs after this function has returned.
  const auto zeigen = [text] {
    Zeige(text);
    Malstand().wartet = false;
  };
  // Without an application object there is no event loop to deliver a queued call, so the window
  // is shown directly.
  if (QCoreApplication* anwendung = QCoreApplication::instance())
    QMetaObject::invokeMethod(anwendung, zeigen, Qt::QueuedConnection);
  else
    zeigen();
}

}  // namespace

QString Anwendungstitel() { return QStringLiteral("Zirkaden"); }

QString MitSchlusspunkt(const QString& text) {
  if (!text.isEmpty() && text.back() > u'.') return text + u'.';
  return text;
}

// The handlers go from special to general: behind std::exception, the bad_alloc handler would be
// unreachable and the user would see the library's what() text. The pointer must not be null.
QString TextDerAusnahme(const std::exception_ptr& ausnahme) {
  QString text;
  try {
    std::rethrow_exception(ausnahme);
  } catch (const Laufzeitfehler& fehler) {
    text = fehler.Text();
  } catch (const std::bad_alloc&) {
    text = QStringLiteral("Zu wenig Arbeitsspeicher");
  } catch (const std::exception& fehler) {
    text = QString::fromUtf8(fehler.what());
  } catch (...) {
    text = QStringLiteral("Unbekannter Fehler");
  }
  return MitSchlusspunkt(text);
}

void FuehreAus(const std::function<void()>& befehl) { AnDerGrenze(befehl); }

void AusnahmeZeigen(const std::exception_ptr& ausnahme) { Zeige(TextDerAusnahme(ausnahme)); }

void AnDerGrenze(const std::function<void()>& handlung) {
  try {
    handlung();
  } catch (...) {
    Zeige(TextDerAusnahme(std::current_exception()));
  }
}

void AnDerGrenze(const QEvent& ereignis, const std::function<void()>& handlung) {
  try {
    // Inside the try, so that an exception from the probe takes the same path as one from the
    // handler.
    if (Probe()) Probe()(ereignis);
    handlung();
  } catch (...) {
    Zeige(TextDerAusnahme(std::current_exception()));
  }
}

void BeimMalen(const QEvent& ereignis, const std::function<void()>& malen) {
  try {
    if (Probe()) Probe()(ereignis);
    malen();
    // Reached only when malen returned normally, which lets the next failure be reported again.
    Malstand().gemeldet = false;
  } catch (...) {
    MalfehlerMelden(TextDerAusnahme(std::current_exception()));
  }
}

void SetzeGrenzprobe(Grenzprobe probe) { Probe() = std::move(probe); }

}  // namespace plattform

/*
 * Runs a command handed over as a function object and turns whatever it throws into one message,
 * its wording picked by the type of the exception and closed with a full stop.
 */
#include "Befehl.h"

#include <exception>
#include <new>

#include "Laufzeitfehler.h"
#include "Oberflaeche.h"

namespace plattform {

QString Anwendungstitel() { return QStringLiteral("Zirkaden"); }

QString MitSchlusspunkt(const QString& text) {
  // "Datei fehlt" ends in t, which sorts after the full stop, and gets one; "Datei (neu)" ends in
  // a bracket, which sorts before it, and stays as it is.
  if (!text.isEmpty() && text.back() > u'.') return text + u'.';
  return text;
}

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

void FuehreAus(const std::function<void()>& befehl) {
  QString text;
  try {
    befehl();
    return;
  } catch (...) {
    text = TextDerAusnahme(std::current_exception());
  }
  // Shown only after the catch block has ended, so the exception is no longer held while the
  // message is open.
  AktuelleOberflaeche().Meldung(text, Meldungsart::Fehler, {Knopf::OK}, Anwendungstitel());
}

}  // namespace plattform

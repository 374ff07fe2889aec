#include "Befehl.h"

#include <exception>
#include <new>

#include "Laufzeitfehler.h"
#include "Oberflaeche.h"

namespace plattform {

QString Anwendungstitel() { return QStringLiteral("Zirkaden"); }

QString MitSchlusspunkt(const QString& text) {
  if (!text.isEmpty() && text.back() > u'.') return text + u'.';
  return text;
}

void FuehreAus(const std::function<void()>& befehl) {
  QString text;
  try {
    befehl();
    return;
  } catch (const Laufzeitfehler& fehler) {
    text = fehler.Text();
  } catch (const std::bad_alloc&) {
    text = QStringLiteral("Zu wenig Arbeitsspeicher");
  } catch (const std::exception& fehler) {
    text = QString::fromUtf8(fehler.what());
  } catch (...) {
    text = QStringLiteral("Unbekannter Fehler");
  }
  AktuelleOberflaeche().Meldung(MitSchlusspunkt(text), Meldungsart::Fehler, {Knopf::OK},
                                Anwendungstitel());
}

}  // namespace plattform

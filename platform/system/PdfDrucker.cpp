// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfDrucker.h"

#include <QPageSize>

#include "Dateien.h"
#include "Laufzeitfehler.h"

namespace plattform {

void PdfDrucker::BeginneAuftrag() {
  if (!seiten_.Beginne()) NichtMalbar();
}

void PdfDrucker::BeendeAuftrag() {
  if (!seiten_.Offen()) return;
  const QByteArray pdf = seiten_.Beende();
  if (pdf.isEmpty()) NichtMalbar();
  Abliefern(pdf);
}

PdfDateiDrucker::PdfDateiDrucker(const QString& datei, int aufloesung)
    : PdfDateiDrucker(datei,
                      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
                      aufloesung) {}

PdfDateiDrucker::PdfDateiDrucker(const QString& datei, const QPageLayout& layout, int aufloesung)
    : PdfDrucker(layout, aufloesung), datei_(datei) {}

void PdfDateiDrucker::Abliefern(const QByteArray& pdf) {
  const Dateiergebnis ergebnis = DateiErsetzen(datei_, pdf);
  if (ergebnis == Dateiergebnis::Gelungen) return;
  if (ergebnis == Dateiergebnis::NichtErstellbar)
    throw Laufzeitfehler(fehlertext::DateiNichtErstellbar(datei_));
  throw Laufzeitfehler(fehlertext::StreamSpeichernMisslungen());
}

void PdfDateiDrucker::NichtMalbar() const {
  throw Laufzeitfehler(fehlertext::DateiNichtErstellbar(datei_));
}

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfDrucker.h"

#include <QPageSize>

#include "Dateien.h"
#include "Laufzeitfehler.h"

namespace plattform {

// Carries a print job from opening the pages to handing over one finished PDF. BeginneAuftrag
// opens seiten_, and BeendeAuftrag closes it and passes the bytes to the virtual Abliefern; both
// call the derived class's NichtMalbar when painting fails. PdfDateiDrucker delivers through its
// Ablage if it was given one, otherwise through DateiErsetzen.
void PdfDrucker::BeginneAuftrag() {
  if (!seiten_.Beginne()) NichtMalbar();
}

void PdfDrucker::BeendeAuftrag() {
  // Without an open job, for instance after BrichAuftragAb, nothing is delivered and nothing is
  // thrown.
  if (!seiten_.Offen()) return;
  const QByteArray pdf = seiten_.Beende();
  if (pdf.isEmpty()) NichtMalbar();
  Abliefern(pdf);
}

PdfDateiDrucker::PdfDateiDrucker(const QString& datei, int aufloesung, Ablage ablage)
    : PdfDateiDrucker(datei,
                      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
                      aufloesung, std::move(ablage)) {}

PdfDateiDrucker::PdfDateiDrucker(const QString& datei, const QPageLayout& layout, int aufloesung,
                                 Ablage ablage)
    : PdfDrucker(layout, aufloesung), datei_(datei), ablage_(std::move(ablage)) {}

void PdfDateiDrucker::Abliefern(const QByteArray& pdf) {
  // A given Ablage replaces the whole delivery, including the error texts chosen below.
  if (ablage_) {
    ablage_(datei_, pdf);
    return;
  }
  const Dateiergebnis ergebnis = DateiErsetzen(datei_, pdf).ergebnis;
  if (ergebnis == Dateiergebnis::Gelungen) return;
  if (ergebnis == Dateiergebnis::NichtErstellbar)
    throw Laufzeitfehler(fehlertext::DateiNichtErstellbar(datei_));
  throw Laufzeitfehler(fehlertext::StreamSpeichernMisslungen());
}

void PdfDateiDrucker::NichtMalbar() const {
  throw Laufzeitfehler(fehlertext::DateiNichtErstellbar(datei_));
}

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

#include "Druckeinstellungen.h"
#include "PdfDrucker.h"

namespace plattform {

// Der Standarddrucker über CUPS: Qt malt die Seiten als PDF in den Speicher (PdfSeiten), der
// Auftrag geht mit den Einstellungen des Benutzers an den Drucker, den lp nähme.
class CupsDrucker : public PdfDrucker {
 public:
  // Ein Laufzeitfehler, wenn keiner gewählt ist oder der Druckdienst nicht antwortet.
  static std::unique_ptr<CupsDrucker> Standarddrucker();
  ~CupsDrucker() override;

 protected:
  void Abliefern(const QByteArray& pdf) override;
  [[noreturn]] void NichtMalbar() const override;

 private:
  struct Cups;
  CupsDrucker(std::unique_ptr<Cups> cups, const Druckvorhaben& vorhaben);

  std::unique_ptr<Cups> cups_;
  Druckoptionen optionen_;
};

}  // namespace plattform

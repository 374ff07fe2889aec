// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <memory>

#include "Druckeinstellungen.h"
#include "PdfDrucker.h"

namespace plattform {

// Der Standarddrucker über CUPS: Qt malt die Seiten als PDF in den Speicher (PdfSeiten), der
// Auftrag geht mit den Einstellungen des Benutzers an den Drucker, den lp nähme. Das Gespräch
// mit CUPS führt ein eigener kurzlebiger Prozess (zirkaden-drucken), auf den das Fenster
// insgesamt höchstens `Druckfrist` wartet, vom Finden des Druckers bis zur Antwort auf den
// Auftrag; danach wird er beendet, was auch immer der Druckdienst tut.
class CupsDrucker : public PdfDrucker {
 public:
  static constexpr std::chrono::milliseconds Druckfrist{10000};

  // Ein Laufzeitfehler, der die Ursache nennt, wenn keiner gewählt ist oder der Druckdienst
  // nicht so antwortet, dass gedruckt werden kann. `frist`: nur Tests wählen eine andere.
  static std::unique_ptr<CupsDrucker> Standarddrucker(std::chrono::milliseconds frist = Druckfrist);
  ~CupsDrucker() override;

  void BrichAuftragAb() noexcept override;

 protected:
  void Abliefern(const QByteArray& pdf) override;
  [[noreturn]] void NichtMalbar() const override;

 private:
  class Helfer;
  CupsDrucker(std::unique_ptr<Helfer> helfer, const Druckvorhaben& vorhaben);

  std::unique_ptr<Helfer> helfer_;
  Druckoptionen optionen_;
};

// Der Helfer liegt neben dem Programm: installiert in ../libexec/zirkaden/, im Bau daneben.
// Tests, deren Programm anderswo liegt, nennen ihn hiermit (leer: wieder der neben dem
// Programm).
void SetzeDruckhelfer(const QString& pfad);

}  // namespace plattform

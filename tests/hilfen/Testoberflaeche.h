// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Drucker.h"
#include "Druckerwahl.h"
#include "Laufzeitfehler.h"
#include "Oberflaeche.h"

// Beantwortet Meldungen, Dateidialoge und die Frage nach dem Drucker ohne Menschen und merkt
// sich, was gefragt wurde. Solange sie lebt, ist sie die Oberfläche und die Druckerwahl des
// Programms.
class Testoberflaeche : public plattform::Oberflaeche, public plattform::Druckerwahl {
 public:
  struct Gezeigt {
    QString text;
    plattform::Meldungsart art;
    std::vector<plattform::Knopf> knoepfe;
    QString titel;
  };

  Testoberflaeche() {
    plattform::SetzeOberflaeche(this);
    plattform::SetzeDruckerwahl(this);
  }
  ~Testoberflaeche() override {
    plattform::SetzeOberflaeche(nullptr);
    plattform::SetzeDruckerwahl(nullptr);
  }
  Testoberflaeche(const Testoberflaeche&) = delete;
  Testoberflaeche& operator=(const Testoberflaeche&) = delete;

  // Ohne vorbereitete Antwort gilt der erste Knopf.
  plattform::Knopf Meldung(const QString& text, plattform::Meldungsart art,
                           const std::vector<plattform::Knopf>& knoepfe,
                           const QString& titel) override {
    meldungen.push_back({text, art, knoepfe, titel});
    if (antworten.empty()) return knoepfe.empty() ? plattform::Knopf::OK : knoepfe.front();
    const plattform::Knopf antwort = antworten.front();
    antworten.pop_front();
    return antwort;
  }

  // Ohne vorbereitete Antwort wird abgebrochen.
  std::optional<QString> DateiZumOeffnen(const plattform::Dateidialog& dialog) override {
    return Dateiantwort(dialog);
  }
  std::optional<QString> DateiZumSpeichern(const plattform::Dateidialog& dialog) override {
    return Dateiantwort(dialog);
  }

  std::unique_ptr<plattform::Drucker> Standarddrucker() override {
    if (!druckerFabrik)
      throw plattform::Laufzeitfehler(plattform::fehlertext::KeinStandarddrucker());
    return druckerFabrik();
  }

  std::vector<Gezeigt> meldungen;
  std::deque<plattform::Knopf> antworten;
  std::vector<plattform::Dateidialog> dateidialoge;
  // Ein leerer Name heißt: der Benutzer bricht ab.
  std::deque<QString> dateiantworten;
  std::function<std::unique_ptr<plattform::Drucker>()> druckerFabrik;

 private:
  std::optional<QString> Dateiantwort(const plattform::Dateidialog& dialog) {
    dateidialoge.push_back(dialog);
    QString name;
    if (!dateiantworten.empty()) {
      name = dateiantworten.front();
      dateiantworten.pop_front();
    }
    if (name.isEmpty()) return std::nullopt;
    return name;
  }
};

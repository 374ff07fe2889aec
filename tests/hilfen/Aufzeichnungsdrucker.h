// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QPicture>
#include <QString>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "Drucker.h"

// Ein Drucker ohne Papier: schreibt jeden Aufruf in ein Protokoll, das den Drucker überlebt.
struct Druckprotokoll {
  enum class Art { Beginn, Seite, Schrift, Text, Malen, Ende, Abbruch };
  struct Eintrag {
    Art art;
    int x = 0;
    int y = 0;
    QString text;
    friend bool operator==(const Eintrag&, const Eintrag&) = default;
    friend void PrintTo(const Eintrag& e, std::ostream* aus) {
      *aus << static_cast<int>(e.art) << " (" << e.x << ", " << e.y << ", \""
           << e.text.toStdString() << "\")";
    }
  };
  std::vector<Eintrag> eintraege;
  std::vector<plattform::Schriftangaben> schriften;
  std::vector<QPicture> bilder;
  int auftraege = 0;

  // Nur die gesetzten Texte (x, y, Text) des letzten Auftrags, alle Seiten.
  std::vector<Eintrag> Texte() const {
    std::vector<Eintrag> texte;
    for (const Eintrag& e : eintraege) {
      if (e.art == Art::Beginn) texte.clear();
      if (e.art == Art::Text) texte.push_back(e);
    }
    return texte;
  }
  // Die Texte des letzten Auftrags je Seite.
  std::vector<std::vector<Eintrag>> Seiten() const {
    std::vector<std::vector<Eintrag>> seiten;
    for (const Eintrag& e : eintraege) {
      if (e.art == Art::Beginn) seiten.assign(1, {});
      if (e.art == Art::Seite) seiten.emplace_back();
      if (e.art == Art::Text && !seiten.empty()) seiten.back().push_back(e);
    }
    return seiten;
  }
  std::vector<Art> Ablauf() const {
    std::vector<Art> arten;
    for (const Eintrag& e : eintraege)
      if (e.art != Art::Text) arten.push_back(e.art);
    return arten;
  }
};

class Aufzeichnungsdrucker : public plattform::Drucker {
 public:
  using Art = Druckprotokoll::Art;

  // Eine Seite von `seitenhoehe` Einheiten; Breite und Papier stehen unten.
  Aufzeichnungsdrucker(std::shared_ptr<Druckprotokoll> protokoll, int seitenhoehe)
      : protokoll_(std::move(protokoll)), seitenhoehe_(seitenhoehe) {}

  int seitenbreite = 4800;
  QString papier = QStringLiteral("Testpapier");
  // Wird vor jedem Aufruf gefragt; so lässt sich ein Fehler an beliebiger Stelle auslösen.
  std::function<void(Art)> stoerung;

  void BeginneAuftrag() override {
    Stoere(Art::Beginn);
    ++protokoll_->auftraege;
    Merke(Art::Beginn);
  }
  void NeueSeite() override {
    Stoere(Art::Seite);
    Merke(Art::Seite);
  }
  void SetzeSchrift(const plattform::Schriftangaben& schrift) override {
    Stoere(Art::Schrift);
    protokoll_->schriften.push_back(schrift);
    Merke(Art::Schrift);
  }
  void SchreibeText(int x, int y, const QString& text) override {
    Stoere(Art::Text);
    protokoll_->eintraege.push_back({Art::Text, x, y, text});
  }
  // Malt in ein QPicture: die Befehle laufen wie auf Papier, ohne Bildpunkte, und das Bild
  // jeder Seite bleibt für den Test.
  void Male(const std::function<void(QPainter& maler)>& malen) override {
    Stoere(Art::Malen);
    QPicture bild;
    {
      QPainter maler(&bild);
      malen(maler);
    }
    protokoll_->bilder.push_back(bild);
    Merke(Art::Malen);
  }
  void BeendeAuftrag() override {
    Stoere(Art::Ende);
    Merke(Art::Ende);
  }
  void BrichAuftragAb() noexcept override { Merke(Art::Abbruch); }
  int Seitenhoehe() const override { return seitenhoehe_; }
  int Seitenbreite() const override { return seitenbreite; }
  QString Papier() const override { return papier; }

 private:
  void Merke(Art art) noexcept { protokoll_->eintraege.push_back({art, 0, 0, {}}); }
  void Stoere(Art art) {
    if (stoerung) stoerung(art);
  }
  std::shared_ptr<Druckprotokoll> protokoll_;
  int seitenhoehe_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>

#include "Drucker.h"
#include "PdfSeiten.h"

namespace plattform {

// Ein Drucker, dessen Seiten Qt als PDF malt (PdfSeiten); was mit dem fertigen PDF geschieht,
// sagt die Art des Druckers in Abliefern().
class PdfDrucker : public Drucker {
 public:
  PdfDrucker(const QPageLayout& layout, int aufloesung) : seiten_(layout, aufloesung) {}

  void BeginneAuftrag() override;
  void NeueSeite() override { seiten_.NeueSeite(); }
  void SetzeSchrift(const Schriftangaben& schrift) override { seiten_.SetzeSchrift(schrift); }
  void SchreibeText(int x, int y, const QString& text) override {
    seiten_.SchreibeText(x, y, text);
  }
  void Male(const std::function<void(QPainter& maler)>& malen) override { seiten_.Male(malen); }
  void BeendeAuftrag() override;
  void BrichAuftragAb() noexcept override { seiten_.Verwirf(); }
  int Seitenhoehe() const override { return seiten_.Hoehe(); }
  int Seitenbreite() const override { return seiten_.Breite(); }
  QString Papier() const override { return seiten_.Papier(); }

  // Auflösung und Lage der Seite, wie sie gesetzt wird.
  int Aufloesung() const { return seiten_.Aufloesung(); }
  const QPageLayout& Seitenlayout() const { return seiten_.Layout(); }

 protected:
  // Das fertige PDF aller Seiten; ein Laufzeitfehler, wenn es nicht ankommt.
  virtual void Abliefern(const QByteArray& pdf) = 0;
  // Der Laufzeitfehler, wenn Qt das PDF nicht malen kann.
  [[noreturn]] virtual void NichtMalbar() const = 0;

 private:
  PdfSeiten seiten_;
};

// Eine PDF-Datei an Stelle eines Druckers: geschrieben wird erst, wenn alle Seiten fertig sind,
// und dann wie beim Speichern (DateiErsetzen): nie eine halbe Datei, eine ersetzte behält
// Eigentümer, Gruppe und Modus.
class PdfDateiDrucker : public PdfDrucker {
 public:
  // Schreibt die Datei ganz; ein Laufzeitfehler, wenn es misslingt. Ohne eigene: DateiErsetzen
  // mit den Texten "Datei … kann nicht erstellt werden" und "Speichern des Streams ist
  // mißlungen"; die Dokumente geben ihre mit der Ursache (ausdruck::PdfDateiWieSpeichern).
  using Ablage = std::function<void(const QString& datei, const QByteArray& pdf)>;

  // A4 mit 10 mm Rand, gesetzt mit `aufloesung` Einheiten je Zoll (höchstens 600).
  explicit PdfDateiDrucker(const QString& datei, int aufloesung = PdfSeiten::HoechsteAufloesung,
                           Ablage ablage = {});
  PdfDateiDrucker(const QString& datei, const QPageLayout& layout, int aufloesung,
                  Ablage ablage = {});

 protected:
  void Abliefern(const QByteArray& pdf) override;
  [[noreturn]] void NichtMalbar() const override;

 private:
  QString datei_;
  Ablage ablage_;
};

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Anzeigezeilen.h"
#include "AusgabeInhalt.h"
#include "Ausgabefeld.h"
#include "Farben.h"
#include "Schriftangaben.h"
#include "Zeichenbreiten.h"

namespace plattform {

// Schreibmarke und Auswahl: ausgewählt ist alles zwischen Anker und Marke.
struct Marke {
  qsizetype anker = 0;
  qsizetype cursor = 0;
  // Die Marke steht am Ende ihrer Zeile statt am Anfang der nächsten (gleiche Position).
  bool amEnde = false;
  qsizetype AuswahlAnfang() const { return std::min(anker, cursor); }
  qsizetype AuswahlLaenge() const { return cursor > anker ? cursor - anker : anker - cursor; }
  friend bool operator==(const Marke&, const Marke&) = default;
};

// Was eine Ansicht und die Bildschirmleser vom Dokument hören. Jede Meldung kommt, nachdem das
// Dokument wieder stimmig ist (außer TextAendertSich, das den alten Text noch zeigt).
class Dokumentbeobachter {
 public:
  virtual ~Dokumentbeobachter() = default;
  // Gleich verschwindet [anfang, anfang + laenge) (auch 0 Zeichen, vor einem Anhängen).
  virtual void TextAendertSich(qsizetype anfang, qsizetype laenge) = 0;
  // An seiner Stelle stehen jetzt `neu` Zeichen; `ganz`: der ganze Inhalt ist neu.
  virtual void TextGeaendert(qsizetype anfang, qsizetype neu, bool ganz) = 0;
  virtual void FarbeGeaendert() = 0;
  // Marke oder Auswahl sind gesetzt worden, vielleicht auf denselben Stand `vorher`.
  virtual void MarkeGeaendert(const Marke& vorher) = 0;
  // Alles ist neu umbrochen (andere Breite oder Schrift).
  virtual void Umbrochen() = 0;

 protected:
  Dokumentbeobachter() = default;
  Dokumentbeobachter(const Dokumentbeobachter&) = default;
  Dokumentbeobachter& operator=(const Dokumentbeobachter&) = default;
};

// Name, ganze Punkte (bei 96 dpi, wenn die Schrift in Pixeln angegeben ist) und Stil.
Schriftangaben AngabenDerSchrift(const QFont& schrift);

// Das Ausgabefeld ohne Widget: Inhalt, Schreibfarbe, Schreibmarke und Auswahl, der Umbruch in
// Anzeigezeilen und die Bewegungen der Marke. Umbrochen wird nur bei einer Änderung und wenn
// SetzeUmbruch oder SetzeUmbruchbreite es verlangen, nie in einer Abfrage. Ohne SetzeUmbruch
// bricht nichts um, jeder Absatz ist eine Zeile und jedes Zeichen 1 breit.
//
// "Zeilen" sind die angezeigten Zeilen nach dem Umbruch, eine leere letzte Zeile zählt nicht.
// Positionen zählen Zeichen ab 0, zwischen zwei Absätzen steht ein Trennzeichen. Der Text einer
// umbrochenen Zeile enthält die Leerzeichen, nach denen umbrochen wurde: die Zeilen eines
// Absatzes aneinandergehängt ergeben genau den Absatz.
class Ausgabedokument : public Ausgabefeld {
 public:
  Ausgabedokument() = default;
  Ausgabedokument(const Ausgabedokument&) = delete;
  Ausgabedokument& operator=(const Ausgabedokument&) = delete;

  // Wer zuerst beobachtet, hört zuerst; ein Beobachter muss das Dokument überleben oder
  // vorher aufhören.
  void Beobachten(Dokumentbeobachter& beobachter) { beobachter_.push_back(&beobachter); }
  void NichtMehrBeobachten(Dokumentbeobachter& beobachter);

  // Ausgabefeld
  void Leeren() override;
  void SetzeSchreibfarbe(Farbe farbe) override;
  // Die Farbe von Text vor jedem SetzeSchreibfarbe und von geladenem reinem Text.
  void SetzeGrundfarbe(Farbe farbe);
  Farbe Grundfarbe() const override { return grundfarbe_; }
  void ZeileAnhaengen(const QString& text) override { ZeileAnhaengen(text, schreibfarbe_); }
  void ZeileAnhaengen(const QString& text, Farbe farbe) override;
  int32_t Zeilenzahl() const override;
  QString Zeile(int32_t index) const override;
  // In einem Schritt: Umbruch und Auswahl der übrigen Absätze bleiben, wie sie waren; eine
  // Auswahl bis ins Weggenommene endet am neuen Ende.
  void AbsaetzeAbschneiden(size_t anzahl) override;
  // Auf den Inhalt gekappt; die Schreibmarke steht danach am Ende der Auswahl.
  void Markiere(qsizetype anfang, qsizetype laenge) override;
  void SetzeAuswahlfarbe(Farbe farbe) override;
  void SetzeCursor(qsizetype position) override { Markiere(position, 0); }
  const AusgabeInhalt& Inhalt() const override { return inhalt_; }
  void ErsetzeInhalt(std::vector<Absatz> absaetze) override;
  Schriftangaben AngabenDerSchrift() const override { return schriftangaben_; }

  // Was AngabenDerSchrift meldet; der Umbruch bleibt davon unberührt.
  void SetzeSchrift(const QFont& schrift) {
    schriftangaben_ = plattform::AngabenDerSchrift(schrift);
  }
  // Bricht alles mit diesen Breiten an `breite` um (Anzeigezeilen::kOhneUmbruch: nirgends).
  void SetzeUmbruch(Zeichenbreiten breiten, qreal breite);
  // Bricht neu um, wenn `breite` eine andere ist.
  void SetzeUmbruchbreite(qreal breite);
  qreal Umbruchbreite() const { return zeilen_.Breite(); }
  const Anzeigezeilen& Zeilen() const { return zeilen_; }
  const Zeichenbreiten& Breiten() const { return zeilen_.Breiten(); }
  // Wie viele Zeichen der Umbruch seit dem Anlegen vermessen hat (für Tests des Aufwands).
  int64_t UmbrocheneZeichen() const { return zeilen_.UmbrocheneZeichen(); }

  // Lage im umbrochenen Text, jede Abfrage logarithmisch in der Zahl der Absätze und Zeilen.
  qsizetype Zeichenzahl() const { return zeilen_.Gesamtlaenge(); }
  Absatzstelle OrtDerPosition(qsizetype position) const { return zeilen_.OrtBei(position); }
  qsizetype AbsatzAnfang(size_t absatz) const { return zeilen_.AbsatzAnfang(absatz); }
  // Anfang und Ende der Zeile, in der `position` steht; das Ende liegt vor dem Trennzeichen
  // eines Absatzendes.
  std::pair<qsizetype, qsizetype> AnzeigezeileBei(qsizetype position) const;
  // Der Text von [anfang, ende), Absatzgrenzen als "\n"; gekappt auf den Inhalt.
  QString Text(qsizetype anfang, qsizetype ende) const;
  // Waagrechter Abstand der Position vom Anfang ihrer Zeile (`amEnde` wie bei der Marke).
  qreal XDerPosition(qsizetype position, bool amEnde) const;
  // Die Breite des Zeichens an `position`; 0 auf einem Trennzeichen und am Ende.
  qreal BreiteBei(qsizetype position) const;
  // Die Stelle der Zeile `zeile`, die dem Abstand `x` vom Zeilenanfang am nächsten liegt;
  // rechts vom Ende einer umbrochenen Zeile deren Ende, mit `amEnde`.
  struct Zeilenstelle {
    qsizetype position = 0;
    bool amEnde = false;
  };
  Zeilenstelle StelleInZeile(int64_t zeile, qreal x) const;

  // Schreibmarke und Auswahl.
  const Marke& Schreibmarke() const { return marke_; }
  qsizetype CursorPosition() const { return marke_.cursor; }
  qsizetype AuswahlAnfang() const { return marke_.AuswahlAnfang(); }
  qsizetype AuswahlLaenge() const { return marke_.AuswahlLaenge(); }
  QString AusgewaehlterText() const;
  void AllesMarkieren();
  // Das Wort um `position`; außerhalb eines Worts das eine Zeichen dort.
  void WortMarkieren(qsizetype position);
  // Die Marke an eine Stelle, etwa unter der Maus; `erweitern` lässt den Anker, wo er ist.
  void SetzeMarke(Zeilenstelle stelle, bool erweitern);

  // Die Bewegungen der Tasten, jede mit und ohne Auswahl (`erweitern`). Zeilenweise Schritte
  // behalten die waagrechte Lage, auch über kurze Zeilen hinweg; zwischen den Teilen eines
  // Surrogatpaars bleibt die Marke nie stehen.
  void ZeichenVor(bool erweitern);
  void ZeichenZurueck(bool erweitern);
  void WortVor(bool erweitern);
  void WortZurueck(bool erweitern);
  void ZeileAb(bool erweitern) { ZeilenWeiter(1, erweitern); }
  void ZeileAuf(bool erweitern) { ZeilenWeiter(-1, erweitern); }
  // Um `seite` Zeilen, so viele, wie die Ansicht zeigt.
  void SeiteAb(int seite, bool erweitern) { ZeilenWeiter(seite, erweitern); }
  void SeiteAuf(int seite, bool erweitern) {
    ZeilenWeiter(-static_cast<int64_t>(seite), erweitern);
  }
  void Zeilenanfang(bool erweitern);
  void Zeilenende(bool erweitern);
  void Dokumentanfang(bool erweitern);
  void Dokumentende(bool erweitern);

 private:
  using Zeilenort = Anzeigezeilen::Zeilenort;

  void ZeilenWeiter(int64_t verschiebung, bool erweitern);
  // Setzt die Marke (gekappt) und meldet es; ohne `erweitern` auch den Anker.
  void Bewegen(qsizetype ziel, bool erweitern, bool amEnde, std::optional<qreal> zielX);
  QChar ZeichenBei(qsizetype position) const;  // Absatzende als '\n'
  bool ImPaar(qsizetype position) const;
  qsizetype Wortanfang(qsizetype position) const;
  qsizetype Wortende(qsizetype position) const;
  // Nach einer Änderung des Texts: Marke und Anker bleiben im Inhalt.
  void MarkeKappen();

  void TextAendertSich(qsizetype anfang, qsizetype laenge);
  void TextGeaendert(qsizetype anfang, qsizetype neu, bool ganz);
  void MarkeGeaendert(const Marke& vorher);
  void Umbrochen();

  AusgabeInhalt inhalt_;
  Anzeigezeilen zeilen_{inhalt_};
  Farbe grundfarbe_ = clBlack;
  Farbe schreibfarbe_ = clBlack;
  bool schreibfarbeGesetzt_ = false;
  Schriftangaben schriftangaben_;
  Marke marke_;
  std::optional<qreal> zielX_;  // für Auf und Ab über kurze Zeilen hinweg
  std::vector<Dokumentbeobachter*> beobachter_;
};

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QFont>
#include <QString>

#include "Ausgabedokument.h"

namespace plattform {

class TAusgabe;

// Was Bildschirmleser vom Ausgabefeld erfahren: die Rolle eines schreibgeschützten mehrzeiligen
// Texts, den Text selbst mit Zeilen, wie sie angezeigt werden, Schreibmarke, Auswahl und die
// Farbe jedes Zeichens. Jede Abfrage sucht logarithmisch und kopiert nur, was sie zurückgibt,
// und läuft in der Ereignisgrenze: ein Fehler darin zeigt das Fehlerfenster und gibt eine leere
// Antwort.
class AusgabeZugang : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AusgabeZugang(TAusgabe* feld);

  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType art) override;

  void selection(int auswahl, int* anfang, int* ende) const override;
  int selectionCount() const override;
  void addSelection(int anfang, int ende) override;
  void removeSelection(int auswahl) override;
  void setSelection(int auswahl, int anfang, int ende) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(QAccessible::Text art) const override;
  QString text(int anfang, int ende) const override;
  QString textBeforeOffset(int position, QAccessible::TextBoundaryType grenze, int* anfang,
                           int* ende) const override;
  QString textAfterOffset(int position, QAccessible::TextBoundaryType grenze, int* anfang,
                          int* ende) const override;
  QString textAtOffset(int position, QAccessible::TextBoundaryType grenze, int* anfang,
                       int* ende) const override;
  int characterCount() const override;
  QRect characterRect(int position) const override;
  int offsetAtPoint(const QPoint& punkt) const override;
  void scrollToSubstring(int anfang, int ende) override;
  QString attributes(int position, int* anfang, int* ende) const override;

 private:
  struct Bereich {
    qsizetype anfang = 0;
    qsizetype ende = 0;
    // Der Absatz, in dem der Bereich liegt (samt Trennzeichen dahinter), falls bekannt: dann
    // wird der Text ohne erneute Suche herausgeschnitten.
    const QString* absatz = nullptr;
    qsizetype vorn = 0;
  };
  TAusgabe& Feld() const;
  // Das Dokument lebt so lange wie das Feld, und Qt löscht diese Schnittstelle mit dem Feld.
  const Ausgabedokument& Dokument() const { return dokument_; }
  // Das Stück der Art `grenze`, in dem `position` liegt.
  Bereich StueckBei(qsizetype position, QAccessible::TextBoundaryType grenze) const;
  QString Antwort(Bereich bereich, int* anfang, int* ende) const;
  // Die Merkmale an `position` samt dem Farblauf, in dem sie gelten.
  QString Merkmale(int position, int* anfang, int* ende) const;
  // Farbe und Schrift als Merkmale, wie ein Bildschirmleser sie liest.
  QString MerkmaleIn(Farbe farbe) const;
  bool PositionPruefen(int& position, int* anfang, int* ende) const;

  const Ausgabedokument& dokument_;
  // Der Teil der Merkmale, der nur von der Schrift abhängt.
  mutable QFont schriftVon_;
  // Nur ein Startpunkt der Suche, darf also veraltet sein.
  mutable size_t letzterAbsatz_ = 0;
  mutable size_t letzterLauf_ = 0;
  mutable QString schriftmerkmale_;
};

// Meldet die Schnittstelle bei Qt an; mehrfacher Aufruf schadet nicht.
void ZugangAnmelden();

// Meldungen an Hilfsmittel gehen an Qt, das sie nur bei aktiven Hilfsmitteln weiterreicht.
// Tests setzen einen eigenen Empfänger, der alles bekommt (nullptr: wieder Qt).
using Zugangsempfaenger = void (*)(QAccessibleEvent*);
void SetzeZugangsempfaenger(Zugangsempfaenger empfaenger);
bool ZugangAktiv();
void ZugangMelden(QAccessibleEvent* ereignis);

// Meldet den Hilfsmitteln, was sich im Dokument des Felds ändert: Text, Schreibmarke, Auswahl
// und Farben. Ohne aktive Hilfsmittel kostet das nichts.
class Zugangsmeldungen : public Dokumentbeobachter {
 public:
  explicit Zugangsmeldungen(TAusgabe& feld);

  void TextAendertSich(qsizetype anfang, qsizetype laenge) override;
  void TextGeaendert(qsizetype anfang, qsizetype neu, bool ganz) override;
  void FarbeGeaendert() override;
  void MarkeGeaendert(const Marke& vorher) override;
  void Umbrochen() override {}

 private:
  TAusgabe& feld_;
  // Der Text, der gleich verschwindet, solange Hilfsmittel zuhören.
  bool aktiv_ = false;
  QString alt_;
};

}  // namespace plattform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QFont>
#include <QString>

namespace plattform {

class TAusgabe;

// Was Bildschirmleser vom Ausgabefeld erfahren: die Rolle eines schreibgeschützten mehrzeiligen
// Texts, den Text selbst mit Zeilen, wie sie angezeigt werden, Schreibmarke, Auswahl und die
// Farbe jedes Zeichens. Jede Abfrage sucht logarithmisch und kopiert nur, was sie zurückgibt.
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
  // Das Stück der Art `grenze`, in dem `position` liegt.
  Bereich StueckBei(qsizetype position, QAccessible::TextBoundaryType grenze) const;
  QString Antwort(Bereich bereich, int* anfang, int* ende) const;
  bool PositionPruefen(int& position, int* anfang, int* ende) const;

  // Der Teil der Merkmale, der nur von der Schrift abhängt.
  TAusgabe* feld_;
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

// Der Text von [anfang, ende) des Felds, Absatzgrenzen als "\n"; gekappt auf den Inhalt.
QString TextDesFelds(const TAusgabe& feld, qsizetype anfang, qsizetype ende);

// Meldet eine Änderung des Texts: vor ihr angelegt mit dem Bereich, der verschwindet, danach
// Melden mit der Zahl der Zeichen, die an seiner Stelle stehen. Ohne aktive Hilfsmittel kostet
// das nichts.
class Textaenderung {
 public:
  Textaenderung(const TAusgabe& feld, qsizetype anfang, qsizetype laenge);
  void Melden(qsizetype neu);

 private:
  const TAusgabe& feld_;
  qsizetype anfang_;
  bool aktiv_;
  QString alt_;
};

// Meldet, wenn sich Schreibmarke oder Auswahl zwischen Anlegen und Ende geändert haben.
class Markenaenderung {
 public:
  explicit Markenaenderung(const TAusgabe& feld);
  ~Markenaenderung();
  Markenaenderung(const Markenaenderung&) = delete;
  Markenaenderung& operator=(const Markenaenderung&) = delete;

 private:
  const TAusgabe& feld_;
  bool aktiv_;
  qsizetype cursor_, auswahlAnfang_, auswahlLaenge_;
};

void FarbeGeaendert(const TAusgabe& feld);

}  // namespace plattform

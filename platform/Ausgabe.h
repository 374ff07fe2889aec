#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/AusgabeInhalt.h"
#include "platform/Farben.h"

namespace plattform {

// Das schreibgeschützte Rich-Text-Ausgabefeld. Lange Zeilen werden an der Breite des Felds
// umbrochen; "Zeilen" sind immer die angezeigten Zeilen nach dem Umbruch, eine leere letzte
// Zeile zählt nicht. Positionen zählen Zeichen ab 0, zwischen Absätzen ein Trennzeichen.
class TAusgabe : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TAusgabe(QWidget* eltern = nullptr);
  ~TAusgabe() override;

  void Leeren();
  // Farbe des ab jetzt geschriebenen Texts.
  void SetzeSchreibfarbe(Farbe farbe);
  // Hängt eine Zeile an; ein CR, LF oder CR LF darin beginnt einen neuen Absatz.
  void ZeileAnhaengen(const QString& text);

  int32_t Zeilenzahl() const;
  // Text der angezeigten Zeile; außerhalb des Bereichs der leere Text.
  QString Zeile(int32_t index) const;
  // Löscht die angezeigte Zeile samt ihrem Umbruch; außerhalb des Bereichs geschieht nichts.
  void ZeileLoeschen(int32_t index);

  // Auswahl nach Zeichenposition und Länge.
  void Markiere(qsizetype anfang, qsizetype laenge);
  void SetzeAuswahlfarbe(Farbe farbe);
  // Setzt die Schreibmarke; nichts bleibt ausgewählt.
  void SetzeCursor(qsizetype position);
  qsizetype AuswahlAnfang() const;
  qsizetype AuswahlLaenge() const;

  // Der ganze Inhalt, für Speichern und Laden.
  const AusgabeInhalt& Inhalt() const { return inhalt_; }
  void ErsetzeInhalt(std::vector<Absatz> absaetze);

  // Die Schrift des Felds; ihre Größe in Punkten bei 96 dpi, gerundet.
  QFont Schrift() const { return font(); }
  QString SchriftName() const;
  int SchriftPunkte() const;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  struct Anzeigezeile {
    size_t absatz;
    qsizetype anfang;  // im Absatz
    qsizetype laenge;
  };
  void NeuUmbrechen();
  qsizetype PositionDerZeile(int32_t index) const;

  AusgabeInhalt inhalt_;
  std::vector<Anzeigezeile> zeilen_;
  Farbe schreibfarbe_ = clBlack;
  qsizetype auswahlAnfang_ = 0;
  qsizetype auswahlLaenge_ = 0;
};

}  // namespace plattform

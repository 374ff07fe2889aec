// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "AusgabeInhalt.h"
#include "Ausgabedokument.h"
#include "Ausgabefeld.h"
#include "Ausgabemaler.h"
#include "Farben.h"
#include "Schriftangaben.h"

class QMenu;
class QMimeData;

namespace plattform {

class Zugangsmeldungen;

// Das schreibgeschützte Rich-Text-Ausgabefeld: die Ansicht eines Ausgabedokuments mit Malen,
// Rollbalken, Tasten, Maus und Kontextmenü (Bedienung in AusgabeBedienung.cpp). Das Dokument
// bricht an der Breite des Felds um. Als Ausgabefeld reicht das Feld jeden Aufruf an sein
// Dokument weiter; was sich dort ändert, zeigt es über die Meldungen des Dokuments, gleich wer
// es geändert hat. Wer die Marke setzt, bekommt sie zu sehen (der Bildlauf folgt ihr).
class TAusgabe : public QAbstractScrollArea, public Ausgabefeld, private Dokumentbeobachter {
  Q_OBJECT

 public:
  explicit TAusgabe(QWidget* eltern = nullptr);
  ~TAusgabe() override;

  Ausgabedokument& Dokument() { return dokument_; }
  const Ausgabedokument& Dokument() const { return dokument_; }

  // Ausgabefeld, über das Dokument. Wer ändert, bringt vorher den Umbruch auf die Breite, die
  // das Feld ohne Ereignis bekommen haben kann, solange es verborgen ist.
  void Leeren() override;
  void SetzeSchreibfarbe(Farbe farbe) override { dokument_.SetzeSchreibfarbe(farbe); }
  Farbe Grundfarbe() const override { return dokument_.Grundfarbe(); }
  void ZeileAnhaengen(const QString& text) override;
  void ZeileAnhaengen(const QString& text, Farbe farbe) override;
  int32_t Zeilenzahl() const override { return dokument_.Zeilenzahl(); }
  QString Zeile(int32_t index) const override { return dokument_.Zeile(index); }
  void AbsaetzeAbschneiden(size_t anzahl) override;
  void Markiere(qsizetype anfang, qsizetype laenge) override;
  void SetzeAuswahlfarbe(Farbe farbe) override { dokument_.SetzeAuswahlfarbe(farbe); }
  void SetzeCursor(qsizetype position) override { Markiere(position, 0); }
  const AusgabeInhalt& Inhalt() const override { return dokument_.Inhalt(); }
  void ErsetzeInhalt(std::vector<Absatz> absaetze) override;
  // Name, Punkte und Stil von font().
  Schriftangaben AngabenDerSchrift() const override { return dokument_.AngabenDerSchrift(); }

  // Die Schriftfarbe des Felds: gilt für Text, der vor jedem SetzeSchreibfarbe geschrieben oder
  // als reiner Text geladen wird.
  void SetzeGrundfarbe(Farbe farbe) { dokument_.SetzeGrundfarbe(farbe); }
  qsizetype AuswahlAnfang() const { return dokument_.AuswahlAnfang(); }
  qsizetype AuswahlLaenge() const { return dokument_.AuswahlLaenge(); }
  qsizetype CursorPosition() const { return dokument_.CursorPosition(); }
  // Alle Zeichen samt Trennzeichen.
  qsizetype Zeichenzahl() const { return dokument_.Zeichenzahl(); }
  // Legt die Auswahl in die Zwischenablage: als reinen Text (Absatzgrenzen als "\n") und, mit
  // einem Reichtextschreiber, als RTF und HTML mit ihren Farben.
  void Kopieren() const;
  void AllesMarkieren();
  // RTF und HTML der Zwischenablage schreiben Schichten über den Widgets (documents/); das
  // Fenster setzt sie hier ein. Geschrieben wird erst, wenn ein Programm die Form verlangt.
  struct Reichtextschreiber {
    std::function<QByteArray(const std::vector<Absatz>&, const Schriftangaben&)> rtf;
    std::function<QString(const std::vector<Absatz>&, const Schriftangaben&)> html;
  };
  void SetzeReichtextschreiber(Reichtextschreiber schreiber) {
    reichtextschreiber_ = std::move(schreiber);
  }

  // Die Schrift, mit der gemessen und gemalt wird: ohne Unterschneidung und Ligaturen.
  QFont Zeichenschrift() const { return plattform::Zeichenschrift(font()); }
  // Die Breite, an der umbrochen wird, auch solange das Feld nie gezeigt wurde. Sie ist bei
  // jedem Maßstab die des Felds in seiner Grundgröße: die Zeilen bleiben dieselben.
  qreal Umbruchbreite() const;
  // Der Maßstab der Anzeige (1 ist die Grundgröße) und der Platz im Eltern-Widget, der dazu
  // gehört, in einem Schritt: das Feld malt Schrift, Zeilen und Schreibmarke so viel größer;
  // Umbruch, Zeilen und Inhalt bleiben, es wird nicht neu umbrochen.
  void SetzeMassstab(qreal massstab, const QRect& platz);
  qreal Massstab() const { return massstab_; }
  int32_t ErsteSichtbareZeile() const;
  // Das Kontextmenü, wie es ein Rechtsklick zeigt (für Tests einzeln greifbar).
  std::unique_ptr<QMenu> ErzeugeKontextmenue();

  // Der Aufwand, für Tests, die zeigen, dass nichts mehrfach oder unnötig getan wird: wie viele
  // Zeichen der Umbruch seit dem Anlegen vermessen hat, und was das letzte Malen an Farbläufen
  // durchgegangen ist und an Zeichen gemessen hat.
  int64_t UmbrocheneZeichen() const { return dokument_.UmbrocheneZeichen(); }
  Malaufwand LetzterMalaufwand() const { return malaufwand_; }

  // Für Hilfsmittel wie Bildschirmleser (AusgabeZugang): das Feld des Zeichens an `position` in
  // Koordinaten der Innenfläche (viewport) und die Position unter einem Punkt davon.
  QRect Zeichenfeld(qsizetype position) const;
  qsizetype PositionAm(QPoint punkt) const;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
  void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
  void contextMenuEvent(QContextMenuEvent* ereignis) override;
  void focusInEvent(QFocusEvent* ereignis) override;
  void focusOutEvent(QFocusEvent* ereignis) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // Linker und rechter Abstand des Texts vom Rand der Fläche.
  static constexpr int kInnenrand = 2;

  // Dokumentbeobachter: was sich im Dokument geändert hat, zeigt das Feld.
  void TextAendertSich(qsizetype anfang, qsizetype laenge) override;
  void TextGeaendert(qsizetype anfang, qsizetype neu, bool ganz) override;
  void FarbeGeaendert() override;
  void MarkeGeaendert(const Marke& vorher) override;
  void Umbrochen() override;

  // Bringt den Umbruch des Dokuments auf Schrift und Breite des Felds, wenn sie sich geändert
  // haben. Ein verborgenes Feld bekommt kein Ereignis, wenn sich seine Größe ändert; deshalb
  // ruft das jeder ändernde Aufruf und jedes Ereignis zuerst.
  void UmbruchNachfuehren();

  int Zeilenhoehe() const;
  int SichtbareZeilen() const;
  // Ein Punkt der Innenfläche in den Maßen der Grundgröße, in denen umbrochen und gemessen wird.
  QPointF InGrundmassen(QPointF punkt) const { return punkt / massstab_; }
  void RollbalkenAnpassen();
  Malweise Aussehen() const;
  // Die Arbeit von paintEvent und keyPressEvent, innerhalb der Ereignisgrenze.
  void Malen(QPaintEvent* ereignis);
  void Tastendruck(QKeyEvent* ereignis);
  // Rollt, bis die Schreibmarke zu sehen ist.
  void ZeigeCursor();
  // Die Auswahl als Daten der Zwischenablage (Text, RTF, HTML).
  QMimeData* Auswahldaten() const;
  // Unter X11: eine vom Benutzer gewählte Auswahl wird die primäre Auswahl (mittlere Maustaste).
  void AlsPrimaereAuswahl() const;
  Ausgabedokument::Zeilenstelle StelleBeiPunkt(QPointF punkt) const;

  Ausgabedokument dokument_;
  std::unique_ptr<Zugangsmeldungen> zugang_;
  // Die Schrift hat sich geändert, ihre Breiten sind noch nicht gemessen.
  bool schriftNeu_ = true;
  int randUndBalken_ = 0;
  qreal massstab_ = 1;
  Reichtextschreiber reichtextschreiber_;
  Malaufwand malaufwand_;
};

}  // namespace plattform

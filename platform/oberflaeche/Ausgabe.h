// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Anzeigezeilen.h"
#include "AusgabeInhalt.h"
#include "Ausgabefeld.h"
#include "Farben.h"
#include "Schriftangaben.h"

class QMenu;
class QMimeData;

namespace plattform {

// Die Ansicht des schreibgeschützten Rich-Text-Ausgabefelds: Malen, Tasten, Maus, Auswahl und
// Kontextmenü (Bedienung in AusgabeBedienung.cpp). Lange Zeilen werden an der Breite des Felds
// umbrochen (Anzeigezeilen); "Zeilen" sind immer die angezeigten Zeilen nach dem Umbruch, eine
// leere letzte Zeile zählt nicht. Positionen zählen Zeichen ab 0, zwischen Absätzen ein
// Trennzeichen.
//
// Jeder Absatz hat mindestens eine Anzeigezeile (ein leerer genau eine); ein geleertes Feld hat
// keine. Der Text einer umbrochenen Zeile enthält die Leerzeichen, nach denen umbrochen wurde,
// so dass die Zeilen eines Absatzes aneinandergehängt genau den Absatz ergeben.
class TAusgabe : public QAbstractScrollArea, public Ausgabefeld {
  Q_OBJECT

 public:
  explicit TAusgabe(QWidget* eltern = nullptr);
  ~TAusgabe() override;

  void Leeren() override;
  // Farbe des ab jetzt geschriebenen Texts.
  void SetzeSchreibfarbe(Farbe farbe) override;
  Farbe Schreibfarbe() const { return schreibfarbe_; }
  // Die Schriftfarbe des Felds: gilt für Text, der vor jedem SetzeSchreibfarbe geschrieben oder
  // als reiner Text geladen wird.
  void SetzeGrundfarbe(Farbe farbe);
  Farbe Grundfarbe() const override { return grundfarbe_; }
  // Hängt eine Zeile an; ein CR, LF oder CR LF darin beginnt einen neuen Absatz.
  void ZeileAnhaengen(const QString& text) override { ZeileAnhaengen(text, schreibfarbe_); }
  // Ebenso in `farbe`, ohne die Schreibfarbe zu ändern.
  void ZeileAnhaengen(const QString& text, Farbe farbe) override;

  int32_t Zeilenzahl() const override;
  // Text der angezeigten Zeile; außerhalb des Bereichs der leere Text.
  QString Zeile(int32_t index) const override;
  // Löscht die angezeigte Zeile samt ihrem Umbruch, also alles bis zum Anfang der nächsten
  // Zeile (ist sie die letzte ihres Absatzes, auch das Trennzeichen dahinter, und der Rest des
  // Absatzes verbindet sich mit dem nächsten). Die letzte Zeile des Felds nimmt stattdessen das
  // Trennzeichen davor mit. Außerhalb des Bereichs geschieht nichts.
  void ZeileLoeschen(int32_t index) override;
  // Behält die ersten `anzahl` Absätze und löscht alle dahinter samt dem Trennzeichen davor, in
  // einem Schritt: Umbruch, Auswahl und Bildlauf der übrigen bleiben, wie sie waren.
  void AbsaetzeAbschneiden(size_t anzahl) override;

  // Auswahl nach Zeichenposition und Länge, auf den Inhalt gekappt; die Schreibmarke steht
  // danach am Ende der Auswahl.
  void Markiere(qsizetype anfang, qsizetype laenge) override;
  void SetzeAuswahlfarbe(Farbe farbe) override;
  // Setzt die Schreibmarke; nichts bleibt ausgewählt.
  void SetzeCursor(qsizetype position) override;
  qsizetype AuswahlAnfang() const;
  qsizetype AuswahlLaenge() const;
  qsizetype CursorPosition() const { return cursor_; }
  QString AusgewaehlterText() const;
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

  // Der ganze Inhalt, für Speichern und Laden.
  const AusgabeInhalt& Inhalt() const override { return inhalt_; }
  void ErsetzeInhalt(std::vector<Absatz> absaetze) override;

  // Die Schrift des Felds; ihre Größe in Punkten bei 96 dpi, gerundet.
  QFont Schrift() const { return font(); }
  QString SchriftName() const;
  int SchriftPunkte() const;
  // Name, Punkte und Stil der Schrift, für Datei und Drucker.
  Schriftangaben AngabenDerSchrift() const override;
  // Die Schrift, mit der gemessen und gemalt wird: ohne Unterschneidung und Ligaturen.
  QFont Zeichenschrift() const;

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
  int64_t UmbrocheneZeichen() const { return zeilen_.UmbrocheneZeichen(); }
  struct Malaufwand {
    int64_t laeufe = 0;
    int64_t zeichen = 0;
  };
  Malaufwand LetzterMalaufwand() const { return malaufwand_; }

  // Für Hilfsmittel wie Bildschirmleser (AusgabeZugang): Lage von Positionen im umbrochenen
  // Text, jede Abfrage logarithmisch in der Zahl der Absätze und Zeilen.
  using Ort = Anzeigezeilen::Ort;
  qsizetype Zeichenzahl() const { return Gesamtlaenge(); }
  Ort OrtDerPosition(qsizetype position) const { return OrtBei(position); }
  qsizetype AbsatzAnfang(size_t absatz) const { return zeilen_.AbsatzAnfang(absatz); }
  // Anfang und Ende der angezeigten Zeile, in der `position` steht; das Ende liegt vor dem
  // Trennzeichen eines Absatzendes.
  std::pair<qsizetype, qsizetype> AnzeigezeileBei(qsizetype position) const;
  // Das Feld des Zeichens an `position` in Koordinaten der Innenfläche (viewport).
  QRect Zeichenfeld(qsizetype position) const;
  // Die Position unter einem Punkt der Innenfläche.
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
  using Zeilenort = Anzeigezeilen::Zeilenort;
  // Linker und rechter Abstand des Texts vom Rand der Fläche.
  static constexpr int kInnenrand = 2;

  // Der Umbruch ist ein Zwischenspeicher; er folgt Schrift und Breite bei jedem Zugriff, auch
  // aus konstanten Abfragen, und ändert dabei nichts, was zu sehen ist.
  void Sicherstellen() const;
  // Ebenso, und die Rollbalken folgen einem neuen Umbruch: für alles, was nicht konstant ist.
  void Bereitmachen();
  void AllesUmbrechen() const;
  void NachAenderung();

  Zeilenort ZeileBei(int64_t zeile) const { return zeilen_.ZeileBei(zeile); }
  qsizetype ZeilenAnfang(const Zeilenort& ort) const { return zeilen_.ZeilenAnfang(ort); }
  qsizetype ZeilenEnde(const Zeilenort& ort) const { return zeilen_.ZeilenEnde(ort); }
  Ort OrtBei(qsizetype position) const { return zeilen_.OrtBei(position); }
  int64_t ZeileDerPosition(qsizetype position, bool amEnde) const {
    return zeilen_.ZeileDerPosition(position, amEnde);
  }
  qsizetype Gesamtlaenge() const { return zeilen_.Gesamtlaenge(); }

  int Zeilenhoehe() const;
  int SichtbareZeilen() const;
  // Ein Punkt der Innenfläche in den Maßen der Grundgröße, in denen umbrochen und gemessen wird.
  QPointF InGrundmassen(QPointF punkt) const { return punkt / massstab_; }
  void RollbalkenAnpassen();
  // Die Arbeit von paintEvent und keyPressEvent, innerhalb der Ereignisgrenze.
  void Malen(QPaintEvent* ereignis);
  void Tastendruck(QKeyEvent* ereignis);
  void ZeigeCursor();
  // Die Auswahl als Daten der Zwischenablage (Text, RTF, HTML).
  QMimeData* Auswahldaten() const;
  // Unter X11: eine vom Benutzer gewählte Auswahl wird die primäre Auswahl (mittlere Maustaste).
  void AlsPrimaereAuswahl() const;
  qsizetype PositionBeiPunkt(QPointF punkt, bool* amEnde) const;
  qreal XDerPosition(qsizetype position, bool amEnde) const;
  void BewegeCursor(qsizetype position, bool erweitern, bool amEnde = false);
  QChar ZeichenBei(qsizetype position) const;  // Absatzende als '\n'
  qsizetype Wortanfang(qsizetype position) const;
  qsizetype Wortende(qsizetype position) const;

  AusgabeInhalt inhalt_;
  Farbe grundfarbe_ = clBlack;
  Farbe schreibfarbe_ = clBlack;
  bool schreibfarbeGesetzt_ = false;
  qsizetype anker_ = 0;
  qsizetype cursor_ = 0;
  // Die Schreibmarke steht am Ende ihrer Zeile statt am Anfang der nächsten (gleiche Position).
  bool cursorAmEnde_ = false;
  std::optional<qreal> zielX_;  // für Auf und Ab über kurze Zeilen hinweg

  mutable Anzeigezeilen zeilen_{inhalt_};
  // Ein Umbruch aus einer konstanten Abfrage, dem die Rollbalken noch nicht gefolgt sind.
  mutable bool balkenVeraltet_ = false;
  int randUndBalken_ = 0;
  qreal massstab_ = 1;
  Reichtextschreiber reichtextschreiber_;
  Malaufwand malaufwand_;
};

}  // namespace plattform

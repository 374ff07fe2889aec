// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uebendialoge.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <algorithm>

#include "Ausdruck.h"
#include "Ausnahmegrenze.h"
#include "Blattseiten.h"
#include "Druckerwahl.h"
#include "Ergebnisdatei.h"
#include "Laufzeitfehler.h"
#include "Oberflaeche.h"
#include "Zirkaden.h"

namespace fenster {

namespace {

// The range must come before the value: a new QSpinBox only reaches from 0 to 99 and would clamp a
// larger start value.
QSpinBox* Zahlfeld(int von, int bis, int wert, const QString& name, QWidget* eltern) {
  auto* feld = new QSpinBox(eltern);
  feld->setRange(von, bis);
  feld->setValue(wert);
  feld->setAccessibleName(name);
  return feld;
}

// The buddy makes the shortcut marked by & in the text jump to the field, so the field has to be
// created before its label.
QLabel* Beschriftung(const QString& text, QWidget* fuer, QWidget* eltern) {
  auto* beschriftung = new QLabel(text, eltern);
  beschriftung->setBuddy(fuer);
  return beschriftung;
}

// In pixels: the margin around the lines as well as the gap between them. sizeHint and paintEvent
// both calculate with it and have to agree.
constexpr int kZeilenabstand = 8;

}  // namespace

// --- Das Bild der Rechnung ----------------------------------------------------------------------

TRechnungsbild::TRechnungsbild(QWidget* eltern) : QWidget(eltern) {
  QFont schrift(QStringLiteral("DejaVu Sans Mono"));
  // If the named font is missing, the hint lets Qt choose another one of fixed width.
  schrift.setStyleHint(QFont::Monospace);
  schrift.setPointSize(12);
  setFont(schrift);
  setAccessibleName(QStringLiteral("Rechnung"));
  setBackgroundRole(QPalette::Base);
  // Qt fills the background before paintEvent runs, so only the lines themselves are painted
  // there.
  setAutoFillBackground(true);
}

// Replaces the previous calculation. Each step is kept in two forms: with its bar for painting,
// and as text to be read aloud.
void TRechnungsbild::SetzeSchritte(const std::vector<ueben::Umformung>& schritte) {
  zeilen_.clear();
  QStringList vorgelesen;
  for (const ueben::Umformung& schritt : schritte) {
    zeilen_.push_back(ueben::MitStrich(schritt));
    vorgelesen << ueben::Vorlesetext(schritt);
  }
  // Der Bildschirmleser bekommt die Zeilen mit dem Wort "Periode" statt des Strichs.
  setAccessibleDescription(vorgelesen.join(QStringLiteral("; ")));
  // Both calls are needed: the first makes the layout ask sizeHint again, the second repaints even
  // if the size stays the same.
  updateGeometry();
  update();
}

// At least 30 digits wide and one line high, so that the widget keeps its place while it is still
// empty. With a font height of 19, three lines need 3 * (19 + 8) + 8 = 89 pixels.
QSize TRechnungsbild::sizeHint() const {
  const QFontMetrics mass(font());
  int breite = 30 * mass.horizontalAdvance(u'0');
  for (const ueben::Strichzeile& zeile : zeilen_)
    breite = std::max(breite, mass.horizontalAdvance(zeile.text) + 2 * kZeilenabstand);
  const int zeilen = std::max(1, static_cast<int>(zeilen_.size()));
  return {breite, zeilen * (mass.height() + kZeilenabstand) + kZeilenabstand};
}

// Here y is the lower edge of a line, and the baseline lies above it by the descent. With a height
// of 19 and a descent of 4, the first edge is at 27 and the baseline at 23; the second line
// follows at 54 and 50. After the last gap y equals the height from sizeHint.
void TRechnungsbild::paintEvent(QPaintEvent* ereignis) {
  plattform::BeimMalen(*ereignis, [&] {
    QPainter maler(this);
    maler.setFont(font());
    maler.setPen(palette().color(QPalette::Text));
    const QFontMetrics mass(font());
    double y = kZeilenabstand;
    for (const ueben::Strichzeile& zeile : zeilen_) {
      y += mass.height();
      ueben::ZeileMitStrichMalen(maler, QPointF(kZeilenabstand, y - mass.descent()), zeile.text,
                                 zeile.balken);
      y += kZeilenabstand;
    }
  });
}

// --- Dezimalzahl in Bruch
// -------------------------------------------------------------------------

TBruchdialog::TBruchdialog(std::function<void(uint32_t, uint32_t)> imHauptfenster, QWidget* eltern)
    : QDialog(eltern), imHauptfenster_(std::move(imHauptfenster)) {
  // The widgets get the dialog as parent, which deletes them; the public pointers are valid as
  // long as the dialog lives.
  setObjectName(QStringLiteral("Bruchdialog"));
  setWindowTitle(QStringLiteral("Dezimalzahl in Bruch"));

  EditDezimalzahl = new QLineEdit(this);
  EditDezimalzahl->setAccessibleName(QStringLiteral("Dezimalzahl"));
  EditDezimalzahl->setAccessibleDescription(QStringLiteral(
      "Die Periode in Klammern oder nach einem Unterstrich, etwa 0,1(6) oder 0,1_6"));
  EditDezimalzahl->setPlaceholderText(QStringLiteral("0,1(6)"));
  auto* beschriftung = Beschriftung(QStringLiteral("&Dezimalzahl:"), EditDezimalzahl, this);
  auto* hinweis = new QLabel(
      QStringLiteral("Die Periode steht in Klammern oder nach „_“: 0,1(6), 0,1_6, 12,3(45), "
                     "3,25; Punkt statt Komma geht auch."),
      this);
  hinweis->setWordWrap(true);
  Umwandeln = new QPushButton(QStringLiteral("&Umwandeln"), this);
  // Enter in the input field converts.
  Umwandeln->setDefault(true);

  LabelFehler = new QLabel(this);
  LabelFehler->setWordWrap(true);
  QPalette rot = LabelFehler->palette();
  // Only the text colour changes, and only in this label's own copy of the palette.
  rot.setColor(QPalette::WindowText, QColor(170, 0, 0));
  LabelFehler->setPalette(rot);
  LabelBruch = new QLabel(this);
  // Beschriftungen ohne eigenen Namen: der Bildschirmleser liest ihren Text.
  QFont gross = LabelBruch->font();
  gross.setPointSizeF(gross.pointSizeF() * 1.4);
  gross.setBold(true);
  LabelBruch->setFont(gross);
  Rechnung = new TRechnungsbild(this);
  LabelNeuner = new QLabel(this);
  LabelNeuner->setWordWrap(true);

  ImHauptfenster = new QPushButton(QStringLiteral("Im &Hauptfenster rechnen"), this);
  // Stays disabled until UmwandelnClick has a fraction that fits the fields of the main window.
  ImHauptfenster->setEnabled(false);
  LabelImHauptfenster = new QLabel(this);
  LabelImHauptfenster->setWordWrap(true);
  Schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
  // Without this, this button and the next would take over the Enter key from Umwandeln as soon as
  // they have the focus.
  Schliessen->setAutoDefault(false);
  ImHauptfenster->setAutoDefault(false);

  auto* eingabe = new QHBoxLayout;
  eingabe->addWidget(beschriftung);
  eingabe->addWidget(EditDezimalzahl, 1);
  eingabe->addWidget(Umwandeln);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(ImHauptfenster);
  knoepfe->addStretch(1);
  knoepfe->addWidget(Schliessen);
  auto* aufbau = new QVBoxLayout(this);
  aufbau->addLayout(eingabe);
  aufbau->addWidget(hinweis);
  aufbau->addWidget(LabelFehler);
  aufbau->addWidget(LabelBruch);
  aufbau->addWidget(Rechnung);
  aufbau->addWidget(LabelNeuner);
  aufbau->addWidget(LabelImHauptfenster);
  aufbau->addLayout(knoepfe);
  // The minimum size of the dialog follows its content. Since the calculation reports its full
  // size as its minimum, the user cannot shrink the window until lines are cut off.
  aufbau->setSizeConstraint(QLayout::SetMinimumSize);

  setTabOrder(EditDezimalzahl, Umwandeln);
  setTabOrder(Umwandeln, ImHauptfenster);
  setTabOrder(ImHauptfenster, Schliessen);

  // The handlers run inside plattform::FuehreAus instead of being connected directly, so an
  // exception from one of them arrives there first and not in Qt's signal delivery.
  connect(Umwandeln, &QPushButton::clicked, this,
          [this] { plattform::FuehreAus([this] { UmwandelnClick(); }); });
  connect(ImHauptfenster, &QPushButton::clicked, this,
          [this] { plattform::FuehreAus([this] { ImHauptfensterClick(); }); });
  connect(Schliessen, &QPushButton::clicked, this, &QDialog::reject);
  EditDezimalzahl->setFocus();
}

// Converts the input and shows the fraction, the steps and the sentence on the nines. If the input
// cannot be read, only the error text changes: ergebnis_, the display and the state of
// ImHauptfenster all still belong to the last successful conversion and so fit together.
void TBruchdialog::UmwandelnClick() {
  const ueben::Rueckwegergebnis ergebnis = ueben::InBruch(EditDezimalzahl->text());
  if (!ergebnis.rueckweg) {
    // Ein Satz, was nicht stimmt; das vorige Ergebnis bleibt stehen.
    LabelFehler->setText(ergebnis.fehler);
    LabelFehler->setAccessibleDescription(ergebnis.fehler);
    EditDezimalzahl->setFocus();
    return;
  }
  LabelFehler->clear();
  // Kept beyond this call, because ImHauptfensterClick takes numerator and denominator from it.
  // The reference bruch below points into this member and not into the local result.
  ergebnis_ = ergebnis.rueckweg;
  const ueben::Bruch128& bruch = ergebnis_->bruch;
  // The sign is held apart from the numerator: negativ with 13 and 6 gives "-13 : 6".
  const QString text = (bruch.negativ ? QStringLiteral("-") : QString()) +
                       ueben::Dezimaltext(bruch.zaehler) + QStringLiteral(" : ") +
                       ueben::Dezimaltext(bruch.nenner);
  LabelBruch->setText(ergebnis_->eingabe.Klartext() + QStringLiteral(" = ") + text);
  Rechnung->SetzeSchritte(ergebnis_->schritte);
  LabelNeuner->setText(ergebnis_->neunerSatz);
  // Hidden when there is nothing to say, so that the empty label takes no room in the layout.
  LabelNeuner->setVisible(!ergebnis_->neunerSatz.isEmpty());

  // Die Felder fassen sechs Ziffern ohne Vorzeichen.
  QString warumNicht;
  // An empty reason means that the fraction fits. The sign is checked first, so a negative
  // fraction with long numbers is explained by its sign. 999999 still passes, 1000000 does not.
  if (bruch.negativ) {
    warumNicht = QStringLiteral(
        "Im Hauptfenster geht das nicht: seine Felder nehmen nur Zahlen ohne Minuszeichen.");
  } else if (bruch.zaehler > 999999 || bruch.nenner > 999999) {
    warumNicht = QStringLiteral(
        "Im Hauptfenster geht das nicht: Zähler und Nenner haben dort höchstens sechs Ziffern.");
  }
  // The same reason decides about the button and explains it in three places: as tooltip, for the
  // screen reader and as visible text.
  ImHauptfenster->setEnabled(warumNicht.isEmpty());
  ImHauptfenster->setToolTip(warumNicht);
  ImHauptfenster->setAccessibleDescription(warumNicht);
  LabelImHauptfenster->setText(warumNicht);
  LabelImHauptfenster->setVisible(!warumNicht.isEmpty());
  // Comes last, when all texts and the visibility of the labels are settled, and fits the window
  // to them.
  adjustSize();
}

void TBruchdialog::ImHauptfensterClick() {
  // The method is public and can be called without the button, so it checks for itself. An enabled
  // button also guarantees what the casts below rely on: no sign and at most 999999 on both sides,
  // which fits into 32 bits.
  if (!ergebnis_ || !ImHauptfenster->isEnabled()) return;
  const auto zaehler = static_cast<uint32_t>(ergebnis_->bruch.zaehler);
  const auto nenner = static_cast<uint32_t>(ergebnis_->bruch.nenner);
  // Closes the dialog before the main window calculates. exec() only returns once this handler has
  // finished, so the dialog and its callback still exist in the next line.
  accept();
  imHauptfenster_(zaehler, nenner);
}

// --- Aufgabenblatt
// --------------------------------------------------------------------------------

TAufgabenblattdialog::TAufgabenblattdialog(QWidget* eltern) : QDialog(eltern) {
  // The order matters: first the fields get their start values, then the signals are connected,
  // and a single Aktualisieren at the end fills the preview. Connected earlier, changes made
  // during setup would already generate sheets, partly from fields that do not exist yet.
  setObjectName(QStringLiteral("Aufgabenblattdialog"));
  setWindowTitle(QStringLiteral("Aufgabenblatt"));
  // A default-constructed set of settings supplies the start values, so they are defined in one
  // place; only the three kinds are simply all switched on.
  const ueben::Blatteinstellungen vorgabe;
  const int hoechsterNenner = static_cast<int>(ueben::kHoechsterNenner);

  SpinAnzahl = Zahlfeld(1, ueben::kHoechstensAufgaben, vorgabe.anzahl,
                        QStringLiteral("Zahl der Aufgaben"), this);
  CheckAbbrechend = new QCheckBox(QStringLiteral("a&bbrechend"), this);
  CheckReinPeriodisch = new QCheckBox(QStringLiteral("&rein-periodisch"), this);
  CheckGemischtPeriodisch = new QCheckBox(QStringLiteral("&gemischt-periodisch"), this);
  for (QCheckBox* art : {CheckAbbrechend, CheckReinPeriodisch, CheckGemischtPeriodisch})
    art->setChecked(true);
  SpinNennerVon = Zahlfeld(1, hoechsterNenner, static_cast<int>(vorgabe.nennerVon),
                           QStringLiteral("Kleinster Nenner"), this);
  SpinNennerBis = Zahlfeld(1, hoechsterNenner, static_cast<int>(vorgabe.nennerBis),
                           QStringLiteral("Größter Nenner"), this);
  SpinPeriodeVon = Zahlfeld(1, hoechsterNenner, static_cast<int>(vorgabe.periodeVon),
                            QStringLiteral("Kürzeste Periode"), this);
  SpinPeriodeBis = Zahlfeld(1, hoechsterNenner, static_cast<int>(vorgabe.periodeBis),
                            QStringLiteral("Längste Periode"), this);
  CheckJederZaehler = new QCheckBox(
      QStringLiteral("&Jeder Zähler bis 999999 (sonst kleiner als der Nenner)"), this);
  CheckGekuerzt = new QCheckBox(QStringLiteral("Nur ge&kürzte Brüche"), this);
  CheckGekuerzt->setChecked(vorgabe.nurGekuerzt);
  EditTitel = new QLineEdit(vorgabe.titel, this);
  EditTitel->setAccessibleName(QStringLiteral("Titel"));
  SpinBlattnummer =
      Zahlfeld(1, static_cast<int>(ueben::kHoechsteBlattnummer),
               static_cast<int>(vorgabe.blattnummer), QStringLiteral("Blattnummer"), this);
  NeuWuerfeln = new QPushButton(QStringLiteral("Neu &würfeln"), this);
  LabelMeldung = new QLabel(this);
  LabelMeldung->setWordWrap(true);
  LabelMeldung->setAccessibleName(QStringLiteral("Hinweis"));
  Vorschau = new QListWidget(this);
  Vorschau->setAccessibleName(QStringLiteral("Vorschau der Aufgaben mit Lösungen"));
  Vorschau->setMinimumSize(520, 220);
  AlsPdf = new QPushButton(QStringLiteral("Als &PDF speichern …"), this);
  Drucken = new QPushButton(QStringLiteral("&Drucken"), this);
  Schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
  // No button answers to Enter, so confirming a value in a field cannot start printing or saving.
  for (QPushButton* knopf : {NeuWuerfeln, AlsPdf, Drucken, Schliessen})
    knopf->setAutoDefault(false);

  auto* formular = new QGridLayout;
  // The grid has four columns. Whichever call places the last widget of a row advances zeile, so a
  // new field has to keep the ++ at the end of its row.
  int zeile = 0;
  formular->addWidget(Beschriftung(QStringLiteral("&Aufgaben:"), SpinAnzahl, this), zeile, 0);
  formular->addWidget(SpinAnzahl, zeile++, 1);
  auto* arten = new QHBoxLayout;
  arten->addWidget(CheckAbbrechend);
  arten->addWidget(CheckReinPeriodisch);
  arten->addWidget(CheckGemischtPeriodisch);
  formular->addWidget(new QLabel(QStringLiteral("Arten:"), this), zeile, 0);
  formular->addLayout(arten, zeile++, 1, 1, 3);
  formular->addWidget(Beschriftung(QStringLiteral("&Nenner von:"), SpinNennerVon, this), zeile, 0);
  formular->addWidget(SpinNennerVon, zeile, 1);
  formular->addWidget(Beschriftung(QStringLiteral("b&is:"), SpinNennerBis, this), zeile, 2);
  formular->addWidget(SpinNennerBis, zeile++, 3);
  formular->addWidget(
      Beschriftung(QStringLiteral("Periodenlänge &mindestens:"), SpinPeriodeVon, this), zeile, 0);
  formular->addWidget(SpinPeriodeVon, zeile, 1);
  formular->addWidget(Beschriftung(QStringLiteral("&höchstens:"), SpinPeriodeBis, this), zeile, 2);
  formular->addWidget(SpinPeriodeBis, zeile++, 3);
  formular->addWidget(CheckJederZaehler, zeile++, 0, 1, 4);
  formular->addWidget(CheckGekuerzt, zeile++, 0, 1, 4);
  formular->addWidget(Beschriftung(QStringLiteral("&Titel:"), EditTitel, this), zeile, 0);
  formular->addWidget(EditTitel, zeile++, 1, 1, 3);
  formular->addWidget(Beschriftung(QStringLiteral("B&lattnummer:"), SpinBlattnummer, this), zeile,
                      0);
  formular->addWidget(SpinBlattnummer, zeile, 1);
  formular->addWidget(NeuWuerfeln, zeile++, 2, 1, 2);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(AlsPdf);
  knoepfe->addWidget(Drucken);
  knoepfe->addStretch(1);
  knoepfe->addWidget(Schliessen);
  auto* aufbau = new QVBoxLayout(this);
  aufbau->addLayout(formular);
  aufbau->addWidget(LabelMeldung);
  aufbau->addWidget(Beschriftung(QStringLiteral("V&orschau:"), Vorschau, this));
  aufbau->addWidget(Vorschau, 1);
  aufbau->addLayout(knoepfe);

  // One handler serves all fields; Qt drops the arguments of valueChanged and toggled that it does
  // not take. EditTitel is deliberately absent from the lists below: typing a title generates no
  // new sheet, and saving and printing read it afresh.
  const auto aktualisieren = [this] { plattform::FuehreAus([this] { Aktualisieren(); }); };
  for (QSpinBox* feld :
       {SpinAnzahl, SpinNennerVon, SpinNennerBis, SpinPeriodeVon, SpinPeriodeBis, SpinBlattnummer})
    connect(feld, &QSpinBox::valueChanged, this, aktualisieren);
  for (QCheckBox* feld : {CheckAbbrechend, CheckReinPeriodisch, CheckGemischtPeriodisch,
                          CheckJederZaehler, CheckGekuerzt})
    connect(feld, &QCheckBox::toggled, this, aktualisieren);
  connect(NeuWuerfeln, &QPushButton::clicked, this,
          [this] { plattform::FuehreAus([this] { NeuWuerfelnClick(); }); });
  connect(AlsPdf, &QPushButton::clicked, this,
          [this] { plattform::FuehreAus([this] { AlsPdfClick(); }); });
  connect(Drucken, &QPushButton::clicked, this,
          [this] { plattform::FuehreAus([this] { DruckenClick(); }); });
  connect(Schliessen, &QPushButton::clicked, this, &QDialog::reject);
  Aktualisieren();
  SpinAnzahl->setFocus();
}

// Reads the fields as they stand. The pairs of smallest and largest value are not compared here,
// so AufgabenErzeugen may receive a lower bound above the upper one.
ueben::Blatteinstellungen TAufgabenblattdialog::Einstellungen() const {
  ueben::Blatteinstellungen e;
  e.anzahl = SpinAnzahl->value();
  e.abbrechend = CheckAbbrechend->isChecked();
  e.reinPeriodisch = CheckReinPeriodisch->isChecked();
  e.gemischtPeriodisch = CheckGemischtPeriodisch->isChecked();
  e.nennerVon = static_cast<uint32_t>(SpinNennerVon->value());
  e.nennerBis = static_cast<uint32_t>(SpinNennerBis->value());
  e.periodeVon = static_cast<uint32_t>(SpinPeriodeVon->value());
  e.periodeBis = static_cast<uint32_t>(SpinPeriodeBis->value());
  // The box asks the opposite question: ticked, it allows numerators that are not smaller than the
  // denominator.
  e.zaehlerKleinerAlsNenner = !CheckJederZaehler->isChecked();
  e.nurGekuerzt = CheckGekuerzt->isChecked();
  e.titel = EditTitel->text();
  e.blattnummer = static_cast<uint32_t>(SpinBlattnummer->value());
  return e;
}

// Generates the sheet anew from all fields and shows it. blatt_ is the common source of preview,
// PDF and printout, so all three contain the same tasks.
void TAufgabenblattdialog::Aktualisieren() {
  blatt_ = ueben::AufgabenErzeugen(Einstellungen());
  LabelMeldung->setText(blatt_.meldung);
  LabelMeldung->setAccessibleDescription(blatt_.meldung);
  Vorschau->clear();
  for (size_t i = 0; i < blatt_.aufgaben.size(); ++i) {
    const ueben::Aufgabe& aufgabe = blatt_.aufgaben[i];
    // Up to 80 characters stay whole. An answer of 81 is cut to its first 70 plus the four
    // characters of the ending, which closes the bracket again; the sheet itself keeps the full
    // answer.
    QString antwort = aufgabe.Antworttext();
    // Die Vorschau ist eine Liste; sehr lange Perioden kürzt sie.
    if (antwort.size() > 80) antwort = antwort.left(70) + QStringLiteral(" … )");
    // The second arg call replaces its three places in one pass, so a percent sign in an inserted
    // text would not be taken for a place.
    Vorschau->addItem(QStringLiteral("%1) %2 = %3 – %4")
                          .arg(i + 1)
                          .arg(aufgabe.Bruchtext(), antwort, aufgabe.Arttext()));
  }
  // Without tasks there is nothing to save or print; the message above the preview is set either
  // way.
  AlsPdf->setEnabled(!blatt_.aufgaben.empty());
  Drucken->setEnabled(!blatt_.aufgaben.empty());
}

// Does not generate anything itself: setting the number triggers valueChanged, and that calls
// Aktualisieren.
void TAufgabenblattdialog::NeuWuerfelnClick() {
  const auto bisher = static_cast<quint32>(SpinBlattnummer->value());
  quint32 neu = bisher;
  // Draws until the number differs, because setValue with the old value sends no signal and the
  // click would have no effect. The upper bound of bounded is exclusive, hence the + 1 that lets
  // the highest number be drawn too.
  while (neu == bisher)
    neu = QRandomGenerator::global()->bounded(1u, ueben::kHoechsteBlattnummer + 1);
  SpinBlattnummer->setValue(static_cast<int>(neu));
}

void TAufgabenblattdialog::AlsPdfClick() {
  // The button is disabled in this case, but the method can also be called directly.
  if (blatt_.aufgaben.empty()) return;
  plattform::Dateidialog dialog;
  dialog.dateityp = {QStringLiteral("PDF-Dateien"), {QStringLiteral("*.pdf")}};
  dialog.standardEndung = QStringLiteral("pdf");
  dialog.vorUeberschreibenFragen = true;
  const std::optional<QString> datei = plattform::AktuelleOberflaeche().DateiZumSpeichern(dialog);
  // Without a chosen file it ends silently, before anything has been created.
  if (!datei) return;
  // Der Titel kann sich nach der letzten Vorschau geändert haben.
  ueben::Aufgabenblatt blatt = blatt_;
  // Changed in a copy only; blatt_ stays as it was generated.
  blatt.einstellungen.titel = EditTitel->text();
  // Finished in memory before the file is touched: if the result is empty, the exception leaves an
  // existing file as it is.
  const QByteArray pdf = ueben::BlattAlsPdf(blatt);
  if (pdf.isEmpty())
    throw plattform::Laufzeitfehler(plattform::fehlertext::DateiNichtErstellbar(*datei));
  // Mit der Sorgfalt und den Meldungen von Speichern.
  dokumente::DateiSicherSchreiben(*datei, pdf);
}

// Takes the tasks of the preview with the current title, sets them for the paper of the default
// printer and prints every page in one job.
void TAufgabenblattdialog::DruckenClick() {
  if (blatt_.aufgaben.empty()) return;
  ueben::Aufgabenblatt blatt = blatt_;
  blatt.einstellungen.titel = EditTitel->text();
  // Derselbe Weg wie Drucken im Hauptfenster: der Standarddrucker mit den Einstellungen des
  // Benutzers und der Frist des Druckdienstes, alle Seiten in einem Auftrag.
  const std::unique_ptr<plattform::Drucker> drucker =
      plattform::AktuelleDruckerwahl().Standarddrucker();
  // At least 1, because the width is a divisor below.
  const double breite = std::max(1, drucker->Seitenbreite());
  const double hoehe = std::max(1, drucker->Seitenhoehe());
  // Gesetzt wird in Zehntelmillimetern auf der Breite von A4 ohne Rand, die Höhe im Verhältnis
  // des Papiers; gemalt wird maßstabsgerecht in den bedruckbaren Bereich.
  const ueben::Blattsatz satz = ueben::BlattSetzen(blatt, QSizeF(1900.0, 1900.0 * hoehe / breite));
  // The function passed here holds blatt and satz by reference, so the pages have to be painted
  // before this method returns.
  ausdruck::GemalteSeitenDrucken(
      static_cast<int>(satz.seiten.size()),
      [&](int seite, QPainter& maler, const QRectF& flaeche) {
        // The page number is passed on counting from 0. There is no scaling here as in
        // RechenwegDrucken, since BlattseiteMalen receives the target area itself.
        ueben::BlattseiteMalen(maler, flaeche, blatt, satz, seite);
      },
      *drucker);
}

}  // namespace fenster

// Die Befehle des Menüs Extras.
void TZirkade::AufgabenblattClick(QObject*) {
  // Lives only for this call: exec() returns when the dialog is closed, and the next time it opens
  // with the default settings again.
  fenster::TAufgabenblattdialog dialog(this);
  dialog.exec();
}

void TZirkade::DezimalInBruchClick(QObject*) {
  // Runs while exec() is still active, after the dialog has been accepted. It fills both fields
  // first and then triggers Rechne, so that the calculation sees the new fraction. If the dialog
  // is merely closed, the main window stays unchanged.
  fenster::TBruchdialog dialog(
      [this](uint32_t zaehler, uint32_t nenner) {
        EditZaehler->setText(QString::number(zaehler));
        EditNenner->setText(QString::number(nenner));
        Rechne->trigger();
      },
      this);
  dialog.exec();
}

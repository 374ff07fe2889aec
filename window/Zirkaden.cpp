// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zirkaden.h"

#include <QDir>
#include <QLayout>
#include <QPalette>
#include <QShowEvent>
#include <QWindow>
#include <cmath>
#include <initializer_list>

#include "Ansicht.h"
#include "Ausdruck.h"
#include "Ausgangstexte.h"
#include "Ausnahmegrenze.h"
#include "Bildschirmflaeche.h"
#include "Dialogeinstellungen.h"
#include "Druckerwahl.h"
#include "Ergebnisdatei.h"
#include "Farben.h"
#include "Programmstart.h"
#include "Rechenweg.h"
#include "Rechne.h"
#include "RichText.h"
#include "Zeichenfilter.h"
#include "Zugriffstasten.h"

// Builds the main window and turns its menu commands into calls to the calculation, file, print
// and zoom functions. A calculation reads the two number fields and writes Ausgabe and LabelErg;
// saving and printing take their content from these two, and opening a file fills them together
// with the fields. Calculating and opening also store the fraction in gezeigt_, so that a
// Rechenweg window created later can catch up. Zooming lays everything out again from the base
// measures that the constructor records once its components are placed. RestStelle is global, is
// prepared before each calculation and is released in main after the window is gone.
plattform::Ganzzahltabelle RestStelle;

namespace {

using plattform::Farbe;

// The size is given in pixels because the components sit at fixed pixel positions, and because
// Anordnen scales pixelSize(), which Qt reports as -1 for a font set in points.
QFont Schrift(const QString& name, int pixelhoehe) {
  QFont schrift(name);
  schrift.setPixelSize(pixelhoehe);
  schrift.setBold(true);
  return schrift;
}

// The palette is copied, changed in one role and set again, so the other colours of the component
// stay as they were.
void Faerben(QWidget* komponente, QPalette::ColorRole rolle, Farbe farbe) {
  QPalette palette = komponente->palette();
  palette.setColor(rolle, QColor::fromRgb(farbe));
  komponente->setPalette(palette);
}

void Beschriften(plattform::TBeschriftung* beschriftung, QRect platz, const QFont& schrift,
                 Farbe farbe) {
  beschriftung->setFont(schrift);
  beschriftung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Faerben(beschriftung, QPalette::WindowText, farbe);
  beschriftung->setGeometry(platz);
}

}  // namespace

// The order matters: the components come first, then whatever refers to them (filter, buddies, tab
// order), and the base measures only after the last position and font are set. Components and
// menus have a Qt parent that deletes them, so the raw pointers own nothing.
TZirkade::TZirkade(QWidget* eltern) : QMainWindow(eltern) {
  setObjectName(QStringLiteral("Zirkade"));
  setWindowTitle(QStringLiteral("Zirkadenberechnung von Dezimalbrüchen"));
  setWindowIcon(fenster::Programmsymbol());
  // Fester Rahmen: Systemmenü mit Schließen und Minimieren, kein Maximieren.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  // Die Fläche unter dem Menü: schwarz, mit der Grundschrift des Fensters. Die Menüleiste
  // behält die Schrift und Farben des Systems.
  auto* flaeche = flaeche_ = new QWidget(this);
  flaeche->setObjectName(QStringLiteral("Flaeche"));
  // The base size at zoom step 0. PasstAufDenSchirm and Anordnen repeat these two numbers, so all
  // three places must change together.
  flaeche->setFixedSize(688, 265);
  // Without this, Qt does not paint the background of a plain child widget, and the black set next
  // would not show.
  flaeche->setAutoFillBackground(true);
  Faerben(flaeche, QPalette::Window, plattform::clBlack);
  grundschrift_ = QFont(QStringLiteral("MS Sans Serif"));
  grundschrift_.setPixelSize(11);
  flaeche->setFont(grundschrift_);
  setCentralWidget(flaeche);

  const QFont arial = Schrift(QStringLiteral("Arial"), 16);
  LabelZaehler = new plattform::TBeschriftung(QStringLiteral("Zähler"), flaeche);
  Beschriften(LabelZaehler, {46, 12, 47, 19}, arial, plattform::clGreen);
  LabelNenner = new plattform::TBeschriftung(QStringLiteral("Nenner"), flaeche);
  Beschriften(LabelNenner, {38, 60, 56, 19}, arial, plattform::clRed);
  LabelErg = new plattform::TBeschriftung(rechnen::AnfangsCaption(), flaeche);
  Beschriften(LabelErg, {16, 224, 69, 19}, arial, plattform::clYellow);
  LabelOben = new plattform::TBeschriftung(QStringLiteral("nur für Mathe A - Kurs"), flaeche);
  Beschriften(LabelOben, {324, 16, 224, 24}, Schrift(QStringLiteral("Kids"), 19),
              plattform::clBlue);

  EditZaehler = new plattform::TEingabefeld(QStringLiteral("1"), flaeche);
  EditNenner = new plattform::TEingabefeld(QStringLiteral("109"), flaeche);
  // One filter serves both fields. The character comes in by reference, so EditZaehlerKeyPress
  // rejects it by overwriting it.
  auto* filter = new fenster::Zeichenfilter(
      [this](QObject* feld, QChar& zeichen) { EditZaehlerKeyPress(feld, zeichen); }, this);
  for (plattform::TEingabefeld* feld : {EditZaehler, EditNenner}) {
    // Getippt und eingefügt höchstens sechs Ziffern; Öffnen setzt den ganzen Text der Datei.
    feld->SetzeHoechstlaenge(6);
    feld->setFont(arial);
    feld->setInputMethodHints(Qt::ImhDigitsOnly);
    feld->installEventFilter(filter);
  }
  EditZaehler->setGeometry(108, 8, 73, 27);
  Faerben(EditZaehler, QPalette::Text, plattform::clGreen);
  EditNenner->setGeometry(108, 56, 73, 27);
  Faerben(EditNenner, QPalette::Text, plattform::clRed);

  Ausgabe = new plattform::TAusgabe(flaeche);
  Ausgabe->setGeometry(200, 48, 473, 169);
  Ausgabe->setFont(Schrift(QStringLiteral("MS Sans Serif"), 11));
  Ausgabe->SetzeGrundfarbe(plattform::clRed);
  // Kopieren gibt die Auswahl auch als RTF, wie Speichern es schreibt, und als HTML weiter.
  Ausgabe->SetzeReichtextschreiber({&dokumente::RtfSchreiben, &dokumente::HtmlSchreiben});

  // Der Bildschirmleser nennt die Felder bei ihrem Namen.
  LabelZaehler->setBuddy(EditZaehler);
  LabelNenner->setBuddy(EditNenner);
  EditZaehler->setAccessibleName(QStringLiteral("Zähler"));
  EditNenner->setAccessibleName(QStringLiteral("Nenner"));
  Ausgabe->setAccessibleName(QStringLiteral("Ausgabe"));
  Ausgabe->setAccessibleDescription(QStringLiteral("Dezimalentwicklung des Bruchs"));
  LabelErg->setAccessibleDescription(QStringLiteral("Ergebnis der Rechnung"));

  setTabOrder(EditZaehler, EditNenner);
  setTabOrder(EditNenner, Ausgabe);
  EditZaehler->setFocus();

  MainMenu1 = menuBar();
  Datei = MainMenu1->addMenu(QStringLiteral("&Datei"));
  Laden = Datei->addAction(QStringLiteral("Ö&ffnen"));
  Speichern = Datei->addAction(QStringLiteral("&Speichern"));
  N1 = Datei->addSeparator();
  Beenden = Datei->addAction(QStringLiteral("&Beenden"));
  Rechne = MainMenu1->addAction(QStringLiteral("&Rechne"));
  Drucken = MainMenu1->addAction(QStringLiteral("&Drucken"));
  Ansicht = MainMenu1->addMenu(QStringLiteral("&Ansicht"));
  Groesser = Ansicht->addAction(QStringLiteral("&Größer"));
  // Strg+= ist Strg++ auf Tastaturen, auf denen Plus die Umschalttaste braucht.
  Groesser->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  Kleiner = Ansicht->addAction(QStringLiteral("&Kleiner"));
  Kleiner->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  Originalgroesse = Ansicht->addAction(QStringLiteral("&Originalgröße"));
  Originalgroesse->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  Ansicht->addSeparator();
  Rechenweg = Ansicht->addAction(QStringLiteral("&Rechenweg"));
  // Mit Strg und Umschalt: erreicht die Zahlenfelder und ihren Zeichenfilter nie.
  Rechenweg->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
  Extras = MainMenu1->addMenu(QStringLiteral("&Extras"));
  Aufgabenblatt = Extras->addAction(QStringLiteral("&Aufgabenblatt …"));
  DezimalInBruch = Extras->addAction(QStringLiteral("Dezimalzahl in &Bruch …"));
  // Neither object is kept in a member: both take the menu bar as parent and are deleted with it.
  // They look up its items only when an event arrives.
  new fenster::EindeutigeZugriffstasten(MainMenu1);
  new fenster::LeistenbefehleMitTastatur(MainMenu1);

  BefehlVerbinden(Laden, &TZirkade::LadenClick);
  BefehlVerbinden(Speichern, &TZirkade::SpeichernClick);
  BefehlVerbinden(Beenden, &TZirkade::BeendenClick);
  BefehlVerbinden(Rechne, &TZirkade::RechneClick);
  BefehlVerbinden(Drucken, &TZirkade::DruckenClick);
  BefehlVerbinden(Groesser, &TZirkade::GroesserClick);
  BefehlVerbinden(Kleiner, &TZirkade::KleinerClick);
  BefehlVerbinden(Originalgroesse, &TZirkade::OriginalgroesseClick);
  // The callbacks take the same path as the menu commands, so the same limits apply to the zoom
  // step.
  new fenster::Zoomrad(
      this, [this] { GroesserClick(Groesser); }, [this] { KleinerClick(Kleiner); });

  // Must follow every setGeometry and setFont above, since Anordnen calculates from these values
  // and not from the current ones; repeated zooming therefore adds up no rounding errors. A
  // component missing from this list would keep its place and size when zooming.
  for (QWidget* komponente : std::initializer_list<QWidget*>{
           LabelZaehler, LabelNenner, LabelErg, LabelOben, EditZaehler, EditNenner, Ausgabe})
    grundmasse_.push_back({komponente, komponente->geometry(), komponente->font()});
  BefehlVerbinden(Rechenweg, &TZirkade::RechenwegClick);
  BefehlVerbinden(Aufgabenblatt, &TZirkade::AufgabenblattClick);
  BefehlVerbinden(DezimalInBruch, &TZirkade::DezimalInBruchClick);

  // Die Fensterfläche bestimmt die Größe; der Benutzer kann sie nicht ändern.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Defined here and not in the header, where TRechenweg is only declared: the unique_ptr needs the
// complete type to delete the window.
TZirkade::~TZirkade() = default;

// Menu item and command are captured by value because the lambda outlives this call. The item is
// passed on as Sender. FuehreAus surrounds the whole command, so the commands can let runtime
// errors pass through.
void TZirkade::BefehlVerbinden(QAction* menuepunkt, void (TZirkade::*befehl)(QObject*)) {
  connect(menuepunkt, &QAction::triggered, this, [this, menuepunkt, befehl] {
    plattform::FuehreAus([&] { (this->*befehl)(menuepunkt); });
  });
}

// Backspace (8) must get through, or typed digits could not be deleted. '7' stays as it is, ','
// becomes 0. The comparison admits only the ASCII digits, not the digits of other scripts.
void TZirkade::EditZaehlerKeyPress(QObject*, QChar& Key) {
  if (Key != QChar(8) && (Key < u'0' || Key > u'9')) Key = QChar(0);
}

// Die Befehle lesen sich wie ihre Schritte; die Arbeit tun computation/ und documents/.
// Laufzeitfehler beenden einen Befehl; was bis dahin geändert wurde, bleibt geändert.
void TZirkade::RechneClick(QObject*) {
  using namespace plattform;
  // Both texts are read once, so the check, the calculation and the Rechenweg window work with the
  // same input.
  const QString zaehler = EditZaehler->text();
  const QString nenner = EditNenner->text();
  // Returns before anything is changed: the previous result and its caption stay in place.
  if (const std::optional<QString> fehlt = rechnen::FehlendeZahl(zaehler, nenner)) {
    Meldung(*fehlt, Meldungsart::Fehler, {Knopf::OK});
    return;
  }
  const rechnen::Bruch bruch = rechnen::BruchDerFelder(zaehler, nenner);
  // The table has to be prepared for the denominator before Rechne receives it. An error at this
  // point leaves the old output untouched, whereas an error in Rechne finds the output already
  // prepared for the new result.
  rechnen::TabelleVorbereiten(RestStelle, bruch.N);
  rechnen::AusgabeVorbereiten(*Ausgabe);
  const rechnen::Rechenergebnis ergebnis = rechnen::Rechne(bruch, RestStelle);
  rechnen::ErgebnisSchreiben(ergebnis, *Ausgabe);
  LabelErg->SetzeCaption(ergebnis.Caption);
  // Whether the limit was reached is read from the caption itself, by comparing it with
  // SchrankeText(). The comparison holds only while the calculation uses exactly this text.
  RechenwegNachfuehren(zaehler, nenner, ergebnis.Caption == rechnen::SchrankeText());
}

void TZirkade::SpeichernClick(QObject*) {
  using namespace plattform;
  if (Ausgabe->Zeilenzahl() == 0) {
    Meldung(QStringLiteral("Keine Daten!"), Meldungsart::Bestaetigung, {Knopf::OK});
    return;
  }
  DateiSpeichern = fenster::Speicherdialog();
  // Was hier angehängt wird, nimmt das Ende des Befehls wieder weg, was auch geschieht.
  const dokumente::BeschriftungAngehaengt beschriftung(*Ausgabe, LabelErg->Caption());
  const std::optional<QString> datei = AktuelleOberflaeche().DateiZumSpeichern(DateiSpeichern);
  if (!datei) {
    Meldung(QStringLiteral("Die Datei wurde nicht gespeichert!"), Meldungsart::Warnung,
            {Knopf::OK});
    return;
  }
  // Has to run while beschriftung still exists, because the caption is part of Ausgabe only until
  // then.
  dokumente::ErgebnisSpeichern(*datei, *Ausgabe);
}

void TZirkade::LadenClick(QObject*) {
  using namespace plattform;
  DateiLesen = fenster::Oeffnendialog();
  const std::optional<QString> datei = AktuelleOberflaeche().DateiZumOeffnen(DateiLesen);
  if (!datei) {
    Meldung(QStringLiteral("Es wurde keine Datei gewählt!"), Meldungsart::Fehler, {Knopf::OK});
    return;
  }
  DateiLaden(*datei);
}

// Nothing is recalculated: output, caption and numbers come from the file. ErgebnisOeffnen runs
// first, so if it fails, the caption, the fields and the Rechenweg window still belong to the
// previous result. Both callers run inside FuehreAus.
void TZirkade::DateiLaden(const QString& datei) {
  const dokumente::GeoeffnetesErgebnis ergebnis = dokumente::ErgebnisOeffnen(datei, *Ausgabe);
  LabelErg->SetzeCaption(ergebnis.caption);
  EditZaehler->setText(ergebnis.zahlen.zaehler);
  EditNenner->setText(ergebnis.zahlen.nenner);
  // No calculation ran here that could say whether the limit was reached, hence neither true nor
  // false.
  RechenwegNachfuehren(ergebnis.zahlen.zaehler, ergebnis.zahlen.nenner, std::nullopt);
}

// The window is created on the first call and kept afterwards. A new one is given the last
// fraction from gezeigt_, since results from before its creation could not reach it; if there is
// none yet, it starts without a fraction.
void TZirkade::RechenwegClick(QObject*) {
  if (!rechenweg_) {
    rechenweg_ = std::make_unique<TRechenweg>(this);
    if (gezeigt_)
      rechenweg_->Zeige(gezeigt_->zaehler, gezeigt_->nenner, gezeigt_->schrankeErreicht);
  }
  // show() alone does not bring a window forward that is already open but covered; the next two
  // calls do that.
  rechenweg_->show();
  rechenweg_->raise();
  rechenweg_->activateWindow();
}

void TZirkade::RechenwegNachfuehren(const QString& zaehler, const QString& nenner,
                                    std::optional<bool> schrankeErreicht) {
  // Stored even when no Rechenweg window exists, because RechenwegClick fills a new window from
  // it.
  gezeigt_ = Gezeigter{zaehler, nenner, schrankeErreicht};
  if (rechenweg_) rechenweg_->Zeige(zaehler, nenner, schrankeErreicht);
}

void TZirkade::DruckenClick(QObject*) {
  using namespace plattform;
  if (Ausgabe->Zeilenzahl() == 0) {
    Meldung(QStringLiteral("Es gibt NICHTS zu drucken!"), Meldungsart::Fehler, {Knopf::OK});
    return;
  }
  const std::unique_ptr<Drucker> drucker = AktuelleDruckerwahl().Standarddrucker();
  // The result counts the lines set and the lines there were: 60 of 80 leads to the message below,
  // 80 of 80 prints silently.
  const ausdruck::Gedruckt gedruckt =
      ausdruck::ErgebnisDrucken(*Ausgabe, LabelErg->Caption(), *drucker);
  // Erst nach dem Abschicken: ein abgelehnter Auftrag meldet nur den Fehler.
  if (gedruckt.gesetzteZeilen < gedruckt.zeilenzahl)
    Meldung(ausdruck::SeiteZuKurz(gedruckt), Meldungsart::Information, {Knopf::OK});
}

void TZirkade::BeendenClick(QObject*) {
  using plattform::Knopf;
  // Any answer other than Ja leaves the program running.
  if (plattform::Meldung(QStringLiteral("Willst du das Programm beenden?"),
                         plattform::Meldungsart::Bestaetigung,
                         {Knopf::Ja, Knopf::Nein}) != Knopf::Ja)
    return;
  plattform::Meldung(QStringLiteral("Das Programm wird beendet!"), plattform::Meldungsart::Warnung,
                     {Knopf::OK});
  close();
}

// zoomstufe_ is an index into kZoomstufen, not a percentage.
int TZirkade::Zoom() const { return fenster::kZoomstufen[zoomstufe_]; }

// The sum is not compared with the end of kZoomstufen here; ZoomStufeWaehlen passes it through
// ZielStufe before it becomes the index.
void TZirkade::GroesserClick(QObject*) { ZoomStufeWaehlen(zoomstufe_ + 1); }

// The step is unsigned: at 0, subtracting 1 would wrap around to the largest value instead of
// staying below the first step.
void TZirkade::KleinerClick(QObject*) {
  if (zoomstufe_ > 0) ZoomStufeWaehlen(zoomstufe_ - 1);
}

void TZirkade::OriginalgroesseClick(QObject*) { ZoomStufeWaehlen(0); }

bool TZirkade::PasstAufDenSchirm(size_t stufe) const {
  // Was die Fläche nicht ist: Menüleiste, Rahmen und Titelleiste; sie wachsen nicht mit.
  const QSize zuschlag = frameGeometry().size() - flaeche_->size();
  return fenster::PasstAufDenSchirm({688, 265}, fenster::kZoomstufen[stufe], zuschlag,
                                    plattform::VerfuegbareFlaeche(this));
}

void TZirkade::ZoomStufeWaehlen(size_t stufe) {
  // ZielStufe receives the current step, the wanted one and the test for the screen. If it returns
  // the current step, the window is neither laid out again nor moved.
  stufe = fenster::ZielStufe(zoomstufe_, stufe, [this](size_t s) { return PasstAufDenSchirm(s); });
  if (stufe == zoomstufe_) return;
  // Set before Anordnen, which takes its scale from Zoom().
  zoomstufe_ = stufe;
  // Read before Anordnen changes the size, because the old centre is needed afterwards.
  const QRect vorher = frameGeometry();
  Anordnen();
  // Der neue Rahmen bleibt mit der alten Mitte auf dem Schirm, soweit er darauf passt.
  const QRect verfuegbar = plattform::VerfuegbareFlaeche(this);
  // A window not yet shown is not moved, and without a known screen area there is nothing to fit
  // it into.
  if (isVisible() && !verfuegbar.isEmpty())
    move(plattform::LageImBereich(verfuegbar, vorher.center(), frameGeometry().size()));
}

// The native window whose screen change is observed does not exist in the constructor yet, so the
// connection is made on showing. schirmBeobachtet_ keeps later show events from connecting a
// second time, which would run the adjustment twice.
void TZirkade::showEvent(QShowEvent* ereignis) {
  QMainWindow::showEvent(ereignis);
  if (schirmBeobachtet_ || windowHandle() == nullptr) return;
  schirmBeobachtet_ = true;
  // Auf einem kleineren Schirm die größte Stufe, die dort passt.
  connect(windowHandle(), &QWindow::screenChanged, this, [this] {
    // Qt does not support exceptions that leave a slot, so the work runs inside AnDerGrenze.
    plattform::AnDerGrenze([this] {
      // Searches downwards only; a larger screen does not enlarge the display. If steps 3 and 2
      // are too big, 1 is chosen. Step 0 is taken without a test, so the search ends even where
      // nothing fits. The window is not recentred here.
      size_t stufe = zoomstufe_;
      while (stufe > 0 && !PasstAufDenSchirm(stufe)) --stufe;
      if (stufe == zoomstufe_) return;
      zoomstufe_ = stufe;
      Anordnen();
    });
  });
}

// Sets area, fonts and positions for the current step, always starting from the base measures, so
// it can be called any number of times with the same outcome.
void TZirkade::Anordnen() {
  const qreal m = Zoom() / 100.0;
  // Rounds instead of cutting off: at a factor of 1.25, 19 becomes 23.75 and thus 24, not 23.
  const auto gross = [m](int mass) { return static_cast<int>(std::lround(mass * m)); };
  // The font is taken by value, so the stored base font stays unscaled.
  const auto schrift = [&](QFont grund) {
    grund.setPixelSize(gross(grund.pixelSize()));
    return grund;
  };
  flaeche_->setFixedSize(gross(688), gross(265));
  flaeche_->setFont(schrift(grundschrift_));
  for (const Grundmass& mass : grundmasse_) {
    const QRect platz(gross(mass.platz.x()), gross(mass.platz.y()), gross(mass.platz.width()),
                      gross(mass.platz.height()));
    if (mass.komponente == Ausgabe) {
      // Das Ausgabefeld behält seine Schrift (Speichern und Drucken lesen sie) und malt
      // vergrößert; es umbricht wie in der Grundgröße.
      Ausgabe->SetzeMassstab(m, platz);
      continue;
    }
    // Die Beschriftung des Ergebnisses wächst mit ihrem Text, sobald er gesetzt ist.
    const bool gewachsen = mass.komponente == LabelErg && LabelErg->size() == LabelErg->sizeHint();
    // From here on sizeHint() follows the new font, so gewachsen had to be determined before this
    // line.
    mass.komponente->setFont(schrift(mass.schrift));
    mass.komponente->setGeometry(platz);
    // The base rectangle would cut off a caption longer than the initial one; the label takes the
    // size of its text again.
    if (gewachsen) LabelErg->adjustSize();
  }
  // Applies the fixed size of the window at once rather than with a later event. ZoomStufeWaehlen
  // reads frameGeometry() directly afterwards and would otherwise centre using the old size.
  layout()->activate();
}

// An empty name stays empty, since absoluteFilePath would turn it into the current directory. From
// /a/b, the name ../c.rtf becomes /a/c.rtf.
void TZirkade::StartdateiOeffnen(const QString& datei) {
  // Der Dialog liefert einen absoluten Namen; so nennt auch die Fehlermeldung die Datei. Als Text
  // zusammengesetzt, denn QFileInfo verlöre fremde Bytes des Namens (Dateinamen.h).
  const QString name =
      datei.isEmpty() ? datei : QDir::cleanPath(QDir::current().absoluteFilePath(datei));
  // This call comes from a timer in main and not through BefehlVerbinden, so it needs its own
  // FuehreAus.
  plattform::FuehreAus([&] { DateiLaden(name); });
}

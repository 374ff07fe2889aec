// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechenweg.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <array>
#include <cmath>
#include <variant>

#include "Ausdruck.h"
#include "Ausnahmegrenze.h"
#include "Druckerwahl.h"
#include "Ergebnisdatei.h"
#include "Oberflaeche.h"
#include "Rechenwegtext.h"
#include "Schreibweise.h"
#include "Zahlentheorie.h"

namespace {

// Die Stufen der Anzeige in Prozent; 100 ist die Grundgröße.
constexpr std::array<int, 13> kStufen{50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
// An index into kStufen, not a percentage: entry 4 is 100. It has to move along when stages are
// inserted before it.
constexpr int kGrundstufe = 4;
// Text height in pixels at 100 percent; at 150 percent it becomes 24.
constexpr int kGrundpixel = 16;

const QString kVorDemErstenErgebnis =
    QStringLiteral("Erst Rechne wählen: dann steht hier der Rechenweg.");

// Fixed colours keep the area black on white even under a dark desktop theme. Without
// autoFillBackground a plain child widget would not paint its own background.
void WeissMitSchwarz(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Text, Qt::black);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

// The window has no parent, so the main window neither owns it nor keeps it in front. Aufbauen has
// to run before NurHinweis, which already uses the widgets and actions. The filter on qApp serves
// the zoom by mouse wheel, the one on the main window lets this window close along with it.
TRechenweg::TRechenweg(QWidget* hauptfenster)
    : QMainWindow(nullptr),
      hauptfenster_(hauptfenster),
      zoomstufe_(kGrundstufe),
      grundpixel_(kGrundpixel) {
  setObjectName(QStringLiteral("Rechenweg"));
  // Ein Fenster für sich, nicht modal; schließt man es, läuft das Programm weiter.
  setAttribute(Qt::WA_QuitOnClose, false);
  Aufbauen();
  if (hauptfenster_ != nullptr) hauptfenster_->installEventFilter(this);
  qApp->installEventFilter(this);
  NurHinweis(kVorDemErstenErgebnis);
  // Auf kleinen Schirmen nicht größer als der Schirm.
  QSize groesse(1000, 700);
  // Width and height are limited separately: with 1024 x 768 available, 1000 x 700 becomes 922 x
  // 691.
  if (const QScreen* schirm = QGuiApplication::primaryScreen())
    groesse = groesse.boundedTo(schirm->availableGeometry().size() * 9 / 10);
  resize(groesse);
}

TRechenweg::~TRechenweg() {
  // Die Kinder leben länger als division_ und sehen beim Abbau noch Ereignisse.
  Resttabelle->SetzeDivision(nullptr);
  Divisionsbild->SetzeDivision(nullptr);
  // Taken off while the object is still whole, so that no event reaches the filter during the rest
  // of the teardown.
  qApp->removeEventFilter(this);
  if (hauptfenster_ != nullptr) hauptfenster_->removeEventFilter(this);
}

// Creates the actions first, because the tool bar shows the same ones as the menus, then the
// widgets, then the connections. The final ZoomStufe touches widgets from all these parts and
// therefore has to stay last.
void TRechenweg::Aufbauen() {
  // Menüs: jeder Befehl mit der Tastatur erreichbar.
  MenuSchritte = menuBar()->addMenu(QStringLiteral("&Schritte"));
  Anfang = MenuSchritte->addAction(QStringLiteral("&Anfang"));
  Anfang->setShortcut(QKeySequence(Qt::Key_Home));
  Zurueck = MenuSchritte->addAction(QStringLiteral("&Zurück"));
  Zurueck->setShortcut(QKeySequence(Qt::Key_Left));
  Weiter = MenuSchritte->addAction(QStringLiteral("&Weiter"));
  Weiter->setShortcuts({QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Space)});
  Ende = MenuSchritte->addAction(QStringLiteral("&Ende"));
  Ende->setShortcut(QKeySequence(Qt::Key_End));
  AlleSchritte = MenuSchritte->addAction(QStringLiteral("A&lle Schritte"));
  GeheZuStelle = MenuSchritte->addAction(QStringLiteral("&Gehe zu Stelle …"));
  GeheZuStelle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));

  MenuAnsicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
  Minuszeichen = MenuAnsicht->addAction(QStringLiteral("&Minuszeichen"));
  Minuszeichen->setToolTip(QStringLiteral("Minuszeichen vor den Produkten"));
  Minuszeichen->setCheckable(true);
  Minuszeichen->setChecked(true);
  Kurzform = MenuAnsicht->addAction(QStringLiteral("&Kurzform"));
  Kurzform->setToolTip(
      QStringLiteral("Nur die Reste mit der heruntergeholten Ziffer, ohne Produkte"));
  Kurzform->setCheckable(true);
  MenuAnsicht->addSeparator();
  Groesser = MenuAnsicht->addAction(QStringLiteral("&Größer"));
  Groesser->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  Kleiner = MenuAnsicht->addAction(QStringLiteral("K&leiner"));
  Kleiner->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  Originalgroesse = MenuAnsicht->addAction(QStringLiteral("&Originalgröße"));
  Originalgroesse->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  Vollbild = MenuAnsicht->addAction(QStringLiteral("&Vollbild"));
  Vollbild->setShortcut(QKeySequence(Qt::Key_F11));
  Vollbild->setCheckable(true);

  MenuRechenweg = menuBar()->addMenu(QStringLiteral("&Rechenweg"));
  Kopieren = MenuRechenweg->addAction(QStringLiteral("&Kopieren"));
  Kopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  Drucken = MenuRechenweg->addAction(QStringLiteral("&Drucken"));
  Drucken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  AlsPdf = MenuRechenweg->addAction(QStringLiteral("Als &PDF speichern …"));
  MenuRechenweg->addSeparator();
  Schliessen = MenuRechenweg->addAction(QStringLiteral("&Schließen"));
  Schliessen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));

  // Die Knöpfe für die Klasse, groß genug für den Beamer.
  Knopfleiste = addToolBar(QStringLiteral("Schritte"));
  Knopfleiste->setMovable(false);
  Knopfleiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // These are the same QAction objects as in the menus, so enabling, disabling and check marks
  // take effect in both places at once.
  Knopfleiste->addActions({Anfang, Zurueck, Weiter, Ende, AlleSchritte});
  Knopfleiste->addSeparator();
  auto* stelleText = new QLabel(QStringLiteral("Gehe zu Stelle:"), Knopfleiste);
  Knopfleiste->addWidget(stelleText);
  Stellenfeld = new QLineEdit(Knopfleiste);
  Stellenfeld->setAccessibleName(QStringLiteral("Gehe zu Stelle"));
  // With a validator, returnPressed comes only for acceptable input, so an empty field or 0 does
  // not trigger it. How many places the current fraction has is checked later in StelleAusDemFeld.
  Stellenfeld->setValidator(new QIntValidator(1, INT32_MAX, Stellenfeld));
  Stellenfeld->setMaximumWidth(120);
  stelleText->setBuddy(Stellenfeld);
  Knopfleiste->addWidget(Stellenfeld);
  Knopfleiste->addSeparator();
  Knopfleiste->addActions({Minuszeichen, Kurzform});
  Knopfleiste->addSeparator();
  Knopfleiste->addActions({Kopieren, Drucken, AlsPdf});
  // Tool bar buttons take no focus by default and Tab would skip them. TabFocus makes them
  // reachable, while a mouse click still leaves the focus where it was.
  for (QAction* a : Knopfleiste->actions())
    if (QWidget* knopf = Knopfleiste->widgetForAction(a);
        knopf && knopf->focusPolicy() == Qt::NoFocus)
      knopf->setFocusPolicy(Qt::TabFocus);

  auto* flaeche = new QWidget(this);
  auto* haupt = new QVBoxLayout(flaeche);
  // The hint and Inhalt share the central area: NurHinweis shows the one, Anzeigen the other.
  Hinweis = new QLabel(flaeche);
  Hinweis->setWordWrap(true);
  Hinweis->setAlignment(Qt::AlignCenter);
  haupt->addWidget(Hinweis);

  Inhalt = new QWidget(flaeche);
  WeissMitSchwarz(Inhalt);
  // Oben Ergebnis und Art, darunter links die Division in voller Höhe, rechts die Begründung
  // und die Reste.
  auto* untereinander = new QVBoxLayout(Inhalt);
  Notation = new fenster::TNotationsbild(Inhalt);
  Art = new QLabel(Inhalt);
  Schranke = new QLabel(rechenweg::SchrankeHinweis(), Inhalt);
  Schranke->setWordWrap(true);
  AufAbruf = new QPushButton(QStringLiteral("&Schritte und Begründung zeigen"), Inhalt);
  for (QWidget* w : std::initializer_list<QWidget*>{Notation, Art, Schranke})
    untereinander->addWidget(w);
  untereinander->addWidget(AufAbruf, 0, Qt::AlignLeft);
  auto* nebeneinander = new QHBoxLayout;
  untereinander->addLayout(nebeneinander, 1);
  Divisionsbild = new fenster::TDivisionsbild(Inhalt);
  nebeneinander->addWidget(Divisionsbild, 1);
  auto* rechts = new QVBoxLayout;
  nebeneinander->addLayout(rechts, 1);
  Warum = new QLabel(QStringLiteral("Warum?"), Inhalt);
  Begruendung = new QLabel(Inhalt);
  Begruendung->setWordWrap(true);
  Begruendung->setAccessibleName(QStringLiteral("Begründung"));
  Begruendung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  rechts->addWidget(Warum);
  rechts->addWidget(Begruendung);

  Resttabelle = new fenster::TResttabelle(Inhalt);
  // Only a second pointer to the table's own model, used for the column headings in
  // SpaltenBemessen.
  Restmodell = Resttabelle->Modell;
  rechts->addWidget(Resttabelle, 1);
  haupt->addWidget(Inhalt, 1);
  setCentralWidget(flaeche);
  setTabOrder(Divisionsbild, Resttabelle);

  // Runs every menu command through plattform::FuehreAus instead of straight from the signal; a
  // new command belongs here too. The checked argument of triggered is dropped, handlers ask the
  // action itself.
  auto verbinde = [this](QAction* a, auto handlung) {
    connect(a, &QAction::triggered, this, [handlung] { plattform::FuehreAus(handlung); });
  };
  verbinde(Anfang, [this] { GeheZuSchritt(0); });
  verbinde(Zurueck, [this] { GeheZuSchritt(Schritt() - 1); });
  verbinde(Weiter, [this] { GeheZuSchritt(Schritt() + 1); });
  verbinde(Ende, [this] { GeheZuSchritt(division_ ? division_->Schritte() : 0); });
  verbinde(AlleSchritte, [this] { GeheZuSchritt(division_ ? division_->Schritte() : 0); });
  verbinde(GeheZuStelle, [this] {
    Stellenfeld->setFocus(Qt::ShortcutFocusReason);
    Stellenfeld->selectAll();
  });
  connect(Stellenfeld, &QLineEdit::returnPressed, this,
          [this] { plattform::FuehreAus([this] { StelleAusDemFeld(); }); });
  verbinde(Minuszeichen, [this] { Einstellen(); });
  verbinde(Kurzform, [this] { Einstellen(); });
  verbinde(Groesser, [this] { ZoomStufe(zoomstufe_ + 1); });
  verbinde(Kleiner, [this] { ZoomStufe(zoomstufe_ - 1); });
  verbinde(Originalgroesse, [this] { ZoomStufe(kGrundstufe); });
  verbinde(Vollbild, [this] {
    if (isFullScreen())
      showNormal();
    else
      showFullScreen();
    // The check mark follows the actual window state, not the click. setChecked does not emit
    // triggered, so this does not call the handler again.
    Vollbild->setChecked(isFullScreen());
  });
  verbinde(Kopieren, [this] { KopierenClick(); });
  verbinde(Drucken, [this] { DruckenClick(); });
  verbinde(AlsPdf, [this] { AlsPdfClick(); });
  verbinde(Schliessen, [this] { close(); });
  // The flag holds until Zeige sets the next fraction; Anzeigen then builds the whole view anew
  // with the steps.
  connect(AufAbruf, &QPushButton::clicked, this, [this] {
    plattform::FuehreAus([this] {
      aufAbrufGezeigt_ = true;
      Anzeigen();
    });
  });
  // Goes straight to the picture and not through GeheZuSchritt, which would move the table in the
  // middle of its own signal.
  connect(Resttabelle, &fenster::TResttabelle::Gewaehlt, this, [this](int64_t stelle) {
    plattform::FuehreAus([&] {
      if (!division_) return;
      Divisionsbild->SetzeSchritt(division_->SchrittDerStelle(stelle));
    });
  });
  ZoomStufe(kGrundstufe);
}

int TRechenweg::Zoom() const { return kStufen[static_cast<size_t>(zoomstufe_)]; }

// Clamps the stage, so callers may simply pass one more or one less. The size is always worked out
// from grundpixel_, never from the current font, so rounding does not add up: at 67 percent, 16
// pixels give 10.72 and thus 11.
void TRechenweg::ZoomStufe(int stufe) {
  zoomstufe_ = std::clamp(stufe, 0, static_cast<int>(kStufen.size()) - 1);
  QFont schrift = font();
  schrift.setPixelSize(static_cast<int>(std::lround(grundpixel_ * Zoom() / 100.0)));
  centralWidget()->setFont(schrift);
  // Menü und Knöpfe bleiben, wie sie sind (wie beim Zoom einer Seite im Browser).
  QFont fett = schrift;
  fett.setBold(true);
  Warum->setFont(fett);
  Resttabelle->Ansicht->horizontalHeader()->setFont(schrift);
  Resttabelle->SchriftGeaendert();
  // The widths are measured with the fonts just set, so this has to come after them.
  SpaltenBemessen();
  Groesser->setEnabled(zoomstufe_ + 1 < static_cast<int>(kStufen.size()));
  Kleiner->setEnabled(zoomstufe_ > 0);
}

// Takes over the texts of both fields and shows either the calculation or the sentence saying why
// they give no fraction. The picture and the table hold plain pointers to the division, hence they
// are detached before division_ is replaced or reset.
void TRechenweg::Zeige(const QString& zaehler, const QString& nenner,
                       std::optional<bool> schrankeErreicht) {
  const auto gedeutet = rechenweg::FeldtexteDeuten(zaehler, nenner);
  // Erst lösen die Bilder und die Tabelle den alten Bruch, dann geht er.
  Resttabelle->SetzeDivision(nullptr);
  Divisionsbild->SetzeDivision(nullptr);
  if (const QString* satz = std::get_if<QString>(&gedeutet)) {
    division_.reset();
    NurHinweis(*satz);
    return;
  }
  const auto bruch = std::get<rechenweg::Bruchangabe>(gedeutet);
  division_ = std::make_unique<rechenweg::Division>(bruch.Z, bruch.N);
  // A caller that has already calculated can pass the answer along; otherwise it is determined
  // here from the fraction.
  schrankeErreicht_ =
      schrankeErreicht ? *schrankeErreicht : rechenweg::RechneHaeltAnDerSchranke(bruch.Z, bruch.N);
  // Consent to show a long calculation applies to one fraction only.
  aufAbrufGezeigt_ = false;
  Anzeigen();
}

// Puts the window into the state without a fraction: sentence visible, content hidden, every
// command that needs a division disabled. It does not reset division_; Zeige has done so before
// calling. The view commands such as zoom and full screen stay usable.
void TRechenweg::NurHinweis(const QString& satz) {
  setWindowTitle(QStringLiteral("Rechenweg"));
  Hinweis->setText(satz);
  Hinweis->show();
  Inhalt->hide();
  Resttabelle->SetzeDivision(nullptr);
  Divisionsbild->SetzeDivision(nullptr);
  for (QAction* a :
       {Anfang, Zurueck, Weiter, Ende, AlleSchritte, GeheZuStelle, Kopieren, Drucken, AlsPdf})
    a->setEnabled(false);
  Stellenfeld->setEnabled(false);
}

// Needs a division, since it dereferences division_ unchecked. Called for a new fraction and again
// when the button reveals the steps, so it sets each visibility and each enabled state afresh
// rather than relying on what was there before.
void TRechenweg::Anzeigen() {
  const rechenweg::Division& d = *division_;
  setWindowTitle(QStringLiteral("Rechenweg – %1%2 : %3")
                     .arg(d.Negativ() ? QStringLiteral("-") : QString())
                     .arg(d.Zaehler())
                     .arg(d.Nenner()));
  Hinweis->hide();
  Inhalt->show();
  Notation->SetzeZeilen(rechenweg::Schreibweise(d));
  Notation->setAccessibleName(rechenweg::Gesprochen(d));
  Notation->setAccessibleDescription(QStringLiteral("Ergebnis in der Schreibweise des Schulbuchs"));
  Art->setText(rechenweg::Artangabe(d));
  Schranke->setVisible(schrankeErreicht_);
  // Über der Schranke von Rechne erst auf Wunsch.
  const bool alles = !schrankeErreicht_ || aufAbrufGezeigt_;
  AufAbruf->setVisible(!alles);
  QStringList saetze;
  for (const QString& satz : rechenweg::Begruendungssaetze(d.Begruendung())) saetze << satz;
  Begruendung->setText(saetze.join(u'\n'));
  for (QWidget* w : std::initializer_list<QWidget*>{Warum, Begruendung, Divisionsbild, Resttabelle})
    w->setVisible(alles);
  for (QAction* a : {Anfang, Zurueck, Weiter, Ende, AlleSchritte, GeheZuStelle})
    a->setEnabled(alles);
  // These stay available even while the steps are held back; Kopiertext and Druckinhalt then
  // deliver just the head part.
  for (QAction* a : {Kopieren, Drucken, AlsPdf}) a->setEnabled(true);
  Stellenfeld->setEnabled(alles);
  // With nullptr the table and the picture have nothing to lay out, so a very long calculation
  // costs them nothing until it is asked for.
  Resttabelle->SetzeDivision(alles ? &d : nullptr);
  SpaltenBemessen();
  Divisionsbild->SetzeDivision(alles ? &d : nullptr);
  // Starts with the finished calculation; Anfang leads back to the first step.
  GeheZuSchritt(d.Schritte());
}

// Estimates the widths from digit counts, so the effort does not grow with the number of rows. A
// remainder is smaller than the denominator and never has more digits: for denominator 97 the last
// four columns get room for 2, 3, 1 and 2 digits.
void TRechenweg::SpaltenBemessen() {
  // Breit genug für die längste Zahl jeder Spalte, ohne eine Zeile zu messen.
  const QFontMetrics metrik(Resttabelle->Ansicht->font());
  const QFontMetrics kopf(Resttabelle->Ansicht->horizontalHeader()->font());
  const qsizetype stellen = division_ ? QString::number(division_->Nachkommastellen()).size() : 1;
  const qsizetype rest = division_ ? QString::number(division_->Nenner()).size() : 1;
  const qsizetype breiten[] = {stellen, rest, rest + 1, 1, rest};
  for (int spalte = 0; spalte < 5; ++spalte) {
    const QString kopftext =
        Restmodell->headerData(spalte, Qt::Horizontal, Qt::DisplayRole).toString();
    // The heading sets the minimum, as it is often wider than a short number.
    const int breite = std::max(metrik.horizontalAdvance(QString(breiten[spalte], u'0')),
                                kopf.horizontalAdvance(kopftext));
    // The line height serves as padding and so grows with the zoom.
    Resttabelle->Ansicht->setColumnWidth(spalte, breite + metrik.height());
  }
}

// Moves the picture first and the table after it, because TabelleFolgen reads the step that is
// then current. The number is passed on without a range check here.
void TRechenweg::GeheZuSchritt(int64_t schritt) {
  if (!division_) return;
  Divisionsbild->SetzeSchritt(schritt);
  TabelleFolgen();
}

// Converts a step into a decimal place by subtracting the steps of the whole part: with 3 of
// those, step 5 is place 2. Within the whole part the result is 0 or less.
void TRechenweg::TabelleFolgen() {
  if (!division_) return;
  Resttabelle->ZeigeStelle(Schritt() - division_->Ganzschritte());
}

// Places count from 1. With 6 decimal places, 6 is accepted and 7 only brings a message in the
// status bar for eight seconds, leaving the step as it was. A result without decimal places gets
// its own sentence, since "1 bis 0" would make no sense.
void TRechenweg::StelleAusDemFeld() {
  if (!division_) return;
  bool zahl = false;
  const qlonglong stelle = Stellenfeld->text().toLongLong(&zahl);
  const int64_t hoechstens = division_->Nachkommastellen();
  if (!zahl || stelle < 1 || stelle > hoechstens) {
    statusBar()->showMessage(
        hoechstens == 0 ? QStringLiteral("Dieses Ergebnis hat keine Nachkommastellen.")
                        : QStringLiteral("Es gibt nur die Stellen 1 bis %1.").arg(hoechstens),
        8000);
    return;
  }
  GeheZuSchritt(division_->SchrittDerStelle(stelle));
  // Takes the focus out of the input field, so that the next keys are not typed into it.
  Divisionsbild->setFocus(Qt::OtherFocusReason);
}

// Starts from the picture's current settings, so that values without a menu entry are kept. In the
// short form there are no products to put a minus sign before; the action is then disabled but
// keeps its check mark for the way back.
void TRechenweg::Einstellen() {
  rechenweg::Rastereinstellungen e = Divisionsbild->Einstellungen();
  e.Minuszeichen = Minuszeichen->isChecked();
  e.Kurzform = Kurzform->isChecked();
  Minuszeichen->setEnabled(!e.Kurzform);
  Divisionsbild->SetzeEinstellungen(e);
}

// Follows what the window shows: the hint without a fraction, the head lines while the steps are
// held back, otherwise the calculation with the picture's settings and extent. Each branch that
// builds its text here ends every line with a line feed.
QString TRechenweg::Kopiertext() const {
  if (!division_) return Hinweis->text() + u'\n';
  if (schrankeErreicht_ && !aufAbrufGezeigt_) {
    QString text;
    for (const QString& zeile : rechenweg::Kopfzeilen(*division_, true)) text += zeile + u'\n';
    return text;
  }
  return rechenweg::Rechenwegtext(*division_, Divisionsbild->GezeigteEinstellungen(),
                                  Divisionsbild->Sichtbar(), schrankeErreicht_);
}

void TRechenweg::KopierenClick() { QApplication::clipboard()->setText(Kopiertext()); }

// Gathers what both Drucken and AlsPdf put on paper, so the two cannot drift apart. Without a
// fraction the content stays empty.
fenster::Druckinhalt TRechenweg::Druckinhalt() const {
  fenster::Druckinhalt inhalt;
  if (!division_) return inhalt;
  const rechenweg::Division& d = *division_;
  inhalt.Bruch = QStringLiteral("%1%2 : %3")
                     .arg(d.Negativ() ? QStringLiteral("-") : QString())
                     .arg(d.Zaehler())
                     .arg(d.Nenner());
  inhalt.Notation = rechenweg::Schreibweise(d);
  inhalt.Art = rechenweg::Artangabe(d);
  if (schrankeErreicht_) inhalt.Schranke = rechenweg::SchrankeHinweis();
  // While the steps are held back, Begruendung and Division stay unset and only the head part is
  // printed.
  if (schrankeErreicht_ && !aufAbrufGezeigt_) return inhalt;
  inhalt.Begruendung = rechenweg::Begruendungssaetze(d.Begruendung());
  inhalt.Division = Divisionsbild->Gezeigt();
  return inhalt;
}

void TRechenweg::AlsPdfClick() {
  using namespace plattform;
  if (!division_) return;
  // No value means that no file was chosen; the message then says that nothing was saved.
  const std::optional<QString> datei = AktuelleOberflaeche().DateiZumSpeichern(
      Dateidialog{Dateityp{QStringLiteral("PDF-Dateien"), {QStringLiteral("*.pdf")}},
                  QStringLiteral("pdf"), true});
  if (!datei) {
    Meldung(QStringLiteral("Die Datei wurde nicht gespeichert!"), Meldungsart::Warnung,
            {Knopf::OK});
    return;
  }
  // Dieselben Seiten wie Drucken; die Datei entsteht erst mit der letzten, wie bei Speichern.
  fenster::RechenwegDrucken(Druckinhalt(), *ausdruck::PdfDateiWieSpeichern(*datei));
}

void TRechenweg::DruckenClick() {
  if (!division_) return;
  // Derselbe Weg wie Drucken im Hauptfenster: der Standarddrucker mit den Einstellungen des
  // Benutzers und der Frist des Druckdienstes, alle Seiten in einem Auftrag.
  const std::unique_ptr<plattform::Drucker> drucker =
      plattform::AktuelleDruckerwahl().Standarddrucker();
  fenster::RechenwegDrucken(Druckinhalt(), *drucker);
}

// Returns true only for a wheel movement used for zooming. The main window's Close is passed on,
// so that window still handles it itself.
bool TRechenweg::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Der Filter sieht jedes Ereignis des Programms; nur zwei Arten gehen ihn etwas an.
  const bool schliessen = objekt == hauptfenster_ && ereignis->type() == QEvent::Close;
  if (!schliessen && ereignis->type() != QEvent::Wheel) return false;
  // The lambda cannot return the filter's result, so it is carried out through this variable;
  // every early exit leaves it false and the event goes its normal way.
  bool gefiltert = false;
  plattform::AnDerGrenze(*ereignis, [&] {
    if (schliessen) {
      close();
      return;
    }
    const auto* widget = qobject_cast<QWidget*>(objekt);
    // qApp also delivers wheel events for QWindow objects, which are not widgets, and for the
    // program's other windows; neither may zoom here.
    if (widget == nullptr || widget->window() != this) return;
    const auto* rad = static_cast<QWheelEvent*>(ereignis);
    if (!rad->modifiers().testFlag(Qt::ControlModifier)) return;
    // A usual wheel notch is 120, while fine wheels and touchpads send smaller parts. They are
    // collected: four times 30 gives one stage, and 250 gives two with 10 left for the next event.
    radGesammelt_ += rad->angleDelta().y();
    while (radGesammelt_ >= 120) {
      radGesammelt_ -= 120;
      ZoomStufe(zoomstufe_ + 1);
    }
    while (radGesammelt_ <= -120) {
      radGesammelt_ += 120;
      ZoomStufe(zoomstufe_ - 1);
    }
    // Also set when no full stage has been reached yet, so that the content does not scroll while
    // Ctrl is held.
    gefiltert = true;
  });
  return gefiltert;
}

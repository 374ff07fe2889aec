// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <map>

#include "Laufzeitfehler.h"
#include "QtOberflaeche.h"

namespace plattform {

namespace {

// Mehr fasst kein Bildschirm; ein Dateiname darf darin ganz stehen.
constexpr qsizetype kGezeigteMeldungszeichen = 2 * kZitierteNamenszeichen;

QMessageBox::Icon SymbolDerArt(Meldungsart art) {
  switch (art) {
    case Meldungsart::Fehler:
      return QMessageBox::Critical;
    case Meldungsart::Warnung:
      return QMessageBox::Warning;
    case Meldungsart::Bestaetigung:
      return QMessageBox::Question;
    case Meldungsart::Information:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

struct Knopfbild {
  QString text;
  QMessageBox::ButtonRole rolle;
};

Knopfbild BildDesKnopfs(Knopf knopf) {
  switch (knopf) {
    case Knopf::OK:
      return {QStringLiteral("OK"), QMessageBox::AcceptRole};
    case Knopf::Ja:
      return {QStringLiteral("&Ja"), QMessageBox::YesRole};
    case Knopf::Nein:
      return {QStringLiteral("&Nein"), QMessageBox::NoRole};
  }
  return {};
}

}  // namespace

QWidget* EigentuemerDerDialoge() {
  if (QWidget* aktiv = QApplication::activeWindow()) return aktiv;
  for (QWidget* fenster : QApplication::topLevelWidgets())
    if (fenster->isVisible() && qobject_cast<QMainWindow*>(fenster) != nullptr) return fenster;
  return nullptr;
}

Knopf QtOberflaeche::Meldung(const QString& text, Meldungsart art,
                             const std::vector<Knopf>& knoepfe, const QString& titel) {
  // Die Texte zitieren Fremdes schon gekürzt (Laufzeitfehler.h); was dennoch lang ist, formte
  // das Meldungsfenster bei jedem Umbruch neu, und das Fenster stünde still.
  QMessageBox box(SymbolDerArt(art), titel.isEmpty() ? TitelDerArt(art) : titel,
                  Auszug(text, kGezeigteMeldungszeichen), QMessageBox::NoButton,
                  EigentuemerDerDialoge());
  // Datei- und Ordnernamen und Texte aus Dateien stehen in Meldungen; ein Name mit <b> darin
  // ist ein Name und kein Auszeichnen.
  box.setTextFormat(Qt::PlainText);
  std::map<QAbstractButton*, Knopf> zuordnung;
  QPushButton* ok = nullptr;
  QPushButton* ja = nullptr;
  QPushButton* nein = nullptr;
  for (Knopf knopf : knoepfe) {
    const Knopfbild bild = BildDesKnopfs(knopf);
    QPushButton* schalter = box.addButton(bild.text, bild.rolle);
    zuordnung[schalter] = knopf;
    if (knopf == Knopf::OK) ok = schalter;
    if (knopf == Knopf::Ja) ja = schalter;
    if (knopf == Knopf::Nein) nein = schalter;
  }
  box.setDefaultButton(ok != nullptr ? ok : ja);
  // Escape und das Schließkreuz wählen Nein, sonst OK.
  if (nein != nullptr) {
    box.setEscapeButton(nein);
  } else if (ok != nullptr) {
    box.setEscapeButton(ok);
  }
  box.exec();
  const auto gewaehlt = zuordnung.find(box.clickedButton());
  if (gewaehlt != zuordnung.end()) return gewaehlt->second;
  return nein != nullptr ? Knopf::Nein : (knoepfe.empty() ? Knopf::OK : knoepfe.front());
}

}  // namespace plattform

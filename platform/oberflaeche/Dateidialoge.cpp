// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFileDialog>

#include "Bildschirmflaeche.h"
#include "Dateinamen.h"
#include "QtOberflaeche.h"

namespace plattform {

namespace {

// Qts Filter "Beschreibung (Muster Muster)".
QString QtFilter(const Dateityp& typ) {
  return typ.beschreibung + QStringLiteral(" (") + typ.muster.join(u' ') + u')';
}

}  // namespace

std::optional<QString> QtOberflaeche::DateiZumOeffnen(const Dateidialog& dialog) {
  QFileDialog fenster(EigentuemerDerDialoge());
  fenster.setAcceptMode(QFileDialog::AcceptOpen);
  fenster.setFileMode(QFileDialog::ExistingFile);
  fenster.setNameFilter(QtFilter(dialog.dateityp));
  DialogEinpassen(fenster, false);
  if (fenster.exec() != QDialog::Accepted || fenster.selectedFiles().isEmpty()) return {};
  // Die Adresse trägt die Bytes des Namens auch dort, wo sie kein UTF-8 sind (ein Dialog des
  // Systems listet solche Dateien); der Dateiname aus selectedFiles() hätte sie verloren.
  const QList<QUrl> adressen = fenster.selectedUrls();
  const QString name = adressen.isEmpty() ? QString() : NameAusAdresse(adressen.front());
  return name.isEmpty() ? fenster.selectedFiles().front() : name;
}

std::optional<QString> QtOberflaeche::DateiZumSpeichern(const Dateidialog& dialog) {
  QFileDialog fenster(EigentuemerDerDialoge());
  fenster.setAcceptMode(QFileDialog::AcceptSave);
  fenster.setFileMode(QFileDialog::AnyFile);
  fenster.setNameFilter(QtFilter(dialog.dateityp));
  fenster.setDefaultSuffix(dialog.standardEndung);
  fenster.setOption(QFileDialog::DontConfirmOverwrite, !dialog.vorUeberschreibenFragen);
  // Der Speicherdialog lässt sich nicht in der Größe ändern; damit seine Knöpfe auch auf
  // kleinen Schirmen erreichbar sind, bekommt er eine, die hineinpasst.
  DialogEinpassen(fenster, true);
  if (fenster.exec() != QDialog::Accepted || fenster.selectedFiles().isEmpty()) return {};
  return fenster.selectedFiles().front();
}

}  // namespace plattform

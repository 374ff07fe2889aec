// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFileDialog>

#include "Bildschirmflaeche.h"
#include "Dateinamen.h"
#include "QtOberflaeche.h"

namespace plattform {

namespace {

// "Beschreibung|Muster" wird zu Qts "Beschreibung (Muster)"; steht das Muster schon in der
// Beschreibung, genügt sie.
QString QtFilter(const QString& filter) {
  const qsizetype trenner = filter.indexOf(u'|');
  if (trenner < 0) return filter;
  const QString beschreibung = filter.left(trenner);
  const QString muster = filter.mid(trenner + 1).replace(u';', u' ');
  if (beschreibung.contains(u'(')) return beschreibung;
  return beschreibung + QStringLiteral(" (") + muster + u')';
}

}  // namespace

std::optional<QString> QtOberflaeche::DateiZumOeffnen(const Dateidialog& dialog) {
  QFileDialog fenster(QApplication::activeWindow());
  fenster.setAcceptMode(QFileDialog::AcceptOpen);
  fenster.setFileMode(QFileDialog::ExistingFile);
  fenster.setNameFilter(QtFilter(dialog.filter));
  DialogEinpassen(fenster, false);
  if (fenster.exec() != QDialog::Accepted || fenster.selectedFiles().isEmpty()) return {};
  // Die Adresse trägt die Bytes des Namens auch dort, wo sie kein UTF-8 sind (ein Dialog des
  // Systems listet solche Dateien); der Dateiname aus selectedFiles() hätte sie verloren.
  const QList<QUrl> adressen = fenster.selectedUrls();
  const QString name = adressen.isEmpty() ? QString() : NameAusAdresse(adressen.front());
  return name.isEmpty() ? fenster.selectedFiles().front() : name;
}

std::optional<QString> QtOberflaeche::DateiZumSpeichern(const Dateidialog& dialog) {
  QFileDialog fenster(QApplication::activeWindow());
  fenster.setAcceptMode(QFileDialog::AcceptSave);
  fenster.setFileMode(QFileDialog::AnyFile);
  fenster.setNameFilter(QtFilter(dialog.filter));
  fenster.setDefaultSuffix(dialog.standardEndung);
  fenster.setOption(QFileDialog::DontConfirmOverwrite, !dialog.vorUeberschreibenFragen);
  // Der Speicherdialog lässt sich nicht in der Größe ändern; damit seine Knöpfe auch auf
  // kleinen Schirmen erreichbar sind, bekommt er eine, die hineinpasst.
  DialogEinpassen(fenster, true);
  if (fenster.exec() != QDialog::Accepted || fenster.selectedFiles().isEmpty()) return {};
  return fenster.selectedFiles().front();
}

}  // namespace plattform

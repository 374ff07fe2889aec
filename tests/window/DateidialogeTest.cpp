// SPDX-License-Identifier: GPL-3.0-or-later
// Die echten Dateidialoge der Qt-Oberfläche, ferngesteuert: Filter, angehängte Endung und die
// Frage vor dem Überschreiben.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "Dialogeinstellungen.h"
#include "Modalfenster.h"
#include "QtOberflaeche.h"

namespace {

// Drives the save and open dialogs of QtOberflaeche by remote control. A test first hands a
// callback to Sobald and then makes the blocking call; the callback gets the open dialog, fills it
// through Eintippen and accepts or rejects it, which lets the call return. What the callback reads
// from the dialog goes into locals of the test, so they can be checked only after the call. Each
// test has its own temporary directory from the fixture.
void Eintippen(QFileDialog* dialog, const QString& verzeichnis, const QString& name) {
  dialog->setDirectory(verzeichnis);
  auto* feld = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(feld, nullptr);
  feld->setText(name);
}

plattform::Dateidialog Speicherdialog() { return fenster::Speicherdialog(); }

class Dateidialoge : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ordner.isValid()); }
  QTemporaryDir ordner;
  plattform::QtOberflaeche qt;
};

TEST_F(Dateidialoge, SpeichernZeigtFilterUndHaengtDieEndungAn) {
  QStringList filter;
  // Value-initialised to AcceptOpen, so the check for AcceptSave fails if the callback never ran.
  QFileDialog::AcceptMode modus{};
  Sobald<QFileDialog>([&](QFileDialog* dialog) {
    filter = dialog->nameFilters();
    modus = dialog->acceptMode();
    Eintippen(dialog, ordner.path(), QStringLiteral("ergebnis"));
    // QFileDialog declares accept() protected; through the public QDialog slot the virtual call
    // still reaches the override of QFileDialog.
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_EQ(qt.DateiZumSpeichern(Speicherdialog()),
            ordner.filePath(QStringLiteral("ergebnis.Zrk")));
  EXPECT_EQ(filter, QStringList{QStringLiteral("Zirkaden-Dateien (*.Zrk)")});
  EXPECT_EQ(modus, QFileDialog::AcceptSave);

  // Ein Name mit Endung bleibt, wie er ist.
  Sobald<QFileDialog>([&](QFileDialog* dialog) {
    Eintippen(dialog, ordner.path(), QStringLiteral("mit.Zrk"));
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_EQ(qt.DateiZumSpeichern(Speicherdialog()), ordner.filePath(QStringLiteral("mit.Zrk")));
}

TEST_F(Dateidialoge, UeberschreibenNurNachJa) {
  const QString vorhanden = ordner.filePath(QStringLiteral("da.Zrk"));
  {
    // The scope closes the empty file before the dialog opens; it only has to exist to provoke the
    // question.
    QFile datei(vorhanden);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  }
  // Nein: der Dialog bleibt offen; danach abbrechen.
  QString frage;
  bool nochOffen = false;
  Sobald<QFileDialog>([&](QFileDialog* dialog) {
    Eintippen(dialog, ordner.path(), QStringLiteral("da"));
    // Must be set up before accept(), which does not return until the message box is answered.
    Sobald<QMessageBox>([&](QMessageBox* box) {
      frage = box->text();
      box->button(QMessageBox::No)->click();
    });
    static_cast<QDialog*>(dialog)->accept();
    // Read before reject(), which hides the dialog in any case.
    nochOffen = dialog->isVisible();
    dialog->reject();
  });
  EXPECT_EQ(qt.DateiZumSpeichern(Speicherdialog()), std::nullopt);
  // Only "da" was typed, so the suffix is added before the check for an existing file.
  EXPECT_TRUE(frage.contains(QStringLiteral("da.Zrk"))) << frage.toStdString();
  EXPECT_TRUE(nochOffen);

  Sobald<QFileDialog>([&](QFileDialog* dialog) {
    Eintippen(dialog, ordner.path(), QStringLiteral("da"));
    Sobald<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_EQ(qt.DateiZumSpeichern(Speicherdialog()), vorhanden);
}

TEST_F(Dateidialoge, OeffnenZeigtFilterUndNimmtNurVorhandeneDateien) {
  const QString vorhanden = ordner.filePath(QStringLiteral("alt.Zrk"));
  {
    QFile datei(vorhanden);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  }
  QStringList filter;
  QFileDialog::FileMode modus{};
  Sobald<QFileDialog>([&](QFileDialog* dialog) {
    filter = dialog->nameFilters();
    modus = dialog->fileMode();
    Eintippen(dialog, ordner.path(), QStringLiteral("alt.Zrk"));
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_EQ(qt.DateiZumOeffnen(fenster::Oeffnendialog()), vorhanden);
  EXPECT_EQ(filter, QStringList{QStringLiteral("Zirkaden-Dateien (*.Zrk)")});
  // In this mode QFileDialog refuses to accept a name that has no file.
  EXPECT_EQ(modus, QFileDialog::ExistingFile);

  Sobald<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
  EXPECT_EQ(qt.DateiZumOeffnen(fenster::Oeffnendialog()), std::nullopt);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

// Ganze Dateien lesen und anlegen, für Tests, die danach auf die Bytes sehen.

// Der ganze Inhalt; leer, wenn die Datei sich nicht öffnen lässt.
inline QByteArray Lies(const QString& name) {
  QFile datei(name);
  if (!datei.open(QIODevice::ReadOnly)) return {};
  return datei.readAll();
}

inline void Schreib(const QString& name, const QByteArray& daten) {
  QFile datei(name);
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  ASSERT_EQ(datei.write(daten), daten.size());
}

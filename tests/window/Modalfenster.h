// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

// Ruft `tun` einmal mit dem nächsten modalen Fenster der Art T, sobald es offen ist. Kommt
// keines, schließt eine Notbremse nach zehn Sekunden jedes modale Fenster, damit kein Test
// hängt.
template <typename T>
void Sobald(std::function<void(T*)> tun) {
  auto* takt = new QTimer(qApp);
  auto verbleibend = std::make_shared<int>(1000);
  QObject::connect(takt, &QTimer::timeout, takt, [takt, tun, verbleibend] {
    if (auto* fenster = qobject_cast<T*>(QApplication::activeModalWidget())) {
      takt->stop();
      takt->deleteLater();
      tun(fenster);
    } else if (--*verbleibend == 0) {
      takt->stop();
      takt->deleteLater();
      ADD_FAILURE() << "kein Dialog erschienen";
      while (auto* offen = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        offen->reject();
    }
  });
  takt->start(10);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#ifdef ZIRKADEN_TEST_WIDGETS
#include <QApplication>
using Anwendung = QApplication;
#else
#include <QGuiApplication>
using Anwendung = QGuiApplication;
#endif

int main(int argc, char** argv) {
  // Ohne Bildschirm laufen die Widget-Tests auf der offscreen-Plattform.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  Anwendung anwendung(argc, argv);
  return RUN_ALL_TESTS();
}

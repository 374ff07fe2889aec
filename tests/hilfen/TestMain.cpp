#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Ohne Bildschirm laufen die Widget-Tests auf der offscreen-Plattform.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication anwendung(argc, argv);
  return RUN_ALL_TESTS();
}

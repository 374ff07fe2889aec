// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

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
  // Kein Test schreibt in den echten persönlichen Ordner (Qts Dateidialog legt dort
  // QtProject.conf an, libcups liest ~/.cups): jeder Testprozess hat seinen eigenen, der mit
  // ihm verschwindet. Einen Sitzungsbus bekommt er nicht; ohne Adresse startete libdbus über
  // dbus-launch einen, der nach dem Test weiterliefe.
  // Ein Testskript, das schon eigene Ordner gesetzt hat (xvfb-hilfe.sh, etwa mit dem Socket
  // eines Compositors in XDG_RUNTIME_DIR), sagt das mit ZIRKADEN_TESTORDNER.
  QTemporaryDir zuhause;
  if (!qEnvironmentVariableIsSet("ZIRKADEN_TESTORDNER")) {
    if (!zuhause.isValid()) return 1;
    const QByteArray ort = QFile::encodeName(zuhause.path());
    for (const char* unterordner : {"einstellungen", "daten", "zwischenspeicher", "laufzeit"})
      if (!QDir(zuhause.path()).mkdir(QString::fromLatin1(unterordner))) return 1;
    qputenv("HOME", ort);
    qputenv("XDG_CONFIG_HOME", ort + "/einstellungen");
    qputenv("XDG_DATA_HOME", ort + "/daten");
    qputenv("XDG_CACHE_HOME", ort + "/zwischenspeicher");
    qputenv("XDG_RUNTIME_DIR", ort + "/laufzeit");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + ort + "/kein-bus");
    QFile::setPermissions(zuhause.path() + QStringLiteral("/laufzeit"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  ::testing::InitGoogleTest(&argc, argv);
  Anwendung anwendung(argc, argv);
  return RUN_ALL_TESTS();
}

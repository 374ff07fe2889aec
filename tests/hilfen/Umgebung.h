// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <cstdlib>

// Setzt eine Umgebungsvariable, solange es lebt.
class Umgebung {
 public:
  Umgebung(const char* name, const QByteArray& wert) : name_(name) {
    // Copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* alt = std::getenv(name)) alt_ = alt;
    ::setenv(name, wert.constData(), 1);
  }
  ~Umgebung() {
    // Null means the variable was unset before; one set to empty is restored as empty.
    if (alt_.isNull())
      ::unsetenv(name_);
    else
      ::setenv(name_, alt_.constData(), 1);
  }
  Umgebung(const Umgebung&) = delete;
  Umgebung& operator=(const Umgebung&) = delete;

 private:
  // Not copied, so the name must outlive this object.
  const char* name_;
  QByteArray alt_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzer für den RTF- und Textleser; gebaut und gestartet von werkzeuge/fuzzen.sh.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Leserpruefung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string fehler = PruefeLeser(
      QByteArrayView(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse)));
  if (!fehler.empty()) {
    std::fprintf(stderr, "%s\n", fehler.c_str());
    std::abort();
  }
  return 0;
}

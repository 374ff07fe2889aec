#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Baut Zirkaden mit allen Tests und führt sie aus.
#   ./testen.sh            normaler Bau in build/
#   ./testen.sh --sanitizer  Bau mit AddressSanitizer und UBSan in build-san/
set -euo pipefail
cd "$(dirname "$0")"
werkzeuge/pakete-installieren.sh werkzeuge/pakete-bau.txt werkzeuge/pakete-tests.txt
verzeichnis=build
optionen=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DZIRKADEN_WERROR=ON)
if [[ "${1:-}" == "--sanitizer" ]]; then
  verzeichnis=build-san
  optionen=(-DCMAKE_BUILD_TYPE=Debug -DZIRKADEN_SANITIZER=ON -DBUILD_TESTING=ON -DZIRKADEN_WERROR=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/werkzeuge/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
export QT_QPA_PLATFORM=offscreen
cmake -S . -B "$verzeichnis" "${optionen[@]}" >/dev/null
cmake --build "$verzeichnis" -j"$(nproc)"
ctest --test-dir "$verzeichnis" --output-on-failure -j"$(nproc)"

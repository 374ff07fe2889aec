#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Baut den Fuzzer des RTF-Lesers mit clang (libFuzzer, ASan, UBSan) und lässt ihn laufen.
#   werkzeuge/fuzzen.sh [sekunden]      Standard: 600
# Neue Eingaben sammeln sich in build-fuzz/korpus, Funde in build-fuzz/funde; was einen Fehler
# zeigte, gehört nach der Behebung nach tests/documents/korpus (die Tests lesen ihn jedes Mal).
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=build-fuzz
mkdir -p "$ziel/korpus" "$ziel/funde"
# Das Ziel rtf_fuzz gibt es nur mit ZIRKADEN_FUZZER; CMake baut nur neu, was sich geändert hat.
cmake -S . -B "$ziel" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=ON -DZIRKADEN_FUZZER=ON -DZIRKADEN_WERROR=ON >/dev/null
cmake --build "$ziel" --target rtf_fuzz -j"$(nproc)"
programm=$ziel/tests/documents/rtf_fuzz
exec "$programm" -max_total_time="${1:-600}" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -dict=tests/documents/rtf.dict -artifact_prefix="$ziel/funde/" -print_final_stats=1 \
  "$ziel/korpus" tests/documents/korpus

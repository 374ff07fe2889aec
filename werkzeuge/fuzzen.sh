#!/usr/bin/env bash
# Baut den Fuzzer des RTF-Lesers mit clang (libFuzzer, ASan, UBSan) und lässt ihn laufen.
#   werkzeuge/fuzzen.sh [sekunden]      Standard: 600
# Neue Eingaben sammeln sich in build-fuzz/korpus, Funde in build-fuzz/funde; was einen Fehler
# zeigte, gehört nach der Behebung nach tests/documents/korpus (die Tests lesen ihn jedes Mal).
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=build-fuzz
mkdir -p "$ziel/korpus" "$ziel/funde"
if [[ ! -x "$ziel/rtf_fuzz" || -n "$(find documents/RichText.* platform/AusgabeInhalt.* \
      platform/Laufzeitfehler.* tests/documents/RtfLeserFuzz.cpp tests/documents/Leserpruefung.h \
      -newer "$ziel/rtf_fuzz")" ]]; then
  # shellcheck disable=SC2046
  clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined \
    -fno-sanitize-recover=undefined -I. $(pkg-config --cflags Qt6Core Qt6Gui) \
    tests/documents/RtfLeserFuzz.cpp documents/RichText.cpp platform/AusgabeInhalt.cpp \
    platform/Laufzeitfehler.cpp $(pkg-config --libs Qt6Core Qt6Gui) -o "$ziel/rtf_fuzz"
fi
exec "$ziel/rtf_fuzz" -max_total_time="${1:-600}" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -dict=tests/documents/rtf.dict -artifact_prefix="$ziel/funde/" -print_final_stats=1 \
  "$ziel/korpus" tests/documents/korpus

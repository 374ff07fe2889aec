#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Baut Zirkaden mit allen Tests und führt sie aus.
#   ./testen.sh                       normaler Bau in build/
#   ./testen.sh --sanitizer           Bau mit AddressSanitizer und UBSan in build-san/
#   ./testen.sh --clang               Bau mit clang statt gcc in build-clang/
#   ./testen.sh --paket-installieren  dazu installiert paket.Debianpaket das gebaute Paket mit
#                                     apt-get, prüft es und entfernt es wieder (nur als root und
#                                     nur, wenn Zirkaden nicht schon installiert ist; so die CI)
set -euo pipefail
cd "$(dirname "$0")"
verzeichnis=build
optionen=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DZIRKADEN_WERROR=ON)
sanitizer=0 clang=0
for argument in "$@"; do
  case $argument in
    --sanitizer) sanitizer=1 ;;
    --clang) clang=1 ;;
    --paket-installieren) export ZIRKADEN_PAKET_INSTALLIEREN=1 ;;
    -h | --help)
      sed -n '3,9s/^# \{0,1\}//p' "$0"
      exit 0
      ;;
    *)
      echo "testen.sh: unbekanntes Argument \"$argument\" (erlaubt: --sanitizer, --clang, --paket-installieren, --help)" >&2
      exit 2
      ;;
  esac
done
werkzeuge/pakete-installieren.sh werkzeuge/pakete-bau.txt werkzeuge/pakete-tests.txt
if [[ $sanitizer -eq 1 ]]; then
  verzeichnis=build-san
  optionen=(-DCMAKE_BUILD_TYPE=Debug -DZIRKADEN_SANITIZER=ON -DBUILD_TESTING=ON -DZIRKADEN_WERROR=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/werkzeuge/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
if [[ $clang -eq 1 ]]; then
  verzeichnis=${verzeichnis/build/build-clang}
  optionen+=(-DCMAKE_CXX_COMPILER=clang++)
fi
export QT_QPA_PLATFORM=offscreen
cmake -S . -B "$verzeichnis" "${optionen[@]}" >/dev/null
cmake --build "$verzeichnis" -j"$(nproc)"
rc=0
ctest --test-dir "$verzeichnis" --output-on-failure -j"$(nproc)" | tee "$verzeichnis/ctest.log" ||
  rc=$?
# Übersprungene Tests nennen ihren Grund (etwa "braucht root"); ctest zeigt nur ihren Namen.
awk 'NR == FNR {
       if (match($0, /^\t[0-9]+ - .* \((Skipped|Not Run)\)$/)) {
         name = $0; sub(/^\t[0-9]+ - /, "", name); sub(/ \([^)]*\)$/, "", name); weg[name] = 1
       }
       next
     }
     /^[0-9]+\/[0-9]+ Testing: / { name = $3; grund = ""; drin = 0; naechste = 0; next }
     /^Output:$/ { drin = 1; next }
     /^<end of output>$/ { if (name in weg) print "übersprungen: " name grund; drin = 0; next }
     drin && naechste { grund = grund "\n    " $0; naechste = 0; next }
     drin && /: Skipped$/ { naechste = 1; next }
     drin && /bersprungen/ { grund = grund "\n    " $0 }' \
  "$verzeichnis/ctest.log" "$verzeichnis/Testing/Temporary/LastTest.log" 2>/dev/null || true
exit $rc

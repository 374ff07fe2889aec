#!/usr/bin/env bash
# Baut Zirkaden (falls nötig) und startet das Programm.
set -euo pipefail
cd "$(dirname "$0")"
werkzeuge/pakete-installieren.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zirkaden -j"$(nproc)"
exec build/window/zirkaden

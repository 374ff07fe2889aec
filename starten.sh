#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Baut Zirkaden (falls nötig) und startet das Programm; Argumente gehen an das Programm.
# Braucht nur die Pakete zum Bauen.
set -euo pipefail
# Nicht ins Verzeichnis wechseln: eine Datei als Argument gilt vom Aufrufer aus.
hier=$(cd "$(dirname "$0")" && pwd)
"$hier/werkzeuge/pakete-installieren.sh" "$hier/werkzeuge/pakete-bau.txt"
optionen=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
# Ein neues Bauverzeichnis ohne Tests, denn deren Pakete fehlen hier vielleicht; eines, das
# ./testen.sh schon eingerichtet hat, bleibt, wie es ist.
[[ -f "$hier/build/CMakeCache.txt" ]] || optionen+=(-DBUILD_TESTING=OFF)
cmake -S "$hier" -B "$hier/build" "${optionen[@]}" >/dev/null
cmake --build "$hier/build" --target zirkaden -j"$(nproc)"
exec "$hier/build/window/zirkaden" "$@"

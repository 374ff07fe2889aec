#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Vergleicht die Startzeit von Zirkaden mit einem bloßen Qt-Widgets-Fenster mit denselben
# Menüpunkten und Feldern (zirkaden_leerfenster): vom Start des Prozesses bis sein Fenster
# abgebildet ist. Beide laufen abwechselnd unter einem Xvfb; die Rechner sind geteilt und
# laut, deshalb zählen die Mediane vieler Läufe. Die ersten Läufe wärmen nur die Caches.
# Weitere Programme (etwa ein älterer Bau von Zirkaden) laufen in derselben Folge mit, damit
# ein Vorher und Nachher unter derselben Last verglichen wird.
#   werkzeuge/startzeit.sh [RUNDEN] [BAUVERZEICHNIS] [PROGRAMM...]   Vorgabe: 20 Runden, build/
set -euo pipefail
cd "$(dirname "$0")/.."
runden=${1:-20}
bau=${2:-build}
weitere=("${@:3}")
warm=3
werkzeuge/pakete-installieren.sh werkzeuge/pakete-bau.txt werkzeuge/pakete-tests.txt
cmake -S . -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build "$bau" --target zirkaden zirkaden_leerfenster zirkaden_startuhr -j"$(nproc)" >/dev/null
uhr=$bau/werkzeuge/zirkaden_startuhr
zirkaden=$bau/window/zirkaden
leer=$bau/werkzeuge/zirkaden_leerfenster
programme=("$zirkaden" "$leer" "${weitere[@]}")
namen=(zirkaden leerfenster)
for ((n = 0; n < ${#weitere[@]}; n++)); do namen+=("programm$((n + 1))"); done

arbeit=$(mktemp -d)
xserver=
aufraeumen() {
  [[ -n "$xserver" ]] && kill "$xserver" 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
exec 3>"$arbeit/anzeige"
# -noreset: sonst setzt Xvfb sich nach jedem Lauf zurück und weist die nächste Verbindung ab.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$arbeit/xvfb.log" 2>&1 &
xserver=$!
for _ in $(seq 100); do
  [[ -s "$arbeit/anzeige" ]] && break
  sleep 0.1
done
[[ -s "$arbeit/anzeige" ]] || { echo "Xvfb startet nicht" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$arbeit/anzeige")"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$arbeit/laufzeit
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Abwechselnd, damit Laständerungen des Rechners beide gleich treffen.
for ((i = 1; i <= warm + runden; i++)); do
  for n in "${!programme[@]}"; do
    zeile=$("$uhr" "${programme[n]}")
    ((i > warm)) && echo "$zeile" >>"$arbeit/${namen[n]}"
  done
done

median() { sort -g | awk '{ wert[NR] = $1 } END { print (NR % 2) ? wert[(NR + 1) / 2] : (wert[NR / 2] + wert[NR / 2 + 1]) / 2 }'; }
declare -A wand cpu
for name in "${namen[@]}"; do
  wand[$name]=$(cut -d' ' -f1 "$arbeit/$name" | median)
  cpu[$name]=$(cut -d' ' -f2 "$arbeit/$name" | median)
done
echo "Median aus $runden Läufen je Programm, vom Prozessstart bis zum abgebildeten Fenster:"
for n in "${!namen[@]}"; do
  printf '  %-14s %8.1f ms Wanduhr  %8.1f ms Rechenzeit  %s\n' "${namen[n]}" "${wand[${namen[n]}]}" \
    "${cpu[${namen[n]}]}" "${programme[n]}"
done
for name in "${namen[@]}"; do
  [[ $name == leerfenster ]] && continue
  awk -v n="$name" -v z="${wand[$name]}" -v l="${wand[leerfenster]}" -v zc="${cpu[$name]}" \
    -v lc="${cpu[leerfenster]}" \
    'BEGIN { printf "Verhältnis %s / leerfenster: %.2f (Rechenzeit %.2f)\n", n, z / l, zc / lc }'
done

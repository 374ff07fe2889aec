#!/usr/bin/env bash
# Vergleicht die Startzeit von Zirkaden mit einem bloßen Qt-Widgets-Fenster mit denselben
# Menüpunkten und Feldern (zirkaden_leerfenster): vom Start des Prozesses bis sein Fenster
# abgebildet ist. Beide laufen abwechselnd unter einem Xvfb; die Rechner sind geteilt und
# laut, deshalb zählen die Mediane vieler Läufe. Die ersten Läufe wärmen nur die Caches.
#   werkzeuge/startzeit.sh [RUNDEN] [BAUVERZEICHNIS]   Vorgabe: 20 Runden, build/
set -euo pipefail
cd "$(dirname "$0")/.."
runden=${1:-20}
bau=${2:-build}
warm=3
werkzeuge/pakete-installieren.sh werkzeuge/pakete-bau.txt werkzeuge/pakete-tests.txt
cmake -S . -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build "$bau" --target zirkaden zirkaden_leerfenster zirkaden_startuhr -j"$(nproc)" >/dev/null
uhr=$bau/werkzeuge/zirkaden_startuhr
zirkaden=$bau/window/zirkaden
leer=$bau/werkzeuge/zirkaden_leerfenster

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
  for programm in zirkaden leer; do
    zeile=$("$uhr" "${!programm}")
    ((i > warm)) && echo "$zeile" >>"$arbeit/$programm"
  done
done

median() { sort -g | awk '{ wert[NR] = $1 } END { print (NR % 2) ? wert[(NR + 1) / 2] : (wert[NR / 2] + wert[NR / 2 + 1]) / 2 }'; }
for programm in zirkaden leer; do
  read -r "wand_$programm" < <(cut -d' ' -f1 "$arbeit/$programm" | median)
  read -r "cpu_$programm" < <(cut -d' ' -f2 "$arbeit/$programm" | median)
done
echo "Median aus $runden Läufen je Programm, vom Prozessstart bis zum abgebildeten Fenster:"
printf '  %-14s %8.1f ms Wanduhr  %8.1f ms Rechenzeit\n' zirkaden "$wand_zirkaden" "$cpu_zirkaden" \
  leerfenster "$wand_leer" "$cpu_leer"
awk -v z="$wand_zirkaden" -v l="$wand_leer" -v zc="$cpu_zirkaden" -v lc="$cpu_leer" \
  'BEGIN { printf "Verhältnis zirkaden / leerfenster: %.2f (Rechenzeit %.2f)\n", z / l, zc / lc }'

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Startet das echte Programm unter Xvfb mit einer Datei, die es nicht gibt: erst erscheint das
# Hauptfenster, dann das Fehlerfenster von Öffnen, das zu ihm gehört; nach OK läuft das Programm
# weiter.
#   starttest.sh PROGRAMM
set -euo pipefail
programm=$(realpath "$1")
source "$(dirname "$0")/xvfb-hilfe.sh"

xvfb_starten
export QT_QPA_PLATFORM=xcb

# Ein relativer Name: die Meldung nennt ihn absolut, wie der Dialog ihn liefert.
cd "$arbeit"
"$programm" fehlt.Zrk >"$arbeit/zirkaden.log" 2>&1 &
zirkaden=$!
haupt=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zirkadenberechnung von Dezimalbrüchen$' | head -n1) || fehler "kein Hauptfenster: $(cat "$arbeit/zirkaden.log")"
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zirkaden$' | head -n1) ||
  fehler "kein Fehlerfenster: $(cat "$arbeit/zirkaden.log")"
# Es gehört zum Hauptfenster, auch wenn noch keines aktiv ist (Xvfb hat keinen Fenstermanager).
[[ $(xprop -id "$box" WM_TRANSIENT_FOR) == *"# $(printf '0x%x' "$haupt")" ]] ||
  fehler "Fehlerfenster gehört nicht zum Hauptfenster: $(xprop -id "$box" WM_TRANSIENT_FOR)"
echo "Fehlerfenster erschienen, über dem Hauptfenster"
sleep 0.3 # bis es die Tastatur hat
xdotool windowfocus --sync "$box"
xdotool key Return
for _ in $(seq 50); do
  [[ -z $(xdotool search --onlyvisible --name '^Zirkaden$') ]] && break
  sleep 0.2
done
[[ -z $(xdotool search --onlyvisible --name '^Zirkaden$') ]] || fehler "Fehlerfenster bleibt nach OK"
kill -0 "$zirkaden" 2>/dev/null || fehler "Programm endet nach dem Fehler"
[[ -n $(xdotool search --onlyvisible --name '^Zirkadenberechnung von Dezimalbrüchen$') ]] ||
  fehler "Hauptfenster nach dem Fehler verschwunden"
echo "Programm läuft weiter"

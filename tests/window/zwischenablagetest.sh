#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Das echte Programm unter Xvfb: eine mit der Maus gezogene Auswahl im Ausgabefeld wird die
# primäre Auswahl von X11, Strg+C legt sie in die Zwischenablage; ein anderes Programm (xclip)
# bekommt beide als Text, RTF und HTML mit der blauen Zirkade.
#   zwischenablagetest.sh PROGRAMM
set -euo pipefail
programm=$(realpath "$1")
source "$(dirname "$0")/xvfb-hilfe.sh"
command -v xclip >/dev/null || { echo "xclip fehlt (werkzeuge/pakete-tests.txt): übersprungen"; exit 77; }

xvfb_starten
export QT_QPA_PLATFORM=xcb HOME=$arbeit XDG_CONFIG_HOME=$arbeit/.config

"$programm" >"$arbeit/zirkaden.log" 2>&1 &
zirkaden=$!
fenster=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zirkadenberechnung von Dezimalbrüchen$' | head -n1) ||
  fehler "kein Fenster erschienen: $(cat "$arbeit/zirkaden.log")"
xdotool windowfocus --sync "$fenster"
# Rechne mit 1 : 109; die Ziffern hinter "0," sind die Zirkade.
xdotool key --window "$fenster" alt+r
sleep 1

# abholen AUSWAHL FORM: was ein anderes Programm bekommt.
abholen() { timeout 10 xclip -o -selection "$1" -t "$2"; }

# Die erste Zeile des Ausgabefelds (200, 48 unter der Menüleiste) von links ein Stück weit ziehen.
eval "$(xdotool getwindowgeometry --shell "$fenster")"
leiste=$((HEIGHT - 265))
y=$((leiste + 48 + 8))
xdotool mousemove --window "$fenster" 204 "$y" mousedown 1 mousemove --window "$fenster" 260 "$y" \
  mousemove --window "$fenster" 300 "$y" mouseup 1
sleep 0.5
text=$(abholen primary UTF8_STRING) || fehler "keine primäre Auswahl"
[[ "$text" == 1:109=0,00* ]] || fehler "primäre Auswahl: „$text“"
formen=$(abholen primary TARGETS)
for form in text/html text/rtf application/rtf; do
  grep -qx "$form" <<<"$formen" || fehler "primäre Auswahl ohne $form: $formen"
done
abholen primary text/rtf | grep -q '^{\\rtf1\\ansi' || fehler "primäre Auswahl: kein RTF"
echo "primäre Auswahl: „$text“ als $(tr '\n' ' ' <<<"$formen")"

# Strg+C: dieselbe Auswahl in der Zwischenablage, die Zirkade blau.
xdotool key --window "$fenster" ctrl+c
sleep 0.5
[[ $(abholen clipboard UTF8_STRING) == "$text" ]] || fehler "Zwischenablage: $(abholen clipboard UTF8_STRING)"
abholen clipboard text/html | grep -q 'color:#0000ff">00' || fehler "HTML ohne blaue Zirkade: $(abholen clipboard text/html)"
abholen clipboard text/rtf | grep -q '\\red0\\green0\\blue255;' || fehler "RTF ohne Blau"
echo "Zwischenablage mit Text, RTF und HTML"

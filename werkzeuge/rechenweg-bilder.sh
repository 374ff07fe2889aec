#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fotografiert das echte Fenster Rechenweg unter Xvfb für die README: 1 : 7 und das Ende von
# 1 : 999983. Das Programm öffnet je eine Ergebnisdatei von --rechne, dann Strg+Umschalt+R.
#   werkzeuge/rechenweg-bilder.sh PROGRAMM ZIELORDNER
set -euo pipefail
programm=$(realpath "$1")
ziel=$(realpath "$2")
source "$(dirname "$0")/../tests/window/xvfb-hilfe.sh"
convert=/usr/bin/convert
identify=/usr/bin/identify

xvfb_starten
export QT_QPA_PLATFORM=xcb

# Ein Bild des Fensters mit diesem Titel, sobald es gezeichnet ist.
bild() {
  local zaehler=$1 nenner=$2 datei=$3 fenster id
  "$programm" --rechne "$zaehler" "$nenner" >"$arbeit/ergebnis.Zrk"
  "$programm" "$arbeit/ergebnis.Zrk" >"$arbeit/zirkaden.log" 2>&1 &
  zirkaden=$!
  fenster=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zirkadenberechnung von Dezimalbrüchen$' | head -n1) ||
    fehler "kein Hauptfenster: $(cat "$arbeit/zirkaden.log")"
  # Solange Öffnen die Datei liest, kommt die Taste nicht an; dann noch einmal.
  id=
  for _ in 1 2 3 4 5; do
    sleep 1
    xdotool windowfocus --sync "$fenster"
    xdotool key --window "$fenster" ctrl+shift+r
    id=$(timeout 5 xdotool search --sync --onlyvisible --name "^Rechenweg – $zaehler : $nenner\$" | head -n1) && break
  done
  [[ -n "$id" ]] || fehler "kein Fenster Rechenweg: $(cat "$arbeit/zirkaden.log")"
  sleep 1
  for _ in $(seq 50); do
    xwd -silent -id "$id" | "$convert" xwd:- "png:$datei"
    [[ $("$identify" -format '%k' "$datei") -gt 8 ]] && break
    sleep 0.2
  done
  echo "$datei: $("$identify" -format '%wx%h' "$datei")"
  kill "$zirkaden"
  wait "$zirkaden" || true
  zirkaden=
}

bild 1 7 "$ziel/rechenweg-1-7.png"
bild 1 999983 "$ziel/rechenweg-1-999983.png"

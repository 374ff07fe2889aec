#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Startet das echte Programm unter Xvfb auf Qts xcb-Plattform, fotografiert das Fenster und
# prüft Größe, Lage und Inhalt; fragt dann Beenden mit Escape (Nein) und beendet es über
# Datei > Beenden samt beiden Meldungen.
#   rauchtest.sh PROGRAMM [BILD]   mit BILD: zusätzlich ein Bild nach Rechne (1 : 109)
set -euo pipefail
programm=$(realpath "$1")
bild=${2:-}
source "$(dirname "$0")/xvfb-hilfe.sh"
# Debians ImageMagick, wie es werkzeuge/pakete-tests.txt installiert.
convert=/usr/bin/convert
identify=/usr/bin/identify

xvfb_starten
export QT_QPA_PLATFORM=xcb

"$programm" >"$arbeit/zirkaden.log" 2>&1 &
zirkaden=$!
fenster=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zirkadenberechnung von Dezimalbrüchen$' | head -n1) ||
  fehler "kein Fenster erschienen: $(cat "$arbeit/zirkaden.log")"

# Fotografiert das Fenster, sobald es gezeichnet ist (nicht mehr einfarbig).
foto() {
  local ziel=$1
  for _ in $(seq 50); do
    xwd -silent -id "$fenster" | "$convert" xwd:- "png:$ziel"
    [[ $("$identify" -format '%k' "$ziel") -gt 8 ]] && return 0
    sleep 0.2
  done
  return 0
}

foto "$arbeit/start.png"
read -r breite hoehe farben < <("$identify" -format '%w %h %k\n' "$arbeit/start.png")
echo "Fenster ${breite}x${hoehe}, $farben Farben"
# 688 x 265 Pixel Fensterfläche unter der Menüleiste; Xvfb hat keinen Fensterrahmen.
[[ "$breite" -eq 688 ]] || fehler "Breite $breite statt 688"
((hoehe > 265 + 10 && hoehe < 265 + 60)) || fehler "Höhe $hoehe passt nicht zu 265 plus Menüleiste"
((farben > 20)) || fehler "Bild ist leer ($farben Farben)"
pixel() { "$convert" "$arbeit/start.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" \
  -crop "1x1+$1+$2" info:; }
[[ $(pixel 5 $((hoehe - 5))) == "0,0,0" ]] || fehler "Fensterfläche nicht schwarz: $(pixel 5 $((hoehe - 5)))"
[[ $(pixel 680 $((hoehe - 5))) == "0,0,0" ]] || fehler "Fensterfläche rechts unten nicht schwarz"

# Der Titel genau so, wie ihn die Fensterverwaltung zeigt (ohne angehängten Programmnamen).
titel=$(xprop -id "$fenster" -notype _NET_WM_NAME)
[[ "$titel" == '_NET_WM_NAME = "Zirkadenberechnung von Dezimalbrüchen"' ]] || fehler "Titel: $titel"

# Das eigene Symbol, auch in 32 x 32.
# Qt setzt das Symbol unter Last auch erst nach dem Erscheinen des Fensters.
symbol=
for _ in $(seq 100); do
  xprop -id "$fenster" _NET_WM_ICON | grep -q 'Icon (32 x 32)' && symbol=ja && break
  sleep 0.1
done
[[ -n "$symbol" ]] || fehler "kein Symbol 32 x 32"

# In der Mitte des 1024 x 768 großen Bildschirms.
eval "$(xdotool getwindowgeometry --shell "$fenster")"
((X == (1024 - breite) / 2 && Y == (768 - hoehe) / 2)) || fehler "nicht mittig: $X,$Y"

xdotool windowfocus --sync "$fenster"
if [[ -n "$bild" ]]; then
  xdotool key --window "$fenster" alt+r
  sleep 1
  foto "$arbeit/rechne.png"
  cp "$arbeit/rechne.png" "$bild"
  echo "Bild nach Rechne: $bild"
fi

# Wartet auf die Meldung mit genau diesem Titel.
meldung() {
  local id
  id=$(timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1) ||
    fehler "keine Meldung \"$1\""
  [[ $(xprop -id "$id" -notype _NET_WM_NAME) == "_NET_WM_NAME = \"$1\"" ]] ||
    fehler "Titel der Meldung: $(xprop -id "$id" -notype _NET_WM_NAME)"
  sleep 0.3 # bis sie die Tastatur hat
}

# Wählt Datei > Beenden über die Tastatur. Unter Last kommt das "b" manchmal, bevor das Menü
# offen ist; dann wird das Menü geschlossen und neu geöffnet.
beenden_waehlen() {
  for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$fenster"
    xdotool key alt+d
    sleep 0.5
    xdotool key b
    timeout 5 xdotool search --sync --onlyvisible --name '^Bestätigung$' >/dev/null && return 0
    xdotool key Escape Escape
    sleep 0.5
  done
  fehler "Datei > Beenden öffnet keine Frage"
}

# Datei > Beenden, Escape: das heißt Nein, das Programm läuft weiter.
beenden_waehlen
meldung Bestätigung
xdotool key Escape
sleep 1
kill -0 "$zirkaden" 2>/dev/null || fehler "Escape in der Frage hat das Programm beendet"
[[ -n $(xdotool search --onlyvisible --name '^Zirkadenberechnung von Dezimalbrüchen$') ]] ||
  fehler "Fenster nach Nein verschwunden"
xdotool windowfocus --sync "$fenster"

# Datei > Beenden, "Ja" (Vorgabe) und "OK": das Programm muss mit 0 enden.
beenden_waehlen
meldung Bestätigung
xdotool key Return
meldung Warnung
xdotool key Return
for _ in $(seq 50); do
  kill -0 "$zirkaden" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$zirkaden" 2>/dev/null && fehler "Programm läuft nach Beenden noch"
status=0
wait "$zirkaden" || status=$?
zirkaden=
[[ $status -eq 0 ]] || fehler "Programm endet mit $status: $(cat "$arbeit/zirkaden.log")"
echo "Beendet mit 0"

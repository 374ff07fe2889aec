#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Das Programm unter einem echten Wayland-Compositor: Weston mit seinem X11-Teil in Xvfb, der
# ihm Tastatur und Maus gibt. Prüft den nativen Start samt app_id des Menüeintrags, lässt
# WaylandTest (Rechne, Dialoge, Meldung, Zoom) dort laufen und zeigt, dass ein Compositor ohne
# Eingabegeräte zu X11 führt oder zu einer deutschen Meldung, nie zum Absturz.
#   waylandtest.sh PROGRAMM WAYLANDTEST MENUEEINTRAG
set -euo pipefail
programm=$(realpath "$1")
test_wayland=$(realpath "$2")
eintrag=$3
source "$(dirname "$0")/xvfb-hilfe.sh"

command -v weston >/dev/null || { echo "weston fehlt (werkzeuge/pakete-tests.txt): übersprungen"; exit 77; }
qt_module=$(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
compgen -G "$qt_module/platforms/libqwayland*" >/dev/null ||
  { echo "Qts Wayland-Modul fehlt (qt6-wayland): übersprungen"; exit 77; }

compositoren=()
trap 'for pid in "${compositoren[@]}"; do kill "$pid" 2>/dev/null || true; done; aufraeumen' EXIT

export XDG_RUNTIME_DIR=$arbeit/laufzeit
mkdir -m 700 "$XDG_RUNTIME_DIR"
export HOME=$arbeit/heim XDG_CONFIG_HOME=$arbeit/heim/.config
mkdir -p "$XDG_CONFIG_HOME"

# compositor_starten NAME BACKEND: startet Weston mit dem Socket NAME und wartet auf ihn.
compositor_starten() {
  weston --backend="$2" --socket="$1" --width=1024 --height=768 --idle-time=0 --no-config \
    >"$arbeit/weston-$1.log" 2>&1 &
  compositoren+=($!)
  for _ in $(seq 100); do
    [[ -S "$XDG_RUNTIME_DIR/$1" ]] && return 0
    sleep 0.1
  done
  fehler "Weston ($2) startet nicht: $(cat "$arbeit/weston-$1.log")"
}

xvfb_starten
compositor_starten zirkaden-sitz x11-backend.so

# 1. Das echte Programm nativ (ohne DISPLAY geht es nur über Wayland), die Protokollzeilen
# zeigen app_id und Titel.
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=zirkaden-sitz WAYLAND_DEBUG=client \
  "$programm" 2>"$arbeit/programm.log" &
zirkaden=$!
for _ in $(seq 200); do
  grep -q 'set_app_id' "$arbeit/programm.log" && break
  kill -0 "$zirkaden" 2>/dev/null || fehler "Programm endete: $(grep -v '^\[' "$arbeit/programm.log")"
  sleep 0.1
done
app_id=$(grep -o 'set_app_id("[^"]*")' "$arbeit/programm.log" | head -n1 | sed 's/.*("\(.*\)")/\1/')
[[ "$app_id" == "$(basename "$eintrag" .desktop)" ]] || fehler "app_id „$app_id“ passt nicht zu $eintrag"
grep -q 'set_title("Zirkadenberechnung von Dezimalbrüchen")' "$arbeit/programm.log" ||
  fehler "kein Fenstertitel im Protokoll"
echo "nativ unter Wayland, app_id $app_id"
# Außer dem Protokoll (Zeilen mit "[") sagt das Programm nichts.
sleep 0.5
meldungen=$(grep -v '^\[' "$arbeit/programm.log" || true)
[[ -z "$meldungen" ]] || fehler "Meldungen unter Wayland: $meldungen"
kill "$zirkaden"
wait "$zirkaden" 2>/dev/null || true
zirkaden=

# 2. Rechne, Dialoge, Meldung und Zoom im Fenster unter Wayland. Qts Wayland-Module geben die
# Objekte ihrer Verbindung beim Ende nicht frei und sind dann schon entladen (LeakSanitizer
# kann sie nicht benennen, also nicht ausnehmen); auf Lecks prüfen die Tests unter offscreen.
if ! env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=zirkaden-sitz WAYLAND_DEBUG=client \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$test_wayland" 2>"$arbeit/test.log"; then
  grep -v '^\[' "$arbeit/test.log" >&2 || true
  fehler "WaylandTest schlägt fehl"
fi
# Die Dialoge hängen beim Compositor am Hauptfenster: jedes set_parent nennt ein Fenster, das
# den Titel des Hauptfensters trägt.
hauptfenster=$(grep -o 'xdg_toplevel@[0-9]*\.set_title("Zirkadenberechnung von Dezimalbrüchen")' \
  "$arbeit/test.log" | sed 's/\.set_title.*//' | sort -u)
eltern=$(grep -o 'set_parent(xdg_toplevel@[0-9]*)' "$arbeit/test.log" | sed 's/set_parent(\(.*\))/\1/' | sort -u)
[[ -n "$eltern" ]] || fehler "kein Dialog hing am Hauptfenster"
for elter in $eltern; do
  grep -qx "$elter" <<<"$hauptfenster" || fehler "ein Dialog hängt an $elter statt am Hauptfenster"
done
echo "Dialoge am Hauptfenster: $(grep -c 'set_parent(xdg_toplevel' "$arbeit/test.log")"

# 3. Ein Compositor ohne Eingabegeräte: ohne X11 eine deutsche Meldung, mit X11 das Fenster über
# XWayland beziehungsweise X11.
compositor_starten zirkaden-kiosk headless-backend.so
status=0
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=zirkaden-kiosk \
  "$programm" >"$arbeit/kiosk.out" 2>"$arbeit/kiosk.err" || status=$?
[[ $status -eq 1 ]] || fehler "ohne Eingabegeräte endet das Programm mit $status: $(cat "$arbeit/kiosk.err")"
grep -q 'WAYLAND_DISPLAY=zirkaden-kiosk, aber der Compositor hat keine Eingabegeräte' "$arbeit/kiosk.err" ||
  fehler "Meldung ohne Eingabegeräte: $(cat "$arbeit/kiosk.err")"
grep -q -- '--rechne' "$arbeit/kiosk.err" || fehler "die Meldung nennt --rechne nicht"
env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=zirkaden-kiosk "$programm" 2>"$arbeit/x11.log" &
zirkaden=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Zirkadenberechnung von Dezimalbrüchen$' >/dev/null ||
  fehler "ohne Eingabegeräte kein Fenster über X11: $(cat "$arbeit/x11.log")"
[[ ! -s "$arbeit/x11.log" ]] || fehler "Meldungen beim Weg über X11: $(cat "$arbeit/x11.log")"
echo "ohne Eingabegeräte: Meldung, mit X11 das Fenster dort"

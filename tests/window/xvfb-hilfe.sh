# SPDX-License-Identifier: GPL-3.0-or-later
# Gemeinsamer Anfang der Tests, die das echte Programm unter Xvfb starten; wird mit `source`
# eingelesen. Legt $arbeit an, räumt beim Ende auf (beendet $zirkaden, $bus und $xserver, wenn
# gesetzt) und bietet `fehler` und `xvfb_starten`.
arbeit=$(mktemp -d)
xserver=
bus=
zirkaden=
aufraeumen() {
  local pid
  for pid in "$zirkaden" "$bus" "$xserver"; do
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
  done
  # Erst wenn die beendeten Prozesse fort sind, schreibt keiner mehr in $arbeit (etwa Mesa in
  # seinen Zwischenspeicher); höchstens 5 s.
  for _ in $(seq 50); do
    [[ -z $(jobs -pr) ]] && break
    sleep 0.1
  done
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
fehler() {
  echo "FEHLER: $*" >&2
  exit 1
}
# Das Programm schreibt nichts in den echten persönlichen Ordner (Qts Dateidialog legt
# QtProject.conf an). Einen Sitzungsbus hat nur, wer ihn selbst startet (die Zugangstests
# laufen mit ZUGANGSTEST_IM_BUS=1 in dbus-run-session); ohne Adresse startete libdbus über
# dbus-launch einen, der weiterliefe.
export HOME=$arbeit/home XDG_CONFIG_HOME=$arbeit/home/.config XDG_DATA_HOME=$arbeit/home/.local/share
export XDG_CACHE_HOME=$arbeit/home/.cache XDG_RUNTIME_DIR=$arbeit/laufzeit
# Testprogramme, die ein Skript startet, behalten diese Ordner (tests/hilfen/TestMain.cpp).
export ZIRKADEN_TESTORDNER=$arbeit
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
[[ ${ZUGANGSTEST_IM_BUS:-} == 1 ]] || export DBUS_SESSION_BUS_ADDRESS=unix:path=$arbeit/kein-bus
# Die Titel sind UTF-8 ("ü", "ä"). Ohne UTF-8-Locale (CI ohne LANG) findet xdotool sie nicht
# und xprop gibt sie als Oktal-Escapes aus. Qt 6 nimmt ohnehin UTF-8.
export LC_ALL=C.UTF-8

# Xvfb sucht sich selbst eine freie Anzeige, damit parallele Läufe sich nicht stören.
xvfb_starten() {
  exec 3>"$arbeit/anzeige"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$arbeit/xvfb.log" 2>&1 &
  xserver=$!
  for _ in $(seq 100); do
    [[ -s "$arbeit/anzeige" ]] && break
    sleep 0.1
  done
  [[ -s "$arbeit/anzeige" ]] || fehler "Xvfb startet nicht: $(cat "$arbeit/xvfb.log")"
  export DISPLAY=":$(head -n1 "$arbeit/anzeige")"
}

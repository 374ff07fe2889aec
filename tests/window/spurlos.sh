#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Die Tests hinterlassen nichts: weder im persönlichen Ordner dessen, der sie startet (Qts
# Dateidialog legte dort QtProject.conf an), noch einen laufenden Prozess (ohne Sitzungsbus
# startete libdbus über dbus-launch einen, der bliebe). Läuft die Dialogtests, den Rauchtest und
# den Zugangstest mit einem leeren HOME, ohne XDG-Ordner und ohne Bus, und sucht danach jeden
# Prozess, der ihre Umgebung geerbt hat (außer dem eigenen Xvfb).
#   spurlos.sh TESTPROGRAMM PROGRAMM
set -euo pipefail
testprogramm=$(realpath "$1")
programm=$(realpath "$2")
hier=$(cd "$(dirname "$0")" && pwd)
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0
melde() { echo "FEHLER: $*" >&2; fehler=1; }

mkdir "$arbeit/home"
export HOME=$arbeit/home ZIRKADEN_SPUR=$arbeit
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS
# Die Dialogtests auf einem eigenen Xvfb, der bis zur Suche unten läuft: ein über dbus-launch
# gestarteter Bus lebte so lange wie seine Anzeige.
exec 3>"$arbeit/anzeige"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$arbeit/xvfb.log" 2>&1 &
xserver=$!
trap 'kill "$xserver" 2>/dev/null; rm -rf "$arbeit"' EXIT
for _ in $(seq 100); do
  [[ -s $arbeit/anzeige ]] && break
  sleep 0.1
done
[[ -s $arbeit/anzeige ]] || { echo "FEHLER: Xvfb startet nicht: $(cat "$arbeit/xvfb.log")" >&2; exit 1; }
DISPLAY=":$(head -n1 "$arbeit/anzeige")" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
  "$testprogramm" --gtest_filter='Dateidialoge.*' >"$arbeit/dialoge.log" 2>&1 ||
  melde "Dialogtests: $(tail -20 "$arbeit/dialoge.log")"
"$hier/rauchtest.sh" "$programm" >"$arbeit/rauch.log" 2>&1 || melde "Rauchtest: $(tail -20 "$arbeit/rauch.log")"
rc=0
"$hier/zugangstest.sh" "$programm" >"$arbeit/zugang.log" 2>&1 || rc=$?
[[ $rc -eq 0 || $rc -eq 77 ]] || melde "Zugangstest: $(tail -20 "$arbeit/zugang.log")"

uebrig=$(find "$HOME" -mindepth 1 | sed "s|^$HOME|~|")
[[ -z $uebrig ]] || melde "im persönlichen Ordner geblieben: $uebrig"
# Beendete Prozesse brauchen einen Augenblick, bis sie aus /proc verschwinden. Die Suche selbst
# (grep, sed) erbt die Umgebung auch: nur was nach ihr noch da ist, zählt.
laufende() {
  local pid kandidaten
  kandidaten=$(grep -laF "ZIRKADEN_SPUR=$arbeit" /proc/[0-9]*/environ 2>/dev/null |
    sed 's|/proc/\([0-9]*\)/environ|\1|' || true)
  for pid in $kandidaten; do
    [[ $pid != "$$" && $pid != "$xserver" && -e /proc/$pid ]] && echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
  done
  return 0
}
for _ in $(seq 20); do
  uebrig=$(laufende)
  [[ -n $uebrig ]] || break
  sleep 0.25
done
[[ -z $uebrig ]] || melde "läuft noch: $uebrig"
exit $fehler

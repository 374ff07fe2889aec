# SPDX-License-Identifier: GPL-3.0-or-later
# Der gemeinsame Anfang der Tests über den echten Zugänglichkeitsbus, von ihnen mit
# "source" eingelesen (ihr erstes Argument ist das Programm): ohne at-spi2-core,
# python3-pyatspi, dbus oder Xvfb übersprungen (77); sonst läuft das Skript in einem eigenen
# Sitzungsbus unter Xvfb (xvfb-hilfe.sh) mit eigenem AT-SPI-Bus. Setzt $programm und $python;
# zugang_hauptfenster_starten [ARGUMENT...] startet das Programm und setzt $zirkaden und
# $fenster.
programm=$(realpath "$1")
launcher=/usr/libexec/at-spi-bus-launcher
# Debians python3-pyatspi gehört zum Python des Systems, nicht zu einem anderen im PATH.
python=/usr/bin/python3
for noetig in Xvfb xdotool dbus-run-session "$launcher"; do
  command -v "$noetig" >/dev/null 2>&1 || { echo "übersprungen: $noetig fehlt"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "übersprungen: python3-pyatspi fehlt"; exit 77; }

if [[ "${ZUGANGSTEST_IM_BUS:-}" != 1 ]]; then
  export ZUGANGSTEST_IM_BUS=1
  exec dbus-run-session -- "$0" "$@"
fi

source "$(dirname "${BASH_SOURCE[0]}")/xvfb-hilfe.sh"
xvfb_starten
"$launcher" --launch-immediately >"$arbeit/bus.log" 2>&1 &
bus=$!
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

zugang_hauptfenster_starten() {
  "$programm" "$@" >"$arbeit/zirkaden.log" 2>&1 &
  zirkaden=$!
  fenster=$(timeout 20 xdotool search --sync --onlyvisible \
    --name '^Zirkadenberechnung von Dezimalbrüchen$' | head -n1) ||
    fehler "kein Fenster erschienen: $(cat "$arbeit/zirkaden.log")"
}

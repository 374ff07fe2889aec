#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Dezimalzahl in Bruch" im echten Programm über den echten Zugänglichkeitsbus: mit der Tastatur
# geöffnet (Alt+E, B), 0,1(6) getippt und umgewandelt; der Bildschirmleser findet das Feld bei
# seinem Namen, den Bruch und die Rechnung mit dem Wort "Periode" statt des Strichs.
# Ohne at-spi2-core, python3-pyatspi, dbus oder Xvfb wird der Test übersprungen (77).
#   uebenzugangstest.sh PROGRAMM
set -euo pipefail
source "$(dirname "$0")/zugang-hilfe.sh"
zugang_hauptfenster_starten
xdotool windowfocus --sync "$fenster"
xdotool key --window "$fenster" alt+e
sleep 0.5
xdotool key b
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dezimalzahl in Bruch$' | head -n1) ||
  fehler "kein Dialog erschienen: $(cat "$arbeit/zirkaden.log")"
xdotool windowfocus --sync "$dialog"
xdotool type --delay 50 '0,1(6)'
xdotool key Return

timeout 60 "$python" - <<'PY' || fehler "Bildschirmleser liest den Dialog nicht: $(cat "$arbeit/zirkaden.log")"
import sys, time
import pyatspi

def suche(knoten, passt, tiefe=0):
    if knoten is None or tiefe > 30:
        return None
    try:
        if passt(knoten):
            return knoten
        for i in range(knoten.childCount):
            gefunden = suche(knoten.getChildAtIndex(i), passt, tiefe + 1)
            if gefunden is not None:
                return gefunden
    except Exception:
        return None
    return None

def warte(passt):
    for _ in range(100):
        gefunden = suche(pyatspi.Registry.getDesktop(0), passt)
        if gefunden is not None:
            return gefunden
        time.sleep(0.2)
    return None

feld = warte(lambda k: k.name == "Dezimalzahl" and k.getRole() == pyatspi.ROLE_TEXT)
if feld is None:
    sys.exit("kein Feld „Dezimalzahl“ auf dem Bus")
print("Feld:", feld.queryText().getText(0, -1))
bruch = warte(lambda k: k.getRole() == pyatspi.ROLE_LABEL and "= 1 : 6" in (k.name or ""))
if bruch is None:
    sys.exit("der Bruch 1 : 6 steht nicht auf dem Bus")
print("Bruch:", bruch.name)
rechnung = warte(lambda k: k.name == "Rechnung")
if rechnung is None or "x = 0,1 Periode 6" not in rechnung.description:
    sys.exit("die Rechnung liest sich nicht mit „Periode“: %r"
             % (rechnung.description if rechnung else None))
print("Rechnung:", rechnung.description)
PY
echo "Bildschirmleser liest Feld, Bruch und Rechnung des Dialogs"

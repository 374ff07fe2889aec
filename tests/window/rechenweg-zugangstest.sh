#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Das Fenster Rechenweg über den echten Zugänglichkeitsbus: das Ergebnis in seiner gesprochenen
# Form, nach zwei Schritten der Satz des Schritts, und die Resttabelle mit ihren Köpfen.
# Ohne at-spi2-core, python3-pyatspi, dbus oder Xvfb wird der Test übersprungen (77).
#   rechenweg-zugangstest.sh PROGRAMM
set -euo pipefail
source "$(dirname "$0")/zugang-hilfe.sh"
"$programm" --rechne 1 7 >"$arbeit/ergebnis.Zrk"
zugang_hauptfenster_starten "$arbeit/ergebnis.Zrk"
rechenweg=
for _ in 1 2 3 4 5; do
  sleep 1
  xdotool windowfocus --sync "$fenster"
  xdotool key --window "$fenster" ctrl+shift+r
  rechenweg=$(timeout 5 xdotool search --sync --onlyvisible --name '^Rechenweg – 1 : 7$' | head -n1) && break
done
[[ -n "$rechenweg" ]] || fehler "kein Fenster Rechenweg: $(cat "$arbeit/zirkaden.log")"
xdotool windowfocus --sync "$rechenweg"
sleep 0.5
# Anfang, dann zwei Schritte weiter.
xdotool key --window "$rechenweg" Home Right Right
export RECHENWEG=$rechenweg

timeout 60 "$python" - <<'PY' || fehler "Bildschirmleser liest den Rechenweg nicht: $(cat "$arbeit/zirkaden.log")"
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

gesprochen = "null Komma Periode eins vier zwei acht fünf sieben"
satz = ("Schritt 2 von 6: 30 durch 7 gleich 4, 4 mal 7 gleich 28, 30 minus 28 gleich 2, "
        "die 0 herunterholen: 20")
notation = division = None
for _ in range(100):
    desktop = pyatspi.Registry.getDesktop(0)
    notation = suche(desktop, lambda k: k.name == gesprochen)
    division = suche(desktop, lambda k: k.name == "Schriftliche Division")
    if notation is not None and division is not None and division.description == satz:
        break
    time.sleep(0.2)
if notation is None:
    sys.exit("das Ergebnis ist nicht in seiner gesprochenen Form auf dem Bus")
print("Ergebnis:", notation.name)
if division is None or division.description != satz:
    sys.exit("Satz des Schritts: %r" % (division.description if division else None))
print("Schritt:", division.description)
tabelle = suche(pyatspi.Registry.getDesktop(0),
                lambda k: k.name == "Reste" and k.getRole() == pyatspi.ROLE_TABLE)
if tabelle is None:
    sys.exit("keine Tabelle der Reste")
t = tabelle.queryTable()
koepfe = [t.getColumnDescription(i) or t.getColumnHeader(i).name for i in range(t.nColumns)]
print("Köpfe:", koepfe)
if koepfe != ["Stelle", "Rest", "Rest · 10", "Ziffer", "neuer Rest"]:
    sys.exit("Köpfe der Tabelle: %r" % koepfe)
PY
echo "Rechenweg auf dem Bus gelesen"

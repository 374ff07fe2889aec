#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Das echte Programm über den echten Zugänglichkeitsbus, wie ein Bildschirmleser es sieht:
# unter Xvfb mit eigenem Sitzungsbus und AT-SPI-Bus. Nach Rechne (1 : 109) muss das
# Ausgabefeld die Ziffern liefern und die der Zirkade als blau (fg-color 0,0,255).
# Ohne at-spi2-core, python3-pyatspi, dbus oder Xvfb wird der Test übersprungen (77).
#   zugangstest.sh PROGRAMM
set -euo pipefail
source "$(dirname "$0")/zugang-hilfe.sh"
zugang_hauptfenster_starten
xdotool windowfocus --sync "$fenster"
export FENSTER=$fenster

timeout 60 "$python" - <<'PY' || fehler "Bildschirmleser liest nicht, was angezeigt wird: $(cat "$arbeit/zirkaden.log")"
import os, subprocess, sys, time
import pyatspi
from gi.repository import GLib

# Rechne zweimal mit 1 : 109: der neue Text der Beschriftung und der gleiche zweite werden je
# genau einmal als neuer Name gemeldet, damit ein Bildschirmleser jedes Ergebnis spricht.
namen = []
def mitschreiben(ereignis):
    quelle = ereignis.source
    if quelle is not None and quelle.getRole() == pyatspi.ROLE_LABEL and quelle.name.startswith("Zirkaden"):
        namen.append(quelle.name)
stand = {"schritt": 0, "seit": time.monotonic(), "zahl": []}
def weiter():
    jetzt = time.monotonic()
    schritt = stand["schritt"]
    if schritt in (0, 2):
        subprocess.run(["xdotool", "key", "--window", os.environ["FENSTER"], "alt+r"], check=True)
        stand.update(schritt=schritt + 1, seit=jetzt)
    elif schritt in (1, 3):
        # Bis zur ersten Meldung warten, dann noch eine Sekunde auf doppelte.
        erwartet = 1 if schritt == 1 else stand["zahl"][0] + 1
        if len(namen) >= erwartet and jetzt - stand["seit"] > 1.5 or jetzt - stand["seit"] > 20:
            stand["zahl"].append(len(namen))
            stand.update(schritt=schritt + 1, seit=jetzt)
            if schritt == 3:
                pyatspi.Registry.stop()
                return False
    return True
pyatspi.Registry.registerEventListener(mitschreiben, "object:property-change:accessible-name")
GLib.timeout_add(100, weiter)
pyatspi.Registry.start()
print("Namensmeldungen der Beschriftung:", stand["zahl"])
if stand["zahl"] != [1, 2]:
    sys.exit("Beschriftung meldet ihren Namen nicht je einmal: %r" % namen)

def suche(knoten, passt, tiefe=0):
    if knoten is None or tiefe > 30:
        return None
    if passt(knoten):
        return knoten
    for i in range(knoten.childCount):
        gefunden = suche(knoten.getChildAtIndex(i), passt, tiefe + 1)
        if gefunden is not None:
            return gefunden
    return None

ausgabe = None
inhalt = ""
for _ in range(100):
    desktop = pyatspi.Registry.getDesktop(0)
    ausgabe = suche(desktop, lambda k: k.name == "Ausgabe" and k.getRole() != pyatspi.ROLE_APPLICATION)
    if ausgabe is not None:
        text = ausgabe.queryText()
        inhalt = text.getText(0, -1)
        if "Zirkade" in inhalt:
            break
    time.sleep(0.2)
if ausgabe is None:
    sys.exit("kein Ausgabefeld auf dem Bus")
print("Rolle:", ausgabe.getRoleName())
zustand = ausgabe.getState()
if zustand.contains(pyatspi.STATE_EDITABLE) or not zustand.contains(pyatspi.STATE_MULTI_LINE):
    sys.exit("Zustand eines schreibgeschützten mehrzeiligen Texts fehlt")
if ausgabe.getRole() == pyatspi.ROLE_FILLER:
    sys.exit("Ausgabefeld ist ein leerer Füller")
if not inhalt.startswith("1:109=0,"):
    sys.exit("Text: %r" % inhalt[:40])
print("Text:", inhalt.splitlines()[0][:30], "...")
text = ausgabe.queryText()
ziffer = inhalt.index("0,") + 3  # die erste Ziffer der Zirkade (Stelle 1)
merkmale, anfang, ende = text.getAttributeRun(ziffer, False)
print("Farbe an", ziffer, ":", dict(m.split(":", 1) for m in merkmale).get("fg-color"), anfang, ende)
if "fg-color:0,0,255" not in merkmale:
    sys.exit("Zirkade nicht blau: %r" % merkmale)
merkmale, anfang, ende = text.getAttributeRun(0, False)
if "fg-color:0,0,0" not in merkmale:
    sys.exit("Anfang nicht schwarz: %r" % merkmale)
zeile, anfang, ende = text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
if not zeile or ende >= len(inhalt.splitlines()[0]) + 1:
    sys.exit("erste Zeile nicht umbrochen: %r" % zeile)
print("erste Zeile:", zeile.strip(), anfang, ende)
ergebnis = suche(pyatspi.Registry.getDesktop(0),
                 lambda k: k.getRole() == pyatspi.ROLE_LABEL and k.name.startswith("Zirkadenlänge"))
if ergebnis is None:
    sys.exit("die Beschriftung nennt das Ergebnis nicht")
print("Beschriftung:", ergebnis.name.replace("\n", " / "))
PY
echo "Bildschirmleser liest das Ergebnis samt Farbe der Zirkade"

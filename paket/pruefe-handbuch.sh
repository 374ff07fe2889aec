#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Setzt die Handbuchseite so, wie lintian sie prüft, und verlangt: keine Warnung von groff,
# ein Kurzname für whatis und die Version des Programms in der Kopfzeile.
#   pruefe-handbuch.sh SEITE VERSION
# Rückgabe 77 heißt "übersprungen" (kein man auf dem Rechner).
set -euo pipefail
seite=$1 version=$2
command -v man >/dev/null || { echo "Übersprungen: man fehlt."; exit 77; }
fehler=0
melde() { echo "FEHLER: $*" >&2; fehler=1; }

# groff meldet Warnungen auf der Fehlerausgabe, endet aber trotzdem mit 0.
warnungen=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$seite" \
  2>&1 >/dev/null) || melde "man endet mit Fehler: $warnungen"
[[ -z $warnungen ]] || melde "Warnungen beim Setzen: $warnungen"

if command -v lexgrog >/dev/null; then
  kurz=$(lexgrog "$seite") || melde "lexgrog findet keine BEZEICHNUNG: $kurz"
  [[ $kurz == *'"zirkaden - '* ]] || melde "whatis-Eintrag: $kurz"
fi

kopf=$(grep -m1 '^\.TH ' "$seite")
[[ $kopf == *"\"Zirkaden $version\""* ]] || melde "Kopfzeile nennt nicht Zirkaden $version: $kopf"
exit $fehler

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Beendet den CUPS-Dienst, den starte-cups.sh im VERZEICHNIS gestartet hat (nur diesen), und
# räumt das Verzeichnis weg.
#   stoppe-cups.sh VERZEICHNIS
set -uo pipefail
verzeichnis=$1
pidfile=$verzeichnis/cupsd.pid
if [[ -f $pidfile ]]; then
  pid=$(cat "$pidfile")
  # Nur wenn die Nummer noch zu einem cupsd mit diesem Verzeichnis gehört.
  if [[ -n $pid ]] && grep -qaF "$verzeichnis/conf" "/proc/$pid/cmdline" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    for _ in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
  fi
fi
# Nur ein Verzeichnis, das starte-cups.sh angelegt hat.
[[ -f $verzeichnis/conf/cups-files.conf ]] && rm -rf "$verzeichnis"
exit 0

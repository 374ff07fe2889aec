#!/usr/bin/env bash
# Beendet den CUPS-Dienst, den starte-cups.sh im VERZEICHNIS gestartet hat (nur diesen).
#   stoppe-cups.sh VERZEICHNIS
set -uo pipefail
pidfile=$1/cupsd.pid
[[ -f $pidfile ]] || exit 0
pid=$(cat "$pidfile")
# Nur wenn die Nummer noch zu einem cupsd mit diesem Verzeichnis gehört.
if [[ -n $pid ]] && grep -qaF "$1/conf" "/proc/$pid/cmdline" 2>/dev/null; then
  kill "$pid" 2>/dev/null
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null
fi
rm -f "$pidfile"
exit 0

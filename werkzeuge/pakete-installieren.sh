#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installiert die fehlenden Debian-Pakete der genannten Listen; vorhandene bleiben unberührt.
# Sind alle da, braucht es weder root noch apt-get. Fehlt etwas und ist man nicht root, nennt
# es den einen apt-get-Befehl, der das Fehlende installiert, und endet mit 1.
#   pakete-installieren.sh LISTE...   etwa werkzeuge/pakete-bau.txt werkzeuge/pakete-tests.txt
set -euo pipefail
[[ $# -gt 0 ]] || { echo "Aufruf: $0 LISTE..." >&2; exit 2; }
fehlend=()
for liste in "$@"; do
  while read -r paket _; do
    [[ -z "$paket" || "$paket" == \#* ]] && continue
    [[ " ${fehlend[*]} " == *" $paket "* ]] && continue
    # Ausstehende Trigger (etwa während ein anderer dpkg-Lauf sie abarbeitet) gelten als da.
    if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null |
      grep -qE 'install ok (installed|triggers-pending|triggers-awaited)'; then
      fehlend+=("$paket")
    fi
  done <"$liste"
done
[[ ${#fehlend[@]} -eq 0 ]] && exit 0
if [[ $(id -u) -ne 0 ]]; then
  {
    echo "Es fehlen Debian-Pakete. Bitte als root ausführen:"
    echo "  apt-get install --no-install-recommends ${fehlend[*]}"
  } >&2
  exit 1
fi
echo "Installiere: ${fehlend[*]}"
export DEBIAN_FRONTEND=noninteractive
# Läuft gerade ein anderer apt- oder dpkg-Aufruf, wartet es auf dessen Sperre.
apt-get -o DPkg::Lock::Timeout=300 update -q
apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends "${fehlend[@]}"

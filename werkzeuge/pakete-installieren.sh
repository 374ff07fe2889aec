#!/usr/bin/env bash
# Installiert die fehlenden Pakete aus pakete.txt; vorhandene bleiben unberührt.
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
fehlend=()
while read -r paket; do
  [[ -z "$paket" || "$paket" == \#* ]] && continue
  if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed'; then
    fehlend+=("$paket")
  fi
done <"$hier/pakete.txt"
[[ ${#fehlend[@]} -eq 0 ]] && exit 0
echo "Installiere: ${fehlend[*]}"
als_root=()
[[ $(id -u) -ne 0 ]] && als_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update -q
"${als_root[@]}" apt-get install -y -q --no-install-recommends "${fehlend[@]}"

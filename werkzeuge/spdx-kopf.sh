#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Setzt die Lizenzzeile "SPDX-License-Identifier: GPL-3.0-or-later" an den Anfang jeder
# Quelldatei, der sie fehlt (bei Skripten nach der #!-Zeile). Ein zweiter Lauf ändert nichts.
#   spdx-kopf.sh [--pruefen] [VERZEICHNIS]
# --pruefen ändert nichts, nennt die Dateien ohne die Zeile und endet dann mit 1.
# Ohne VERZEICHNIS gilt das Repository, in dem das Skript liegt. Quelldateien sind C++, CMake,
# Shell (auch ohne Endung, an der #!-Zeile erkannt), Python und Handbuchseiten; in einem
# Git-Baum nur die Dateien, die Git nicht ignoriert.
set -euo pipefail
# In geschweiften Klammern liest bash das ganze Skript, bevor es läuft: so darf es auch sich
# selbst ändern.
{
pruefen=0
if [[ ${1:-} == --pruefen ]]; then
  pruefen=1
  shift
fi
wurzel=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$wurzel"
zeile='SPDX-License-Identifier: GPL-3.0-or-later'

# Das Kommentarzeichen der Datei, leer für Dateien, die keine Quelldateien sind.
kommentar() {
  case $1 in
    *.cpp | *.cc | *.h | *.hpp) echo '//' ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py) echo '#' ;;
    *.[1-8]) echo '.\"' ;;
    *) if [[ ${1##*/} != *.* ]] && head -c 64 "$1" | head -n1 | grep -qE '^#!.*(sh|bash|python3?)\b'; then
      echo '#'
    fi ;;
  esac
}

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  dateien() { git ls-files -co --exclude-standard -z; }
else
  dateien() { find . -path ./.git -prune -o -path './build*' -prune -o -type f -printf '%P\0'; }
fi

fehlend=0 geaendert=0
while IFS= read -r -d '' datei; do
  [[ -f $datei ]] || continue
  zeichen=$(kommentar "$datei")
  [[ -n $zeichen ]] || continue
  # Vorhanden heißt: als Kommentar allein in der ersten Zeile oder, nach #!, in der zweiten.
  head -n2 "$datei" | grep -qE '^(//|#|\.\\") SPDX-License-Identifier: ' && continue
  if [[ $pruefen -eq 1 ]]; then
    echo "ohne Lizenzzeile: $datei"
    fehlend=$((fehlend + 1))
    continue
  fi
  neu=$(mktemp)
  if [[ $(head -c2 "$datei") == '#!' ]]; then
    { head -n1 "$datei"; echo "$zeichen $zeile"; tail -n +2 "$datei"; } >"$neu"
  else
    { echo "$zeichen $zeile"; cat "$datei"; } >"$neu"
  fi
  # Über die alte Datei schreiben, damit Rechte (ausführbar) bleiben.
  cat "$neu" >"$datei"
  rm -f "$neu"
  geaendert=$((geaendert + 1))
done < <(dateien)

if [[ $pruefen -eq 1 ]]; then
  [[ $fehlend -eq 0 ]] || { echo "$fehlend Dateien ohne \"$zeile\"; werkzeuge/spdx-kopf.sh ergänzt sie." >&2; exit 1; }
  echo "Alle Quelldateien tragen die Lizenzzeile."
else
  echo "Lizenzzeile in $geaendert Dateien ergänzt."
fi
exit
}

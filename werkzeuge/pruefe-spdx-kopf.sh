#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prüft werkzeuge/spdx-kopf.sh an einem kleinen Baum: die Zeile kommt an die richtige Stelle,
# nur in Quelldateien, Rechte bleiben, ein zweiter Lauf ändert nichts, --pruefen meldet.
#   pruefe-spdx-kopf.sh SKRIPT
set -euo pipefail
skript=$1
baum=$(mktemp -d)
trap 'rm -rf "$baum"' EXIT
fehler=0
melde() { echo "FEHLER: $*" >&2; fehler=1; }
zeile='SPDX-License-Identifier: GPL-3.0-or-later'

mkdir -p "$baum/quelle/unter" "$baum/build/x"
printf 'int a;\n' >"$baum/quelle/a.cpp"
printf '// %s\n#pragma once\n' "$zeile" >"$baum/quelle/b.h"
: >"$baum/quelle/leer.h"
printf 'add_library(x)\n' >"$baum/quelle/unter/CMakeLists.txt"
printf '#!/usr/bin/env bash\n# erwähnt SPDX-License-Identifier: nur im Text\necho\n' >"$baum/quelle/s.sh"
printf '#!/bin/sh\necho\n' >"$baum/quelle/lauf"
chmod 755 "$baum/quelle/s.sh" "$baum/quelle/lauf"
printf 'kein Quelltext\n' >"$baum/quelle/notiz.txt"
printf 'Text ohne Endung\n' >"$baum/quelle/LIESMICH"
printf 'int gebaut;\n' >"$baum/build/x/moc.cpp"

if "$skript" --pruefen "$baum" >"$baum/pruefen.log" 2>&1; then
  melde "--pruefen übersieht fehlende Zeilen"
fi
grep -qF 'quelle/a.cpp' "$baum/pruefen.log" || melde "--pruefen nennt a.cpp nicht: $(cat "$baum/pruefen.log")"
[[ $(cat "$baum/quelle/a.cpp") == 'int a;' ]] || melde "--pruefen hat a.cpp geändert"

"$skript" "$baum" >/dev/null
erwarte() {
  [[ $(cat "$baum/quelle/$1") == "$2" ]] || melde "$1 ist: $(cat "$baum/quelle/$1")"
}
erwarte a.cpp "// $zeile"$'\nint a;'
erwarte b.h "// $zeile"$'\n#pragma once'
erwarte leer.h "// $zeile"
erwarte unter/CMakeLists.txt "# $zeile"$'\nadd_library(x)'
erwarte s.sh $'#!/usr/bin/env bash\n'"# $zeile"$'\n# erwähnt SPDX-License-Identifier: nur im Text\necho'
erwarte lauf $'#!/bin/sh\n'"# $zeile"$'\necho'
erwarte notiz.txt 'kein Quelltext'
erwarte LIESMICH 'Text ohne Endung'
[[ $(cat "$baum/build/x/moc.cpp") == 'int gebaut;' ]] || melde "Bauverzeichnis wurde geändert"
[[ -x $baum/quelle/s.sh && -x $baum/quelle/lauf ]] || melde "Skripte sind nicht mehr ausführbar"

# Ein Skript ohne die Zeile, das im Baum liegt, ändert sich selbst, während es läuft.
mkdir -p "$baum/selbst/werkzeuge"
grep -v '^# SPDX-License-Identifier' "$skript" >"$baum/selbst/werkzeuge/spdx-kopf.sh"
chmod 755 "$baum/selbst/werkzeuge/spdx-kopf.sh"
"$baum/selbst/werkzeuge/spdx-kopf.sh" "$baum/selbst" >"$baum/selbst.log" 2>&1 ||
  melde "Lauf über sich selbst: $(cat "$baum/selbst.log")"
[[ $(sed -n 2p "$baum/selbst/werkzeuge/spdx-kopf.sh") == "# $zeile" ]] ||
  melde "Skript hat sich selbst nicht ergänzt"

vorher=$(cd "$baum/quelle" && find . -type f -exec md5sum {} + | sort)
"$skript" "$baum" >/dev/null
nachher=$(cd "$baum/quelle" && find . -type f -exec md5sum {} + | sort)
[[ $vorher == "$nachher" ]] || melde "zweiter Lauf hat etwas geändert"
"$skript" --pruefen "$baum" >/dev/null || melde "--pruefen meldet nach dem Ergänzen noch Dateien"
exit $fehler

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prüft werkzeuge/pakete-installieren.sh und wie starten.sh und testen.sh es rufen: sind alle
# Pakete da, kein root und kein apt-get; fehlt etwas ohne root, genau ein apt-get-Befehl mit
# den fehlenden Paketen und ein Ende ungleich 0; als root das Installieren selbst. apt-get,
# sudo, cmake und (wo alles fehlen soll) dpkg-query sind Attrappen, die nur ihren Aufruf notieren.
#   pruefe-pakete-installieren.sh QUELLVERZEICHNIS
set -euo pipefail
quelle=$1
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0
melde() { echo "FEHLER: $*" >&2; fehler=1; }

# Eine Kopie, damit auch ein anderer Benutzer als der Eigentümer des Quellbaums sie lesen kann.
chmod 755 "$arbeit"
mkdir -p "$arbeit/kopie/werkzeuge" "$arbeit/attrappen" "$arbeit/fehlt-alles" "$arbeit/aufrufe"
cp "$quelle/starten.sh" "$quelle/testen.sh" "$arbeit/kopie/"
cp "$quelle"/werkzeuge/pakete-*.txt "$quelle/werkzeuge/pakete-installieren.sh" "$arbeit/kopie/werkzeuge/"
chmod 777 "$arbeit/aufrufe"
for befehl in apt-get sudo cmake; do
  printf '#!/bin/sh\necho "$*" >>"%s/%s"\n' "$arbeit/aufrufe" "$befehl" >"$arbeit/attrappen/$befehl"
done
printf '#!/bin/sh\nexit 1\n' >"$arbeit/fehlt-alles/dpkg-query"
chmod -R a+rX "$arbeit/kopie" "$arbeit/attrappen" "$arbeit/fehlt-alles"
chmod a+x "$arbeit"/attrappen/* "$arbeit/fehlt-alles/dpkg-query"
pfad="$arbeit/attrappen:$PATH"
installieren=$arbeit/kopie/werkzeuge/pakete-installieren.sh

# Als root läuft der Fall "ohne root" unter dem Benutzer nobody.
ohne_root() {
  if [[ $(id -u) -eq 0 ]]; then setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"; else "$@"; fi
}
# lauf NAME BEFEHL...: Ausgaben nach NAME.aus/NAME.err, Rückgabe nach $rc.
lauf() {
  local name=$1
  shift
  rm -f "$arbeit"/aufrufe/*
  rc=0
  "$@" >"$arbeit/$name.aus" 2>"$arbeit/$name.err" </dev/null || rc=$?
}
keine_aufrufe() {
  for befehl in apt-get sudo cmake; do
    [[ ! -e $arbeit/aufrufe/$befehl ]] || melde "$1: $befehl gerufen: $(cat "$arbeit/aufrufe/$befehl")"
  done
}
# Die eine Zeile mit apt-get in der Meldung muss genau diese Pakete nennen.
befehl_nennt() {
  local name=$1 erwartet=$2 zeilen
  zeilen=$(grep -c 'apt-get' "$arbeit/$name.err" || true)
  [[ $zeilen -eq 1 ]] || melde "$name: $zeilen Zeilen mit apt-get statt einer: $(cat "$arbeit/$name.err")"
  grep -qxF "  apt-get install --no-install-recommends $erwartet" "$arbeit/$name.err" ||
    melde "$name: Befehl nennt nicht \"$erwartet\": $(cat "$arbeit/$name.err")"
  [[ ! -s $arbeit/$name.aus ]] || melde "$name: Ausgabe auf stdout: $(cat "$arbeit/$name.aus")"
}
pakete_aus() { sed -e 's/#.*//' "$@" | awk 'NF {print $1}' | awk '!schon[$0]++' | paste -sd' '; }

# Alles da (Pakete, die jedes Debian hat): still, ohne apt-get, mit und ohne root.
printf '# Kommentar\n\nbash\ndpkg\n' >"$arbeit/da.txt"
chmod a+r "$arbeit/da.txt"
for wer in selbst ohne_root; do
  aufruf=(env PATH="$pfad" "$installieren" "$arbeit/da.txt")
  [[ $wer == ohne_root ]] && aufruf=(ohne_root "${aufruf[@]}")
  lauf da-$wer "${aufruf[@]}"
  [[ $rc -eq 0 ]] || melde "alles da ($wer): Rückgabe $rc: $(cat "$arbeit/da-$wer.err")"
  [[ ! -s $arbeit/da-$wer.aus && ! -s $arbeit/da-$wer.err ]] ||
    melde "alles da ($wer): Ausgabe $(cat "$arbeit/da-$wer.aus" "$arbeit/da-$wer.err")"
  keine_aufrufe "alles da ($wer)"
done

# Zwei fehlende Pakete ohne root: der Befehl nennt nur sie, jedes einmal.
printf 'bash\nzirkaden-probe-fehlt\nzirkaden-probe-fehlt2\n' >"$arbeit/fehlt.txt"
printf 'zirkaden-probe-fehlt\n' >"$arbeit/fehlt-doppelt.txt"
chmod a+r "$arbeit"/fehlt*.txt
lauf fehlt ohne_root env PATH="$pfad" "$installieren" "$arbeit/fehlt.txt" "$arbeit/fehlt-doppelt.txt"
[[ $rc -ne 0 ]] || melde "fehlende Pakete ohne root: Rückgabe 0"
befehl_nennt fehlt "zirkaden-probe-fehlt zirkaden-probe-fehlt2"
keine_aufrufe "fehlende Pakete ohne root"

# starten.sh nennt nur die Pakete zum Bauen, testen.sh auch die der Tests; keines baut dann.
lauf starten ohne_root env PATH="$arbeit/fehlt-alles:$pfad" "$arbeit/kopie/starten.sh"
[[ $rc -ne 0 ]] || melde "starten.sh ohne Pakete: Rückgabe 0"
befehl_nennt starten "$(pakete_aus "$arbeit/kopie/werkzeuge/pakete-bau.txt")"
keine_aufrufe "starten.sh ohne Pakete"
lauf testen ohne_root env PATH="$arbeit/fehlt-alles:$pfad" "$arbeit/kopie/testen.sh"
[[ $rc -ne 0 ]] || melde "testen.sh ohne Pakete: Rückgabe 0"
befehl_nennt testen "$(pakete_aus "$arbeit/kopie/werkzeuge/pakete-bau.txt" "$arbeit/kopie/werkzeuge/pakete-tests.txt")"
keine_aufrufe "testen.sh ohne Pakete"

# Als root installiert es das Fehlende selbst.
if [[ $(id -u) -eq 0 ]]; then
  lauf root env PATH="$pfad" "$installieren" "$arbeit/fehlt.txt"
  [[ $rc -eq 0 ]] || melde "als root: Rückgabe $rc: $(cat "$arbeit/root.err")"
  erwartet=$'-o DPkg::Lock::Timeout=300 update -q\n-o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends zirkaden-probe-fehlt zirkaden-probe-fehlt2'
  [[ -f $arbeit/aufrufe/apt-get && $(cat "$arbeit/aufrufe/apt-get") == "$erwartet" ]] ||
    melde "als root: apt-get-Aufrufe: $(cat "$arbeit/aufrufe/apt-get" 2>/dev/null)"
else
  echo "Hinweis: ohne root wird das Installieren selbst nicht ausprobiert."
fi
exit $fehler

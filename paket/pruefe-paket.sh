#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Baut das .deb aus dem Bauverzeichnis, prüft es (wo vorhanden auch mit lintian), installiert
# es mit apt-get, startet das installierte Programm ohne Bildschirm und entfernt es wieder.
#   pruefe-paket.sh CPACK BAUVERZEICHNIS
# Ohne root-Rechte wird nur gebaut und geprüft; Rückgabe 77 heißt "übersprungen".
set -euo pipefail
cpack_befehl=$1 bau=$2
command -v dpkg-deb >/dev/null || { echo "Übersprungen: dpkg-deb fehlt, kein Debian-Rechner."; exit 77; }
arbeit=$(mktemp -d)
programm=
installiert=0
haupt=$BASHPID
aufraeumen() {
  # Nur das Skript selbst räumt auf, kein Kindprozess, der die Falle geerbt hat.
  [[ $BASHPID == "$haupt" ]] || return 0
  [[ -n $programm ]] && kill "$programm" 2>/dev/null
  [[ $installiert -eq 1 ]] && entfernen
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
fehler=0
melde() { echo "FEHLER: $*" >&2; fehler=1; }

# Eigenes Ausgabeverzeichnis, damit ein gleichzeitiges "cpack" im Bauverzeichnis nicht stört.
"$cpack_befehl" -G DEB --config "$bau/CPackConfig.cmake" -B "$arbeit" >"$arbeit/cpack.log" 2>&1 ||
  { cat "$arbeit/cpack.log" >&2; echo "FEHLER: cpack" >&2; exit 1; }
pakete=("$arbeit"/zirkaden_*.deb)
[[ ${#pakete[@]} -eq 1 && -f ${pakete[0]} ]] || { echo "FEHLER: kein .deb gebaut" >&2; exit 1; }
paket=${pakete[0]}

# Schriften und Übersetzungen lädt das Programm erst zur Laufzeit; shlibdeps sieht sie nicht
# (libcups bindet der Druckhelfer).
abhaengig=$(dpkg-deb -f "$paket" Depends)
for noetig in fonts-liberation fonts-comic-neue qt6-translations-l10n libcups2 libqt6widgets6 \
  libqt6gui6; do
  grep -qE "(^|, )$noetig( |,|$)" <<<"$abhaengig" || melde "Depends ohne $noetig: $abhaengig"
done
# Unter Wayland nativ, wo Qts Wayland-Modul da ist; ohne es über XWayland.
[[ $(dpkg-deb -f "$paket" Recommends) == qt6-wayland ]] ||
  melde "Recommends ist nicht qt6-wayland: $(dpkg-deb -f "$paket" Recommends)"
[[ $(dpkg-deb -f "$paket" Section) == education ]] || melde "Section ist nicht education"
inhalt=$(dpkg-deb -c "$paket" | awk '{print $6}')
for datei in ./usr/bin/zirkaden ./usr/share/applications/zirkaden.desktop \
  ./usr/share/mime/packages/zirkaden.xml ./usr/share/icons/hicolor/48x48/apps/zirkaden.png \
  ./usr/share/man/man1/zirkaden.1.gz ./usr/share/doc/zirkaden/copyright \
  ./usr/share/doc/zirkaden/changelog.Debian.gz ./usr/share/lintian/overrides/zirkaden \
  ./usr/libexec/zirkaden/zirkaden-drucken; do
  grep -qxF "$datei" <<<"$inhalt" || melde "$datei fehlt im Paket"
done
[[ $fehler -eq 0 ]] || exit 1

# Die Version des Pakets ist die des obersten Eintrags im Änderungsprotokoll: wer die Version
# des Programms erhöht, schreibt dort einen Eintrag dazu.
dpkg-deb -x "$paket" "$arbeit/inhalt"
version=$(dpkg-deb -f "$paket" Version)
eintrag=$(zcat "$arbeit/inhalt/usr/share/doc/zirkaden/changelog.Debian.gz" | head -n1)
[[ $eintrag == "zirkaden ($version) "* ]] || melde "Änderungsprotokoll beginnt nicht mit $version: $eintrag"
[[ $version == *-* ]] || melde "Version $version ohne Debian-Revision"
[[ $(head -n1 "$arbeit/inhalt/usr/share/doc/zirkaden/copyright") == \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
  melde "copyright ist nicht maschinenlesbar (DEP-5)"
# libcups mit TLS, Kerberos und Avahi bindet nur der Druckhelfer, den das Programm zum Drucken
# startet; im Programm kämen sie bei jedem Start mit.
bibliotheken=$(readelf -d "$arbeit/inhalt/usr/bin/zirkaden")
grep -q 'NEEDED.*libcups' <<<"$bibliotheken" &&
  melde "zirkaden ist gegen libcups gelinkt, statt es erst beim Drucken zu laden"

# lintian darf keinen Fehler und keine Warnung finden; Hinweise (I:, P:) stehen nur im Protokoll.
if command -v lintian >/dev/null; then
  if ! lintian --fail-on error,warning --info --display-info --pedantic "$paket" \
    >"$arbeit/lintian.log" 2>&1; then
    melde "lintian: $(cat "$arbeit/lintian.log")"
  else
    grep -E '^[IP]:' "$arbeit/lintian.log" || true
  fi
else
  echo "Hinweis: lintian fehlt, das Paket wird nicht mit lintian geprüft."
fi
[[ $fehler -eq 0 ]] || exit 1

if [[ $(id -u) -ne 0 ]]; then
  echo "Übersprungen: Installieren mit apt-get braucht root-Rechte (Paket ist gebaut und geprüft)."
  exit 77
fi

# Mehrere Bauverzeichnisse auf einem Rechner dürfen nur nacheinander installieren.
sperren=/run/lock
[[ -d $sperren ]] || sperren=/tmp
exec 9>"$sperren/zirkaden-pakettest.lock"
flock -w 600 9 || { echo "FEHLER: Sperre für die Paketprüfung nicht erhalten" >&2; exit 1; }
export DEBIAN_FRONTEND=noninteractive
apt_get=(apt-get -y -q -o DPkg::Lock::Timeout=300)
entfernen() {
  "${apt_get[@]}" remove zirkaden >"$arbeit/remove.log" 2>&1 ||
    { cat "$arbeit/remove.log" >&2; echo "FEHLER: apt-get remove" >&2; return 1; }
}

installiert=1
# --reinstall, weil ein anderer Bau mit derselben Versionsnummer schon installiert sein kann.
"${apt_get[@]}" install --reinstall "$paket" >"$arbeit/install.log" 2>&1 ||
  { cat "$arbeit/install.log" >&2; echo "FEHLER: apt-get install" >&2; exit 1; }
[[ $(dpkg-query -S /usr/bin/zirkaden 2>/dev/null) == "zirkaden: /usr/bin/zirkaden" ]] ||
  melde "/usr/bin/zirkaden gehört nicht zum Paket zirkaden"

# Ohne Bildschirm starten; nach zwei Sekunden muss das Programm noch laufen.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen /usr/bin/zirkaden \
  >"$arbeit/programm.log" 2>&1 &
programm=$!
sleep 2
if kill -0 "$programm" 2>/dev/null; then
  kill "$programm"
  wait "$programm" 2>/dev/null || true
else
  wait "$programm" && rc=0 || rc=$?
  melde "zirkaden lief keine zwei Sekunden (Rückgabe $rc): $(cat "$arbeit/programm.log")"
fi
programm=

installiert=0
entfernen || fehler=1
[[ ! -e /usr/bin/zirkaden ]] || melde "/usr/bin/zirkaden ist nach apt-get remove noch da"
exit $fehler

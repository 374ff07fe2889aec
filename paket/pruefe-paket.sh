#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Baut das Debian-Paket wie Debian (dpkg-buildpackage -us -uc -b) aus einer Kopie der Quellen,
# prüft Felder, Inhalt, Härtung und lintian, und führt die Tests aus debian/tests mit dem
# ausgepackten Programm aus.
#   pruefe-paket.sh QUELLVERZEICHNIS VERSION
# Nur mit ZIRKADEN_PAKET_INSTALLIEREN=1 (./testen.sh --paket-installieren, so die CI) und als
# root installiert es das Paket mit apt-get, führt die Tests mit dem installierten Programm aus
# und entfernt es wieder; ein schon installiertes Zirkaden bleibt, wie es ist.
# Rückgabe 77 heißt "übersprungen".
set -euo pipefail
quelle=$1 version=$2
for noetig in dpkg-buildpackage dh dpkg-deb; do
  command -v "$noetig" >/dev/null ||
    { echo "Übersprungen: $noetig fehlt (Pakete dpkg-dev und debhelper)."; exit 77; }
done
arbeit=$(mktemp -d)
installiert=0
haupt=$BASHPID
aufraeumen() {
  # Nur das Skript selbst räumt auf, kein Kindprozess, der die Falle geerbt hat.
  [[ $BASHPID == "$haupt" ]] || return 0
  [[ $installiert -eq 1 ]] && entfernen
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
fehler=0
melde() { echo "FEHLER: $*" >&2; fehler=1; }
# Nichts in den echten persönlichen Ordner.
export HOME=$arbeit/home
mkdir -p "$HOME"

# dpkg-buildpackage schreibt in debian/ und legt das Paket neben den Quellbaum: beides in der
# Kopie. Bauverzeichnisse und Git bleiben draußen.
mkdir "$arbeit/quelle"
tar -C "$quelle" --exclude=./.git --exclude='./build*' --exclude='./obj-*' \
  --exclude=./debian/zirkaden --exclude=./debian/.debhelper -cf - . | tar -C "$arbeit/quelle" -xf -
(cd "$arbeit/quelle" &&
  DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b >"$arbeit/bau.log" 2>&1) ||
  { tail -40 "$arbeit/bau.log" >&2; echo "FEHLER: dpkg-buildpackage" >&2; exit 1; }
pakete=("$arbeit"/zirkaden_*.deb)
[[ ${#pakete[@]} -eq 1 && -f ${pakete[0]} ]] || { echo "FEHLER: kein .deb gebaut" >&2; exit 1; }
paket=${pakete[0]}
aenderungen=("$arbeit"/zirkaden_*.changes)

# Die Version des Pakets ist die des Programms mit Debian-Revision: wer die Version in
# CMakeLists.txt erhöht, schreibt oben in debian/changelog einen Eintrag dazu.
paketversion=$(dpkg-deb -f "$paket" Version)
[[ $paketversion == "$version-"* ]] || melde "Paketversion $paketversion passt nicht zu $version"
# Schriften und Übersetzungen lädt das Programm erst zur Laufzeit; dh_shlibdeps sieht sie nicht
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
  ./usr/share/metainfo/de.zirkaden.zirkaden.metainfo.xml ./usr/share/man/man1/zirkaden.1.gz \
  ./usr/share/doc/zirkaden/copyright ./usr/share/doc/zirkaden/changelog.Debian.gz \
  ./usr/share/lintian/overrides/zirkaden ./usr/libexec/zirkaden/zirkaden-drucken; do
  grep -qxF "$datei" <<<"$inhalt" || melde "$datei fehlt im Paket"
done
[[ $fehler -eq 0 ]] || exit 1

dpkg-deb -x "$paket" "$arbeit/inhalt"
programm=$arbeit/inhalt/usr/bin/zirkaden
[[ $(head -n1 "$arbeit/inhalt/usr/share/doc/zirkaden/copyright") == \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
  melde "copyright ist nicht maschinenlesbar (DEP-5)"
# libcups mit TLS, Kerberos und Avahi bindet nur der Druckhelfer, den das Programm zum Drucken
# startet; im Programm kämen sie bei jedem Start mit.
dynamisch=$(readelf -d "$programm")
grep -q 'NEEDED.*libcups' <<<"$dynamisch" &&
  melde "zirkaden ist gegen libcups gelinkt, statt es erst beim Drucken zu laden"
# Die Härtung aus dpkg-buildflags: PIE, RELRO, sofortiges Binden, Stapelschutz, Fortify.
for binaer in "$programm" "$arbeit/inhalt/usr/libexec/zirkaden/zirkaden-drucken"; do
  name=${binaer##*/}
  [[ $(readelf -h "$binaer" | awk '/Type:/ {print $2}') == DYN ]] || melde "$name ist kein PIE"
  grep -q GNU_RELRO <<<"$(readelf -lW "$binaer")" || melde "$name ohne RELRO"
  grep -qE 'BIND_NOW|FLAGS.*\bNOW\b' <<<"$(readelf -d "$binaer")" ||
    melde "$name ohne sofortiges Binden (-z now)"
done
grep -q '__stack_chk_fail' <<<"$(readelf --dyn-syms -W "$programm")" || melde "zirkaden ohne Stapelschutz"
# Fortify zeigt sich im Programm nur, wo eine Puffergröße beim Übersetzen feststeht; darum im
# Protokoll: jede unserer Quellen mit -D_FORTIFY_SOURCE übersetzt.
uebersetzt=$(grep -E ' -c [^ ]*/quelle/[^ ]*\.cpp$' "$arbeit/bau.log" || true)
[[ -n $uebersetzt ]] || melde "keine Übersetzungszeile im Bauprotokoll"
ohne=$({ grep -v -e '-D_FORTIFY_SOURCE=' <<<"$uebersetzt" || true
  grep -v -e '-fstack-protector-strong' <<<"$uebersetzt" || true; } | head -n3)
[[ -z $ohne ]] || melde "übersetzt ohne Fortify oder Stapelschutz: $ohne"

# lintian darf keinen Fehler und keine Warnung finden; Hinweise (I:, P:) stehen nur im Protokoll.
if command -v lintian >/dev/null; then
  if ! lintian --fail-on error,warning --info --display-info --pedantic "${aenderungen[0]}" \
    >"$arbeit/lintian.log" 2>&1; then
    melde "lintian: $(cat "$arbeit/lintian.log")"
  else
    grep -E '^[IP]:' "$arbeit/lintian.log" || true
  fi
else
  echo "Hinweis: lintian fehlt, das Paket wird nicht mit lintian geprüft."
fi
[[ $fehler -eq 0 ]] || exit 1

# Die Tests des Pakets (autopkgtest), mit dem Programm aus dem ausgepackten Paket.
tests_ausfuehren() {
  local test
  for test in $(sed -n 's/^Tests: *//p' "$quelle/debian/tests/control"); do
    AUTOPKGTEST_TMP=$(mktemp -d "$arbeit/test.XXXXXX") PATH="$1:$PATH" \
      "$quelle/debian/tests/$test" >"$arbeit/test.log" 2>&1 ||
      melde "debian/tests/$test ($2): $(cat "$arbeit/test.log")"
  done
}
tests_ausfuehren "$arbeit/inhalt/usr/bin" ausgepackt
[[ $fehler -eq 0 ]] || exit 1

if [[ ${ZIRKADEN_PAKET_INSTALLIEREN:-} != 1 ]]; then
  echo "Gebaut und geprüft, nicht installiert (installieren: ./testen.sh --paket-installieren als root)."
  exit 0
fi
if [[ $(id -u) -ne 0 ]]; then
  echo "Übersprungen: Installieren mit apt-get braucht root (Paket ist gebaut und geprüft)."
  exit 77
fi
if [[ $(dpkg-query -W -f='${Status}' zirkaden 2>/dev/null || true) == *'ok installed'* ]]; then
  echo "Übersprungen: zirkaden ist auf diesem Rechner installiert und bleibt es (Paket ist gebaut und geprüft)."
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
  "${apt_get[@]}" purge zirkaden >"$arbeit/remove.log" 2>&1 ||
    { cat "$arbeit/remove.log" >&2; echo "FEHLER: apt-get purge" >&2; return 1; }
}

installiert=1
"${apt_get[@]}" install --no-install-recommends "$paket" >"$arbeit/install.log" 2>&1 ||
  { cat "$arbeit/install.log" >&2; echo "FEHLER: apt-get install" >&2; exit 1; }
[[ $(dpkg-query -S /usr/bin/zirkaden 2>/dev/null) == "zirkaden: /usr/bin/zirkaden" ]] ||
  melde "/usr/bin/zirkaden gehört nicht zum Paket zirkaden"
tests_ausfuehren /usr/bin installiert

installiert=0
entfernen || fehler=1
[[ ! -e /usr/bin/zirkaden ]] || melde "/usr/bin/zirkaden ist nach apt-get purge noch da"
[[ $fehler -ne 0 ]] || echo "Installiert, mit dem installierten Programm geprüft und wieder entfernt."
exit $fehler

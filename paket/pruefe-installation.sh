#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installiert das Bauverzeichnis in ein leeres Verzeichnis und prüft, dass Menüeintrag,
# Symbole, AppStream-Beschreibung, Dateityp, Handbuchseite und Lizenz dort liegen, wo Desktop
# und Debian sie suchen.
#   pruefe-installation.sh CMAKE BAUVERZEICHNIS APPSTREAM-ID
set -euo pipefail
cmake_befehl=$1 bau=$2 kennung=$3
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
fehler=0
melde() { echo "FEHLER: $*" >&2; fehler=1; }

"$cmake_befehl" --install "$bau" --prefix "$ziel/usr" >/dev/null
share=$ziel/usr/share

[[ -x $ziel/usr/bin/zirkaden ]] || melde "usr/bin/zirkaden fehlt oder ist nicht ausführbar"
# Dort sucht das Programm seinen Druckhelfer: ../libexec/zirkaden/ neben sich.
[[ -x $ziel/usr/libexec/zirkaden/zirkaden-drucken ]] ||
  melde "usr/libexec/zirkaden/zirkaden-drucken fehlt oder ist nicht ausführbar"
for datei in applications/zirkaden.desktop metainfo/$kennung.metainfo.xml \
  mime/packages/zirkaden.xml icons/hicolor/scalable/apps/zirkaden.svg man/man1/zirkaden.1.gz \
  doc/zirkaden/copyright doc/zirkaden/changelog.Debian.gz; do
  [[ -f $share/$datei ]] || melde "usr/share/$datei fehlt"
done

# hicolor sucht ein Symbol nur in dem Ordner, dessen Größe es wirklich hat.
for groesse in 32 48 64 128 256; do
  bild=$share/icons/hicolor/${groesse}x${groesse}/apps/zirkaden.png
  if [[ ! -f $bild ]]; then
    melde "Symbol ${groesse}x${groesse} fehlt"
  elif ! file -b "$bild" | grep -q "^PNG image data, $groesse x $groesse,"; then
    melde "Symbol ${groesse}x${groesse} hat die falsche Größe: $(file -b "$bild")"
  fi
done

desktop-file-validate "$share/applications/zirkaden.desktop" || melde "Menüeintrag ungültig"
# Der Menüeintrag übernimmt die angeklickte Datei und meldet sich für genau den Typ an, den
# das Paket selbst beschreibt.
eintrag=$share/applications/zirkaden.desktop
grep -qx 'Exec=zirkaden %f' "$eintrag" || melde "Exec übergibt keine Datei: $(grep '^Exec=' "$eintrag")"
dateityp=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$share/mime/packages/zirkaden.xml")
grep -qx "MimeType=$dateityp;" "$eintrag" || melde "MimeType ist nicht $dateityp: $(grep '^MimeType=' "$eintrag")"
# validate-tree prüft auch, ob Menüeintrag und Symbol zur AppStream-Beschreibung passen.
appstreamcli validate-tree --no-net --explain "$ziel" || melde "AppStream-Baum ungültig"

# Der Dateityp muss sich übersetzen lassen und .Zrk wie .zrk als Unterart von RTF kennen.
ausgabe=$(update-mime-database -V "$share/mime" 2>&1) || melde "update-mime-database: $ausgabe"
if grep -qi -e warn -e error <<<"$ausgabe"; then melde "update-mime-database: $ausgabe"; fi
for muster in '*.Zrk' '*.zrk'; do
  grep -qF ":application/x-zirkaden:$muster" "$share/mime/globs2" ||
    melde "Muster $muster fehlt in globs2"
done
grep -qxF "application/x-zirkaden text/rtf" "$share/mime/subclasses" ||
  melde "application/x-zirkaden ist keine Unterart von text/rtf"
grep -qxF "application/x-zirkaden:zirkaden" "$share/mime/icons" ||
  melde "application/x-zirkaden hat nicht das Programmsymbol"

# Wie ein Dateimanager den Typ einer Datei bestimmt: Endung vor Inhalt, RTF bleibt RTF.
if command -v gio >/dev/null; then
  printf '{\\rtf1\\ansi 1:7=0,142857\\par}' >"$ziel/Ergebnis.Zrk"
  cp "$ziel/Ergebnis.Zrk" "$ziel/ERGEBNIS.ZRK"
  cp "$ziel/Ergebnis.Zrk" "$ziel/Brief.rtf"
  for paar in Ergebnis.Zrk=application/x-zirkaden ERGEBNIS.ZRK=application/x-zirkaden \
    Brief.rtf=application/rtf; do
    typ=$(XDG_DATA_DIRS="$share:/usr/share" gio info -a standard::content-type \
      "$ziel/${paar%%=*}" | sed -n 's/.*content-type: //p')
    [[ $typ == "${paar#*=}" ]] || melde "${paar%%=*} gilt als '$typ' statt ${paar#*=}"
  done
  # Welches Programm ein Dateimanager für den Typ anbietet. GLib liest dafür den Zwischenspeicher
  # von update-desktop-database und nimmt nur Einträge, deren Programm im PATH liegt.
  if command -v update-desktop-database >/dev/null; then
    update-desktop-database "$share/applications"
    programme=$(PATH="$ziel/usr/bin:$PATH" XDG_DATA_DIRS="$share:/usr/share" \
      XDG_DATA_HOME="$ziel/daten" XDG_CONFIG_HOME="$ziel/einstellungen" gio mime "$dateityp")
    # Erste Zeile: das Standardprogramm (die Anführungszeichen darin hängen von der Locale ab).
    [[ $(head -n1 <<<"$programme") == *": zirkaden.desktop" ]] ||
      melde "zirkaden.desktop ist nicht das Programm für $dateityp: $programme"
  fi
else
  echo "Hinweis: gio fehlt, die Erkennung des Dateityps wird nicht ausprobiert."
fi

exit $fehler

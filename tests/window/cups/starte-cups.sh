#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Startet einen eigenen CUPS-Dienst für die Drucktests, mit eigenem Verzeichnis und eigenem
# Socket; der CUPS-Dienst des Rechners bleibt unberührt.
#   starte-cups.sh VERZEICHNIS leer|pdf|ablehnend
# leer: keine Warteschlange. pdf: Standarddrucker "ZirkadenPDF", der in
# VERZEICHNIS/pdf/ausdruck.pdf druckt. ablehnend: derselbe, nimmt aber keine Aufträge an.
set -euo pipefail
verzeichnis=$1 art=$2
hier=$(cd "$(dirname "$0")" && pwd)

"$hier/stoppe-cups.sh" "$verzeichnis"
rm -rf "$verzeichnis"
mkdir -p "$verzeichnis"/{conf,spool,log,cache,state,pdf,tmp}

cat >"$verzeichnis/conf/cupsd.conf" <<KONF
Listen $verzeichnis/sock
LogLevel info
Browsing Off
DefaultShared No
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
# Der Dienst gehört dem, der die Tests startet: auch ohne root darf er Drucker einrichten.
DefaultAuthType None
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
KONF
# Ohne TempDir legt cupsd ihn im Spool an, beschreibbar für die Filter (Benutzer lp).
cat >"$verzeichnis/conf/cups-files.conf" <<KONF
FileDevice Yes
ServerRoot $verzeichnis/conf
RequestRoot $verzeichnis/spool
CacheDir $verzeichnis/cache
StateDir $verzeichnis/state
AccessLog $verzeichnis/log/access_log
ErrorLog $verzeichnis/log/error_log
PageLog $verzeichnis/log/page_log
Printcap $verzeichnis/printcap
KONF

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
lpadmin=$(command -v lpadmin || echo /usr/sbin/lpadmin)
lpinfo=$(command -v lpinfo || echo /usr/sbin/lpinfo)
export CUPS_SERVER=$verzeichnis/sock CUPS_SERVERROOT=$verzeichnis/conf

scheitern() {
  echo "FEHLER: $*" >&2
  cat "$verzeichnis/log/cupsd.out" "$verzeichnis/log/error_log" 2>/dev/null | tail -30 >&2
  "$hier/stoppe-cups.sh" "$verzeichnis"
  exit 1
}

# Vordergrund (-f), damit die Prozessnummer die des Dienstes ist.
"$cupsd" -f -c "$verzeichnis/conf/cupsd.conf" -s "$verzeichnis/conf/cups-files.conf" \
  >"$verzeichnis/log/cupsd.out" 2>&1 </dev/null &
echo $! >"$verzeichnis/cupsd.pid"

bereit=
for _ in $(seq 1 150); do
  kill -0 "$(cat "$verzeichnis/cupsd.pid")" 2>/dev/null || scheitern "cupsd hat sich beendet"
  if timeout 5 lpstat -r >/dev/null 2>&1; then bereit=1 && break; fi
  sleep 0.2
done
[[ -n $bereit ]] || scheitern "cupsd antwortet nicht auf $CUPS_SERVER"

[[ $art == leer ]] && exit 0

# Der "Generic PDF Printer" von cups-filters: behält die Textebene des PDF.
ppd=$(timeout 60 "$lpinfo" -m 2>/dev/null | awk '/Generic PDF Printer/ {print $1; exit}') || true
if [[ -n $ppd ]]; then
  ppd_wahl=(-m "$ppd")
elif [[ -f /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd ]]; then
  ppd_wahl=(-P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd)
else
  scheitern "kein PPD \"Generic PDF Printer\" (Paket cups-filters)"
fi
timeout 30 "$lpadmin" -p ZirkadenPDF -E -v "file://$verzeichnis/pdf/ausdruck.pdf" \
  "${ppd_wahl[@]}" 2>&1 | grep -v "deprecated" >&2 || true
timeout 30 "$lpadmin" -d ZirkadenPDF || scheitern "lpadmin -d"
[[ $(timeout 10 lpstat -d) == *ZirkadenPDF* ]] || scheitern "ZirkadenPDF ist nicht Standarddrucker"
if [[ $art == ablehnend ]]; then
  timeout 30 cupsreject ZirkadenPDF || scheitern "cupsreject"
fi
exit 0

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prüft, dass alle C++-Quellen so formatiert sind, wie clang-format sie mit .clang-format setzt;
# ändert nichts. Mit --anwenden formatiert es sie stattdessen.
#   werkzeuge/formatierung.sh [--anwenden]
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' quellen < <(git ls-files -co --exclude-standard -z -- '*.cpp' '*.h')
else
  mapfile -d '' quellen < <(find . -path ./.git -prune -o -path './build*' -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
if [[ ${1:-} == --anwenden ]]; then
  clang-format -i "${quellen[@]}"
elif [[ $# -eq 0 ]]; then
  clang-format --dry-run -Werror "${quellen[@]}"
  echo "${#quellen[@]} Quellen sind formatiert."
else
  echo "Aufruf: $0 [--anwenden]" >&2
  exit 2
fi

#!/usr/bin/env bash
# Every option that a program's --help lists has its entry among the OPTIONS of its manual
# page, headed as --help shows it (-u, --uncompressed), and its place in the SYNOPSIS.
# Usage: man-page-options.sh PROGRAM PAGE.gz
set -euo pipefail
help=$("$1" --help)
# So wide that no line of a paragraph breaks or hyphenates.
rendered=$(MANWIDTH=1000 man -l "$2" | col -bx)
section() { sed -n "/^$1\$/,/^[A-Z]/p" <<<"$rendered"; }
synopsis=$(section SYNOPSIS)
options=$(section OPTIONS)

checked=0 failures=0
while IFS= read -r line; do
  [[ $line =~ ^\ +((-[[:alpha:]]),\ )?(--[[:alnum:]-]+)(\ [[:upper:]]+)?\ \  ]] || continue
  option=${BASH_REMATCH[3]} head="${BASH_REMATCH[2]:+${BASH_REMATCH[2]}, }${BASH_REMATCH[3]}"
  checked=$((checked + 1))
  grep -qE -- "^ {7}$head([= ]|\$)" <<<"$options" ||
    { echo "man-page-options: $2 has no entry for $head" >&2; failures=$((failures + 1)); }
  grep -qE -- "$option([^[:alnum:]-]|\$)" <<<"$synopsis" ||
    { echo "man-page-options: $2 lacks $option in its SYNOPSIS" >&2; failures=$((failures + 1)); }
done <<<"$help"
((checked > 0)) || { echo "man-page-options: no options found in $1 --help" >&2; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo "man-page-options: the $checked options of $(basename "$1") --help are in $(basename "$2")"

#!/usr/bin/env bash
# The manual pages render with man, and groff finds nothing to warn about in them.
# Usage: man-pages.sh PAGE.gz...
set -euo pipefail
for page in "$@"; do
  warnings=$(zcat "$page" | groff -man -ww -z -b -Tutf8 2>&1) ||
    { echo "man-pages: groff failed on $page: $warnings" >&2; exit 1; }
  [ -z "$warnings" ] || { echo "man-pages: $page: $warnings" >&2; exit 1; }
  rendered=$(MANWIDTH=80 man -l "$page" 2>&1 | col -b) ||
    { echo "man-pages: man cannot render $page: $rendered" >&2; exit 1; }
  name=$(basename "$page" .1.gz)
  grep -q "^NAME" <<<"$rendered" && grep -q "$name" <<<"$rendered" ||
    { echo "man-pages: $page renders without its NAME section" >&2; exit 1; }
done
echo "man-pages: $# pages render without warnings"

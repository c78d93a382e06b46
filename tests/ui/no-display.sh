#!/usr/bin/env bash
# Without a display the window program says so in one line, points to quillark-convert and
# fails. Usage: no-display.sh QUILLARK
set -euo pipefail
status=0
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1 >/dev/null) || status=$?
[ "$status" -ne 0 ] || { echo "no-display: exit code 0 without a display" >&2; exit 1; }
[ "$(wc -l <<<"$message")" -eq 1 ] || { echo "no-display: not one line: $message" >&2; exit 1; }
grep -q 'no display' <<<"$message" && grep -q 'quillark-convert' <<<"$message" ||
  { echo "no-display: unclear message: $message" >&2; exit 1; }
echo "no-display: $message"

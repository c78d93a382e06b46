#!/usr/bin/env bash
# Without a display, or with display variables that name none, the window program says so in
# one line, points to quillark-convert and fails with 1 (not abort). Usage: no-display.sh QUILLARK
set -euo pipefail
quillark=$1

# Runs the program with the given display variables and checks what it says.
check() {
  local status=0 message
  message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$quillark" 2>&1 >/dev/null) ||
    status=$?
  [ "$status" -eq 1 ] || { echo "no-display: exit code $status with $*" >&2; exit 1; }
  [ "$(wc -l <<<"$message")" -eq 1 ] || { echo "no-display: not one line: $message" >&2; exit 1; }
  grep -q 'no display' <<<"$message" && grep -q 'quillark-convert' <<<"$message" ||
    { echo "no-display: unclear message: $message" >&2; exit 1; }
  echo "no-display: $* -> $message"
}

check
# Display numbers and names that nothing answers at.
check DISPLAY=:32767
check WAYLAND_DISPLAY=quillark-no-compositor
check DISPLAY=:32767 WAYLAND_DISPLAY=quillark-no-compositor

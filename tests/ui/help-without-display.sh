#!/usr/bin/env bash
# Without a display the window program still answers --help, -h and --version on standard
# output and exits with 0, and fails when standard output cannot take them.
# Usage: help-without-display.sh QUILLARK VERSION
set -euo pipefail
quillark=$1 version=$2
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$quillark" "$@"; }
for option in --help -h; do
  out=$(run "$option") || { echo "help: $option failed: $out" >&2; exit 1; }
  [[ $out == "Usage: quillark "* ]] || { echo "help: $option printed: $out" >&2; exit 1; }
done
out=$(run --version) || { echo "help: --version failed: $out" >&2; exit 1; }
[ "$out" = "quillark $version" ] || { echo "help: --version printed: $out" >&2; exit 1; }
for option in --help --version; do
  if err=$(run "$option" 2>&1 >/dev/full); then
    echo "help: $option into a full device succeeded" >&2
    exit 1
  fi
  [ "$err" = "quillark: write error: No space left on device" ] ||
    { echo "help: $option into a full device said: $err" >&2; exit 1; }
done
echo "help: --help, -h and --version answered without a display"

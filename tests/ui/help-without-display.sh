#!/usr/bin/env bash
# Without a display the window program still answers --help, -h and --version on standard
# output and exits with 0. Usage: help-without-display.sh QUILLARK VERSION
set -euo pipefail
quillark=$1 version=$2
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$quillark" "$@" 2>&1; }
for option in --help -h; do
  out=$(run "$option") || { echo "help: $option failed: $out" >&2; exit 1; }
  [[ $out == "Usage: quillark "* ]] || { echo "help: $option printed: $out" >&2; exit 1; }
done
out=$(run --version) || { echo "help: --version failed: $out" >&2; exit 1; }
[ "$out" = "quillark $version" ] || { echo "help: --version printed: $out" >&2; exit 1; }
echo "help: --help, -h and --version answered without a display"

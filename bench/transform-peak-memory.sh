#!/usr/bin/env bash
# Peak memory of each transform stage on a 4096 x 4096 picture whose rows cost next to
# nothing to hold, two passes each; "read" is the program without a stage. Goals: the
# streaming stages (crop, trim, resize, horizontal flip) at most 32 MiB, the holding ones
# (rotate, vertical flip) at most 4 bytes a pixel (64 MiB) plus 32 MiB.
#   bench/transform-peak-memory.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
for program in bench/transform-stage bench/peak-memory; do
  [ -x "$build/$program" ] || { echo "build $build/$program first" >&2; exit 1; }
done
for stage in read resize-128x64 resize-320x240 resize-320x240-alpha contain-320x240 \
  enlarge-8192x8192 crop-320x240 trim flip-horizontal flip-vertical rotate-90 \
  rotate-270-flip-vertical; do
  kib=$("$build/bench/peak-memory" "$build/bench/transform-stage" "$stage")
  awk -v name="$stage" -v kib="$kib" \
    'BEGIN { printf "%-26s peak %7d KiB (%6.1f MiB)\n", name, kib, kib / 1024 }'
done

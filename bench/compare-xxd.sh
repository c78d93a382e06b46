#!/usr/bin/env bash
# Times the conversion of a 255 x 255 noise picture into a table, as a whole process, against
# `xxd -i` writing the same 130,050 raw bytes as C source, in one hyperfine run.
#   bench/compare-xxd.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
noise_table="$build/bench/noise-table"
[ -x "$noise_table" ] || { echo "build $noise_table first" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c 130050 /dev/urandom > "$work/noise.raw"

hyperfine --warmup 20 --min-runs 200 -N --export-json "$work/times.json" \
  "$noise_table $work/ours.c" \
  "xxd -i $work/noise.raw $work/xxd.c"

means=($(sed -nE 's/.*"mean": *([0-9.e+-]+).*/\1/p' "$work/times.json"))
awk -v ours="${means[0]}" -v xxd="${means[1]}" 'BEGIN {
  printf "ours %.3f ms, xxd -i %.3f ms, ratio %.3f (goal <= 0.25)\n", ours * 1000, xxd * 1000, ours / xxd
}'

#!/usr/bin/env bash
# Times quillark-convert -u turning an 800 x 480 24-bit bitmap of noise into a table, as a
# whole process, against `xxd -i` writing the same 1,152,000 pixel bytes as C source, in one
# hyperfine run.
#   bench/compare-xxd.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
ours="$build/app/quillark-convert"
[ -x "$ours" ] || { echo "build $ours first" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Rows of 2400 bytes need no padding, so the pixel bytes are the file after its 54-byte
# headers.
head -c 1152000 /dev/urandom > "$work/pixels.raw"
python3 - "$work" <<'PY'
import struct, sys
work = sys.argv[1]
pixels = open(work + "/pixels.raw", "rb").read()
header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54) + struct.pack(
    "<IiiHHIIiiII", 40, 800, 480, 1, 24, 0, len(pixels), 0, 0, 0, 0)
open(work + "/picture.bmp", "wb").write(header + pixels)
PY

hyperfine --warmup 10 --min-runs 100 -N --export-json "$work/times.json" \
  "$ours -u -o $work/ours.c $work/picture.bmp" \
  "xxd -i $work/pixels.raw $work/xxd.c"

means=($(sed -nE 's/.*"mean": *([0-9.e+-]+).*/\1/p' "$work/times.json"))
awk -v ours="${means[0]}" -v xxd="${means[1]}" 'BEGIN {
  printf "quillark-convert -u %.3f ms, xxd -i %.3f ms, ratio %.3f (goal <= 0.25)\n",
         ours * 1000, xxd * 1000, ours / xxd
}'

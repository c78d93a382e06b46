#!/usr/bin/env bash
# Peak memory and time of quillark-convert on pictures in huge files: a small baseline JPEG,
# a progressive one and a bitmap, each followed by 4 GiB of padding, and a 1 GiB .jpg of
# nothing. The files are sparse; each conversion runs under /usr/bin/time -v.
#   bench/huge-files.sh [QUILLARK-CONVERT...]   (default: build/app/quillark-convert)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- build/app/quillark-convert
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The pictures, then the padding.
cp tests/data/jpeg/c420_quads_64x48.jpg "$work/baseline.jpg"
cp tests/data/jpeg/prog_c420_photo_255x255.jpg "$work/progressive.jpg"
cp tests/data/bmp/c_10x5_rgb24.bmp "$work/bitmap.bmp"
for file in baseline.jpg progressive.jpg bitmap.bmp; do truncate -s +4G "$work/$file"; done
truncate -s 1G "$work/nothing.jpg"

for convert in "$@"; do
  for file in baseline.jpg progressive.jpg bitmap.bmp nothing.jpg; do
    status=0
    /usr/bin/time -v -o "$work/time" "$convert" -o "$work/table.c" "$work/$file" \
      >/dev/null 2>&1 || status=$?
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
    elapsed=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time")
    printf '%s %-16s exit %d, peak %6d KiB, %s\n' "$convert" "$file" "$status" "$peak" "$elapsed"
  done
done

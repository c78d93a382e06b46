#!/usr/bin/env bash
# Times quillark-convert turning a 255 x 255 4:2:0 JPEG into a table, as a whole process,
# against libjpeg-turbo's djpeg only decoding the same file with its floating-point inverse
# DCT (djpeg -dct float PICTURE > /dev/null), in one hyperfine run, and prints the ratio.
# Then measures quillark-convert's peak memory on JPEGs that declare huge pictures over a
# few kilobytes, and on the largest ones its budgets accept.
#   bench/compare-djpeg.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ours="$build/app/quillark-convert"
peak="$build/bench/peak-memory"
for tool in "$ours" "$peak"; do
  [ -x "$tool" ] || { echo "build $tool first" >&2; exit 1; }
done
command -v djpeg >/dev/null || { echo "needs djpeg (apt-get install libjpeg-turbo-progs)" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }

work=$(mktemp -d)
cp tests/data/jpeg/c420_photo_255x255_q75.jpg "$work/picture.jpg"

# The table goes to the work folder's file system and, to tell the file system's share of
# the time from ours, also to memory (tmpfs), where a replaced file costs no write-back.
shm=$(mktemp -d -p /dev/shm)
trap 'rm -rf "$work" "$shm"' EXIT
# hyperfine sends each command's output to /dev/null.
hyperfine --warmup 20 --min-runs 300 -N --export-json "$work/times.json" \
  "$ours -o $work/picture.c $work/picture.jpg" \
  "$ours -o $shm/picture.c $work/picture.jpg" \
  "djpeg -dct float $work/picture.jpg"

means=($(sed -nE 's/.*"mean": *([0-9.e+-]+).*/\1/p' "$work/times.json"))
awk -v disk="${means[0]}" -v memory="${means[1]}" -v djpeg="${means[2]}" \
  -v fs="$(stat -f -c %T "$work")" 'BEGIN {
  printf "djpeg -dct float %.3f ms\n", djpeg * 1000
  printf "quillark-convert, table on %s: %.3f ms, ratio %.3f (goal <= 1.5)\n",
         fs, disk * 1000, disk / djpeg
  printf "quillark-convert, table on tmpfs: %.3f ms, ratio %.3f\n", memory * 1000, memory / djpeg
}'

# A corpus picture with its frame header's size replaced: SIZE SOURCE OUTPUT WIDTH HEIGHT
resized() {
  python3 - "$@" <<'PY'
import struct, sys
source, output, width, height = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
data = bytearray(open(source, "rb").read())
at = next(i for i in range(len(data) - 1) if data[i] == 0xFF and data[i + 1] in (0xC0, 0xC2))
data[at + 5:at + 9] = struct.pack(">HH", height, width)
open(output, "wb").write(data)
PY
}
resized tests/data/jpeg/c420_photo_255x255_q75.jpg "$work/wide-c420.jpg" 48500 65500
resized tests/data/jpeg/prog_c420_photo_255x255.jpg "$work/wide-prog-c420.jpg" 48500 65500

# Pictures larger than a table are refused only after they have been loaded and drawn.
echo "peak resident memory of quillark-convert (goal < 65536 KiB):"
for picture in "$work/picture.jpg" tests/data/jpeg-cases/huge_*.jpg \
  "$work/wide-c420.jpg" "$work/wide-prog-c420.jpg"; do
  kib=$("$peak" "$ours" -o "$work/out.c" "$picture" || true)
  printf "  %-45s %6d KiB\n" "$(basename "$picture")" "$kib"
done

#!/usr/bin/env bash
# Times quillark-convert turning an 800 x 480 4:2:0 baseline JPEG into a table on standard
# output, as a whole process, against libjpeg-turbo's djpeg only decoding the same file with its
# floating-point inverse DCT (djpeg -dct float PICTURE > /dev/null), and the reader's decoding
# alone (jpeg-rows: every row read, nothing written) beside them, in one hyperfine run; prints
# the ratios. Then measures peak memory: the reader's and quillark-convert's on a 4096 x 4096
# baseline and a 2048 x 2048 progressive picture, and on JPEGs that declare huge pictures over
# a few kilobytes.
#   bench/compare-djpeg.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ours="$build/app/quillark-convert"
rows="$build/bench/jpeg-rows"
peak="$build/bench/peak-memory"
for tool in "$ours" "$rows" "$peak"; do
  [ -x "$tool" ] || { echo "build $tool first" >&2; exit 1; }
done
for tool in djpeg cjpeg; do
  command -v $tool >/dev/null || { echo "needs $tool (apt-get install libjpeg-turbo-progs)" >&2; exit 1; }
done
command -v hyperfine >/dev/null || { echo "needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp tests/data/jpeg-cases/c420_texture_800x480_q75.jpg "$work/picture.jpg"

# hyperfine sends each command's output to /dev/null. A converter that refuses the picture
# (one that takes tables of up to 255 x 255 pixels only) is left out of the run.
commands=("$rows $work/picture.jpg" "djpeg -dct float $work/picture.jpg")
if "$ours" -o - "$work/picture.jpg" >/dev/null; then
  commands+=("$ours -o - $work/picture.jpg")
fi
hyperfine --warmup 20 --min-runs 300 -N --export-json "$work/times.json" "${commands[@]}"

means=($(sed -nE 's/.*"mean": *([0-9.e+-]+).*/\1/p' "$work/times.json"))
awk -v decode="${means[0]}" -v djpeg="${means[1]}" -v convert="${means[2]:-0}" 'BEGIN {
  printf "djpeg -dct float: %.3f ms\n", djpeg * 1000
  printf "jpeg-rows (the reader alone): %.3f ms, ratio %.3f\n", decode * 1000, decode / djpeg
  if (convert > 0)
    printf "quillark-convert -o -: %.3f ms, ratio %.3f (at most 1.6, goal 1.3)\n",
           convert * 1000, convert / djpeg
}'

# Pictures of a given size, made with cjpeg from a texture: SIZE OPTIONS... > FILE.
texture() {
  python3 - "$1" <<'PY'
import math, sys
width = height = int(sys.argv[1])
lines = []
for y in range(64):
    line = bytearray()
    for x in range(2 * width):
        wave = math.sin(x / 5.0 + y / 23.0) * 60 + math.sin(y / 7.0) * 40
        line += bytes((int(128 + wave) & 255, (x + 3 * y) & 255, (255 - x // 7) & 255))
    lines.append(bytes(line))
out = sys.stdout.buffer
out.write(b"P6\n%d %d\n255\n" % (width, height))
for y in range(height):
    start = 3 * ((y * 37) % width)
    out.write(lines[y % 64][start:start + 3 * width])
PY
}
texture 4096 | cjpeg -quality 85 > "$work/baseline-4096.jpg"
texture 2048 | cjpeg -quality 85 -progressive > "$work/progressive-2048.jpg"
texture 2048 | cjpeg -quality 85 -sample 1x1 -progressive > "$work/progressive-444-2048.jpg"

# A corpus picture with its frame header's size replaced: SOURCE OUTPUT WIDTH HEIGHT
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

echo "peak resident memory, KiB, and exit status (goals: 32768 for the 4096 x 4096 baseline"
echo "picture, 65536 for the others):"
printf "  %-32s %16s %16s\n" picture jpeg-rows quillark-convert
for picture in "$work/picture.jpg" "$work/baseline-4096.jpg" "$work/progressive-2048.jpg" \
  "$work/progressive-444-2048.jpg" tests/data/jpeg-cases/huge_*.jpg "$work/wide-c420.jpg" \
  "$work/wide-prog-c420.jpg"; do
  results=()
  for command in "$rows" "$ours -o $work/out.c"; do
    status=0
    kib=$("$peak" $command "$picture") || status=$?
    results+=("$(printf "%8d (%d)" "$kib" "$status")")
  done
  printf "  %-32s %16s %16s\n" "$(basename "$picture")" "${results[@]}"
done

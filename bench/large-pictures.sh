#!/usr/bin/env bash
# Peak resident memory of quillark-convert converting large pictures of each kind into tables
# on disk: 4096 x 4096 bitmaps (24-bit, bottom-up and top-down), a baseline JPEG and PNGs
# (RGBA and 16-bit RGB, not interlaced), and 2048 x 2048 progressive JPEG and interlaced PNG,
# which a reader decodes whole before its first row; then what --preview adds to a 4096 x 4096
# conversion, compressed and plain.
#   bench/large-pictures.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ours="$build/app/quillark-convert"
peak="$build/bench/peak-memory"
for tool in "$ours" "$peak"; do
  [ -x "$tool" ] || { echo "build $tool first" >&2; exit 1; }
done
for tool in cjpeg pnmtopng; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install libjpeg-turbo-progs netpbm)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Smooth colours with some detail, as a photograph has: long runs in no row, work for every
# stage. WORK SIDE writes picture-SIDE.ppm (8-bit), deep-SIDE.ppm (16-bit), alpha-SIDE.pgm
# and, for 4096, the bitmaps.
make_pictures() {
  python3 - "$@" <<'PY'
import struct, sys
work, side = sys.argv[1], int(sys.argv[2])
def row(y):
    return bytes(v for x in range(side)
                 for v in ((x * 255 // side + (x * y) % 7) & 255, (y * 255 // side) & 255,
                           ((x + y) * 127 // side + x % 5) & 255))
rows = [row(y) for y in range(side)]
with open(f"{work}/picture-{side}.ppm", "wb") as out:
    out.write(b"P6\n%d %d\n255\n" % (side, side))
    out.writelines(rows)
with open(f"{work}/deep-{side}.ppm", "wb") as out:
    out.write(b"P6\n%d %d\n65535\n" % (side, side))
    for r in rows:
        out.write(bytes(b for v in r for b in (v, (v * 37) & 255)))
with open(f"{work}/alpha-{side}.pgm", "wb") as out:
    out.write(b"P5\n%d %d\n255\n" % (side, side))
    for y in range(side):
        out.write(bytes(((x ^ y) >> 4) & 255 for x in range(side)))
if side == 4096:
    for name, height in (("bottom-up", side), ("top-down", -side)):
        with open(f"{work}/{name}.bmp", "wb") as out:
            size = side * side * 3
            out.write(b"BM" + struct.pack("<IHHI", 54 + size, 0, 0, 54) +
                      struct.pack("<IiiHHIIiiII", 40, side, height, 1, 24, 0, size, 0, 0, 0, 0))
            for r in (rows if height < 0 else reversed(rows)):
                out.write(bytes(r[i + 2 - 2 * (i % 3)] for i in range(len(r))))
PY
}
make_pictures "$work" 4096
make_pictures "$work" 2048
cjpeg -quality 85 -baseline "$work/picture-4096.ppm" > "$work/baseline-4096.jpg"
cjpeg -quality 85 -progressive "$work/picture-2048.ppm" > "$work/progressive-2048.jpg"
pnmtopng -alpha="$work/alpha-4096.pgm" "$work/picture-4096.ppm" > "$work/rgba-4096.png" 2>/dev/null
pnmtopng "$work/deep-4096.ppm" > "$work/rgb16-4096.png" 2>/dev/null
pnmtopng -interlace "$work/picture-2048.ppm" > "$work/interlaced-2048.png" 2>/dev/null

echo "peak resident memory of quillark-convert:"
for case in "bottom-up.bmp 32768" "top-down.bmp 32768" "baseline-4096.jpg 32768" \
  "rgba-4096.png 32768" "rgb16-4096.png 32768" "progressive-2048.jpg 65536" \
  "interlaced-2048.png 65536"; do
  read -r picture goal <<<"$case"
  start=$(date +%s.%N)
  status=0
  kib=$("$peak" "$ours" -o "$work/out.c" "$work/$picture") || status=$?
  end=$(date +%s.%N)
  awk -v name="$picture" -v kib="$kib" -v goal="$goal" -v s="$(echo "$end - $start" | bc)" \
    -v status="$status" 'BEGIN {
    printf "  %-22s %7d KiB (goal <= %d KiB) %6.2f s%s\n", name, kib, goal, s,
           status == 0 ? "" : ", exit status " status
  }'
done

echo "what --preview adds (table and preview on disk):"
for case in "baseline-4096.jpg" "baseline-4096.jpg -u" "rgba-4096.png"; do
  read -r picture plain <<<"$case"
  alone=$("$peak" "$ours" $plain -o "$work/out.c" "$work/$picture")
  both=$("$peak" "$ours" $plain --preview -o "$work/out.c" "$work/$picture")
  printf "  %-22s %-3s %7d KiB with --preview, %7d KiB without: +%d KiB\n" "$picture" "$plain" \
    "$both" "$alone" $((both - alone))
done

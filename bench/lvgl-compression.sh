#!/usr/bin/env bash
# LVGL 9's compressed images: the data's bytes of a photograph, a drawing and an icon,
# uncompressed, RLE and LZ4, as C and as binary files; the time of --compress lz4 (and rle) on
# an 800 x 480 photograph against the same image uncompressed, side by side in one hyperfine
# run (goal: at most 1.5 x); and the peak memory at 4096 x 4096, where the LZ4 block may hold
# the data once and RLE streams.
#   bench/lvgl-compression.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ours="$build/app/quillark-convert"
peak="$build/bench/peak-memory"
for tool in "$ours" "$peak"; do
  [ -x "$tool" ] || { echo "build $tool first" >&2; exit 1; }
done
magick=/usr/bin/convert
[ -x "$magick" ] || { echo "needs ImageMagick's $magick (apt-get install imagemagick)" >&2; exit 1; }
for tool in cjpeg pnmtopng hyperfine; do
  command -v "$tool" >/dev/null ||
    { echo "needs $tool (apt-get install libjpeg-turbo-progs netpbm hyperfine)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# photo.jpg and photo-4096.jpg: ImageMagick's plasma fractal, blurred and grained, as JPEG
# (quality 85), as a photograph is; drawing.png: a screen of flat panels with a shaded title
# bar, buttons, round badges with soft edges and lines of glyph-like strokes, as a user
# interface has; icon.png: a 64 x 64 round icon, transparent around it, its edge soft.
for side in 800x480 4096x4096; do
  "$magick" -seed 7 -size "$side" plasma:fractal -blur 0x2 -attenuate 0.4 +noise Gaussian \
    -depth 8 "$work/photo-$side.ppm"
done
cjpeg -quality 85 "$work/photo-800x480.ppm" > "$work/photo.jpg"
cjpeg -quality 85 "$work/photo-4096x4096.ppm" > "$work/photo-4096.jpg"
python3 - "$work" <<'PY'
import math, sys
work = sys.argv[1]

def coverage(distance):
    return max(0.0, min(1.0, 0.5 - distance))

def drawing(width, height):
    out = bytearray()
    panels = [(20, 100, 370, 360, (240, 240, 240)), (410, 100, 370, 360, (250, 250, 245))]
    buttons = [(60 + 110 * i, 400, 90, 40, (30 + 40 * i, 120, 200 - 30 * i)) for i in range(6)]
    badges = [(150 + 120 * i, 250, 40, (200, 60 + 30 * i, 40)) for i in range(4)]
    seed = 1
    strokes = set()
    for line in range(6):
        for glyph in range(40):
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            for stroke in range(4):
                if seed >> (16 + stroke) & 1:
                    strokes.add((line, glyph, stroke))
    for y in range(height):
        for x in range(width):
            colour = (200, 205, 210)
            if 20 <= x < 780 and 20 <= y < 80:
                colour = (40 + (x - 20) * 60 // 760, 60 + (y - 20) // 2, 90 + (x - 20) * 40 // 760)
            for (left, top, w, h, c) in panels + buttons:
                if left <= x < left + w and top <= y < top + h:
                    colour = c
            # Glyphs of 8 x 12 pixels, strokes of 2, in six lines in the right-hand panel.
            gx, gy = (x - 430) // 8, (y - 120) // 20
            if 0 <= gx < 40 and 0 <= gy < 6 and 0 <= (y - 120) % 20 < 12:
                cx, cy = (x - 430) % 8, (y - 120) % 20
                ink = ((gy, gx, 0) in strokes and cx < 2 or (gy, gx, 1) in strokes and cy < 2 or
                       (gy, gx, 2) in strokes and 4 <= cx < 6 or (gy, gx, 3) in strokes and cy >= 10)
                if ink:
                    colour = (30, 30, 40)
            for (cx, cy, r, c) in badges:
                a = coverage(math.hypot(x - cx, y - cy) - r)
                colour = tuple(int(round(a * c[i] + (1 - a) * colour[i])) for i in range(3))
            out += bytes(colour)
    with open(f"{work}/drawing.ppm", "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        f.write(out)

def icon(side):
    colours, alpha = bytearray(), bytearray()
    for y in range(side):
        for x in range(side):
            d = math.hypot(x - side / 2 + 0.5, y - side / 2 + 0.5)
            inner = coverage(d - side / 4)
            colours += bytes((int(30 + 200 * inner), int(120 + 100 * inner), int(220 - 150 * inner)))
            alpha.append(int(round(255 * coverage(d - side / 2 + 2))))
    with open(f"{work}/icon.ppm", "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (side, side))
        f.write(colours)
    with open(f"{work}/icon-alpha.pgm", "wb") as f:
        f.write(b"P5\n%d %d\n255\n" % (side, side))
        f.write(alpha)

drawing(800, 480)
icon(64)
PY
pnmtopng "$work/drawing.ppm" > "$work/drawing.png" 2>/dev/null
pnmtopng -alpha="$work/icon-alpha.pgm" "$work/icon.ppm" > "$work/icon.png" 2>/dev/null

# The data's bytes, as the report line gives them.
bytes() {
  "$ours" "$@" -o "$work/out.c" 2>/dev/null | sed -E 's/.* ([0-9]+) bytes$/\1/'
}
echo "LVGL 9 image data, bytes (uncompressed / --compress rle / --compress lz4):"
for case in "photo.jpg rgb565" "drawing.png rgb565" "icon.png argb8888" "icon.png rgb565a8"; do
  read -r picture format <<<"$case"
  plain=$(bytes --lvgl 9 --format "$format" "$work/$picture")
  rle=$(bytes --lvgl 9 --format "$format" --compress rle "$work/$picture")
  lz4=$(bytes --lvgl 9 --format "$format" --compress lz4 "$work/$picture")
  awk -v name="$picture $format" -v plain="$plain" -v rle="$rle" -v lz4="$lz4" 'BEGIN {
    printf "  %-20s %8d  %8d (%5.1f%%)  %8d (%5.1f%%)\n", name, plain, rle, 100 * rle / plain,
           lz4, 100 * lz4 / plain
  }'
done
# A binary file holds the same data after its 12-byte header.
binary=$("$ours" --lvgl 9 --compress lz4 --binary -o "$work/photo.bin" "$work/photo.jpg" |
  sed -E 's/.* ([0-9]+) bytes$/\1/')
echo "  photo.jpg rgb565 --compress lz4 --binary: $binary bytes in the file" \
  "($(stat -c %s "$work/photo.bin") on disk)"

echo "time of an 800 x 480 photograph to LVGL 9 rgb565, C on disk:"
hyperfine --warmup 5 --min-runs 30 -N --export-json "$work/times.json" \
  "$ours --lvgl 9 -o $work/plain.c $work/photo.jpg" \
  "$ours --lvgl 9 --compress lz4 -o $work/lz4.c $work/photo.jpg" \
  "$ours --lvgl 9 --compress rle -o $work/rle.c $work/photo.jpg" >/dev/null
mapfile -t means < <(sed -nE 's/.*"mean": *([0-9.e+-]+).*/\1/p' "$work/times.json")
awk -v plain="${means[0]}" -v lz4="${means[1]}" -v rle="${means[2]}" 'BEGIN {
  printf "  uncompressed %.2f ms, lz4 %.2f ms (%.2f x, goal <= 1.5), rle %.2f ms (%.2f x)\n",
         plain * 1000, lz4 * 1000, lz4 / plain, rle * 1000, rle / plain
}'

echo "peak resident memory at 4096 x 4096 (photograph, JPEG), C on disk:"
for compress in "" "--compress rle" "--compress lz4"; do
  # shellcheck disable=SC2086
  kib=$("$peak" "$ours" --lvgl 9 $compress -o "$work/out.c" "$work/photo-4096.jpg")
  printf "  rgb565 %-15s %7d KiB\n" "${compress:-uncompressed}" "$kib"
done

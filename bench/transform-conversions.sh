#!/usr/bin/env bash
# quillark-convert with the transforms on a 4096 x 4096 PNG, as whole processes: the peak
# resident memory of each (goals: crop, trim, horizontal flip and resize at most 32 MiB;
# rotate 90/270 and vertical flip the picture's 4 bytes a pixel, 64 MiB, plus 32 MiB), then
# --resize 320x240 into an RGB565 table timed in one hyperfine run beside ImageMagick's
# Lanczos resize of the same file and beside the same conversion without --resize (goals:
# at most 0.5 x ImageMagick's time and 1.5 x the conversion's own), and two crops, near the
# top and near the bottom.
#   bench/transform-conversions.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ours="$build/app/quillark-convert"
peak="$build/bench/peak-memory"
magick=/usr/bin/convert
for tool in "$ours" "$peak"; do
  [ -x "$tool" ] || { echo "build $tool first" >&2; exit 1; }
done
[ -x "$magick" ] || { echo "needs ImageMagick's $magick (apt-get install imagemagick)" >&2; exit 1; }
for tool in hyperfine pnmtopng; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install hyperfine netpbm)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Smooth colours with some detail, as a photograph has, and an alpha plane of soft squares.
python3 - "$work" <<'PY'
import sys
work, side = sys.argv[1], 4096
with open(f"{work}/picture.ppm", "wb") as out:
    out.write(b"P6\n%d %d\n255\n" % (side, side))
    for y in range(side):
        out.write(bytes(v for x in range(side)
                        for v in ((x * 255 // side + (x * y) % 7) & 255, (y * 255 // side) & 255,
                                  ((x + y) * 127 // side + x % 5) & 255)))
with open(f"{work}/alpha.pgm", "wb") as out:
    out.write(b"P5\n%d %d\n255\n" % (side, side))
    for y in range(side):
        out.write(bytes(((x ^ y) >> 4) & 255 for x in range(side)))
PY
pnmtopng "$work/picture.ppm" > "$work/rgb.png" 2>/dev/null
pnmtopng -alpha="$work/alpha.pgm" "$work/picture.ppm" > "$work/rgba.png" 2>/dev/null

echo "peak resident memory of quillark-convert on a 4096 x 4096 PNG (RGB, and RGBA):"
mib=1024
for case in "none|-|0" "--resize 128x64|32|0" "--resize 320x240|32|0" \
  "--resize 320x240 --fit cover|32|0" "--crop 0,0,320x240|32|0" "--crop 1000,3000,320x240|32|0" \
  "--trim|32|0" "--flip horizontal|32|0" "--flip vertical|96|0" "--rotate 90|96|0" \
  "--rotate 270|96|0" "--rotate 90 --resize 240x320|96|0"; do
  IFS='|' read -r options goal _ <<<"$case"
  [ "$options" = none ] && options=
  line=$(printf "  %-36s" "${options:-(no transform)}")
  for picture in rgb rgba; do
    # shellcheck disable=SC2086
    kib=$("$peak" "$ours" $options -o "$work/out.c" "$work/$picture.png")
    line+=$(printf " %s %6.1f MiB" "$picture" "$(echo "scale=1; $kib / $mib" | bc)")
  done
  [ "$goal" = - ] || line+=" (goal <= $goal MiB)"
  echo "$line"
done

echo "time of --resize 320x240 into an RGB565 table:"
hyperfine --warmup 3 --min-runs 20 -N --export-json "$work/times.json" \
  "$ours --resize 320x240 -o $work/resized.c $work/rgb.png" \
  "$magick $work/rgb.png -filter Lanczos -resize 320x240! $work/resized.png" \
  "$ours -o $work/whole.c $work/rgb.png" \
  "$ours --crop 0,0,320x240 -o $work/top.c $work/rgb.png" \
  "$ours --crop 1000,3000,320x240 -o $work/low.c $work/rgb.png" >/dev/null
means=($(sed -nE 's/.*"mean": *([0-9.e+-]+).*/\1/p' "$work/times.json"))
awk -v ours="${means[0]}" -v magick="${means[1]}" -v whole="${means[2]}" \
  -v top="${means[3]}" -v low="${means[4]}" 'BEGIN {
  printf "  quillark-convert --resize 320x240 %8.1f ms\n", ours * 1000
  printf "  ImageMagick -filter Lanczos -resize %8.1f ms: ratio %.3f (goal <= 0.5)\n",
         magick * 1000, ours / magick
  printf "  quillark-convert without --resize %8.1f ms: ratio %.3f (goal <= 1.5)\n",
         whole * 1000, ours / whole
  printf "and of --crop, which reads no further than its last row:\n"
  printf "  --crop 0,0,320x240                %8.1f ms\n", top * 1000
  printf "  --crop 1000,3000,320x240          %8.1f ms\n", low * 1000
}'

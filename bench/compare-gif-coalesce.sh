#!/usr/bin/env bash
# Times quillark-convert --frames writing every frame of a 320 x 240 animation of 100 frames
# (each one new over the whole screen, with a colour table of its own and the disposal methods
# in turn) as RGB565 tables, and the GIF reader compositing them alone, as processes, against
# ImageMagick coalescing the same file into PNG files (convert in.gif -coalesce out%d.png) and
# into raw pixels, in one hyperfine run; then prints the converter's and the reader's peak
# resident memory.
#   bench/compare-gif-coalesce.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
converter="$build/app/quillark-convert"
ours="$build/bench/gif-frame-rows"
peak="$build/bench/peak-memory"
magick=/usr/bin/convert
for tool in "$converter" "$ours" "$peak"; do
  [ -x "$tool" ] || { echo "build $tool first" >&2; exit 1; }
done
[ -x "$magick" ] || { echo "needs ImageMagick's $magick (apt-get install imagemagick)" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }
/usr/bin/python3 -c "import PIL" 2>/dev/null ||
  { echo "needs Pillow (apt-get install python3-pil)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 - "$work/animation.gif" <<'PYTHON'
import sys
from PIL import Image
frames = []
for i in range(100):
    grey = Image.effect_mandelbrot((320, 240), (-2.2 + i * 0.004, -1.2, 1.0 - i * 0.006, 1.2), 60)
    frames.append(Image.merge("RGB", (grey, grey.rotate(i), grey.transpose(Image.FLIP_LEFT_RIGHT)))
                  .quantize(256))
frames[0].save(sys.argv[1], save_all=True, append_images=frames[1:], duration=40,
               disposal=[(1, 2, 3)[i % 3] for i in range(100)], loop=0)
PYTHON
mkdir "$work/png"
echo "$(du -k "$work/animation.gif" | cut -f1) KiB, $("$magick" "$work/animation.gif" -format x info: | wc -c) frames"

hyperfine --warmup 2 --min-runs 10 -N --export-json "$work/times.json" \
  "$converter --frames -o $work/frames.c $work/animation.gif" \
  "$ours $work/animation.gif" \
  "$magick $work/animation.gif -coalesce $work/png/out%d.png" \
  "$magick $work/animation.gif -coalesce -depth 8 rgba:$work/frames.rgba"

means=($(sed -nE 's/.*"mean": *([0-9.e+-]+).*/\1/p' "$work/times.json"))
awk -v convert="${means[0]}" -v ours="${means[1]}" -v png="${means[2]}" -v raw="${means[3]}" 'BEGIN {
  printf "quillark-convert --frames %.1f ms: %.3f of ImageMagick to PNG files (%.1f ms), %.3f of it to raw pixels (%.1f ms)\n",
         convert * 1000, convert / png, png * 1000, convert / raw, raw * 1000
  printf "gif-frame-rows %.1f ms: %.3f of ImageMagick to PNG files, %.3f of it to raw pixels\n",
         ours * 1000, ours / png, ours / raw
}'
echo "peak resident memory of quillark-convert --frames: $("$peak" "$converter" --frames -o "$work/frames.c" "$work/animation.gif") KiB"
echo "peak resident memory of gif-frame-rows: $("$peak" "$ours" "$work/animation.gif") KiB"

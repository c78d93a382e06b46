#!/usr/bin/env bash
# The palette quantiser against pngquant --nofs N and ImageMagick's convert +dither -colors N
# on a handful of photographs and drawings, for 2, 4, 16 and 256 colours: the mean squared
# error over red, green and blue of each result taken to RGB565 (palette-error), and the time
# each whole command takes (hyperfine). Our error should be at most 2 % above the better of
# the two; the last column says by how much it is above or below.
#   bench/compare-palettes.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ours="$build/app/quillark-convert"
error="$build/bench/palette-error"
magick=/usr/bin/convert
for tool in "$ours" "$error"; do
  [ -x "$tool" ] || { echo "build $tool first" >&2; exit 1; }
done
for tool in "$magick" /usr/bin/pngquant /usr/bin/hyperfine; do
  [ -x "$tool" ] || { echo "needs $tool (apt-get install imagemagick pngquant hyperfine)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Photographs from the test pictures, and drawings made here: flat shapes with smooth edges,
# a logo of few colours on a gradient, and text.
photos=(c444_photo_255x255_q75 c420_photo_255x255_q75 prog_c420_photo_400x300_pil adobe_rgb_photo_100x75)
for photo in "${photos[@]}"; do
  "$magick" "tests/data/jpeg/$photo.jpg" -crop 255x255+0+0 +repage "$work/$photo.png"
done
"$magick" -size 255x200 xc:white -fill '#d02020' -draw 'circle 70,100 70,30' \
  -fill '#2040c0' -draw 'rectangle 130,40 230,160' -fill '#20a040' \
  -draw 'polygon 20,190 120,120 220,190' "$work/shapes.png"
"$magick" -size 255x120 gradient:'#ffe0a0'-'#4060c0' -fill '#ffffff' -stroke '#202020' \
  -strokewidth 4 -draw 'roundrectangle 30,20 225,100 20,20' -fill '#c03030' -stroke none \
  -draw 'circle 80,60 80,35' "$work/logo.png"
"$magick" -size 255x80 xc:'#f8f8f0' -fill '#103060' -pointsize 28 -annotate +10+35 'Quillark' \
  -fill '#a02020' -pointsize 18 -annotate +12+65 'index tables' "$work/text.png"
pictures=("${photos[@]}" shapes logo text)

printf '%-30s %4s %10s %10s %10s %8s %9s %9s %9s\n' picture N quillark pngquant imagemagick \
  vs-best "ours ms" "pq ms" "im ms"
worst=-100
for picture in "${pictures[@]}"; do
  png="$work/$picture.png"
  for bits in 1 2 4 8; do
    colours=$((1 << bits))
    cmd_ours="$ours --format index$bits --preview -o $work/ours.c $png"
    cmd_pq="/usr/bin/pngquant --nofs --force --output $work/pq.png $colours $png"
    cmd_im="$magick $png +dither -colors $colours $work/im.png"
    $cmd_ours >/dev/null 2>&1
    $cmd_pq
    $cmd_im
    read -r e_ours e_pq e_im < <("$error" "$png" "$work/ours-preview.png" "$work/pq.png" "$work/im.png")
    hyperfine --warmup 2 --runs 10 -N --export-json "$work/times.json" \
      "$cmd_ours" "$cmd_pq" "$cmd_im" >/dev/null 2>&1
    times=($(sed -nE 's/.*"mean": *([0-9.e+-]+).*/\1/p' "$work/times.json"))
    line=$(awk -v o="$e_ours" -v p="$e_pq" -v i="$e_im" -v to="${times[0]}" -v tp="${times[1]}" \
      -v ti="${times[2]}" -v name="$picture" -v n="$colours" 'BEGIN {
        best = p < i ? p : i
        above = best > 0 ? (o - best) / best * 100 : (o > 0 ? 100 : 0)
        printf "%-30s %4d %10.3f %10.3f %10.3f %+7.2f%% %9.1f %9.1f %9.1f|%.4f\n", name, n, o, p, i,
               above, to * 1000, tp * 1000, ti * 1000, above
      }')
    echo "${line%|*}"
    worst=$(awk -v a="$worst" -v b="${line#*|}" 'BEGIN { print (b > a ? b : a) }')
  done
done
echo "largest excess over the better tool: $worst % (goal <= 2 %)"

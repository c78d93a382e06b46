#!/usr/bin/env bash
# Whole commands side by side in one hyperfine run on an 800 x 480 photograph (a wallpaper that
# mate-backgrounds ships, else a test photograph scaled up) and its RGBA twin:
# --format index8 against pngquant --nofs 256 with one thread and convert +dither -colors 256
# (goals: at most 0.5 x and 1.0 x), and --lvgl 9 --format i8 of the RGBA twin against
# --format index8 of it (goal: at most 2 x). --baseline CONVERTER adds another
# quillark-convert's commands.
#   bench/palette-speed.sh [--baseline CONVERTER] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
baseline="" build=build
while [ $# -gt 0 ]; do
  case "$1" in
    --baseline) baseline=$(realpath "$2"); shift ;;
    *) build=$1 ;;
  esac
  shift
done
ours=$(realpath "$build/app/quillark-convert")
for tool in "$ours" ${baseline:+"$baseline"} /usr/bin/pngquant /usr/bin/convert /usr/bin/hyperfine; do
  [ -x "$tool" ] || { echo "needs $tool (scripts/install-deps test)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
photo=/usr/share/backgrounds/mate/nature/LadyBird.jpg
[ -f "$photo" ] || photo=tests/data/jpeg/c444_photo_255x255_q75.jpg
convert "$photo" -resize '800x480^' -gravity center -extent 800x480 "$work/photo.png"
convert "$work/photo.png" \( -size 800x480 gradient:white-black \) -alpha off \
  -compose copy_opacity -composite "$work/alpha.png"

commands=(
  "$ours --format index8 -o $work/ours.c $work/photo.png"
  "/usr/bin/pngquant --nofs --force --output $work/pq.png 256 $work/photo.png"
  "/usr/bin/convert $work/photo.png +dither -colors 256 $work/im.png"
  "$ours --lvgl 9 --format i8 -o $work/lvgl.c $work/alpha.png"
  "$ours --format index8 -o $work/alpha.c $work/alpha.png"
)
[ -z "$baseline" ] || commands+=(
  "$baseline --format index8 -o $work/base.c $work/photo.png"
  "$baseline --lvgl 9 --format i8 -o $work/base-lvgl.c $work/alpha.png"
  "$baseline --format index8 -o $work/base-alpha.c $work/alpha.png"
)
OMP_NUM_THREADS=1 hyperfine -N --warmup 3 --runs 20 --export-json "$work/times.json" "${commands[@]}"
means=($(sed -nE 's/.*"mean": *([0-9.e+-]+).*/\1/p' "$work/times.json"))
awk -v o="${means[0]}" -v p="${means[1]}" -v m="${means[2]}" -v l="${means[3]}" -v a="${means[4]}" \
  'BEGIN {
    printf "index8 / pngquant --nofs 256: %.3f (goal <= 0.5)\n", o / p
    printf "index8 / convert +dither -colors 256: %.3f (goal <= 1.0)\n", o / m
    printf "lvgl 9 i8 / index8, RGBA photograph: %.3f (goal <= 2)\n", l / a
  }'
if [ -n "$baseline" ]; then
  awk -v o="${means[5]}" -v p="${means[1]}" -v m="${means[2]}" -v l="${means[6]}" -v a="${means[7]}" \
    'BEGIN {
      printf "baseline: %.3f x pngquant, %.3f x convert, lvgl %.3f x index8\n", o / p, o / m, l / a
    }'
fi

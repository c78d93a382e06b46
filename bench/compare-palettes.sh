#!/usr/bin/env bash
# The palette quantiser against pngquant --nofs N and ImageMagick's convert +dither -colors N,
# for 2, 4, 16 and 256 colours, on photographs and drawings of the test data and on real
# pictures that Debian packages ship (mate-backgrounds, sway-backgrounds and
# adwaita-icon-theme, which scripts/install-deps test installs; a picture that is missing is
# skipped): each at its size where that is at most 1920 x 1200, and cut to 320 x 240 and
# 800 x 480.
#
# Every tool reads the same truecolour PNG (a palette PNG would have the index formats keep its
# own palette). The index tables (--format indexB --preview) take transparent pixels onto
# white, so all three tools get the picture composited onto white; the error is the mean squared error over
# red, green and blue of each result with every colour taken to the RGB565 word nearest to it
# (palette-error). Each case's ratio is our error over the better of the other two.
#
# With --lvgl the LVGL 9 indexed formats (--lvgl 9 --format iB), which keep 8-bit colours and
# alpha, against pngquant --nofs N on the picture as it is, alpha included, by the error of
# palette-error --alpha.
#
# --baseline CONVERTER adds the columns of another quillark-convert (a build of an earlier
# commit), run on the same cases; --jobs runs cases side by side (default 6).
#   bench/compare-palettes.sh [--lvgl] [--baseline CONVERTER] [--jobs N] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
lvgl=0 baseline="" jobs=6 build=build
while [ $# -gt 0 ]; do
  case "$1" in
    --lvgl) lvgl=1 ;;
    --baseline) baseline=$(realpath "$2"); shift ;;
    --jobs) jobs=$2; shift ;;
    *) build=$1 ;;
  esac
  shift
done
ours=$(realpath "$build/app/quillark-convert")
error=$(realpath "$build/bench/palette-error")
magick=/usr/bin/convert
for tool in "$ours" "$error" ${baseline:+"$baseline"}; do
  [ -x "$tool" ] || { echo "build $tool first" >&2; exit 1; }
done
for tool in "$magick" /usr/bin/pngquant; do
  [ -x "$tool" ] || { echo "needs $tool (scripts/install-deps test)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/in" "$work/cases"

# Photographs from the test pictures, and drawings made here: flat shapes with smooth edges,
# a logo of few colours on a gradient, and text.
for photo in c444_photo_255x255_q75 c420_photo_255x255_q75 prog_c420_photo_400x300_pil \
  adobe_rgb_photo_100x75; do
  "$magick" "tests/data/jpeg/$photo.jpg" -crop 255x255+0+0 +repage "$work/in/$photo.png"
done
"$magick" -size 255x200 xc:white -fill '#d02020' -draw 'circle 70,100 70,30' \
  -fill '#2040c0' -draw 'rectangle 130,40 230,160' -fill '#20a040' \
  -draw 'polygon 20,190 120,120 220,190' "$work/in/shapes.png"
"$magick" -size 255x120 gradient:'#ffe0a0'-'#4060c0' -fill '#ffffff' -stroke '#202020' \
  -strokewidth 4 -draw 'roundrectangle 30,20 225,100 20,20' -fill '#c03030' -stroke none \
  -draw 'circle 80,60 80,35' "$work/in/logo.png"
"$magick" -size 255x80 xc:'#f8f8f0' -fill '#103060' -pointsize 28 -annotate +10+35 'Quillark' \
  -fill '#a02020' -pointsize 18 -annotate +12+65 'index tables' "$work/in/text.png"

# Real pictures: photographs, wallpapers (drawn, some with alpha) and icons (alpha).
backgrounds=/usr/share/backgrounds
icons=/usr/share/icons/Adwaita
real=(
  "$backgrounds"/mate/nature/{LadyBird,FreshFlower,YellowFlower,Storm,Garden,TwoWings,Aqua}.jpg
  "$backgrounds"/mate/nature/{Blinds,Dune,GreenMeadow,RainDrops,Wood}.jpg
  "$backgrounds"/mate/abstract/{Elephants.jpg,Flow.png,Spring.png,Gulp.png,Silk.png,Waves.png}
  "$backgrounds"/mate/abstract/Arc-Colors-Transparent-Wallpaper.png
  "$backgrounds"/mate/desktop/{GreenTraditional.jpg,MATE-Stripes-Dark.png,Float-into-MATE.png}
  "$backgrounds"/mate/desktop/{Stripes.png,MATE-Stripes-Light.png}
  "$backgrounds"/mate/desktop/Ubuntu-Mate-{Cold,Dark,Radioactive,Warm}-no-logo.png
  "$backgrounds"/sway/Sway_Wallpaper_Blue_1366x768.png
  "$icons"/512x512/places/{folder,user-home,folder-music}.png
  "$icons"/512x512/devices/{computer,audio-headphones,input-gaming,printer}.png
  "$icons"/512x512/mimetypes/{x-office-presentation,image-x-generic}.png
  "$icons"/256x256/status/user-trash-full.png "$icons"/48x48/places/user-home.png
)
skipped=0
for path in "${real[@]}"; do
  [ -f "$path" ] || { skipped=$((skipped + 1)); continue; }
  name=$(basename "${path%.*}")
  case "$path" in */48x48/*) name=$name-48 ;; esac
  read -r width height < <(identify -format '%w %h\n' "$path[0]")
  if [ "$width" -le 1920 ] && [ "$height" -le 1200 ]; then
    "$magick" "$path" "$work/in/$name.png"
  fi
  case "$path" in "$icons"/*) continue ;; esac
  for size in 320x240 800x480; do
    "$magick" "$path" -resize "$size^" -gravity center -extent "$size" "$work/in/$name-$size.png"
  done
done
[ "$skipped" -eq 0 ] || echo "skipped $skipped pictures that are not installed" >&2

# A conversion whose report and warnings (a table too large for an AVR) show only if it fails.
quiet() {
  local log
  log=$("$@" 2>&1) || { echo "$log" >&2; return 1; }
}

# case PICTURE BITS: one line, "picture N ours [baseline] peers... ratio [baseline ratio]".
one_case() {
  local picture=$1 bits=$2 colours=$((1 << $2))
  local dir="$work/cases/$(basename "${picture%.png}")-$colours"
  mkdir -p "$dir"
  local png="$dir/picture.png" candidates=() errors
  if [ "$lvgl" -eq 1 ]; then
    "$magick" "$picture" "PNG32:$png"
    quiet "$ours" --lvgl 9 --format "i$bits" -o "$dir/ours.c" "$png"
    candidates+=("$dir/ours.c")
    if [ -n "$baseline" ]; then
      quiet "$baseline" --lvgl 9 --format "i$bits" -o "$dir/base.c" "$png"
      candidates+=("$dir/base.c")
    fi
    /usr/bin/pngquant --nofs --force --output "$dir/pq.png" "$colours" "$png"
    candidates+=("$dir/pq.png")
    errors=$("$error" --alpha "$png" "${candidates[@]}")
  else
    "$magick" "$picture" -background white -alpha remove -alpha off "PNG24:$png"
    local report words size used
    report=$("$ours" --format "index$bits" --preview -o "$dir/ours.c" "$png" 2>&1) ||
      { echo "$report" >&2; return 1; }
    candidates+=("$dir/ours-preview.png")
    # The palette's entries, those the pixels use, and as many as it should have: min(N, the
    # picture's RGB565 colours), which index8 tells below 256.
    size=$(sed -nE 's/.* ([0-9]+) colours.*/\1/p' <<<"$report" | head -1)
    used=$(identify -format '%k' "$dir/ours-preview.png")
    words=$("$ours" --format index8 -o "$dir/all.c" "$png" 2>&1 | sed -nE 's/.* ([0-9]+) colours.*/\1/p' | head -1)
    [ "$words" -lt 256 ] || words=$colours
    echo "$(basename "${picture%.png}") $colours $size $used $((words < colours ? words : colours))" \
      >"$dir/entries"
    if [ -n "$baseline" ]; then
      quiet "$baseline" --format "index$bits" --preview -o "$dir/base.c" "$png"
      candidates+=("$dir/base-preview.png")
    fi
    /usr/bin/pngquant --nofs --force --output "$dir/pq.png" "$colours" "$png"
    "$magick" "$png" +dither -colors "$colours" "$dir/im.png"
    candidates+=("$dir/pq.png" "$dir/im.png")
    errors=$("$error" "$png" "${candidates[@]}")
  fi
  echo "$(basename "${picture%.png}") $colours $errors"
}
export -f one_case quiet
export work lvgl ours baseline error magick

for picture in "$work"/in/*.png; do
  for bits in 1 2 4 8; do
    echo "$picture $bits"
  done
done | xargs -P "$jobs" -n 2 bash -c 'one_case "$@"' _ >"$work/errors.txt"

# Columns: picture, N, ours, [baseline], peers; the ratio of ours (and baseline) to the best
# peer, 1 where every error is 0.
if [ "$lvgl" -eq 0 ]; then
  cat "$work"/cases/*/entries | awk '$3 < $5 || $4 < $3 {
    printf "%s N=%d: %d entries, %d used, %d wanted\n", $1, $2, $3, $4, $5; short++ }
    END { printf "palettes short of entries or with entries unused: %d of %d\n", short, NR }' \
    >"$work/entries.txt"
fi

sort -k1,1 -k2,2n "$work/errors.txt" | awk -v base="${baseline:+1}" -v lvgl="$lvgl" '
  function ratio(e, best) { return best > 0 ? e / best : (e > 0 ? 99 : 1) }
  BEGIN {
    printf "%-40s %4s %10s", "picture", "N", "ours"
    if (base) printf " %10s", "baseline"
    printf " %10s", "pngquant"
    if (!lvgl) printf " %10s", "magick"
    printf " %8s", "ratio"
    if (base) printf " %8s", "base"
    printf "\n"
  }
  {
    n = $2; o = $3; k = 4
    if (base) b = $(k++)
    best = $(k++)
    if (!lvgl && $k < best) best = $k
    r = ratio(o, best)
    printf "%-40s %4d %10.3f", $1, n, o
    if (base) printf " %10.3f", b
    for (i = base ? 5 : 4; i <= NF; ++i) printf " %10.3f", $i
    printf " %8.4f", r
    if (base) printf " %8.4f", ratio(b, best)
    printf "\n"
    print n, r, (base ? ratio(b, best) : 0) > "/dev/stderr"
  }' 2>"$work/ratios.txt"

# Worst and median ratio for each N and over all cases.
summary() {  # COLUMN LABEL
  echo "$2:"
  for n in 2 4 16 256 all; do
    awk -v n="$n" -v c="$1" '$1 == n || n == "all" { print $c }' "$work/ratios.txt" | sort -g |
      awk -v n="$n" '{ r[NR] = $1 } END {
        m = NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
        printf "  N = %-4s %3d cases  worst %.4f  median %.4f\n", n, NR, r[NR], m
      }'
  done
}
echo
[ "$lvgl" -eq 1 ] || cat "$work/entries.txt"
summary 2 "ours / best of the others (goal: worst <= 1.005)"
[ -z "$baseline" ] || summary 3 "baseline / best of the others"

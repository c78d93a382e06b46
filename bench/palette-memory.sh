#!/usr/bin/env bash
# Peak resident memory (/usr/bin/time -f %M) and time of quillark-convert choosing palettes for
# large pictures: every index format and LVGL's indexed formats on 4096 x 4096 pictures (LVGL 8:
# 2047 x 2047, its largest), one where every pixel is a different colour (with alpha too, for
# LVGL) and a photograph (a wallpaper that mate-backgrounds ships, skipped when it is missing)
# with an RGBA twin. The goal is at most 32 MiB each. --baseline CONVERTER adds another
# quillark-convert's column.
#   bench/palette-memory.sh [--baseline CONVERTER] [BUILD_DIR]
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
ours="$build/app/quillark-convert"
for tool in "$ours" ${baseline:+"$baseline"} /usr/bin/time; do
  [ -x "$tool" ] || { echo "needs $tool" >&2; exit 1; }
done
for tool in pamtopng convert; do
  command -v "$tool" >/dev/null || { echo "needs $tool (scripts/install-deps test)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# WORK SIDE: noise-SIDE.png, every pixel a different colour, its bits scattered over the three
# channels, and noise-SIDE-alpha.png, the same with alpha (x xor y).
make_noise() {
  python3 - "$@" <<'PY'
import sys
work, side = sys.argv[1], int(sys.argv[2])
bits = side.bit_length() - 1 if side & (side - 1) == 0 else side.bit_length()
# x's bits and y's bits go to disjoint places of the 24 bits of colour.
x_places = [0, 3, 6, 9, 12, 15, 18, 21, 1, 4, 7, 10][:bits]
y_places = [2, 5, 8, 11, 14, 17, 20, 23, 13, 16, 19, 22][:bits]
def scatter(value, places):
    return sum(((value >> i) & 1) << place for i, place in enumerate(places))
for alpha in (False, True):
    channels = 4 if alpha else 3
    def pixel(colour, a):
        out = colour.to_bytes(3, "big")
        return out + bytes([a]) if alpha else out
    template = int.from_bytes(b"".join(pixel(scatter(x, x_places), x & 255) for x in range(side)), "big")
    name = f"{work}/noise-{side}{'-alpha' if alpha else ''}.pam"
    with open(name, "wb") as out:
        kind = "RGB_ALPHA" if alpha else "RGB"
        out.write(f"P7\nWIDTH {side}\nHEIGHT {side}\nDEPTH {channels}\nMAXVAL 255\nTUPLTYPE {kind}\nENDHDR\n".encode())
        for y in range(side):
            row = int.from_bytes(pixel(scatter(y, y_places), y & 255) * side, "big")
            out.write((template ^ row).to_bytes(side * channels, "big"))
PY
  for name in "$1"/noise-"$2"*.pam; do
    pamtopng "$name" >"${name%.pam}.png"
    rm "$name"
  done
}
make_noise "$work" 4096
make_noise "$work" 2047

photo=/usr/share/backgrounds/mate/nature/LadyBird.jpg
if [ -f "$photo" ]; then
  for side in 4096 2047; do
    convert "$photo" -resize "${side}x${side}^" -gravity center -extent "${side}x${side}" \
      "$work/photo-$side.png"
    convert "$work/photo-$side.png" \( -size "${side}x${side}" gradient:white-black \) -alpha off \
      -compose copy_opacity -composite "$work/photo-$side-alpha.png"
  done
else
  echo "skipped the photograph: $photo is not installed (mate-backgrounds)" >&2
fi

# peak CONVERTER ARGS...: "KiB s" of one conversion.
peak() {
  local converter=$1
  shift
  /usr/bin/time -f "%M %e" "$converter" "$@" -o "$work/out.c" 2>&1 >/dev/null | tail -1
}

printf '%-22s %-26s %10s %8s' picture format "peak KiB" seconds
[ -z "$baseline" ] || printf ' %14s %8s' "baseline KiB" seconds
printf '\n'
worst=0
run() {  # PICTURE FORMAT ARGS...
  local picture=$1 label=$2
  shift 2
  [ -f "$work/$picture.png" ] || return 0
  read -r kib seconds < <(peak "$ours" "$@" "$work/$picture.png")
  printf '%-22s %-26s %10d %8.2f' "$picture" "$label" "$kib" "$seconds"
  if [ -n "$baseline" ]; then
    read -r base_kib base_seconds < <(peak "$baseline" "$@" "$work/$picture.png")
    printf ' %14d %8.2f' "$base_kib" "$base_seconds"
  fi
  printf '\n'
  [ "$kib" -le "$worst" ] || worst=$kib
}
for picture in noise-4096 photo-4096; do
  for bits in 1 2 4 8; do
    run "$picture" "index$bits" --format "index$bits"
  done
done
for picture in noise-4096-alpha photo-4096-alpha; do
  for bits in 1 2 4 8; do
    run "$picture" "--lvgl 9 i$bits" --lvgl 9 --format "i$bits"
  done
done
for picture in noise-2047-alpha photo-2047-alpha; do
  run "$picture" "--lvgl 8 indexed_8bit" --lvgl 8 --format indexed_8bit
done
echo "largest peak: $worst KiB (goal <= 32768 KiB)"

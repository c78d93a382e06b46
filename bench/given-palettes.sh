#!/usr/bin/env bash
# Time and peak resident memory of quillark-convert converting a 4096 x 4096 photograph (a
# baseline JPEG) with a palette given, against the index formats choosing their own, and into
# the planes of three-colour e-paper; tables on disk. Times come from hyperfine, in one run.
# BASELINE, another quillark-convert (one built from an earlier commit), runs the index formats'
# cases too, for comparison.
#   bench/given-palettes.sh [BUILD_DIR [BASELINE]]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ours="$build/app/quillark-convert"
baseline=${2:-}
peak="$build/bench/peak-memory"
for tool in "$ours" "$peak"; do
  [ -x "$tool" ] || { echo "build $tool first" >&2; exit 1; }
done
for tool in cjpeg hyperfine; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install libjpeg-turbo-progs hyperfine)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Smooth colours with some detail, as a photograph has, over every hue.
python3 - "$work/photo.ppm" <<'PY'
import sys
side = 4096
with open(sys.argv[1], "wb") as out:
    out.write(b"P6\n%d %d\n255\n" % (side, side))
    for y in range(side):
        out.write(bytes(v for x in range(side)
                        for v in ((x * 255 // side + (x * y) % 7) & 255, (y * 255 // side) & 255,
                                  ((x + y) * 127 // side + x % 5) & 255)))
PY
cjpeg -quality 85 -baseline "$work/photo.ppm" > "$work/photo.jpg"
rm "$work/photo.ppm"

cases=(
  "--format index4 --dither diffusion"
  "--palette acep7 --format index4 --dither diffusion"
  "--format index8 --dither diffusion"
  "--palette acep7 --format index8 --dither diffusion"
  "--format planes --dither diffusion"
)
# The cases each converter runs: ours all of them, the baseline those without a palette.
runs=()
for options in "${cases[@]}"; do
  runs+=("$ours|$options")
  if [ -n "$baseline" ] && [[ $options == "--format index"* ]]; then
    runs+=("$baseline|$options")
  fi
done
echo "peak resident memory, 4096 x 4096 JPEG:"
commands=()
for run in "${runs[@]}"; do
  converter=${run%%|*} options=${run#*|}
  # shellcheck disable=SC2086
  kib=$("$peak" "$converter" $options -o "$work/out.c" "$work/photo.jpg")
  printf "  %-40s %-52s %7d KiB\n" "$converter" "$options" "$kib"
  commands+=("$converter $options -o $work/out.c $work/photo.jpg")
done
hyperfine --warmup 1 --runs 5 --style basic "${commands[@]}"

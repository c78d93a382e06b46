#!/usr/bin/env bash
# Times quillark-convert turning a 255 x 255 24-bit bitmap into a table, as a whole process,
# against ImageMagick only decoding the same file (convert PICTURE -depth 8 rgb:-), in one
# hyperfine run, and prints the ratio. Then measures quillark-convert's peak memory on
# pictures that declare much more than they hold, or hold much more than the surface shows.
#   bench/compare-imagemagick.sh [BUILD_DIR]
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
command -v hyperfine >/dev/null || { echo "needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp tests/data/bmp/c_255x255_rgb24.bmp "$work/picture.bmp"

hyperfine --warmup 20 --min-runs 200 -N --export-json "$work/times.json" \
  "$ours -o $work/picture.c $work/picture.bmp" \
  "$magick $work/picture.bmp -depth 8 rgb:-"

means=($(sed -nE 's/.*"mean": *([0-9.e+-]+).*/\1/p' "$work/times.json"))
awk -v ours="${means[0]}" -v magick="${means[1]}" 'BEGIN {
  printf "quillark-convert %.3f ms, ImageMagick decode %.3f ms, ratio %.3f (goal <= 0.5)\n",
         ours * 1000, magick * 1000, ours / magick
}'

# Little-endian fields for a hand-made bitmap header.
le16() { printf "$(printf '\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
# header WIDTH HEIGHT BITS COMPRESSION COLOURS
header() {
  local table=$(($5 * 4))
  printf 'BM'; le32 0; le32 0; le32 $((54 + table))
  le32 40; le32 "$1"; le32 "$2"; le16 1; le16 "$3"; le32 "$4"; le32 0; le32 0; le32 0
  le32 "$5"; le32 0
  head -c "$table" /dev/zero
}
# 30000 x 30000 RLE8 whose 16 MiB of data are runs of 255 pixels, all read to the end.
{ header 30000 30000 8 1 256; head -c $((16 << 20)) /dev/zero | tr '\0' '\377'; } \
  > "$work/huge-rle8.bmp"
# 6000 x 2000 24-bit with all 36 MB of its pixels.
{ header 6000 2000 24 0 0; head -c $((6000 * 3 * 2000)) /dev/urandom; } > "$work/wide.bmp"

# Pictures larger than a table are refused only after they have been loaded and drawn.
echo "peak resident memory of quillark-convert (goal < 16384 KiB):"
for picture in tests/data/bmp/c_255x255_rgb24.bmp tests/data/bmp/c_30000x30000_rgb24.bmp \
  tests/data/bmp/c_256x256_pal8.bmp "$work/huge-rle8.bmp" "$work/wide.bmp"; do
  kib=$("$peak" "$ours" -o "$work/out.c" "$picture" || true)
  printf "  %-45s %6d KiB\n" "$(basename "$picture")" "$kib"
done

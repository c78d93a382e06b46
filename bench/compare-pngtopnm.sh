#!/usr/bin/env bash
# Times quillark-convert turning 800 x 480 RGBA PNGs into tables on standard output, as whole
# processes, against netpbm's pngtopnm (libpng's decoder) turning the same files into PPMs, in
# one run, and prints the ratios; beside them, libspng's decoding alone (the least a converter
# on this libspng can take) and the PNG reader's rows alone (png-read-rows: decoding and
# compositing, no table). Then measures the time and peak memory of the converter and of the
# reader alone on a 4096 x 4096 RGBA picture, 8- and 16-bit, and a 2048 x 2048 interlaced one,
# and quillark-convert's on PNGs whose headers declare 60000 x 60000 pixels and other huge
# sizes.
#   bench/compare-pngtopnm.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ours="$build/app/quillark-convert"
peak="$build/bench/peak-memory"
decodeOnly="$build/bench/spng-decode-only"
readRows="$build/bench/png-read-rows"
for tool in "$ours" "$peak" "$decodeOnly" "$readRows"; do
  [ -x "$tool" ] || { echo "build $tool first" >&2; exit 1; }
done
command -v pngtopnm >/dev/null || { echo "needs pngtopnm (apt-get install netpbm)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An RGBA picture as pnmtopng writes it (libpng's own choice of filters): netpbm's camouflage
# pattern under an elliptic alpha ramp, 800 x 480 and, for the memory, 4096 x 4096 at 8 and 16
# bits and 2048 x 2048 interlaced.
picture() {  # WIDTH HEIGHT NAME [pnmtopng option] [maximum sample]
  ppmpat -randomseed=1 -camo "$1" "$2" | pamdepth "${5:-255}" > "$work/colours.ppm"
  pgmramp -ellipse "$1" "$2" | pamdepth "${5:-255}" > "$work/alpha.pgm"
  pnmtopng -force ${4:+"$4"} -alpha="$work/alpha.pgm" "$work/colours.ppm" > "$work/$3" 2>/dev/null
}
picture 800 480 picture.png
picture 4096 4096 rgba_4096x4096.png
picture 4096 4096 rgba16_4096x4096.png "" 65535
picture 2048 2048 interlaced_2048x2048.png -interlace

# The worst case at 800 x 480: colour noise with every row Paeth-filtered.
python3 - "$work" <<'PY'
import random, struct, sys, zlib
work, width, height = sys.argv[1], 800, 480
def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c
rng = random.Random(1)
rows, previous = bytearray(), bytes(width * 4)
for y in range(height):
    row = bytes(v for x in range(width)
                for v in ((x + rng.randrange(40)) % 256, (y + rng.randrange(40)) % 256,
                          (x + y) // 2 % 256, x % 256))
    rows.append(4)
    rows += bytes((row[i] - paeth(row[i - 4] if i >= 4 else 0, previous[i],
                                  previous[i - 4] if i >= 4 else 0)) % 256
                  for i in range(len(row)))
    previous = row
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open(work + "/noise.png", "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
              + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))
PY

# Each command in turn, round after round, so that a drifting machine slows them alike.
bench/interleaved-times.py 200 \
  "$ours -o - $work/picture.png" "pngtopnm $work/picture.png" "$decodeOnly $work/picture.png" \
  "$readRows $work/picture.png" \
  "$ours -o - $work/noise.png" "pngtopnm $work/noise.png" "$decodeOnly $work/noise.png" \
  "$readRows $work/noise.png" \
  > "$work/times"
echo "median wall ms, mean user ms, mean system ms, mean page faults, command:"
sed "s|$work/||g" "$work/times"
times=($(cut -d' ' -f1 "$work/times"))
awk -v ours="${times[0]}" -v theirs="${times[1]}" -v floor="${times[2]}" -v rows="${times[3]}" \
  -v noise="${times[4]}" -v noiseTheirs="${times[5]}" -v noiseFloor="${times[6]}" \
  -v noiseRows="${times[7]}" 'BEGIN {
  printf "pnmtopng 800x480: quillark-convert -o - / pngtopnm = %.3f (goal <= 0.6); libspng decoding alone %.3f; the reader'"'"'s rows %.3f\n",
         ours / theirs, floor / theirs, rows / theirs
  printf "Paeth noise:      quillark-convert -o - / pngtopnm = %.3f; libspng decoding alone %.3f; the reader'"'"'s rows %.3f\n",
         noise / noiseTheirs, noiseFloor / noiseTheirs, noiseRows / noiseTheirs
}'

measure() {  # NAME COMMAND...
  local name=$1 start end kib
  shift
  start=$(date +%s.%N)
  kib=$("$peak" "$@" || true)
  end=$(date +%s.%N)
  awk -v name="$name" -v kib="$kib" -v s="$(echo "$end - $start" | bc)" \
    'BEGIN { printf "  %-44s %6.3f s %6d KiB\n", name, s, kib }'
}

# Large pictures: converted row by row (goals 32 MiB; 64 MiB for the interlaced one).
echo "large pictures (goals < 32768 KiB; < 65536 KiB interlaced):"
for picture in rgba_4096x4096.png rgba16_4096x4096.png interlaced_2048x2048.png; do
  measure "quillark-convert $picture" "$ours" -o "$work/out.c" "$work/$picture"
  measure "png-read-rows $picture" "$readRows" "$work/$picture"
done

# Whatever a header claims: decoded or refused within 1 s and 64 MiB.
echo "quillark-convert on huge headers (goals < 1 s, < 65536 KiB):"
for picture in tests/data/png-cases/huge_*.png tests/data/png-cases/tall_*x2000000000.png \
  tests/data/png-cases/too_wide_*.png; do
  measure "$(basename "$picture")" "$ours" -o "$work/out.c" "$picture"
done

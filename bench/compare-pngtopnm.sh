#!/usr/bin/env bash
# Times quillark-convert turning 255 x 255 RGBA PNGs into tables on standard output, as whole
# processes, against netpbm's pngtopnm (libpng's decoder) turning the same files into PPMs, in
# one run, and prints the ratios; beside them, libspng's decoding alone (the least a converter
# on this libspng can take). Then measures quillark-convert's time and peak
# memory on PNGs whose headers declare 60000 x 60000 pixels and other huge sizes.
#   bench/compare-pngtopnm.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ours="$build/app/quillark-convert"
peak="$build/bench/peak-memory"
decodeOnly="$build/bench/spng-decode-only"
for tool in "$ours" "$peak" "$decodeOnly"; do
  [ -x "$tool" ] || { echo "build $tool first" >&2; exit 1; }
done
command -v pngtopnm >/dev/null || { echo "needs pngtopnm (apt-get install netpbm)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Two 255 x 255 RGBA pictures: the corpus's 255 x 255 bitmap with a round alpha ramp, written
# by netpbm's pnmtopng (libpng's own choice of filters), and the worst case, colour noise with
# every row Paeth-filtered.
bmptopnm tests/data/bmp/c_255x255_rgb24.bmp > "$work/colours.ppm" 2>/dev/null
python3 - "$work" <<'PY'
import math, random, struct, sys, zlib
work, side = sys.argv[1], 255
with open(work + "/alpha.pgm", "wb") as out:
    out.write(b"P5\n255 255\n255\n")
    for y in range(side):
        out.write(bytes(max(0, min(255, int(255 - math.hypot(x - 127, y - 127) * 2.2)))
                        for x in range(side)))
def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c
rng = random.Random(1)
rows, previous = bytearray(), bytes(side * 4)
for y in range(side):
    row = bytes(v for x in range(side)
                for v in ((x + rng.randrange(40)) % 256, (y + rng.randrange(40)) % 256,
                          (x + y) // 2, x))
    rows.append(4)
    for i in range(len(row)):
        a, c = (row[i - 4], previous[i - 4]) if i >= 4 else (0, 0)
        rows.append((row[i] - paeth(a, previous[i], c)) % 256)
    previous = row
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open(work + "/noise.png", "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0))
              + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))
PY
pnmtopng -alpha="$work/alpha.pgm" "$work/colours.ppm" > "$work/picture.png" 2>/dev/null

# Each command in turn, round after round, so that a drifting machine slows them alike.
bench/interleaved-times.py 400 \
  "$ours -o - $work/picture.png" "pngtopnm $work/picture.png" "$decodeOnly $work/picture.png" \
  "$ours -o - $work/noise.png" "pngtopnm $work/noise.png" "$decodeOnly $work/noise.png" \
  > "$work/times"
echo "median wall ms, mean user ms, mean system ms, mean page faults, command:"
sed "s|$work/||g" "$work/times"
times=($(cut -d' ' -f1 "$work/times"))
awk -v ours="${times[0]}" -v theirs="${times[1]}" -v floor="${times[2]}" \
  -v noise="${times[3]}" -v noiseTheirs="${times[4]}" -v noiseFloor="${times[5]}" 'BEGIN {
  printf "pnmtopng picture: quillark-convert -o - / pngtopnm = %.3f (goal <= 0.6); libspng decoding alone %.3f\n",
         ours / theirs, floor / theirs
  printf "Paeth noise:      quillark-convert -o - / pngtopnm = %.3f; libspng decoding alone %.3f\n",
         noise / noiseTheirs, noiseFloor / noiseTheirs
}'

# Whatever a header claims: decoded or refused within 1 s and 64 MiB.
echo "quillark-convert on huge headers (goals < 1 s, < 65536 KiB):"
for picture in tests/data/png-cases/huge_*.png tests/data/png-cases/tall_*x2000000000.png \
  tests/data/png-cases/too_wide_*.png; do
  start=$(date +%s.%N)
  kib=$("$peak" "$ours" -o "$work/out.c" "$picture" || true)
  end=$(date +%s.%N)
  awk -v name="$(basename "$picture")" -v kib="$kib" -v s="$(echo "$end - $start" | bc)" \
    'BEGIN { printf "  %-36s %6.3f s %6d KiB\n", name, s, kib }'
done

#!/usr/bin/env bash
# Peak memory of the bitmap reader handing over every row of a 4096 x 4096 picture: 24-bit
# bottom-up and top-down (goal: at most 32 MiB each), and RLE8, which keeps an index byte a
# pixel (16 MiB) while it decodes.
#   bench/bitmap-peak-memory.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
for program in bench/bitmap-read-rows bench/peak-memory; do
  [ -x "$build/$program" ] || { echo "build $build/$program first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work" <<'PYTHON'
import os, struct, sys

side = 4096
def write(name, height, bits, compression, palette, pixels):
    header = struct.pack("<IiiHHIIiiII", 40, side, height, 1, bits, compression, 0, 0, 0, 0, 0)
    offset = 14 + len(header) + len(palette)
    with open(os.path.join(sys.argv[1], name), "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset))
        out.write(header + palette + pixels)

rows = os.urandom(side * 3 * side)
write("bottom-up.bmp", side, 24, 0, b"", rows)
write("top-down.bmp", -side, 24, 0, b"", rows)
palette = b"".join(bytes((i, 255 - i, i // 2, 0)) for i in range(256))
row = b"".join(bytes((16, i % 256)) for i in range(side // 16)) + b"\0\0"
write("rle8.bmp", side, 8, 1, palette, row * side + b"\0\1")
PYTHON

for picture in bottom-up top-down rle8; do
  kib=$("$build/bench/peak-memory" "$build/bench/bitmap-read-rows" "$work/$picture.bmp")
  awk -v name="$picture" -v kib="$kib" 'BEGIN { printf "%-10s peak %6d KiB (%.1f MiB)\n", name, kib, kib / 1024 }'
done

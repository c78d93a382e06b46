#!/usr/bin/env bash
# Times quillark-convert turning baseline JPEGs into RGB565 tables in files
# (quillark-convert -o TABLE.c PICTURE.jpg), as whole processes, against libjpeg-turbo's djpeg
# decoding the same files into PPM files with its floating-point inverse DCT
# (djpeg -dct float -outfile PICTURE.ppm PICTURE.jpg), and the reader's decoding alone
# (jpeg-rows: every row read, nothing written) beside them, taking turns in one run; prints
# the ratios (goal: at most 1.25 for the photographs at 800 x 480 and 1920 x 1080). Then
# measures peak memory: the reader's and quillark-convert's on a 4096 x 4096 baseline and a
# 2048 x 2048 progressive picture, and on JPEGs that declare huge pictures over a few
# kilobytes.
#   bench/compare-djpeg.sh [BUILD_DIR]
# The files go to a folder that mktemp makes (under $TMPDIR, else /tmp): both commands write
# them through the page cache of that file system, which is part of what is timed, and the
# table's text has some 2.5 times the PPM's bytes. The goal holds for a disk's file system
# (ext4); on tmpfs (TMPDIR=/dev/shm) the bytes weigh more, and the ratio was some 1.45.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ours="$build/app/quillark-convert"
rows="$build/bench/jpeg-rows"
peak="$build/bench/peak-memory"
for tool in "$ours" "$rows" "$peak"; do
  [ -x "$tool" ] || { echo "build $tool first" >&2; exit 1; }
done
for tool in djpeg cjpeg; do
  command -v $tool >/dev/null || { echo "needs $tool (apt-get install libjpeg-turbo-progs)" >&2; exit 1; }
done
command -v convert >/dev/null || { echo "needs convert (apt-get install imagemagick)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp tests/data/jpeg-cases/c420_texture_800x480_q75.jpg "$work/texture-800x480.jpg"

# A photograph's make-up at WIDTH x HEIGHT, the same picture on every run of one ImageMagick:
# its fractal plasma (seeded) for colour fields with detail at every scale, a disc, a box and
# a line for sharp edges, and sensor-like noise; saved by cjpeg -quality 85 (baseline, 4:2:0,
# as a camera or an editor saves), 1 to 1.2 bits a pixel.
photo() {  # WIDTH HEIGHT OUTPUT
  local w=$1 h=$2
  convert -size "${w}x$h" -seed 7 plasma:fractal -blur 0x1 \
    -fill '#d8c070' -stroke '#302010' -strokewidth $((w / 200)) \
    -draw "circle $((w * 3 / 10)),$((h / 2)) $((w * 3 / 10 + h / 5)),$((h / 2))" \
    -fill '#204080' -draw "rectangle $((w * 6 / 10)),$((h / 4)) $((w * 8 / 10)),$((h * 3 / 4))" \
    -fill none -stroke '#f0f0f0' -strokewidth $((w / 400 + 1)) \
    -draw "line 0,$((h * 9 / 10)) $w,$((h * 7 / 10))" \
    -seed 3 -attenuate 0.3 +noise Gaussian -blur 0x0.5 ppm:- | cjpeg -quality 85 > "$3"
}
photo 800 480 "$work/photo-800x480.jpg"
photo 1920 1080 "$work/photo-1920x1080.jpg"

pictures=(photo-800x480 photo-1920x1080 texture-800x480)
commands=()
for picture in "${pictures[@]}"; do
  commands+=("$ours -o $work/$picture.c $work/$picture.jpg"
    "djpeg -dct float -outfile $work/$picture.ppm $work/$picture.jpg"
    "$rows $work/$picture.jpg")
done
echo "files written to $(df --output=fstype "$work" | tail -1) ($work)"
bench/interleaved-times.py 200 "${commands[@]}" > "$work/times"
echo "median wall ms, mean user ms, mean system ms, mean page faults, command:"
sed "s|$work/||g; s|$build/||g" "$work/times"
times=($(cut -d' ' -f1 "$work/times"))
for i in "${!pictures[@]}"; do
  awk -v name="${pictures[i]}" -v ours="${times[3 * i]}" -v djpeg="${times[3 * i + 1]}" \
    -v decode="${times[3 * i + 2]}" 'BEGIN {
    printf "%-16s quillark-convert / djpeg -dct float = %.3f (goal <= 1.25); jpeg-rows %.3f\n",
           name, ours / djpeg, decode / djpeg
  }'
done

# Pictures of a given size, made with cjpeg from a texture: SIZE OPTIONS... > FILE.
texture() {
  python3 - "$1" <<'PY'
import math, sys
width = height = int(sys.argv[1])
lines = []
for y in range(64):
    line = bytearray()
    for x in range(2 * width):
        wave = math.sin(x / 5.0 + y / 23.0) * 60 + math.sin(y / 7.0) * 40
        line += bytes((int(128 + wave) & 255, (x + 3 * y) & 255, (255 - x // 7) & 255))
    lines.append(bytes(line))
out = sys.stdout.buffer
out.write(b"P6\n%d %d\n255\n" % (width, height))
for y in range(height):
    start = 3 * ((y * 37) % width)
    out.write(lines[y % 64][start:start + 3 * width])
PY
}
texture 4096 | cjpeg -quality 85 > "$work/baseline-4096.jpg"
texture 2048 | cjpeg -quality 85 -progressive > "$work/progressive-2048.jpg"
texture 2048 | cjpeg -quality 85 -sample 1x1 -progressive > "$work/progressive-444-2048.jpg"

# A corpus picture with its frame header's size replaced: SOURCE OUTPUT WIDTH HEIGHT
resized() {
  python3 - "$@" <<'PY'
import struct, sys
source, output, width, height = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
data = bytearray(open(source, "rb").read())
at = next(i for i in range(len(data) - 1) if data[i] == 0xFF and data[i + 1] in (0xC0, 0xC2))
data[at + 5:at + 9] = struct.pack(">HH", height, width)
open(output, "wb").write(data)
PY
}
resized tests/data/jpeg/c420_photo_255x255_q75.jpg "$work/wide-c420.jpg" 48500 65500
resized tests/data/jpeg/prog_c420_photo_255x255.jpg "$work/wide-prog-c420.jpg" 48500 65500

echo "peak resident memory, KiB, and exit status (goals: 32768 for the 4096 x 4096 baseline"
echo "picture, 65536 for the others):"
printf "  %-32s %16s %16s\n" picture jpeg-rows quillark-convert
for picture in "$work/texture-800x480.jpg" "$work/baseline-4096.jpg" "$work/progressive-2048.jpg" \
  "$work/progressive-444-2048.jpg" tests/data/jpeg-cases/huge_*.jpg "$work/wide-c420.jpg" \
  "$work/wide-prog-c420.jpg"; do
  results=()
  for command in "$rows" "$ours -o $work/out.c"; do
    status=0
    kib=$("$peak" $command "$picture") || status=$?
    results+=("$(printf "%8d (%d)" "$kib" "$status")")
  done
  printf "  %-32s %16s %16s\n" "$(basename "$picture")" "${results[@]}"
done

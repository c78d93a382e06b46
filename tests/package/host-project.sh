#!/usr/bin/env bash
# Builds tests/package/host-project against an installed Quillark found on CMAKE_PREFIX_PATH,
# runs it, and builds it once more with QUILLARK_CONVERT_EXECUTABLE naming another converter.
#   host-project.sh QUILLARK_BUILD SOURCE WORK GENERATOR
set -euo pipefail
build=$1 source=$2 work=$3 generator=$4

rm -rf "$work"
mkdir -p "$work"
bash "$source/tests/package/install-copy.sh" "$build" "$work/prefix"
project=$source/tests/package/host-project
CXXFLAGS="-Wall -Wextra -Werror" cmake -S "$project" -B "$work/build" -G "$generator" \
  -DCMAKE_PREFIX_PATH="$work/prefix" -DPICTURES="$source/tests/data" \
  -DLVGL_STAND_IN="$source/tests/firmware/displays/lvgl9" >/dev/null
cmake --build "$work/build" >/dev/null
for table in quillark/splash plain/c_10x5_rgb24 swapped/swapped dithered/dithered named/class_ \
  named/caf_ large/background system/stdio system/stdint more/quillark/more oled/oled \
  epaper/epaper; do
  [ -f "$work/build/$table.c" ] && [ -f "$work/build/$table.h" ] ||
    { echo "no $table.c and $table.h" >&2; exit 1; }
done
[ -f "$work/build/lvgl/lvgl_icon.c" ] && [ ! -e "$work/build/lvgl/lvgl_icon.h" ] ||
  { echo "no lvgl_icon.c, or a header beside it" >&2; exit 1; }
"$work/build/tables"
# The binary image file is the one the converter makes when asked directly.
"$work/prefix/bin/quillark-convert" --lvgl 9 --compress lz4 --binary \
  --output "$work/lvgl_file.bin" "$source/tests/data/png/basn6a08.png" >/dev/null
cmp "$work/lvgl_file.bin" "$work/build/lvgl/lvgl_file.bin"
# The dithered table is the one the converter makes when asked directly.
"$work/prefix/bin/quillark-convert" --header --dither diffusion --name dithered \
  --output "$work/dithered.c" "$source/tests/data/jpeg/c420_quads_64x48.jpg" >/dev/null
cmp "$work/dithered.c" "$work/build/dithered/dithered.c"
"$work/prefix/bin/quillark-convert" --header --format pages --threshold 100 --invert \
  --dither atkinson --name oled --output "$work/oled.c" \
  "$source/tests/data/jpeg/c420_quads_64x48.jpg" >/dev/null
cmp "$work/oled.c" "$work/build/oled/oled.c"
# The palette file lies beside the project's CMakeLists.txt, where its pictures would.
"$work/prefix/bin/quillark-convert" --header --format planes --palette "$project/inks.gpl" \
  --dither diffusion --name epaper --output "$work/epaper.c" \
  "$source/tests/data/jpeg/c420_quads_64x48.jpg" >/dev/null
cmp "$work/epaper.c" "$work/build/epaper/epaper.c"

# A table is made again when its palette file changes.
mkdir -p "$work/inks"
cp "$source/tests/data/bmp/c_10x5_rgb24.bmp" "$work/inks/picture.bmp"
printf '#000000\n#FFFFFF\n#FF0000\n' > "$work/inks/inks.txt"
cat > "$work/inks/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(Inks C)
find_package(Quillark 1.1 CONFIG REQUIRED)
add_library(tables STATIC)
quillark_add_tables(TARGET tables PICTURES picture.bmp FORMAT planes PALETTE inks.txt)
CMAKE
cmake -S "$work/inks" -B "$work/inks/build" -G "$generator" -DCMAKE_PREFIX_PATH="$work/prefix" \
  >/dev/null
cmake --build "$work/inks/build" >/dev/null
cp "$work/inks/build/quillark/picture.c" "$work/inks/red.c"
printf '#000000\n#FFFFFF\n#0000FF\n' > "$work/inks/inks.txt"
cmake --build "$work/inks/build" >/dev/null
if cmp -s "$work/inks/red.c" "$work/inks/build/quillark/picture.c"; then
  echo "the table was not made again when its palette file changed" >&2
  exit 1
fi

# Another converter in the same place of the build: the one the project names.
cp "$work/prefix/bin/quillark-convert" "$work/other-convert"
cmake -S "$project" -B "$work/other" -G "$generator" -DCMAKE_PREFIX_PATH="$work/prefix" \
  -DPICTURES="$source/tests/data" -DQUILLARK_CONVERT_EXECUTABLE="$work/other-convert" \
  -DLVGL_STAND_IN="$source/tests/firmware/displays/lvgl9" >/dev/null
cmake --build "$work/other" --verbose | grep -F "$work/other-convert --header" >/dev/null ||
  { echo "the build did not run QUILLARK_CONVERT_EXECUTABLE" >&2; exit 1; }
"$work/other/tables"

# Calls that stop the configuration, saying why: a kind of dithering the converter does not
# know, and arrays whose names differ only in case (whose macros would be the same), named by
# NAMES or by the converter.
cp "$source/tests/data/bmp/c_10x5_rgb24.bmp" "$work/Logo.bmp"
cp "$source/tests/data/bmp/c_10x5_rgb24.bmp" "$work/logo.bmp"
refused() {
  local case=$1 call=$2 message=$3
  mkdir -p "$work/$case"
  cat > "$work/$case/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(Refused CXX)
find_package(Quillark 1.1 CONFIG REQUIRED)
add_executable(tables main.cpp)
$call
CMAKE
  if cmake -S "$work/$case" -B "$work/$case/build" -G "$generator" \
    -DCMAKE_PREFIX_PATH="$work/prefix" > "$work/$case/out" 2>&1; then
    echo "$case: the configuration went through" >&2
    exit 1
  fi
  # CMake breaks its messages into lines.
  tr -s ' \n' '  ' < "$work/$case/out" | grep -F "$message" >/dev/null ||
    { echo "$case: not refused with '$message':" >&2; cat "$work/$case/out" >&2; exit 1; }
}
# What the converter refuses, in the function's words.
refused bad-dither 'quillark_add_tables(TARGET tables PICTURES picture.bmp DITHER bayer)' \
  "invalid argument 'bayer' for 'DITHER' (ordered, diffusion or atkinson)"
for refusal in \
  "FORMAT grey3|invalid argument 'grey3' for 'FORMAT' (rgb565, mono, xbm, pages, grey2, grey4, grey8, index1, index2, index4, index8, rgb332 or planes)" \
  'FORMAT grey4 THRESHOLD 10|THRESHOLD goes only with FORMAT mono, xbm or pages, not grey4' \
  "FORMAT mono THRESHOLD 300|invalid argument '300' for 'THRESHOLD' (0 to 256)" \
  'INVERT|INVERT goes only with FORMAT mono, xbm, pages, grey2, grey4, grey8 or planes, not rgb565' \
  'DITHER atkinson|DITHER atkinson goes only with FORMAT mono, xbm, pages, grey2, grey4 or grey8, not rgb565' \
  'FORMAT xbm SWAP_BYTES|SWAP_BYTES goes only with FORMAT rgb565, index1, index2, index4 or index8, not xbm' \
  'FORMAT rgb332 SWAP_BYTES|SWAP_BYTES goes only with FORMAT rgb565, index1, index2, index4 or index8, not rgb332' \
  'FORMAT index4 INVERT|INVERT goes only with FORMAT mono, xbm, pages, grey2, grey4, grey8 or planes, not index4' \
  'FORMAT index2 PALETTE acep7|PALETTE acep7 holds 7 colours, more than the 4 that FORMAT index2 takes' \
  'PALETTE bw|PALETTE goes only with FORMAT index1, index2, index4, index8 or planes, not rgb565' \
  'COMPRESS rle|COMPRESS goes only with LVGL 9, not FORMAT rgb565' \
  'LVGL 8 COMPRESS lz4|COMPRESS goes only with LVGL 9, not LVGL 8 FORMAT true_color' \
  "LVGL 9 COMPRESS zip|invalid argument 'zip' for 'COMPRESS' (rle or lz4)" \
  'LVGL 9 DEPTH 8|DEPTH goes only with LVGL 8 FORMAT true_color, true_color_alpha or true_color_chroma_keyed, not LVGL 9 FORMAT rgb565' \
  'LVGL 8 DEPTH 32 SWAP_BYTES|SWAP_BYTES goes only with LVGL 8 FORMAT true_color DEPTH 16, not 32' \
  'BINARY|BINARY goes only with LVGL 8 or 9, not FORMAT rgb565'; do
  arguments=${refusal%%|*}
  refused "level-${arguments// /-}" \
    "quillark_add_tables(TARGET tables PICTURES picture.bmp $arguments)" "${refusal#*|}"
done
refused case-by-name \
  'quillark_add_tables(TARGET tables PICTURES '"$work"'/Logo.bmp '"$work"'/logo.bmp)' \
  'quillark_add_tables: the arrays Logo and logo differ only in case'
refused case-across-calls 'quillark_add_tables(TARGET tables PICTURES '"$work"'/logo.bmp)
quillark_add_tables(TARGET tables PICTURES '"$work"'/logo.bmp NAMES LOGO OUTPUT_DIRECTORY other)' \
  'quillark_add_tables: the arrays logo and LOGO differ only in case'
refused missing-picture 'quillark_add_tables(TARGET tables PICTURES '"$work"'/later.bmp)' \
  "quillark_add_tables: $work/later.bmp does not exist when the project is configured"

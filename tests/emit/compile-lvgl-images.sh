#!/bin/bash
# Writes PICTURE as an LVGL image in every format of VERSION (with --swap-bytes too where the
# format takes it) and compiles each file as C99 and as C++20 with -Wall -Wextra -Werror against
# the stand-in lvgl.h in STAND_IN, as an application would include it, the descriptor left
# for other files to use.
# Usage: compile-lvgl-images.sh CONVERTER PICTURE VERSION STAND_IN CC CXX FORMAT...
set -u
converter=$1 picture=$2 version=$3 standin=$4 cc=$5 cxx=$6
shift 6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
compile() {  # file, extra definitions
  local file=$1
  shift
  "$cc" -std=c99 -pedantic -Wall -Wextra -Werror -DLV_LVGL_H_INCLUDE_SIMPLE -I"$standin" "$@" \
    -c "$file" -o "$work/image.o" || { echo "C99 failed: $file $*"; status=1; }
  "$cxx" -std=c++20 -Wall -Wextra -Werror -DLV_LVGL_H_INCLUDE_SIMPLE -I"$standin" "$@" \
    -x c++ -c "$file" -o "$work/image.o" || { echo "C++ failed: $file $*"; status=1; }
  # Other files reach the descriptor through LVGL's declaration, extern.
  nm "$work/image.o" | grep -q " [DR] image$" || { echo "C++ hid the descriptor: $file"; status=1; }
}
for format in "$@"; do
  for swap in "" --swap-bytes; do
    out="$work/${format}${swap:+_swapped}.c"
    if ! "$converter" --lvgl "$version" --format "$format" $swap -n image -o "$out" \
      "$picture" >"$work/report" 2>"$work/error"; then
      # Formats that do not take --swap-bytes refuse it; every format takes the plain bytes.
      if [ -z "$swap" ] || ! grep -q -- "--swap-bytes goes only with" "$work/error"; then
        cat "$work/error"
        status=1
      fi
      continue
    fi
    # The report line gives the data's bytes, as the descriptor's data_size does.
    bytes=$(sed -n 's/^  \.data_size = \([0-9]*\),\r$/\1/p' "$out")
    if ! grep -qx "$picture -> $out: [0-9]*x[0-9]* px, $bytes bytes" "$work/report"; then
      echo "report of $format$swap: $(cat "$work/report"), data_size ${bytes:-missing}"
      status=1
    fi
    defines=()
    [ "$version" = 8 ] && [ -n "$swap" ] && defines=(-DLV_COLOR_16_SWAP=1)
    compile "$out" "${defines[@]}"
  done
done
# An LVGL 8 image of 16-bit colours refuses a configuration of other colours.
if [ "$version" = 8 ]; then
  "$converter" --lvgl 8 -n image -o "$work/depth.c" "$picture" >/dev/null
  if "$cc" -std=c99 -DLV_LVGL_H_INCLUDE_SIMPLE -I"$standin" -DLV_COLOR_DEPTH=32 \
    -fsyntax-only "$work/depth.c" 2>/dev/null; then
    echo "true_color compiled for LV_COLOR_DEPTH 32"
    status=1
  fi
fi
exit $status

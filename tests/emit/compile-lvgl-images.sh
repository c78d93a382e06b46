#!/bin/bash
# Writes PICTURE as an LVGL image in every format of VERSION, and in every variant the format
# takes (--swap-bytes; for LVGL 9 --compress rle and lz4; for LVGL 8 --depth 32, 8 and 1), and
# compiles each file as C99 and as C++20 with -Wall -Wextra -Werror against the stand-in lvgl.h
# in STAND_IN, configured as the variant needs, as an application would include it, the
# descriptor left for other files to use. A file of a colour format that came after LVGL 9.0
# must refuse the release before, and one of LVGL 8's true colour another colour depth.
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
refuses() {  # file, message, definitions: the compile fails, saying why
  local file=$1 message=$2
  shift 2
  if "$cc" -std=c99 -DLV_LVGL_H_INCLUDE_SIMPLE -I"$standin" "$@" -fsyntax-only "$file" \
    2>"$work/refusal"; then
    echo "$file compiled with $*"
    status=1
  elif ! grep -qF -- "$message" "$work/refusal"; then
    echo "$file was not refused with '$message' for $*: $(cat "$work/refusal")"
    status=1
  fi
}
variants=("" --swap-bytes)
if [ "$version" = 9 ]; then
  variants+=("--compress rle" "--compress lz4")
else
  variants+=("--depth 32" "--depth 8" "--depth 1")
fi
for format in "$@"; do
  for variant in "${variants[@]}"; do
    out="$work/${format}${variant// /_}.c"
    # shellcheck disable=SC2086
    if ! "$converter" --lvgl "$version" --format "$format" $variant -n image -o "$out" \
      "$picture" >"$work/report" 2>"$work/error"; then
      # Formats that do not take a variant's option refuse it; every format takes none.
      if [ -z "$variant" ] || ! grep -q -- "${variant%% *} goes only with" "$work/error"; then
        cat "$work/error"
        status=1
      fi
      continue
    fi
    # The report line gives the data's bytes, as the descriptor's data_size does.
    bytes=$(sed -n 's/^  \.data_size = \([0-9]*\),\r$/\1/p' "$out")
    if ! grep -qx "$picture -> $out: [0-9]*x[0-9]* px, $bytes bytes" "$work/report"; then
      echo "report of $format $variant: $(cat "$work/report"), data_size ${bytes:-missing}"
      status=1
    fi
    defines=()
    [ "$version" = 8 ] && [ "$variant" = --swap-bytes ] && defines=(-DLV_COLOR_16_SWAP=1)
    depth=
    [[ $variant == "--depth "* ]] && depth=${variant#--depth } && defines=(-DLV_COLOR_DEPTH="$depth")
    compile "$out" "${defines[@]}"
    # An image of LVGL 9.N's colour format refuses 9.(N-1); LVGL 8's true colour other depths.
    minor=$(sed -n 's/.*needs LVGL 9\.\([0-9]\) or later.*/\1/p' "$out")
    [ -n "$minor" ] && refuses "$out" "needs LVGL 9.$minor or later" -DLVGL_VERSION_MINOR=$((minor - 1))
    if [ -n "$depth" ]; then
      refuses "$out" "holds $depth-bit colours" -DLV_COLOR_DEPTH=16
    elif [[ $format == true_color* ]]; then
      refuses "$out" "holds 16-bit colours" -DLV_COLOR_DEPTH=32
    fi
  done
done
# The formats that came after LVGL 9.0 say so.
if [ "$version" = 9 ]; then
  for new in argb8565 al88 argb8888_premultiplied; do
    [ -f "$work/$new.c" ] && ! grep -q "needs LVGL 9" "$work/$new.c" &&
      { echo "$new.c does not ask for its release"; status=1; }
  done
fi
exit $status

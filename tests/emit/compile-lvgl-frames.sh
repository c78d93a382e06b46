#!/bin/bash
# Writes every frame of ANIMATION as LVGL images of VERSION in each FORMAT (--frames), and
# compiles the file as C99 and as C++20 with -Wall -Wextra -Werror against the stand-in lvgl.h
# in STAND_IN, beside a program that hands its frames array to lv_animimg_set_src as LVGL's
# examples do: the descriptors, the frames array and the delays are all left for other files.
# Usage: compile-lvgl-frames.sh CONVERTER ANIMATION VERSION STAND_IN CC CXX FORMAT...
set -u
converter=$1 animation=$2 version=$3 standin=$4 cc=$5 cxx=$6
shift 6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
type=lv_image_dsc_t
[ "$version" = 8 ] && type=lv_img_dsc_t
cat >"$work/player.c" <<C
#include "lvgl.h"

extern const $type * const anim_frames[];
extern const uint32_t anim_delays[];

uint32_t play(lv_obj_t* image, unsigned frames) {
  lv_animimg_set_src(image, (const void**)anim_frames, frames);
  return anim_frames[frames - 1]->header.w + anim_delays[frames - 1];
}
C
for format in "$@"; do
  out="$work/$format.c"
  if ! "$converter" --frames --lvgl "$version" --format "$format" -n anim -o "$out" \
    "$animation" >"$work/report" 2>"$work/error"; then
    cat "$work/error"
    status=1
    continue
  fi
  frames=$(sed -n 's/^.* -> .*: \([0-9]*\) frames of [0-9]*x[0-9]* px, [0-9]* bytes$/\1/p' \
    "$work/report")
  [ -n "$frames" ] || { echo "report of $format: $(cat "$work/report")"; status=1; continue; }
  for language in c c++; do
    if [ $language = c ]; then
      compiler=("$cc" -std=c99 -pedantic)
    else
      compiler=("$cxx" -std=c++20 -x c++)
    fi
    for source in "$out" "$work/player.c"; do
      "${compiler[@]}" -Wall -Wextra -Werror -DLV_LVGL_H_INCLUDE_SIMPLE -I"$standin" -c \
        "$source" -o "$work/$(basename "$source" .c).o" ||
        { echo "$language failed: $source"; status=1; }
    done
    defined=$(nm "$work/$format.o" | sed -n 's/^[0-9a-f]* [DR] //p' | sort | paste -sd ' ')
    expected=$( (printf 'anim_%s\n' $(seq 0 $((frames - 1))); echo anim_delays; echo anim_frames) |
      sort | paste -sd ' ')
    [ "$defined" = "$expected" ] ||
      { echo "$format as $language defines '$defined', not '$expected'"; status=1; }
    nm "$work/player.o" | grep -q " U anim_frames$" ||
      { echo "the player of $format as $language does not take anim_frames"; status=1; }
  done
done
exit $status

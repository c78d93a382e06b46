#!/usr/bin/env bash
# Writes a compressed and a plain table, a plain one with a mask, a compressed one with the
# extended header and the frames of an animation with their masks and delays, with their headers
# (quillark-convert --header) and compiles each with every toolchain given, as C99 and as
# C++17, warnings as errors. Links a program that uses the tables through their headers with
# tables compiled as the other language, and runs it where it runs (the host).
#   compile-tables.sh CONVERT SOURCE WORK TOOLCHAIN...
# A toolchain is NAME:C_COMPILER:CXX_COMPILER; NAME is host, avr or arm.
set -euo pipefail
convert=$1 source=$2 work=$3
shift 3

rm -rf "$work"
mkdir -p "$work/tables"
"$convert" --header -n logo -o "$work/tables/logo.c" "$source/tests/data/jpeg/c420_quads_64x48.jpg"
"$convert" --header -u -n icon -o "$work/tables/icon.c" "$source/tests/data/bmp/g_pal8nonsquare.bmp"
"$convert" --header -u --mask -n ramp -o "$work/tables/ramp.c" \
  "$source/tests/data/png/q_alpha_ramp.png"
"$convert" --header --extended -n kind -o "$work/tables/kind.c" \
  "$source/tests/data/bmp/g_pal8nonsquare.bmp"
"$convert" --header --frames --mask -n spin -o "$work/tables/spin.c" \
  "$source/tests/data/gif/restore_previous_interlaced.gif"

for toolchain in "$@"; do
  IFS=: read -r name cc cxx <<<"$toolchain"
  case $name in
    avr) target=(-mmcu=atmega328p -Os) ;;
    arm) target=(-mcpu=cortex-m4 -mthumb -Os) ;;
    *) target=() ;;
  esac
  out=$work/$name
  mkdir -p "$out"
  flags=(-Wall -Wextra -Werror -pedantic "${target[@]}" -I"$work/tables" -I"$source/firmware")
  for file in logo icon ramp kind spin; do
    "$cc" -x c -std=c99 "${flags[@]}" -c "$work/tables/$file.c" -o "$out/$file-c.o"
    "$cxx" -x c++ -std=c++17 "${flags[@]}" -c "$work/tables/$file.c" -o "$out/$file-cxx.o"
  done
  "$cc" -x c -std=c99 "${flags[@]}" -c "$source/tests/package/TableUser.c" -o "$out/user-c.o"
  "$cxx" -x c++ -std=c++17 "${flags[@]}" -c "$source/tests/package/TableUser.c" -o "$out/user-cxx.o"
  echo "$name: compiled as C and C++"
  # No C library to link against for the bare ARM target.
  [ "$name" = arm ] && continue
  "$cxx" "${target[@]}" "$out/user-cxx.o" "$out/logo-c.o" "$out/icon-c.o" "$out/ramp-c.o" \
    "$out/kind-c.o" "$out/spin-c.o" -o "$out/cxx-uses-c"
  "$cxx" "${target[@]}" "$out/user-c.o" "$out/logo-cxx.o" "$out/icon-cxx.o" "$out/ramp-cxx.o" \
    "$out/kind-cxx.o" "$out/spin-cxx.o" -o "$out/c-uses-cxx"
  echo "$name: linked across the languages"
  if [ "$name" = host ]; then
    "$out/cxx-uses-c"
    "$out/c-uses-cxx"
    echo "$name: read the tables and the mask"
  fi
done

#!/usr/bin/env bash
# Builds the Arduino library's example sketch as the Arduino IDE would (the .ino as C++ with
# Arduino.h first, the table beside it as C) against a stand-in for the Arduino core: runs
# it on the host and checks that it prints the picture, one line of characters a row; and
# compiles it with avr-g++ for an Uno when avr-g++ is given.
#   arduino-sketch.sh LIBRARY SOURCE WORK HOST_CC HOST_CXX [AVR_GCC AVR_GXX]
set -euo pipefail
library=$1 source=$2 work=$3 cc=$4 cxx=$5
sketch=$library/examples/DrawTable
core=$source/tests/package/arduino

rm -rf "$work"
mkdir -p "$work"
flags=(-Wall -Wextra -Werror -I"$library/src" -I"$core" -I"$sketch")
"$cc" -std=gnu11 "${flags[@]}" -c "$sketch/logo.c" -o "$work/logo.o"
"$cxx" -std=gnu++17 "${flags[@]}" -x c++ -include Arduino.h -c "$sketch/DrawTable.ino" \
  -o "$work/sketch.o"
"$cxx" -std=gnu++17 "${flags[@]}" "$core/HostSerial.cpp" "$work/sketch.o" "$work/logo.o" \
  -o "$work/sketch"
"$work/sketch" >"$work/serial.txt"

width=$(sed -n 's/^#define LOGO_WIDTH \([0-9]*\)\r$/\1/p' "$sketch/logo.h")
height=$(sed -n 's/^#define LOGO_HEIGHT \([0-9]*\)\r$/\1/p' "$sketch/logo.h")
rows=$(grep -c "" "$work/serial.txt")
[ "$rows" -eq "$height" ] || { echo "$rows rows printed, the picture has $height" >&2; exit 1; }
if grep -vqxE "[ .:=+*#%@-]{$width}"$'\r' "$work/serial.txt"; then
  echo "a row is not $width shades:" >&2
  cat "$work/serial.txt" >&2
  exit 1
fi
# The picture is not one colour, so neither is the drawing.
[ "$(tr -d '\r\n' <"$work/serial.txt" | fold -w1 | sort -u | wc -l)" -gt 1 ] ||
  { echo "the picture came out in one shade" >&2; exit 1; }
head -n 4 "$work/serial.txt"

if [ $# -ge 7 ]; then
  avr_cc=$6 avr_cxx=$7
  "$avr_cc" -mmcu=atmega328p -Os -std=gnu11 "${flags[@]}" -c "$sketch/logo.c" -o "$work/logo-avr.o"
  "$avr_cxx" -mmcu=atmega328p -Os -std=gnu++17 "${flags[@]}" -x c++ -include Arduino.h \
    -c "$sketch/DrawTable.ino" -o "$work/sketch-avr.o"
  echo "compiled for the ATmega328P"
fi

#!/usr/bin/env bash
# Builds the Arduino library's example sketch as the Arduino IDE would (the .ino as C++ with
# Arduino.h first, every .c beside it as C on its own) against a stand-in for the Arduino
# core: runs it on the host and checks that it prints its two pictures, one line of characters
# a row, a blank line between them; and compiles it with avr-g++ for an Uno when avr-g++ is
# given.
#   arduino-sketch.sh LIBRARY SOURCE WORK HOST_CC HOST_CXX [AVR_GCC AVR_GXX]
set -euo pipefail
library=$1 source=$2 work=$3 cc=$4 cxx=$5
sketch=$library/examples/DrawTable
core=$source/tests/package/arduino

rm -rf "$work"
mkdir -p "$work"
flags=(-Wall -Wextra -Werror -I"$library/src" -I"$core" -I"$sketch")
objects=()
for table in "$sketch"/*.c; do
  object=$work/$(basename "$table" .c).o
  "$cc" -std=gnu11 "${flags[@]}" -c "$table" -o "$object"
  objects+=("$object")
done
"$cxx" -std=gnu++17 "${flags[@]}" -x c++ -include Arduino.h -c "$sketch/DrawTable.ino" \
  -o "$work/sketch.o"
"$cxx" -std=gnu++17 "${flags[@]}" "$core/HostSerial.cpp" "$work/sketch.o" "${objects[@]}" \
  -o "$work/sketch"
"$work/sketch" >"$work/serial.txt"

# Checks the lines from `first` on: `height` rows of `width` shades, not all one.
check_picture() {
  local name=$1 first=$2 width=$3 height=$4
  local rows
  rows=$(tail -n +"$first" "$work/serial.txt" | head -n "$height")
  [ "$(grep -c "" <<<"$rows")" -eq "$height" ] ||
    { echo "$name: fewer than $height rows printed" >&2; cat "$work/serial.txt" >&2; exit 1; }
  if grep -vqxE "[ .:=+*#%@-]{$width}"$'\r' <<<"$rows"; then
    echo "$name: a row is not $width shades:" >&2
    cat "$work/serial.txt" >&2
    exit 1
  fi
  [ "$(tr -d '\r\n' <<<"$rows" | fold -w1 | sort -u | wc -l)" -gt 1 ] ||
    { echo "$name came out in one shade" >&2; exit 1; }
}
logo_width=$(sed -n 's/^#define LOGO_WIDTH \([0-9]*\)\r$/\1/p' "$sketch/logo.h")
logo_height=$(sed -n 's/^#define LOGO_HEIGHT \([0-9]*\)\r$/\1/p' "$sketch/logo.h")
# The size word of the table written as a header: width in its high byte, height in its low.
size=$(sed -n 's/^0x\([0-9A-F]*\),  \/\/Width.*$/\1/p' "$sketch/icon.h")
icon_width=$((0x$size >> 8)) icon_height=$((0x$size & 0xFF))
check_picture logo 1 "$logo_width" "$logo_height"
[ "$(sed -n "$((logo_height + 1))p" "$work/serial.txt")" = $'\r' ] ||
  { echo "no blank line after the logo" >&2; exit 1; }
check_picture icon $((logo_height + 2)) "$icon_width" "$icon_height"
[ "$(grep -c "" "$work/serial.txt")" -eq $((logo_height + 1 + icon_height)) ] ||
  { echo "more lines printed than the pictures have" >&2; exit 1; }
head -n 4 "$work/serial.txt"

if [ $# -ge 7 ]; then
  avr_cc=$6 avr_cxx=$7
  for table in "$sketch"/*.c; do
    "$avr_cc" -mmcu=atmega328p -Os -std=gnu11 "${flags[@]}" -c "$table" \
      -o "$work/$(basename "$table" .c)-avr.o"
  done
  "$avr_cxx" -mmcu=atmega328p -Os -std=gnu++17 "${flags[@]}" -x c++ -include Arduino.h \
    -c "$sketch/DrawTable.ino" -o "$work/sketch-avr.o"
  echo "compiled for the ATmega328P"
fi

#!/usr/bin/env bash
# Builds examples/avr-cmake against an installed Quillark as a firmware project would: a cross
# build for the ATmega328P that finds the host's converter and converts its pictures. Runs
# the firmware in the simulator and checks that it draws the pixels that the host reads from
# the same tables. Then checks that a build converts a picture again when the picture, its
# options or the converter change, and converts nothing when nothing did.
#   example-avr.sh QUILLARK_BUILD SOURCE WORK SIMAVR_RUN HOST_CC GENERATOR
set -euo pipefail
build=$1 source=$2 work=$3 simavr_run=$4 host_cc=$5 generator=$6

rm -rf "$work"
mkdir -p "$work"
bash "$source/tests/package/install-copy.sh" "$build" "$work/prefix"
# A copy, so that changing its pictures and options leaves the source tree alone.
cp -r "$source/examples/avr-cmake" "$work/example"
CFLAGS=-Werror cmake -S "$work/example" -B "$work/build" -G "$generator" \
  -DCMAKE_TOOLCHAIN_FILE="$work/example/avr-toolchain.cmake" \
  -DQuillark_DIR="$work/prefix/share/cmake/Quillark" >/dev/null

# Builds, and prints the pictures converted, from the converter's report lines.
converted() {
  cmake --build "$work/build" | sed -n 's|^.*/pictures/\([^ ]*\) -> .*$|\1|p' | sort | xargs
}
expect() {
  [ "$2" = "$3" ] || { echo "$1: converted '$2', expected '$3'" >&2; exit 1; }
}
times() {
  stat -c '%n %y' "$work"/build/quillark/"$1".[ch]
}

expect "first build" "$(converted)" "icon.bmp logo.jpg sprite.png"

tables=$work/build/quillark
"$host_cc" -std=c99 -Wall -Wextra -Werror -I"$tables" -I"$work/prefix/include" \
  -I"$source/tests/firmware" "$source/tests/package/ExampleTablesCheck.c" \
  "$tables/logo.c" "$tables/icon.c" "$tables/sprite.c" -o "$work/host-check"
host=$("$work/host-check")
simulated=$("$simavr_run" "$work/build/firmware.elf" | sed 's/ cycles [0-9]*$//')
echo "$simulated"
[ "$simulated" = "$host" ] || { echo "the host read instead:"$'\n'"$host" >&2; exit 1; }

expect "nothing changed" "$(converted)" ""

logo_times=$(times logo)
icon_times=$(times icon)
touch "$work/example/pictures/icon.bmp"
expect "icon.bmp touched" "$(converted)" "icon.bmp"
[ "$(times logo)" = "$logo_times" ] || { echo "logo's table was written again" >&2; exit 1; }
[ "$(times icon)" != "$icon_times" ] || { echo "icon's table was not written again" >&2; exit 1; }

sed -i 's|pictures/icon.bmp UNCOMPRESSED|pictures/icon.bmp|' "$work/example/CMakeLists.txt"
expect "icon's options changed" "$(converted)" "icon.bmp"
grep -qx $'#define ICON_COMPRESSED 1\r' "$tables/icon.h" ||
  { echo "icon's table is not compressed now" >&2; exit 1; }

touch "$work/prefix/bin/quillark-convert"
expect "converter changed" "$(converted)" "icon.bmp logo.jpg sprite.png"
expect "nothing changed again" "$(converted)" ""

#!/usr/bin/env bash
# Measures the firmware header on a simulated ATmega328P (avr-gcc -Os, simavr):
#   - flash: the program size of a firmware that sends a table's words as they stand, and of
#     one that reads the same table with each reader; the difference is the reader's code;
#   - speed: cycles per pixel of each table firmware that the test build made, from the pass
#     that reads the table and sends every pixel (or run) to an I/O register.
#   bench/firmware-avr.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
firmware_build="$build/tests/firmware"
simavr_run="$firmware_build/simavr-run"
[ -x "$simavr_run" ] || { echo "build the tests in $build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
readers=([1]=words [2]=plain [3]=compressed [4]=runs)

program_bytes() {
  avr-size -C --mcu=atmega328p "$1" | sed -nE 's/^Program: *([0-9]+) bytes.*/\1/p'
}

# firmware ELF TABLE_FILE ARRAY READER
firmware() {
  avr-gcc -mmcu=atmega328p -Os -std=c99 -I. -DQUILLARK_FIRMWARE_TABLE="\"$2\"" \
    -DQUILLARK_FIRMWARE_ARRAY="$3" -DQUILLARK_FIRMWARE_READER="$4" \
    -o "$1" tests/firmware/TableFirmware.c
}

# cycles_per_pixel NAME ELF
cycles_per_pixel() {
  "$simavr_run" "$2" | while read -r reader _ pixels _ _ _ cycles; do
    awk -v name="$1" -v reader="$reader" -v pixels="$pixels" -v cycles="$cycles" 'BEGIN {
      printf "  %-26s %-10s %6d pixels %9d cycles %6.2f cycles/pixel\n",
        name, reader, pixels, cycles, cycles / pixels
    }'
  done
}

echo "Flash (program bytes, a table of 2 words included):"
for reader in 1 2 3 4; do
  firmware "$work/$reader.elf" "$firmware_build/trial-compressed.c" compressed $reader
  bytes[$reader]=$(program_bytes "$work/$reader.elf")
  printf '  %-10s %5d bytes, %+4d against the words as they stand\n' \
    "${readers[$reader]}" "${bytes[$reader]}" $((bytes[reader] - bytes[1]))
done

echo "Speed (each pixel or run sent to an I/O register):"
for elf in "$firmware_build"/*.elf; do
  name=$(basename "$elf" .elf)
  case $name in trial-*) continue ;; esac
  if [[ $name == *-plain ]]; then
    firmware "$work/$name-words.elf" "$firmware_build/$name.c" plain 1
    cycles_per_pixel "$name" "$work/$name-words.elf"
  fi
  cycles_per_pixel "$name" "$elf"
done

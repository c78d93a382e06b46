#!/usr/bin/env bash
# Builds the plain and the compressed table of a 320 x 240 picture with the firmware reader for
# a Cortex-M4 and checks that the program holds both tables whole.
#   arm-tables.sh ARM_GCC ARM_NM SOURCE PLAIN COMPRESSED WORK
set -euo pipefail
gcc=$1 nm=$2 source=$3 plain=$4 compressed=$5 work=$6

mkdir -p "$work"
elf=$work/arm-tables.elf
"$gcc" -mcpu=cortex-m4 -mthumb -Os -std=c99 -Wall -Wextra -pedantic -Werror -I"$source" \
  -DQUILLARK_PLAIN_TABLE="\"$plain\"" -DQUILLARK_COMPRESSED_TABLE="\"$compressed\"" \
  -nostdlib -Wl,--entry=count_pixels -Wl,--gc-sections -o "$elf" \
  "$source/tests/firmware/ArmTables.c" -lgcc

# The words each table file holds: its hex words, the header's included.
words() { grep -o '0x[0-9A-F]\{4\},' "$1" | wc -l; }
for table in plain compressed; do
  file=$plain
  [ "$table" = compressed ] && file=$compressed
  expected=$(($(words "$file") * 2))
  size=$("$nm" -S "$elf" | awk -v name="$table" '$4 == name { print $2 }')
  [ -n "$size" ] && size=$((16#$size))
  [ "$size" = "$expected" ] ||
    { echo "arm-tables: $table holds ${size:-no} bytes in the program, not $expected" >&2; exit 1; }
done
echo "arm-tables: both tables of 320 x 240 pixels are in $elf"

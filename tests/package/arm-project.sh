#!/usr/bin/env bash
# Builds tests/package/arm-project, a cross build whose toolchain file keeps even programs
# inside the target's root, against an installed Quillark: the build must still find and run
# the host's converter, and the library must hold the table.
#   arm-project.sh QUILLARK_BUILD SOURCE WORK GENERATOR MAKE_PROGRAM NM
set -euo pipefail
build=$1 source=$2 work=$3 generator=$4 make_program=$5 nm=$6

rm -rf "$work"
mkdir -p "$work"
bash "$source/tests/package/install-copy.sh" "$build" "$work/prefix"
project=$source/tests/package/arm-project
CFLAGS="-Wall -Wextra -Werror" cmake -S "$project" -B "$work/build" -G "$generator" \
  -DCMAKE_MAKE_PROGRAM="$make_program" -DCMAKE_TOOLCHAIN_FILE="$project/arm-toolchain.cmake" \
  -DQuillark_DIR="$work/prefix/share/cmake/Quillark" -DPICTURES="$source/tests/data" >/dev/null
cmake --build "$work/build" | grep -F " -> $work/build/quillark/logo.c" ||
  { echo "the build did not convert the picture" >&2; exit 1; }
"$nm" "$work/build/libfirmware.a" | grep -E " R logo$" ||
  { echo "the library holds no table" >&2; exit 1; }

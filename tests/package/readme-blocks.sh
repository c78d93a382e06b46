#!/usr/bin/env bash
# Runs the README's shell blocks for installing Quillark and using it in firmware builds as a
# user types them, in a folder laid out as Quillark's after `bash scripts/test` (build/ and
# examples/), and checks what they make: the install (staged with DESTDIR), the Arduino ZIP,
# the conversions into a sketch and a PlatformIO project and the code that includes them, the
# CMake host project, the AVR example where avr-gcc is installed, and the uninstall step. The
# only change to the blocks is the install prefix, which stands for the staged one wherever it
# appears; the build's install_manifest.txt is put back as it was.
#   readme-blocks.sh QUILLARK_BUILD SOURCE WORK HOST_CC HOST_CXX
set -euo pipefail
build=$1 source=$2 work=$3 cc=$4 cxx=$5
readme=$source/README.md

rm -rf "$work"
mkdir -p "$work/home" "$work/user"
export HOME=$work/home
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
staged=$work/stage$prefix
export PATH=$staged/bin:$PATH
cd "$work/user"
ln -s "$build" build
ln -s "$source/examples" examples
jpeg=$source/tests/data/jpeg/c420_quads_64x48.jpg
bitmap=$source/tests/data/bmp/c_10x5_rgb24.bmp

# Prints fenced block `number` of language `lang` under the heading `heading`.
block() {
  awk -v heading="$1" -v lang="$2" -v want="$3" '
    /^```/ {
      if (fenced) { fenced = 0; if (taking) exit; next }
      fenced = 1
      if (inside && $0 == "```" lang) taking = (++count == want)
      next
    }
    fenced { if (taking) print; next }
    /^#+ / { inside = ($0 == heading) }
  ' "$readme"
}

# Runs a shell block in a shell of its own, with the install prefix staged.
run() {
  local text
  text=$(block "$1" sh "$2")
  [ -n "$text" ] || { echo "README: no shell block $2 under \"$1\"" >&2; exit 1; }
  text=${text//$prefix/$staged}
  echo "\$ $text"
  bash -euo pipefail -c "$text" >"$work/block.log" 2>&1 ||
    { cat "$work/block.log" >&2; echo "README: the block under \"$1\" failed" >&2; exit 1; }
}

expect_file() {
  [ -f "$1" ] || { echo "README: $2 did not make $1" >&2; exit 1; }
}

# The install writes the build's install_manifest.txt, which records the user's own install:
# it is put back as it was when the test ends.
manifest=$build/install_manifest.txt
if [ -e "$manifest" ]; then
  cp -p "$manifest" "$work/manifest"
  trap 'cp -p "$work/manifest" "$manifest"' EXIT
else
  trap 'rm -f "$manifest"' EXIT
fi
trap 'exit 1' INT TERM
DESTDIR=$work/stage run "## Installing" 1
expect_file "$staged/bin/quillark-convert" "cmake --install"
expect_file "$staged/include/quillark_table.h" "cmake --install"

# The Arduino IDE's ZIP, added as the IDE adds it: unpacked among the libraries.
run "### Arduino IDE" 1
mkdir -p "$HOME/Arduino/libraries"
(cd "$HOME/Arduino/libraries" && cmake -E tar xf "$HOME/Quillark.zip")
library=$HOME/Arduino/libraries/Quillark
expect_file "$library/library.properties" "the ZIP"
expect_file "$library/src/quillark_table.h" "the ZIP"

# A sketch compiled as the IDE compiles it: every .c on its own as C, the sketch as C++ after
# Arduino.h.
sketch=$HOME/Arduino/MySketch
compile_sketch() {
  local flags=(-Wall -Wextra -Werror -I"$library/src" -I"$source/tests/package/arduino"
               -I"$sketch")
  local table
  for table in "$sketch"/*.c; do
    [ -e "$table" ] || continue
    "$cc" -std=gnu11 "${flags[@]}" -c "$table" -o "$work/$(basename "$table").o"
  done
  block "### Arduino IDE" cpp "$1" >"$work/sketch.cpp"
  "$cxx" -std=gnu++17 "${flags[@]}" -include Arduino.h -c "$work/sketch.cpp" \
    -o "$work/sketch.o" ||
    { echo "README: the sketch of C++ block $1 under \"### Arduino IDE\" fails" >&2; exit 1; }
}
cp "$jpeg" logo.jpg
mkdir -p "$sketch"
run "### Arduino IDE" 2
expect_file "$sketch/logo.c" "the conversion with --header"
expect_file "$sketch/logo.h" "the conversion with --header"
compile_sketch 1
rm -r "$sketch"
mkdir -p "$sketch"
run "### Arduino IDE" 3
expect_file "$sketch/logo.h" "the conversion into a header"
compile_sketch 2

mkdir -p src pictures
cp "$jpeg" pictures/logo.jpg
run "### PlatformIO" 1
expect_file src/logo.c "the PlatformIO conversion"
"$cc" -std=c99 -Wall -Wextra -Werror -Isrc -c src/logo.c -o "$work/platformio-logo.o"

# The CMake example as a project of its own, configured by the README's host command.
project=$work/host
mkdir -p "$project/art"
{
  echo "cmake_minimum_required(VERSION 3.16)"
  echo "project(Firmware C)"
  block "### CMake" cmake 1
} >"$project/CMakeLists.txt"
echo "int main(void) { return 0; }" >"$project/main.c"
cp "$jpeg" "$project/art/logo.jpg"
cp "$bitmap" "$project/art/icon.bmp"
cp "$bitmap" "$project/art/arrow.bmp"
host=$(sed -n 's/^On the host, point CMake at the prefix: `\([^`]*\)`.*$/\1/p' "$readme")
[ -n "$host" ] || { echo "README: no host command for the CMake package" >&2; exit 1; }
(cd "$project" && bash -euo pipefail -c "${host//$prefix/$staged} && cmake --build build") \
  >"$work/block.log" 2>&1 ||
  { cat "$work/block.log" >&2; echo "README: the CMake host project fails" >&2; exit 1; }
for table in logo icon arrow; do
  expect_file "$project/build/quillark/$table.c" "the CMake host project"
done

if command -v avr-gcc >/dev/null; then
  run "### CMake" 1
  expect_file build-avr/firmware.elf "the AVR example"
fi
# The uninstall step, last, on the staged install: DESTDIR is not in the manifest's paths, so
# the prefix stands for the staged one there too, and nothing outside the stage is listed.
sed -i "s|^$prefix/|$staged/|" "$manifest"
if grep -v "^$staged/" "$manifest"; then
  echo "README: the manifest lists files outside the staged install" >&2
  exit 1
fi
run "## Installing" 2
[ ! -e "$staged/bin/quillark-convert" ] && [ ! -e "$staged/include/quillark_table.h" ] ||
  { echo "README: the uninstall step left the installed files" >&2; exit 1; }
echo "the README's blocks ran"

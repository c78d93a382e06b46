#!/usr/bin/env bash
# quillark_add_tables with the transforms, in a project built against a fresh install: each
# table the one the converter writes when asked directly, its header stating the transformed
# size (checked as the project compiles), and the calls the converter refuses stopping the
# configuration in the function's words.
#   transform-tables.sh QUILLARK_BUILD SOURCE WORK GENERATOR
set -euo pipefail
build=$1 source=$2 work=$3 generator=$4
pictures=$source/tests/data

rm -rf "$work"
mkdir -p "$work/project"
bash "$source/tests/package/install-copy.sh" "$build" "$work/prefix"
convert=$work/prefix/bin/quillark-convert

# Each table: NAME|PICTURE|OPTIONS AS THE FUNCTION TAKES THEM|THE CONVERTER'S|WIDTH|HEIGHT.
tables=(
  "cropped|bmp/c_10x5_rgb24.bmp|CROP 2,1,5x3|--crop 2,1,5x3|5|3"
  "turned|jpeg/c420_quads_64x48.jpg|ROTATE 90 FLIP h|--rotate 90 --flip h|48|64"
  "trimmed|bmp/c_320x240_pal4.bmp|TRIM RESIZE 32x UNCOMPRESSED|--trim --resize 32x -u|32|"
  "fitted|jpeg/c420_quads_64x48.jpg|RESIZE 20x20 FIT cover FILTER box FORMAT index4|--resize 20x20 --fit cover --filter box --format index4|20|20"
)
{
  echo "cmake_minimum_required(VERSION 3.16)"
  echo "project(TransformedTables CXX)"
  echo "find_package(Quillark 1.1 CONFIG REQUIRED)"
  echo "add_executable(tables main.cpp)"
  for table in "${tables[@]}"; do
    IFS='|' read -r name picture keywords _ _ _ <<<"$table"
    echo "quillark_add_tables(TARGET tables PICTURES $pictures/$picture NAMES $name $keywords)"
  done
} > "$work/project/CMakeLists.txt"

# The headers' sizes, as the converter reports them, checked by the compiler.
{
  for table in "${tables[@]}"; do
    IFS='|' read -r name _ _ _ _ _ <<<"$table"
    echo "#include \"$name.h\""
  done
  for table in "${tables[@]}"; do
    IFS='|' read -r name picture _ options width height <<<"$table"
    # shellcheck disable=SC2086
    report=$("$convert" $options --header --name "$name" --output "$work/$name.c" \
      "$pictures/$picture" 2>/dev/null)
    [[ $report =~ :\ ([0-9]+)x([0-9]+)\ px\ from ]] ||
      { echo "$name: no transformed size in '$report'" >&2; exit 1; }
    [ "${BASH_REMATCH[1]}" = "$width" ] && { [ -z "$height" ] || [ "${BASH_REMATCH[2]}" = "$height" ]; } ||
      { echo "$name: '$report', not ${width}x$height" >&2; exit 1; }
    upper=${name^^}
    echo "static_assert(${upper}_WIDTH == ${BASH_REMATCH[1]} && ${upper}_HEIGHT == ${BASH_REMATCH[2]});"
  done
  echo "int main() { return 0; }"
} > "$work/project/main.cpp"

cmake -S "$work/project" -B "$work/project/build" -G "$generator" \
  -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/project/build" >/dev/null
"$work/project/build/tables"
for table in "${tables[@]}"; do
  IFS='|' read -r name _ _ _ _ _ <<<"$table"
  for file in "$name.c" "$name.h"; do
    cmp "$work/$file" "$work/project/build/quillark/$file"
  done
done

refused() {
  local case=$1 keywords=$2 message=$3
  mkdir -p "$work/$case"
  touch "$work/$case/main.cpp"
  cat > "$work/$case/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(Refused CXX)
find_package(Quillark 1.1 CONFIG REQUIRED)
add_executable(tables main.cpp)
quillark_add_tables(TARGET tables PICTURES picture.bmp NAMES picture $keywords)
CMAKE
  if cmake -S "$work/$case" -B "$work/$case/build" -G "$generator" \
    -DCMAKE_PREFIX_PATH="$work/prefix" > "$work/$case/out" 2>&1; then
    echo "$case: the configuration went through" >&2
    exit 1
  fi
  # CMake breaks its messages into lines.
  tr -s ' \n' '  ' < "$work/$case/out" | grep -F "$message" >/dev/null ||
    { echo "$case: not refused with '$message':" >&2; cat "$work/$case/out" >&2; exit 1; }
}
refused trim-and-crop "TRIM CROP 0,0,4x4" "quillark_add_tables: TRIM and CROP do not go together"
refused fit-alone "FIT cover" "quillark_add_tables: FIT goes only with RESIZE"
refused filter-alone "FILTER nearest" "quillark_add_tables: FILTER goes only with RESIZE"
refused rotate-45 "ROTATE 45" "invalid argument '45' for 'ROTATE' (90, 180 or 270, clockwise)"
refused flip-sideways "FLIP sideways" "invalid argument 'sideways' for 'FLIP'"
refused resize-too-wide "RESIZE 70000x1" "invalid argument '70000x1' for 'RESIZE'"
refused crop-malformed "CROP 1,2" "invalid argument '1,2' for 'CROP'"
echo "transform-tables: ${#tables[@]} transformed tables built, 7 calls refused"

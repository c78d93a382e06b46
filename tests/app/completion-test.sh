#!/usr/bin/env bash
# The bash completion of quillark-convert, called as bash calls it, in a folder of pictures
# and other files, and checked against the options that the program's --help lists.
# Usage: completion-test.sh COMPLETION-FILE QUILLARK-CONVERT
set -euo pipefail
# shellcheck source=/dev/null
source "$1"
program=$2
help=$("$program" --help)
# The completion asks the program it completes for its formats.
PATH=$(dirname "$program"):$PATH

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
mkdir pictures
touch -- a.bmp B.JPG c.jpeg d.Png e.txt f.bmp.txt -x.bmp "with space.jpg" pictures/g.bmp h.GIF

sorted() { printf '%s\n' "$@" | LC_ALL=C sort | paste -sd ' '; }
failures=0
fail() {
  echo "completion: $1" >&2
  failures=$((failures + 1))
}
# What bash offers for "COMMAND LINE", in byte order and space-separated: the line's last word
# is the one completed ("" when it ends in a space).
completions() {
  local line=$1
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _quillark_convert
  sorted "${COMPREPLY[@]}"
}
# check "COMMAND LINE" "EXPECTED"; check_not "COMMAND LINE" "UNEXPECTED".
check() {
  local got
  got=$(completions "$1")
  [ "$got" = "$2" ] || fail "'$1' gave '$got', not '$2'"
}
check_not() {
  local got
  got=$(completions "$1")
  [ "$got" != "$2" ] || fail "'$1' gave '$got'"
}

pictures="-x.bmp B.JPG a.bmp c.jpeg d.Png h.GIF pictures with space.jpg"
everything="-x.bmp B.JPG a.bmp c.jpeg d.Png e.txt f.bmp.txt h.GIF pictures with space.jpg"
check "quillark-convert " "$pictures"
check "quillark-convert a.bmp -u " "$pictures"
check "quillark-convert pic" "pictures"
check "quillark-convert pictures/" "pictures/g.bmp"
check "quillark-convert --u" "--uncompressed"
check "quillark-convert --he" "--header --help"
check "quillark-convert --d" "--depth --dither"
check "quillark-convert --di" "--dither"
check "quillark-convert -o " "- $everything"
check "quillark-convert -o -" "- -x.bmp"
check "quillark-convert --out e" "e.txt"
check "quillark-convert --output = f" "f.bmp.txt"
check "quillark-convert --output =" "- $everything"
# The kinds the program itself takes, as its refusal of another one lists them.
kinds() {
  local refusal
  refusal=$("$program" "${@:2}" "$1" not-a-kind 2>&1 >/dev/null | head -n 1) || true
  refusal=${refusal##*\(}
  refusal=${refusal%\)}
  local kind list=()
  for kind in ${refusal//,/ }; do
    [ "$kind" = or ] || list+=("$kind")
  done
  sorted "${list[@]}"
}
dithers=$(kinds --dither)
formats=$(kinds --format)
[[ $dithers == *ordered* && $formats == *rgb565* ]] ||
  fail "the program's refusals list no kinds: '$dithers', '$formats'"
check "quillark-convert --dither " "$dithers"
check "quillark-convert --format " "$formats"
check "quillark-convert --lvgl " "8 9"
# The palettes built in, as the program's refusal of a file it cannot open lists them, and files.
palettes=$(kinds --palette --format index4 a.bmp)
[[ $palettes == *bwr* ]] || fail "the program's refusal lists no palettes: '$palettes'"
# shellcheck disable=SC2086
check "quillark-convert --palette " \
  "$(sorted $palettes -x.bmp B.JPG a.bmp c.jpeg d.Png e.txt f.bmp.txt h.GIF pictures \
    "with space.jpg")"
check "quillark-convert --pal = b" "bw bwr bwy"
check "quillark-convert --palette e" "e.txt"
compressions=$(kinds --compress --lvgl 9)
depths=$(kinds --depth --lvgl 8)
[[ $compressions == *lz4* && $depths == *32* ]] ||
  fail "the program's refusals list no kinds: '$compressions', '$depths'"
check "quillark-convert --lvgl 9 --compress " "$compressions"
check "quillark-convert --lvgl 8 --dep " "$depths"
# After --lvgl, LVGL's formats of that version, as the program's refusal lists them.
for version in 8 9; do
  lvglFormats=$(kinds --format --lvgl "$version")
  [[ $lvglFormats == *a* ]] || fail "--lvgl $version's refusal lists no formats"
  check "quillark-convert --lvgl $version --format " "$lvglFormats"
done
check "quillark-convert --lvgl 8 --format true_color" \
  "true_color true_color_alpha true_color_chroma_keyed"
check "quillark-convert --form g" "grey2 grey4 grey8"
check "quillark-convert --threshold " ""
check "quillark-convert --dith o" "ordered"
check "quillark-convert --dither = d" "diffusion"
check "quillark-convert -n " ""
check "quillark-convert --name = " ""
check "quillark-convert --background " ""
check "quillark-convert --back = " ""
check "quillark-convert -- -" "-x.bmp"
# The transforms' values, as the program's refusals list them; a rectangle and a size are
# the user's to type.
check "quillark-convert --rotate " "$(sorted 90 180 270)"
check "quillark-convert --flip " "$(kinds --flip)"
check "quillark-convert --fit " "$(kinds --fit)"
check "quillark-convert --filter " "$(kinds --filter)"
check "quillark-convert --filt = n" "nearest"
check "quillark-convert --fl h" "horizontal"
check "quillark-convert --crop " ""
check "quillark-convert --resize " ""

# Every option that --help lists, and no other, is offered. After an option that --help shows
# with a value (NAME, PATH...) the value is completed as the option's own, not as a picture.
short=() long=()
while IFS= read -r line; do
  [[ $line =~ ^\ +(-[[:alpha:]],\ )?(--[[:alnum:]-]+)(\ [[:upper:]]+)?\ \  ]] || continue
  option=${BASH_REMATCH[2]} letter=${BASH_REMATCH[1]%, } value=${BASH_REMATCH[3]}
  long+=("$option")
  [ -z "$letter" ] || short+=("$letter")
  for name in $letter $option; do
    if [ -n "$value" ]; then
      check_not "quillark-convert $name " "$pictures"
    else
      check "quillark-convert $name " "$pictures"
    fi
  done
done <<<"$help"
((${#long[@]} > 0)) || { echo "completion: no options found in --help" >&2; exit 1; }
check "quillark-convert -" "$(sorted "${long[@]}" "${short[@]}")"
check "quillark-convert --" "$(sorted "${long[@]}")"

# bash asks the function through the name it was registered for.
[ "$(complete -p quillark-convert)" = "complete -F _quillark_convert quillark-convert" ] ||
  fail "not registered for quillark-convert"
[ "$failures" -eq 0 ] || exit 1
echo "completion: options, values and pictures complete as expected"

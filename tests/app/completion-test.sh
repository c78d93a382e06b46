#!/usr/bin/env bash
# The bash completion of quillark-convert, called as bash calls it, in a folder of pictures
# and other files. Usage: completion-test.sh COMPLETION-FILE
set -euo pipefail
# shellcheck source=/dev/null
source "$1"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
mkdir pictures
touch -- a.bmp B.JPG c.jpeg d.Png e.txt f.bmp.txt -x.bmp "with space.jpg" pictures/g.bmp

failures=0
# check "COMMAND LINE" "EXPECTED, in byte order and space-separated": the line's last word is
# the one completed ("" when it ends in a space).
check() {
  local line=$1 expected=$2 got
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _quillark_convert
  got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ')
  if [ "$got" != "$expected" ]; then
    echo "completion: '$line' gave '$got', not '$expected'" >&2
    failures=$((failures + 1))
  fi
}

pictures="-x.bmp B.JPG a.bmp c.jpeg d.Png pictures with space.jpg"
everything="-x.bmp B.JPG a.bmp c.jpeg d.Png e.txt f.bmp.txt pictures with space.jpg"
check "quillark-convert " "$pictures"
check "quillark-convert a.bmp -u " "$pictures"
check "quillark-convert pic" "pictures"
check "quillark-convert pictures/" "pictures/g.bmp"
check "quillark-convert --u" "--uncompressed"
check "quillark-convert --" "--header --help --name --output --uncompressed --version"
check "quillark-convert --he" "--header --help"
check "quillark-convert -" "--header --help --name --output --uncompressed --version -h -n -o -u"
check "quillark-convert -o " "$everything"
check "quillark-convert --out e" "e.txt"
check "quillark-convert --output = f" "f.bmp.txt"
check "quillark-convert --output =" "$everything"
check "quillark-convert -n " ""
check "quillark-convert --name = " ""
check "quillark-convert -- -" "-x.bmp"

# bash asks the function through the name it was registered for.
[ "$(complete -p quillark-convert)" = "complete -F _quillark_convert quillark-convert" ] || {
  echo "completion: not registered for quillark-convert" >&2
  failures=$((failures + 1))
}
[ "$failures" -eq 0 ] || exit 1
echo "completion: options, values and pictures complete as expected"

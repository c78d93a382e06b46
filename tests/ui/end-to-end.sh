#!/usr/bin/env bash
# Drives the real window program on a virtual X display as a user would: opens a picture by
# typing its path into the open dialog, presses Convert, compares the table with the one
# quillark-convert writes for the same picture, and closes the window.
# Usage: end-to-end.sh QUILLARK QUILLARK-CONVERT CLOSE-WINDOW PICTURE
set -euo pipefail
quillark=$1 quillark_convert=$2 close_window=$3 picture=$4

work=$(mktemp -d)
server=
program=
cleanup() {
  [ -z "$program" ] || kill "$program" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "end-to-end: $*" >&2
  [ ! -s "$work/quillark.log" ] || sed 's/^/quillark: /' "$work/quillark.log" >&2
  exit 1
}
# Waits up to ten seconds for a command to succeed.
await() {
  for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
window_named() { xdotool search --onlyvisible --name "^$1\$" | head -n 1 | grep .; }

# A display of our own, on whatever number is free.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
await test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

name="logo.${picture##*.}"
cp "$picture" "$work/$name"
chmod u+w "$work/$name"
(cd "$work" && exec "$quillark") 2>"$work/quillark.log" &
program=$!

await window_named Quillark || fail "the window did not appear"
window=$(window_named Quillark)
eval "$(xdotool getwindowgeometry --shell "$window")"
# Clicks at a point of the window's client area.
click() { xdotool mousemove --sync "$((X + $1))" "$((Y + $2))" click 1; }

click 444 42  # Open
await window_named Open || fail "the open dialog did not appear"
dialog=$(window_named Open)
eval "$(xdotool getwindowgeometry --shell "$dialog")"
# With no window manager the keyboard goes to the window under the pointer.
xdotool mousemove --sync "$((X + WIDTH / 2))" "$((Y + HEIGHT - 10))"
xdotool type --delay 15 "$work/$name"
xdotool key Return
# Until the dialog and the name completion's pop-up, which holds the pointer, have gone.
only_main_window() { [ "$(xdotool search --onlyvisible --pid "$program")" = "$window" ]; }
await only_main_window || fail "the dialog stayed open"

eval "$(xdotool getwindowgeometry --shell "$window")"
click 420 322  # Convert
table="$work/logo.c"
await test -s "$table" || fail "Convert wrote no table"

"$quillark_convert" -o "$work/expected.c" "$work/$name" >/dev/null
cmp "$table" "$work/expected.c" || fail "the window's table differs from quillark-convert's"

"$close_window" "$window"
status=0
wait "$program" || status=$?
program=
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "end-to-end: $name opened, converted and closed"

#!/usr/bin/env bash
# Drives the real window program on a virtual X display under a window manager as a user
# would: checks what the window manager offers for the window and its error box, opens the
# dialog with Enter, opens a picture by typing its path into it, presses Convert, compares the
# table with the one quillark-convert writes for the same picture, and closes the window.
# Usage: end-to-end.sh QUILLARK QUILLARK-CONVERT CLOSE-WINDOW PICTURE
set -euo pipefail
quillark=$1 quillark_convert=$2 close_window=$3 picture=$4

work=$(mktemp -d)
server=
manager=
program=
cleanup() {
  [ -z "$program" ] || kill "$program" 2>/dev/null || true
  [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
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
# Waits up to ten seconds (or TENTHS tenths of a second) for a command to succeed.
await() {
  for _ in $(seq "${TENTHS:-100}"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
window_named() { xdotool search --onlyvisible --name "^$1\$" | head -n 1 | grep .; }

# A display of our own, on whatever number is free.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
await test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$work/config
unset WAYLAND_DISPLAY

openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
await wm_running || fail "openbox did not start: $(cat "$work/openbox.log")"

# What the window manager lets the user do with a window: neither maximise nor resize it. Openbox
# offers to minimise every window whatever the window asks, so that is read from the window's
# own Motif hints, which xfwm4 and Mutter follow: functions given, minimise and maximise not.
check_frame() {
  local actions motif flags functions
  await eval "xprop -id $1 _NET_WM_ALLOWED_ACTIONS | grep -q ' = '" ||
    fail "openbox gave the $2 no allowed actions"
  actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
  if grep -qE '_NET_WM_ACTION_(MAXIMIZE_HORZ|MAXIMIZE_VERT|RESIZE)\b' <<<"$actions"; then
    fail "the $2 can be maximised or resized: $actions"
  fi
  motif=$(xprop -id "$1" _MOTIF_WM_HINTS)
  IFS=', ' read -r flags functions _ <<<"${motif#*= }"
  if (( (flags & 1) == 0 || (functions & 0x18) != 0 )); then
    fail "the $2 does not forbid minimising and maximising: $motif"
  fi
}

name="logo.${picture##*.}"
cp "$picture" "$work/$name"
chmod u+w "$work/$name"
(cd "$work" && exec "$quillark") 2>"$work/quillark.log" &
program=$!

await window_named Quillark || fail "the window did not appear"
window=$(window_named Quillark)
check_frame "$window" window
# Clicks at a point of the window's client area, wherever the window manager has put it (read
# with xwininfo: xdotool counts the frame's offset twice).
click() {
  local left top
  left=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left X: *//p')
  top=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left Y: *//p')
  xdotool mousemove --sync "$((left + $1))" "$((top + $2))" click 1
}
# Until the dialog and the name completion's pop-up, which holds the pointer, have gone.
only_main_window() { [ "$(xdotool search --onlyvisible --pid "$program")" = "$window" ]; }
# Types a path into the open dialog and presses Return, once it has the keyboard: keys sent
# while the window manager is still handing it over are lost.
choose() {
  await window_named Open || fail "the open dialog did not appear"
  local dialog
  dialog=$(window_named Open)
  await eval "[ \"\$(xdotool getwindowfocus)\" = $dialog ]" || fail "the open dialog has no focus"
  xdotool type --delay 15 "$1"
  # The name completion's pop-up, when it is still up, takes a Return for itself.
  for _ in 1 2 3; do
    xdotool key Return
    TENTHS=30 await eval "! window_named Open" && return 0
  done
  fail "the open dialog stayed open after its name was typed"
}

# Focus starts on Open, and Enter presses it.
await eval "[ \"\$(xdotool getwindowfocus)\" = $window ]" || fail "the window has no focus"
xdotool key Return
choose "$work/missing.bmp"
error_box() {
  xdotool search --onlyvisible --name '^Quillark$' | grep -vx "$window" | head -n 1 | grep .
}
await error_box || fail "no error box for a missing picture"
check_frame "$(error_box)" "error box"
xdotool key Return  # OK
await only_main_window || fail "the error box stayed open"

click 444 42  # Open
choose "$work/$name"
await only_main_window || fail "the dialog stayed open"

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

# A picture named on the command line opens with the window, ready to convert; one that cannot
# be read opens an error box over the empty window.
rm "$table"
(cd "$work" && exec "$quillark" "$name") 2>"$work/quillark.log" &
program=$!
await window_named Quillark || fail "the window did not appear for a picture on the command line"
window=$(window_named Quillark)
await eval "[ \"\$(xdotool getwindowfocus)\" = $window ]" || fail "the window has no focus"
click 420 322  # Convert
await test -s "$table" || fail "Convert wrote no table for the picture on the command line"
cmp "$table" "$work/expected.c" || fail "the table of the picture on the command line differs"
"$close_window" "$window"
wait "$program" || fail "the program ended with exit code $? after a picture on the command line"
program=

(cd "$work" && exec "$quillark" missing.bmp) 2>"$work/quillark.log" &
program=$!
await window_named Quillark || fail "the window did not appear for a missing picture"
window=$(window_named Quillark)
await error_box || fail "no error box for a missing picture on the command line"
xdotool key Return  # OK
await only_main_window || fail "the error box stayed open"
"$close_window" "$window"
wait "$program" || fail "the program ended with exit code $? after a missing picture"
program=
echo "end-to-end: $name opened, converted and closed, also from the command line"

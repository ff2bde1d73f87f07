#!/bin/sh
# The real program in a real X window, driven with xdotool and looked at
# through screenshots. Run it inside scripts/with-xvfb.sh.
#   real_window.sh <kolvane binary> <tube.bmp> <work dir>
set -eu
program=$1
tube_bmp=$2
work=$3
mkdir -p "$work"
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

app=""
trap '[ -n "$app" ] && kill "$app" 2>/dev/null || true' EXIT

start_program() {
  "$program" &
  app=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --sync --onlyvisible --name '^Kolvane Versuch$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window"
  sleep 1
}

# Window coordinates of the controls (centre of each button).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.4; }
start() { click 68 496; }
stopp() { click 188 496; }
info() { click 308 496; }
ende() { click 428 496; }
zurueck() { click 468 548; }

# The tube area of the window: 825 x 227 at (50, 55).
shot() { import -window "$window" -crop 825x227+50+55 +repage "$1"; }
# Sets $pixels to the number of pixels in which two pictures differ. compare
# says 1 for "they differ" and 2 for an error, which ends the test; it also
# finds a smaller picture inside a larger one, so the sizes must match.
differing() {
  [ "$(identify -format %wx%h "$1")" = "$(identify -format %wx%h "$2")" ] || fail "$1 and $2 differ in size"
  compared=0
  pixels=$(compare -metric AE "$1" "$2" null: 2>&1) || compared=$?
  [ "$compared" -le 1 ] || fail "compare $1 $2: $pixels"
  case $pixels in '' | *[!0-9]*) fail "compare $1 $2 gave '$pixels'" ;; esac
}
same() { differing "$1" "$2"; [ "$pixels" = 0 ]; }
differ() { differing "$1" "$2"; [ "$pixels" != 0 ]; }
# A run has stopped once the tube shows the same in two shots in a row; the
# last is left in $1. Waits as long as that takes: a run that never stops
# runs into the test's timeout.
wait_still() {
  echo "waiting for the electrons to stop"
  shot "$1"
  while :; do
    shot still.png
    same "$1" still.png && return
    mv still.png "$1"
  done
}
pixel() { import -window "$window" -crop 1x1+"$1"+"$2" +repage -depth 8 txt:- | tail -n 1 | sed 's/.*#\([0-9A-F]\{6\}\).*/\1/'; }

ended_with() {
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "$1: the program did not end"
  status=0
  wait "$app" || status=$?
  app=""
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
}

convert "$tube_bmp" bare.png

# 1. It starts maximized.
start_program
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT || fail "not maximized"
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ || fail "not maximized"
shot idle.png
same idle.png bare.png || fail "the idle tube is not the bare tube picture"

# 2. Start animates electrons; Stopp freezes them.
start
sleep 1
shot run1.png
sleep 0.5
shot run2.png
differ run1.png bare.png || fail "no electrons drawn"
differ run1.png run2.png || fail "the electrons do not move"
stopp
wait_still stop1.png
sleep 0.5
shot stop2.png
same stop1.png stop2.png || fail "the electrons still move after Stopp"
differ stop1.png bare.png || fail "the electrons vanished at Stopp"

# 3. INFO covers the window; Zurück shows the bare tube again.
info
[ "$(pixel 12 300)" = 585858 ] || fail "INFO does not cover the window"
zurueck
shot back.png
same back.png bare.png || fail "Zurück does not show the bare tube"

# 4. Ctrl+Plus draws the tube larger on screen; Ctrl+0 brings back the
# 100 % pixels exactly.
interior() {
  import -window "$window" "$1"
  convert "$1" -fill black +opaque "rgb(220,234,250)" -fill white -opaque "rgb(220,234,250)" \
    -format "%[fx:round(mean*w*h)]" info:
}
before=$(interior whole100.png)
xdotool windowactivate --sync "$window" key ctrl+plus
sleep 0.5
after=$(interior whole125.png)
echo "tube interior: $before pixels at 100 %, $after after Ctrl+Plus"
[ "$after" -gt $((before * 14 / 10)) ] || fail "Ctrl+Plus does not draw the tube larger"
xdotool windowactivate --sync "$window" key ctrl+0
sleep 0.5
shot zoomed_back.png
same zoomed_back.png bare.png || fail "Ctrl+0 does not bring back the 100 % pixels"

# 5. Ende during a run ends the program with status 0.
start
sleep 0.5
ende
ended_with "Ende during a run"

# 6. Alt+F4 during a run ends it too.
start_program
start
sleep 0.5
xdotool windowactivate --sync "$window" key alt+F4
ended_with "Alt+F4 during a run"

echo "real window: all checks passed"

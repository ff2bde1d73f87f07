#!/bin/sh
# Runs bench_soak in a real X window: Xvfb with openbox. The X screen saver
# is off, so that its ending cannot repaint the window and stop the run.
#   soak.sh <bench_soak binary> [seconds]
set -eu
dir=$(mktemp -d)
exec 3>"$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -s 0 >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$dir/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$dir/display")
export DISPLAY
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
sleep 1
"$@"

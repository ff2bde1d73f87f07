#!/bin/sh
# Runs a command in a real X session of its own: Xvfb on a free display, with
# openbox as window manager so that maximizing and Alt+F4 are real, or with
# no window manager at all, as a kiosk starts a program.
#   with-xvfb.sh [--bare] <command> [arguments...]
# The screen is 1280x1024 unless KOLVANE_SCREEN names another size.
set -eu
bare=false
if [ "${1:-}" = --bare ]; then bare=true; shift; fi
dir=$(mktemp -d)
# Settings of the session's own: a remembered layout never leaks between runs.
export XDG_CONFIG_HOME="$dir/config"
exec 3>"$dir/display"
# No screen saver (-s 0): a long measurement would be blanked after ten minutes.
Xvfb -displayfd 3 -screen 0 "${KOLVANE_SCREEN:-1280x1024}x24" -nolisten tcp -s 0 >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
[ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; kill "$xvfb" 2>/dev/null; exit 1; }
DISPLAY=:$(cat "$dir/display")
# The X server's process id, for measurements of its processor use.
KOLVANE_SERVER_PID=$xvfb
export DISPLAY KOLVANE_SERVER_PID
wm=""
if ! $bare; then
  openbox >/dev/null 2>&1 &
  wm=$!
fi
trap 'kill $wm "$xvfb" 2>/dev/null || true; rm -rf "$dir"' EXIT
sleep 1
status=0
"$@" || status=$?
exit "$status"

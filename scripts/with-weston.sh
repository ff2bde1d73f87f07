#!/bin/sh
# Runs a command as a client of a Wayland compositor of its own: weston's
# headless back end on a private socket, Qt told to use its Wayland plugin.
#   with-weston.sh [weston options...] -- <command> [arguments...]
# The compositor's process id is in KOLVANE_SERVER_PID for measurements.
set -eu
options=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do options="$options $1"; shift; done
[ $# -gt 0 ] && shift
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
# Settings of the session's own: a remembered layout never leaks between runs.
export XDG_CONFIG_HOME="$runtime/config"
# shellcheck disable=SC2086 # the options are words
weston --backend=headless-backend.so --width=1280 --height=1024 --idle-time=0 \
  --socket=kolvane-wayland $options >"$runtime/weston.log" 2>&1 &
weston=$!
trap 'kill "$weston" 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do [ -S "$runtime/kolvane-wayland" ] && break; sleep 0.1; done
[ -S "$runtime/kolvane-wayland" ] || { echo "weston did not start:" >&2; cat "$runtime/weston.log" >&2; exit 1; }
export WAYLAND_DISPLAY=kolvane-wayland QT_QPA_PLATFORM=wayland KOLVANE_SERVER_PID="$weston"
unset DISPLAY
sleep 1
status=0
"$@" || status=$?
exit "$status"

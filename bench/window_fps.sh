#!/bin/sh
# Runs bench_window_fps in a real X window.
#   window_fps.sh <bench_window_fps binary>
exec "$(dirname "$0")/../scripts/with-xvfb.sh" "$@"

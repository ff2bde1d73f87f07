#!/bin/sh
# Runs bench_soak in a real X window.
#   soak.sh <bench_soak binary> [seconds]
exec "$(dirname "$0")/../scripts/with-xvfb.sh" "$@"

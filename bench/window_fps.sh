#!/bin/sh
# Runs bench_window_fps on every platform the program meets: X11 (Xvfb with
# openbox), Wayland (weston's headless back end, with its default renderer
# and with pixman) and Qt's offscreen platform.
# With "zoomed" the window shows the curve and is zoomed to 200 %; with
# "realistic" it runs the realistic model, neon at 65 V.
#   window_fps.sh <bench_window_fps binary> [zoomed | realistic]
set -eu
bench=$1
shift
scripts="$(dirname "$0")/../scripts"
KOLVANE_PLATFORM_LABEL=xcb "$scripts/with-xvfb.sh" "$bench" "$@"
KOLVANE_PLATFORM_LABEL=wayland "$scripts/with-weston.sh" -- "$bench" "$@"
KOLVANE_PLATFORM_LABEL=wayland-pixman "$scripts/with-weston.sh" --use-pixman -- "$bench" "$@"
KOLVANE_PLATFORM_LABEL=offscreen QT_QPA_PLATFORM=offscreen "$bench" "$@"

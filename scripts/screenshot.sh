#!/bin/sh
# The picture of the window for the README: on a 1920 x 1080 screen, a
# recorded curve docked beside the form and a run at 7.0 V; with
# KOLVANE_SHOT=family, the family of curves "Kennlinienschar aufnehmen"
# records instead (docs/family.png), with no run; with
# KOLVANE_SHOT=temperatures, "Temperaturschar aufnehmen" in the realistic
# model on a 1280 x 1024 screen, the curve below the form (docs/temperatures.png).
# With KOLVANE_SHOT=layout, the window as a first start lays it out on the
# screen KOLVANE_SCREEN names (1920x1080 unless told): a run at 12.0 V with
# the excitation profile shown, then the curve asked for (Alt+K) and
# recorded (docs/layout-1024x768.png, docs/layout-1920x1080.png; German
# captions).
#   scripts/screenshot.sh <kolvane binary> <output.png> [VARIABLE=value ...]
# The variables choose the language, e.g. LANGUAGE=en LANG=en_GB.UTF-8 for
# docs/screenshot-en.png.
set -eu
if [ -z "${KOLVANE_SCREENSHOT_SESSION:-}" ]; then
  screen=1920x1080
  [ "${KOLVANE_SHOT:-}" = temperatures ] && screen=1280x1024
  KOLVANE_SCREENSHOT_SESSION=1 KOLVANE_SCREEN=${KOLVANE_SCREEN:-$screen} \
    exec "$(dirname "$0")/with-xvfb.sh" "$0" "$@"
fi
program=$1 output=$2
shift 2
env "$@" "$program" &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT
xdotool search --sync --onlyvisible --name '^Kolvane Versuch$' >/dev/null
sleep 3
if [ "${KOLVANE_SHOT:-}" = temperatures ]; then
  # The realistic model ("M&odell", one down), then the curve's menu
  # "Messung" and "Temperatursc&har aufnehmen".
  xdotool key alt+o Down
  sleep 1
  xdotool key alt+m
  sleep 0.5
  xdotool key h
  sleep 120
  import -window root "$output"
  exit 0
fi
if [ "${KOLVANE_SHOT:-}" = layout ]; then
  # The voltage to 12.0 V, then Start. From 1920 wide a first start shows the
  # curve beside the form, six steps along the tab chain from Start (Stopp,
  # INFO, Ende, the speed, the model, the plot), and the plot takes Page Up
  # as 1 V more; six steps back to Start. Below that the form shows as
  # designed: twelve clicks into the voltage slider's trough, a volt each,
  # and a click on Start (screen coordinates under openbox).
  case $KOLVANE_SCREEN in
    1920x* | 2560x* | 3840x*)
      xdotool key Tab Tab Tab Tab Tab Tab
      for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do xdotool key Page_Up; done
      xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space ;;
    *)
      for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do xdotool mousemove 470 368 click 1; sleep 0.2; done
      xdotool mousemove 68 516 click 1 mousemove 0 0 ;;
  esac
  # Then "Anregungs&profil", "&Kennlinie …" on the bar and the curve's
  # first command, which records it while the run goes on.
  sleep 1
  xdotool key alt+p
  sleep 0.5
  xdotool key alt+k
  sleep 1
  xdotool key alt+a
  sleep 25
  import -window root "$output"
  exit 0
fi
if [ "${KOLVANE_SHOT:-}" = family ]; then
  # The curve's menu "Messung", then its second command (German captions).
  xdotool key alt+m
  sleep 0.5
  xdotool key s
  sleep 90
  import -window root "$output"
  exit 0
fi
# Seven clicks into the voltage slider's trough, a volt each (screen
# coordinates of the maximized window under openbox).
for _ in 1 2 3 4 5 6 7; do xdotool mousemove 470 368 click 1; sleep 0.4; done
# The curve's first command records it (Alt+R in English, Alt+A in German).
case " $* " in *LANGUAGE=en*) xdotool key alt+r ;; *) xdotool key alt+a ;; esac
sleep 25
# Start, and a run long enough for the meter to read.
xdotool mousemove 68 516 click 1
sleep 12
import -window root "$output"

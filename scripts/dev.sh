#!/bin/sh
# Set up a fresh Debian 12 machine, build, and then either start the program
# (run) or run every test (test). Run as root, or with sudo available.
set -eu
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
  run|test) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

# Qt Charts' CMake files need Qt OpenGL's, which its package does not pull in.
# lupdate and lrelease (qt6-tools-dev, qt6-l10n-tools) make the English
# catalogue; Qt's own translations turn its dialogs to the window's language.
# emscripten and node build the layers without Qt as WebAssembly and run their
# tests (the wasm preset).
packages="cmake ninja-build g++ pkg-config emscripten nodejs
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libjpeg62-turbo-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format git
  xvfb xauth xdotool openbox x11-utils imagemagick valgrind
  fonts-dejavu-core fonts-liberation
  weston qt6-wayland locales
  desktop-file-utils appstream dpkg-dev file"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo

missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
fi

# A German locale for the tests that check numbers are written the same there.
if [ "$mode" = test ] && ! locale -a | grep -qi '^de_DE\.utf-\?8$'; then
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

if [ "$mode" = run ]; then
  cmake --preset release
  cmake --build --preset release --target kolvane
  exec ./build/release/kolvane
fi

scripts/test-all.sh

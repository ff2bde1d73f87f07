#!/bin/sh
# Set up a fresh Debian 12 machine, build, and then either start the program
# (run), run every test (test), or build the browser edition and serve it on
# http://127.0.0.1:8080/ (web). Run as root, or with sudo available.
set -eu
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
  run|test|web) ;;
  *) echo "usage: $0 run|test|web" >&2; exit 2 ;;
esac

# Qt Charts' CMake files need Qt OpenGL's, which its package does not pull in.
# lupdate and lrelease (qt6-tools-dev, qt6-l10n-tools) make the English
# catalogue; Qt's own translations turn its dialogs to the window's language.
# emscripten and node build the layers without Qt as WebAssembly and run their
# tests (the wasm preset); the machine's Node.js brings npm, which installs
# the browser edition's packages; its tests run in Debian's Chromium, and
# python3 serves it (web).
packages="cmake ninja-build g++ pkg-config emscripten nodejs chromium python3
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

# The page's packages as web/package-lock.json pins them.
if [ ! -f web/node_modules/.package-lock.json ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
  (cd web && npm ci --prefer-offline --no-audit --no-fund --loglevel=error)
fi

if [ "$mode" = web ]; then
  cmake --preset wasm
  cmake --build --preset wasm --target kolvane_page
  echo "Serving build/web/ on http://127.0.0.1:8080/ (the page: http://127.0.0.1:8080/kolvane.html; or open build/web/kolvane.html)"
  exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build/web
fi

if [ "$mode" = run ]; then
  cmake --preset release
  cmake --build --preset release --target kolvane
  exec ./build/release/kolvane
fi

scripts/test-all.sh

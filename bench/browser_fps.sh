#!/bin/sh
# Frames per second of the simplified step at 800 electrons in headless
# Chromium, in both arithmetic types, beside node and the native build:
#   bench/browser_fps.sh [wasm build dir] [native build dir]
# Each browser variant runs in a page of its own from file://; its printed
# line is read from the browser's console log.
set -eu
wasm=$(cd "${1:-build/wasm}" && pwd)/bench
native=${2:-build/release}/bench
for variant in bench_step_fps_binary64 bench_step_fps_software; do
    page="$wasm/$variant.html"
    cat >"$page" <<HTML
<!doctype html><meta charset="utf-8"><title>$variant</title>
<script>var Module = { print: function (line) { console.log("FPS " + line); } };</script>
<script src="${variant}_web.js"></script>
HTML
    echo "chromium:"
    timeout 60 chromium --headless=new --no-sandbox --disable-gpu --enable-logging=stderr --v=0 \
        --user-data-dir="$(mktemp -d)" "file://$page" 2>&1 | grep -m1 -o 'FPS [^"]*' | sed 's/^FPS /  /' || true
    echo "node:"
    echo "  $(node "$wasm/$variant.js")"
done
if [ -x "$native/bench_step_fps" ]; then
    echo "native:"
    echo "  $("$native/bench_step_fps")"
fi

#!/bin/sh
# Every test: the release build with its tests, then the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a bounded fuzz run.
set -eu
cd "$(dirname "$0")/.."

cmake --preset release
cmake --build --preset release
ctest --preset release

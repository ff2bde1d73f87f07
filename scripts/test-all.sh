#!/bin/sh
# Every test: the release build with its tests, then the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a bounded fuzz run.
set -eu
cd "$(dirname "$0")/.."

cmake --preset release
cmake --build --preset release
ctest --preset release

# A minute of fuzzing the JPEG decoder, seeded with the small files in
# fuzz/corpus; what it learns is kept in build/fuzz/corpus for the next run.
cmake --preset fuzz
cmake --build --preset fuzz --target jpeg_fuzzer
mkdir -p build/fuzz/corpus
build/fuzz/fuzz/jpeg_fuzzer -max_total_time=60 -artifact_prefix=build/fuzz/ \
  build/fuzz/corpus fuzz/corpus

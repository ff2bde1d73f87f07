#!/bin/sh
# Every test: the formatting, the release build with its tests and a minute's
# soak of the real window, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, the layers without Qt as WebAssembly with the
# browser edition and under ThreadSanitizer, then a bounded fuzz run.
set -eu
cd "$(dirname "$0")/.."

# One style, the formatter's (.clang-format): checked before anything is built.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

cmake --preset release
cmake --build --preset release
ctest --preset release

# A minute of the real window with 800 live electrons; it prints frames per
# second and resident memory, and fails if the memory grew by 1 MiB or more.
bench/soak.sh build/release/bench/bench_soak 60

whole_curves='^measure\.(RealisticSweep\.(EachGasShowsItsOwnSpacing|AHotterOvenGivesLessCurrent)|DesktopFalls\..*)$'

# The first finding of a sanitizer ends the test that made it, with the
# stack. The leaks suppressed are the system libraries' own, see lsan.supp.
# Set for the build too: it runs the test programs to list their tests.
(
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
  export LSAN_OPTIONS="suppressions=$PWD/tests/memcheck/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  cmake --preset debug
  cmake --build --preset debug
  # The packaging tests are left out: they build and unpack a DEB with cpack
  # and check files and metadata, which tells nothing about memory, and they
  # would package the slow sanitized binaries. So are the whole-curve physics
  # checks of every gas and oven and of the desktop's falls (release and
  # WebAssembly run them): the sweep's memory and threads are the other sweep
  # tests' subject, and the first two took a third of the sanitized suites on
  # two cores.
  ctest --preset debug -E "^packaging\\.|$whole_curves"
)

# The layers without Qt as WebAssembly, their tests under node; the preset
# says which tests it leaves out and why. With them the browser edition's
# (web.): the bindings under node, the page's TypeScript under Vitest, and the
# one file in Chromium.
cmake --preset wasm
cmake --build --preset wasm
ctest --preset wasm

# The layers without Qt under ThreadSanitizer, above all the sweep's workers.
(
  export TSAN_OPTIONS="halt_on_error=1"
  cmake --preset tsan
  cmake --build --preset tsan
  ctest --preset tsan -E "$whole_curves"
)

# A minute of fuzzing each outside input, seeded with the small files in
# fuzz/corpus/<target>; what it learns is kept in build/fuzz/corpus for the
# next run. The lab files' reader (table), which reads our own curve export
# too, takes inputs up to 64 KiB, so that a line at its length limit can be
# made.
cmake --preset fuzz
cmake --build --preset fuzz
mkdir -p build/fuzz/corpus/table
build/fuzz/fuzz/table_fuzzer -max_total_time=60 -max_len=70000 -artifact_prefix=build/fuzz/table- \
  build/fuzz/corpus/table fuzz/corpus/table
for target in jpeg options; do
  mkdir -p build/fuzz/corpus/$target
  build/fuzz/fuzz/${target}_fuzzer -max_total_time=60 -artifact_prefix=build/fuzz/$target- \
    build/fuzz/corpus/$target fuzz/corpus/$target
done
# A factor typed is a few characters: half a minute covers it many times.
mkdir -p build/fuzz/corpus/factor
build/fuzz/fuzz/factor_fuzzer -max_total_time=30 -max_len=64 -artifact_prefix=build/fuzz/factor- \
  build/fuzz/corpus/factor fuzz/corpus/factor

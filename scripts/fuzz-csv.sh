#!/bin/sh
# A minute of fuzzing the CSV reader, also at its limits: a line longer than
# 4 KiB, a line across two of its 64 KiB reads, more than 100,000 data lines,
# more than 16 MiB. libFuzzer keeps to inputs of 4 KiB unless told, and the
# larger an input the slower its runs: about 20,000 a second up to 8 KiB, a
# few hundred near 400 KB, a few near 16 MiB, where a single minute on the
# whole range made fewer than a thousand runs. So the minute is split by
# input size:
#   40 s up to 8 KiB, which holds the line limit (its seed is in
#        fuzz/corpus/csv); kept in build/fuzz/corpus/csv for the next run;
#   15 s up to 512 KiB, from a curve across the first read and a file one
#        data line too long, made here;
#    5 s up to one byte past the size limit, from a file just over it.
# What the last two find is not kept: it comes in pieces of megabytes.
# Run after the fuzz build (cmake --preset fuzz).
set -eu
cd "$(dirname "$0")/.."
fuzzer=build/fuzz/fuzz/csv_fuzzer

# fuzz <seconds> <longest input> <directory for what it finds> <seed directories...>
fuzz() {
  seconds=$1 longest=$2
  shift 2
  mkdir -p "$1"
  "$fuzzer" -max_total_time="$seconds" -max_len="$longest" -artifact_prefix=build/fuzz/csv- "$@"
}

fuzz 40 8192 build/fuzz/corpus/csv fuzz/corpus/csv

large=build/fuzz/csv-large
rm -rf "$large"
mkdir -p "$large/medium" "$large/large"
# A curve of 7,300 points, 76 KB; its line 7,281 lies across the first read.
awk 'BEGIN { print "U/V;I/nA"; for (i = 0; i < 7300; i++) printf "%d,%d;%d,%d\n", i / 100, i % 100, i % 37, i % 10 }' \
  >"$large/medium/across-reads.csv"
# One data line more than the reader takes, 400 KB.
{ echo "U,I"; yes "1,2" | head -n 100001; } >"$large/medium/too-many-lines.csv"
# 16 MiB and a little more in 86,000 lines of 194 bytes: fewer than the line
# limit, so that the size limit is what stops the reader.
{
  echo "U/V;I/nA;Bemerkung"
  yes "12,5;3,25;Messung am Versuchsstand mit der Roehre, Heizung 6,3 V, Gegenspannung 1,5 V, Anzeige abgelesen am Messverstaerker im Bereich 10 nA, Temperatur des Ofens 180 Grad, ohne Auffaelligkeiten" |
    head -c 16777300
} >"$large/large/too-large.csv"
fuzz 15 524288 "$large/medium-found" "$large/medium"
fuzz 5 16777217 "$large/large-found" "$large/large"
rm -rf "$large"

#!/bin/sh
# kolvane --curve as a user runs it, with no display and a German locale:
# the CSV alone on standard output, the spacing of the falls on standard
# error; a bad invocation exits 2 with the usage and writes no data, and Qt's
# own options get through to Qt.
#   curve_command.sh <kolvane> <points> [sweep options...]
set -eu
kolvane=$1
points=$2
shift 2
. "$(dirname "$0")/command_session.sh"

$german "$kolvane" --curve "$@" >"$dir/curve.csv" 2>"$dir/err" || fail "exit status $?"
[ "$(head -n 1 "$dir/curve.csv")" = "voltage_V,current_pA,uncertainty_pA,collector_electrons,simulated_s,retarding_V" ] \
  || fail "header: $(head -n 1 "$dir/curve.csv")"
[ "$(wc -l <"$dir/curve.csv")" -eq $((points + 1)) ] || fail "$(wc -l <"$dir/curve.csv") lines"
# Six fields on every line: no decimal comma crept in. Every point was made at
# the standard retarding voltage.
awk -F, 'NF != 6 { exit 1 }' "$dir/curve.csv" || fail "a line without six fields"
awk -F, 'NR > 1 && $6 != "1.5" { exit 1 }' "$dir/curve.csv" || fail "a point not at 1.5 V"
cat "$dir/err"
# "ΔU = 4.91 V ± 0.05 V": the spacing within 4.9 +- 0.2 V.
awk '{ if ($3 < 4.7 || $3 > 5.1) exit 1 }' "$dir/err" || fail "spacing: $(cat "$dir/err")"
grep -q "^ΔU = [0-9]*\.[0-9]* V ± [0-9]*\.[0-9]* V$" "$dir/err" || fail "no spacing line"

# What the program does with a refused command line, once for a bad value
# and once for an argument neither we nor Qt know (refused before any window
# is tried, so the missing display never comes up): exit status 2, the
# reason first, then the usage, and no data. The messages themselves are
# the command-line unit tests' table.
for arguments in "--curve --step 0" "--bogus"; do
  run $arguments </dev/null
  [ "$status" -eq 2 ] || fail "$arguments: exit status $status"
  [ ! -s "$dir/out" ] || fail "$arguments: something on standard output"
  grep -q '^Usage: kolvane' "$dir/err" || fail "$arguments: no usage"
  head -n 1 "$dir/err" | grep -q '^kolvane: ' || fail "$arguments: $(head -n 1 "$dir/err")"
done

# Qt's own option reaches Qt: it looks for the platform plugin it was given.
ulimit -c 0
run --platform nosuchplatform
[ "$status" -ne 0 ] || fail "--platform nosuchplatform: exit status 0"
grep -q '"nosuchplatform"' "$dir/err" || fail "--platform: $(head -n 1 "$dir/err")"
if grep -q '^Usage: kolvane' "$dir/err"; then fail "--platform: refused"; fi

run --help
[ "$status" -eq 0 ] || fail "--help: exit status $status"
grep -q '^Usage: kolvane' "$dir/out" || fail "--help: no usage"
run --version
[ "$status" -eq 0 ] || fail "--version: exit status $status"
grep -q '^kolvane [0-9]' "$dir/out" || fail "--version: no version"
echo "curve command: OK"

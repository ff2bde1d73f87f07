#!/bin/sh
# Every text of the window is in the English catalogue and translated.
# lupdate takes the window's sources into a copy of the catalogue; the copy
# must then hold no new entry (unfinished), none whose text has gone from
# the sources (vanished), and lupdate must have understood every tr().
# usage: catalogue.sh LUPDATE SOURCE-DIR CATALOGUE
set -eu
lupdate=$1
source=$2
catalogue=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$catalogue" "$work/catalogue.ts"
"$lupdate" -silent -locations none "$source/window" "$source/ui" -ts "$work/catalogue.ts" 2>"$work/said"
cat "$work/said" >&2

status=0
if [ -s "$work/said" ]; then
  echo "FAIL: lupdate did not understand every text (above)" >&2
  status=1
fi
if grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$work/catalogue.ts" >&2; then
  echo "FAIL: the catalogue is not up to date with the window's texts (above)." >&2
  echo "Run: cmake --build --preset release --target update_translations" >&2
  echo "and translate every new entry in $catalogue." >&2
  status=1
fi
exit $status

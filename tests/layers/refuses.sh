#!/bin/sh
# include_edges.sh over a small tree that breaks each of its rules once: it
# must fail and name every breach.
#   refuses.sh <include_edges.sh>
set -eu
check=$(realpath "$1")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"
git init -q .
mkdir -p sim measure display window
echo '#include "measure/Curve.h"' >sim/Step.h
echo '#include "sim/Step.h"' >measure/Curve.h
echo '#include <QImage>' >display/Raster.cpp
echo '#include "sim/Gone.h"' >window/Form.cpp
git add .
if sh "$check" . 2>errors; then
  echo "FAIL: a tree with a forbidden include passed" >&2
  exit 1
fi
status=0
for breach in 'sim/Step.h includes "measure/Curve.h": sim may not include measure/' \
  'display/Raster.cpp includes a Qt header' 'window/Form.cpp includes "sim/Gone.h", which is nowhere'; do
  grep -qF "$breach" errors || { echo "FAIL: not reported: $breach" >&2; status=1; }
done
# measure may include sim: that edge is no breach.
if grep -q '^FAIL: measure/' errors; then echo "FAIL: an allowed include reported" >&2; status=1; fi
exit $status

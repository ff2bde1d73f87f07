#!/bin/sh
# The README's map of the tree against the tree itself: every top-level folder
# of the repository and every folder of window/ is on the map, and the map
# names no folder that is not there.
#   tree_map.sh <source dir>
set -eu
cd "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The folders as git has them: top-level ones, and window/'s as window/<name>.
git ls-files | awk -F/ 'NF > 1 && $1 !~ /^\./ { print $1 } NF > 2 && $1 == "window" { print "window/" $2 }' |
  sort -u >"$work/tree"
# The folders on the map: the block after "## How it fits together", each
# "name/" that starts a line, and those indented under window/.
awk '/^## How it fits together/ { on = 1 } on && /^```/ { n++; if (n == 2) exit; next }
  on && n == 1 {
    line = $0; sub(/^ +/, "", line); indented = length($0) - length(line)
    while (match(line, /^[a-z]+\//)) {
      name = substr(line, 1, RLENGTH - 1)
      print (indented > 0 ? "window/" : "") name
      line = substr(line, RLENGTH + 1); sub(/^[^a-z]*/, "", line)
      if (line !~ /^[a-z]+\/ /) break
    }
  }' README.md | sort -u >"$work/map"
# Folders named in passing further in a line ("bench/ ...; fuzz/ the ...")
grep -oE '(^|; )[a-z]+/ ' README.md | sed 's/^; //; s/ $//; s/\/$//' >>"$work/map"
sort -u -o "$work/map" "$work/map"

status=0
if ! diff "$work/tree" "$work/map" >"$work/diff"; then
  echo "FAIL: the README's map and the tree differ (< only in the tree, > only on the map):" >&2
  cat "$work/diff" >&2
  status=1
fi
exit $status

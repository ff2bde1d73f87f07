#!/bin/sh
# Which library may include which: every quoted include of a library's
# sources must stay inside it or reach a library its row allows, and the
# libraries without Qt include no Qt header.
#   include_edges.sh <source dir>
set -eu
cd "$1"

# library: the libraries it may include (besides itself).
allowed='
base:
gases:
sim: gases
display: gases sim
experiment: base sim display measure
jpeg:
labfile: base analysis
analysis: base gases
measure: base gases sim analysis
experiment: sim display measure
jobs: base
sweep: base gases sim measure jobs
layout:
words: base display analysis labfile measure
figure: base
cli: base gases sim analysis labfile measure figure
window: base gases sim display jpeg analysis labfile measure experiment jobs sweep layout words figure
web: base gases sim display analysis labfile measure experiment sweep layout words figure
'
qt_free='base gases sim display jpeg labfile analysis measure experiment jobs sweep cli layout words figure web'

status=0
for library in $(echo "$allowed" | sed -n 's/^\([a-z]*\):.*/\1/p'); do
  [ -d "$library" ] || continue
  may=$(echo "$allowed" | sed -n "s/^$library:\(.*\)/\1/p")
  files=$(git ls-files "$library" | grep -E '\.(cpp|h|S)$' || true)
  for file in $files; do
    dir=$(dirname "$file")
    for included in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file"); do
      # Inside the library: beside the file, or under the library's root.
      [ -e "$dir/$included" ] && continue
      [ -e "$library/$included" ] && continue
      target=${included%%/*}
      if [ "$target" = "$included" ] || [ ! -e "$included" ]; then
        case "$included" in ui_*.h | *.moc | moc_*.cpp) continue ;; esac
        echo "FAIL: $file includes \"$included\", which is nowhere in the tree" >&2
        status=1
        continue
      fi
      [ "$target" = "$library" ] && continue
      case " $may " in
        *" $target "*) ;;
        *) echo "FAIL: $file includes \"$included\": $library may not include $target/" >&2; status=1 ;;
      esac
    done
    case " $qt_free " in
      *" $library "*)
        if grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file" >/dev/null; then
          echo "FAIL: $file includes a Qt header, and $library is free of Qt" >&2
          status=1
        fi ;;
    esac
  done
done
exit $status

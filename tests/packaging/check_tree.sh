#!/bin/sh
# Checks a tree installed under ROOT/usr: exactly the expected files, all
# named by the one app id that the metainfo declares, each fit for its place.
# usage: check_tree.sh ROOT
set -eu
root=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

metainfo=$(find "$root/usr/share/metainfo" -name '*.metainfo.xml')
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ -n "$id" ] || fail "no id in $metainfo"

expected=$( {
  echo usr/bin/kolvane
  echo "usr/share/applications/$id.desktop"
  echo "usr/share/metainfo/$id.metainfo.xml"
  for size in 32 64 128 256; do
    echo "usr/share/icons/hicolor/${size}x$size/apps/$id.png"
  done
} | sort)
actual=$(cd "$root" && find . ! -type d | sed 's:^\./::' | sort)
if [ "$actual" != "$expected" ]; then
  echo "expected:"; echo "$expected"; echo "installed:"; echo "$actual"
  fail "the installed files are not the expected ones"
fi

# Each icon must be a PNG of the size its directory promises.
for size in 32 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
    fail "$icon: $(file -b "$icon")"
done

bin=$root/usr/bin/kolvane
[ -x "$bin" ] && file -b "$bin" | grep -q '^ELF .* executable' || fail "$bin: $(file -b "$bin")"
# A search path like $ORIGIN/../lib has no business in a system binary.
! readelf -d "$bin" | grep -E 'RPATH|RUNPATH' || fail "$bin carries a library search path"

# The desktop entry and the metainfo point at each other and at the binary.
desktop=$root/usr/share/applications/$id.desktop
grep -qx "Icon=$id" "$desktop" || fail "$desktop does not name the icon $id"
grep -qx 'Exec=kolvane' "$desktop" || fail "$desktop does not start kolvane"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "$metainfo does not launch $id.desktop"
grep -q '<binary>kolvane</binary>' "$metainfo" || fail "$metainfo does not provide kolvane"

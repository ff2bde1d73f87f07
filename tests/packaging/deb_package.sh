#!/bin/sh
# Builds the DEB with cpack, reads its control fields and unpacks it into a
# scratch root, where it must hold the same tree as cmake --install.
# usage: deb_package.sh BUILD_DIR SCRATCH_DIR PROJECT_VERSION
set -eu
build=$1 scratch=$2 version=$3
here=$(dirname "$0")
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb=$(find "$scratch/out" -maxdepth 1 -name '*.deb')
[ -f "$deb" ] || fail "cpack made no single .deb: $deb"

dpkg-deb -f "$deb"
[ "$(dpkg-deb -f "$deb" Package)" = kolvane ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version is not $version"

# The computed libraries and the two named by hand.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for package in libc6 libqt6core6 libqt6widgets6 libjpeg62-turbo \
               qt6-qpa-plugins fonts-liberation; do
  echo "$depends" | grep -qx "$package" || fail "Depends lacks $package"
done

for package in qt6-wayland qt6-translations-l10n; do
  dpkg-deb -f "$deb" Recommends | grep -qw "$package" || fail "Recommends lacks $package"
done
dpkg -x "$deb" "$scratch/root"
"$here/check_tree.sh" "$scratch/root"
file -b "$scratch/root/usr/bin/kolvane" | grep -q ', stripped$' || fail "the binary is not stripped"

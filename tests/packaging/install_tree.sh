#!/bin/sh
# cmake --install into a scratch DESTDIR, then checks what landed there.
# usage: install_tree.sh BUILD_DIR SCRATCH_DIR
set -eu
build=$1 scratch=$2
here=$(dirname "$0")

rm -rf "$scratch"
DESTDIR=$scratch cmake --install "$build" --prefix /usr
"$here/check_tree.sh" "$scratch"

#!/bin/sh
# The metainfo as software centres read it, and its newest release, which
# must be the version being built.
# usage: metainfo.sh METAINFO PROJECT_VERSION
set -eu
metainfo=$1 version=$2

appstreamcli validate --no-net --strict "$metainfo"
newest=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] ||
  { echo "FAIL: newest release is '$newest', the project is $version" >&2; exit 1; }

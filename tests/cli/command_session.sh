# Sourced by the command tests: a scratch directory removed at exit, no
# display, and the program run in German while the checks read numbers the
# C way.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
german="env LC_ALL=de_DE.UTF-8"
export LC_ALL=C

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the program in German; its exit status lands in $status, its output
# in $dir/out and $dir/err.
run() {
  status=0
  $german "$kolvane" "$@" >"$dir/out" 2>"$dir/err" || status=$?
}

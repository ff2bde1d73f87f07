#!/bin/sh
# Runs a program under valgrind's memcheck; fails on any memory error and on
# memory lost for good. Run it inside scripts/with-xvfb.sh.
#   memcheck.sh <suppressions file> <program>
# A child forked to start the session bus (libdbus does that when there is
# none) only copies our memory, so it is not reported on.
exec valgrind --tool=memcheck --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
  --child-silent-after-fork=yes --num-callers=40 --gen-suppressions=all --suppressions="$1" "$2"

#!/usr/bin/env bash
# "cmake --install" puts the program, and nothing else, into bin/ under the prefix; run from
# there, far from the build tree, the show comes up with its pictures and ends on a key.
# Usage: install_test.sh BUILD_DIR
build="$1"
source "$(dirname "$0")/harness.sh"

prefix="$E2E_TMP/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
installed="$(cd "$prefix" && find . -not -type d | sort)"
[[ "$installed" == "./bin/ssstarwick.scr" ]] || fail "installed: $installed"
[[ -x "$prefix/bin/ssstarwick.scr" ]] || fail "the installed program is not executable"

start_xvfb 1024 768
(cd / && PATH="$prefix/bin:/usr/bin:/bin" exec ssstarwick.scr /S) &
show=$!
wait_for_pixel 1010 750 "0,0,128" 15 || fail "no show from the installed program"
# The first character's picture stands in the middle of the screen from the first frame on.
sleep 0.5
screenshot "$E2E_TMP/show.png"
[[ "$(pixel "$E2E_TMP/show.png" 512 384)" != "0,0,128" ]] || fail "no picture in the middle"
xdotool key a
wait_exit "$show" 10
((EXIT_STATUS == 0)) || fail "the key ended the installed show with status $EXIT_STATUS"
echo "install: ok"

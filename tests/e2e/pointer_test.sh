#!/usr/bin/env bash
# The pointer is hidden over the whole screen from before the splash until the show ends, also
# where no window of the program lies, and drawn again once it has ended.
# Usage: pointer_test.sh PROGRAM
program="$1"
source "$(dirname "$0")/harness.sh"

readonly pink="255,192,255" blue="0,0,128"
start_xvfb_drawing_pointer 1024 768
# Well away from the 432 x 33 splash strip in the middle of the screen.
xdotool mousemove 100 100
sleep 0.3
[[ "$(pointer_drawn)" == yes ]] || fail "the pointer is not drawn before the program starts"

"$program" /S &
show=$!
wait_for_pixel 700 383 "$pink" 15 || fail "no splash"
[[ "$(pointer_drawn)" == no ]] || fail "the pointer shows beside the splash"
wait_for_pixel 1010 750 "$blue" 15 || fail "no show window"
[[ "$(pointer_drawn)" == no ]] || fail "the pointer shows during the show"
xdotool key a
wait_exit "$show" 10
((EXIT_STATUS == 0)) || fail "the show ended with status $EXIT_STATUS"
sleep 0.3
[[ "$(pointer_drawn)" == yes ]] || fail "the pointer did not come back"
echo "pointer: ok"

#!/usr/bin/env bash
# Input to the real program under Xvfb. A burst of keys, clicks and moves while the splash is up
# changes nothing: the show window still comes up and keeps running. Then each way of ending the
# show (a key, a button, a move, a close from outside) ends it with status 0 and the pointer
# visible again.
# Usage: input_test.sh PROGRAM CURSOR_PROBE CLOSE_WINDOW
program="$1"
probe="$2"
close_window="$3"
source "$(dirname "$0")/harness.sh"

readonly blue="0,0,128" pink="255,192,255"
# 1024 x 768: the 432 x 33 splash stands at 296, 367.5; its right end is plain pink.
readonly splash_x=700 splash_y=383

# start_show: starts "/S" and waits for the show window; sets SHOW.
start_show() {
    "$program" /S &
    SHOW=$!
    wait_for_pixel 1010 750 "$blue" 20 || fail "no show window"
    [[ "$("$probe")" == hidden ]] || fail "the pointer is visible during the show"
}

# expect_end HOW: the show has ended with status 0 and the pointer is back.
expect_end() {
    wait_exit "$SHOW" 10
    ((EXIT_STATUS == 0)) || fail "$1 ended the show with status $EXIT_STATUS"
    [[ "$("$probe")" == visible ]] || fail "the pointer did not come back after $1"
}

start_xvfb 1024 768

"$program" /S &
SHOW=$!
wait_for_pixel "$splash_x" "$splash_y" "$pink" 15 || fail "no splash"
for round in 1 2 3; do
    xdotool mousemove $((100 * round)) $((90 * round)) key Escape space a Return shift ctrl \
        click 1 click 3 mousemove $((splash_x - 20 * round)) "$splash_y" click 2
done
screenshot "$E2E_TMP/splash.png"
[[ "$(pixel "$E2E_TMP/splash.png" "$splash_x" "$splash_y")" == "$pink" ]] ||
    fail "the burst took the splash away (it stands for two seconds)"
kill -0 "$SHOW" 2>/dev/null || fail "the burst ended the program"
wait_for_pixel 1010 750 "$blue" 20 || fail "no show window after the burst"
sleep 1
kill -0 "$SHOW" 2>/dev/null || fail "the show ended by itself after the burst"
xdotool key a
expect_end "a key"

start_show
xdotool click 1
expect_end "a button"

start_show
# The first move the window sees only records where the pointer is; the next ends the show.
xdotool mousemove 300 300
sleep 0.3
xdotool mousemove 340 350
sleep 0.3
xdotool mousemove 380 400
expect_end "a move"

start_show
window="$(xdotool search --onlyvisible --name '^Form1$' | head -n 1)"
[[ -n "$window" ]] || fail "no window named Form1"
"$close_window" "$window"
expect_end "a close from outside"
echo "input: ok"

#!/usr/bin/env bash
# The real program under Xvfb: "/S" covers the screen in dark blue without a pointer, a second
# instance ends at once, and a key ends the show with status 0 and the pointer back.
# Usage: show_window_test.sh PROGRAM CURSOR_PROBE
program="$1"
probe="$2"
source "$(dirname "$0")/harness.sh"

start_xvfb 1024 768
[[ "$("$probe")" == visible ]] || fail "the pointer should be visible before the show"

"$program" /S &
show=$!
wait_for_pixel 1010 750 "0,0,128" 15 || fail "no dark-blue show window"
screenshot "$E2E_TMP/show.png"
for xy in "0 767" "1023 0" "1023 767" "512 700"; do
    [[ "$(pixel "$E2E_TMP/show.png" $xy)" == "0,0,128" ]] || fail "not blue at $xy"
done
[[ "$("$probe")" == hidden ]] || fail "the pointer is visible during the show"
window="$(xdotool search --class ssstarwick | head -n 1)"
[[ "$(xprop -id "$window" WM_CLASS)" == 'WM_CLASS(STRING) = "ssstarwick.scr", "ssstarwick"' ]] ||
    fail "window class $(xprop -id "$window" WM_CLASS)"

"$program" /S &
second=$!
wait_exit "$second" 5
((EXIT_STATUS == 0)) || fail "the second instance did not end with status 0"
kill -0 "$show" 2>/dev/null || fail "the second instance ended the first"

xdotool key shift
wait_exit "$show" 5
((EXIT_STATUS == 0)) || fail "the show did not end with status 0 on a key"
[[ "$("$probe")" == visible ]] || fail "the pointer did not come back"
echo "show window: ok"

#!/usr/bin/env bash
# The real program's settings dialog under Xvfb, without a window manager. "/C" shows the dialog
# centred with the focus in the keyword box; a second instance ends at once; typing the code,
# ticking the box and pressing OK ends the program with status 0 and leaves settings that run
# the show through nine characters. Closing the window from outside ends it with status 0 too.
# Usage: dialog_e2e_test.sh PROGRAM STORED_SETTINGS_PROBE CLOSE_WINDOW ACCESS_CODE
program="$1"
probe="$2"
close_window="$3"
code="$4"
source "$(dirname "$0")/../e2e/harness.sh"

# 96 DPI, 15 twips a pixel: the client area of 2760 x 1860 twips, centred on the screen. With
# no window manager nothing frames it, so the outer size is the client area.
readonly screen_w=1024 screen_h=768 dialog_w=184 dialog_h=124
readonly white="255,255,255"

# wait_for_window SECONDS: prints the id of the one visible dialog window.
wait_for_window() {
    local deadline=$((SECONDS + $1)) ids
    while ((SECONDS < deadline)); do
        ids="$(xdotool search --onlyvisible --name '^Starwick ScreenSaver$' 2>/dev/null || true)"
        if [[ -n "$ids" ]]; then
            echo "$ids"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# wait_for_setting KEY=VALUE SECONDS: polls the store until it holds that value.
wait_for_setting() {
    local deadline=$((SECONDS + $2))
    while ((SECONDS < deadline)); do
        grep -qxF "$1" <("$probe") && return 0
        sleep 0.1
    done
    return 1
}

start_xvfb "$screen_w" "$screen_h"

"$program" /C &
dialog=$!
window="$(wait_for_window 15)" || fail "no dialog window"
[[ "$(wc -w <<<"$window")" == 1 ]] || fail "more than one dialog window: $window"
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH == dialog_w && HEIGHT == dialog_h)) || fail "dialog is ${WIDTH}x${HEIGHT}"
((X == (screen_w - dialog_w) / 2 && Y == (screen_h - dialog_h) / 2)) ||
    fail "dialog at $X,$Y is not centred"
# The caption stands alone in the title, as the window manager reads it.
[[ "$(xprop -id "$window" _NET_WM_NAME)" == '_NET_WM_NAME(UTF8_STRING) = "Starwick ScreenSaver"' ]] ||
    fail "title: $(xprop -id "$window" _NET_WM_NAME)"
# The keyword box (120, 720 twips) is drawn: white inside, past where any text would be.
wait_for_pixel $((X + 8 + 120)) $((Y + 48 + 9)) "$white" 10 || fail "no keyword box on screen"
screenshot "$E2E_TMP/dialog.png"

"$program" /C &
second=$!
wait_exit "$second" 5
((EXIT_STATUS == 0)) || fail "the second instance ended with status $EXIT_STATUS"
kill -0 "$dialog" 2>/dev/null || fail "the second instance ended the first"
[[ "$(xdotool search --onlyvisible --name '^Starwick ScreenSaver$' | wc -l)" == 1 ]] ||
    fail "the second instance showed a window"

# The keys go to whatever has the focus: the keyword box, if the dialog came up right.
xdotool type --delay 40 "$code"
wait_for_setting "KeyWord=$code" 10 || fail "the typed code was not stored"
# Check1 at 120, 1080 twips: click on its caption, now that the code has made it available.
xdotool mousemove $((X + 8 + 40)) $((Y + 72 + 12)) click 1
wait_for_setting "Rocco=Yes" 10 || fail "ticking the box did not store Yes"
# Command1 at 720, 1560 twips, 1215 x 255: its middle.
xdotool mousemove $((X + 48 + 40)) $((Y + 104 + 8)) click 1
wait_exit "$dialog" 10
((EXIT_STATUS == 0)) || fail "OK ended the dialog with status $EXIT_STATUS"

result="$("$probe")"
grep -qxF "KeyWord=$code" <<<"$result" || fail "stored keyword: $result"
grep -qxF "Rocco=Yes" <<<"$result" || fail "stored option: $result"
grep -qxF "cycle=0 1 2 3 4 5 6 7 8 0" <<<"$result" || fail "the show does not run nine: $result"

# Opened again, it shows what was stored; a close from outside ends it with status 0 and
# changes nothing.
"$program" /C &
dialog=$!
window="$(wait_for_window 15)" || fail "no dialog window the second time"
"$close_window" "$window"
wait_exit "$dialog" 10
((EXIT_STATUS == 0)) || fail "closing the window ended the dialog with status $EXIT_STATUS"
[[ "$("$probe")" == "$result" ]] || fail "opening and closing changed the settings"
echo "settings dialog: ok"

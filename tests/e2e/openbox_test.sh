#!/usr/bin/env bash
# The program under a window manager, openbox with a tint2 panel. The show covers the screen
# above the panel and ends on a key, a click and a move. The dialog carries its title in a title
# bar, stands centred with its frame, asks for a border and a title only and to be kept out of
# the task bar; a close request from the window manager ends the program with status 0, and so
# does minimising it, since a minimised dialog could never be found again.
# Usage: openbox_test.sh PROGRAM
program="$1"
source "$(dirname "$0")/harness.sh"

for tool in openbox tint2 wmctrl; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
readonly blue="0,0,128" width=1024 height=768 title="Starwick ScreenSaver"
start_xvfb "$width" "$height"
start_openbox
tint2 >/dev/null 2>&1 &
sleep 1

# The show: above the panel at the bottom edge, and each kind of input ends it.
for input in "key a" "click 1" "mousemove 300 300 sleep 0.3 mousemove 340 350"; do
    xdotool mousemove 10 10
    "$program" /S &
    show=$!
    wait_for_pixel 1010 750 "$blue" 20 || fail "no show window"
    screenshot "$E2E_TMP/show.png"
    for xy in "5 $((height - 5))" "$((width - 5)) $((height - 5))" "512 $((height - 10))" "5 300"; do
        [[ "$(pixel "$E2E_TMP/show.png" $xy)" == "$blue" ]] || fail "not blue at $xy under openbox"
    done
    # shellcheck disable=SC2086
    xdotool $input
    [[ "$input" == mousemove* ]] && xdotool mousemove 380 400
    wait_exit "$show" 10
    ((EXIT_STATUS == 0)) || fail "$input ended the show with status $EXIT_STATUS"
done

# open_dialog: starts "/C" and sets DIALOG (the process) and WINDOW.
open_dialog() {
    "$program" /C &
    DIALOG=$!
    WINDOW="$(wait_for_window "$title" 20)"
    sleep 0.5
}

open_dialog
[[ "$(xprop -id "$WINDOW" _NET_WM_NAME)" == "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ]] ||
    fail "title $(xprop -id "$WINDOW" _NET_WM_NAME)"
read -r left right top bottom < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS |
    sed -e 's/.*= //' -e 's/,//g')
((top > left && top >= 10)) || fail "no title bar: frame extents $left $right $top $bottom"
info="$(xwininfo -id "$WINDOW")"
field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
outer_x=$(($(field "Absolute upper-left X") - left)) outer_y=$(($(field "Absolute upper-left Y") - top))
outer_w=$(($(field Width) + left + right)) outer_h=$(($(field Height) + top + bottom))
for axis in "x $outer_x $width $outer_w" "y $outer_y $height $outer_h"; do
    read -r name at screen extent <<<"$axis"
    off=$((2 * at - (screen - extent)))
    ((off >= -2 && off <= 2)) || fail "not centred in $name: $at of $screen for $extent"
done
[[ "$(xprop -id "$WINDOW" _MOTIF_WM_HINTS)" == *"= 0x3, 0x4, 0xa, 0x0, 0x0" ]] ||
    fail "asks for more than a border and a title: $(xprop -id "$WINDOW" _MOTIF_WM_HINTS)"
states="$(xprop -id "$WINDOW" _NET_WM_STATE)"
[[ "$states" == *_NET_WM_STATE_SKIP_TASKBAR* && "$states" == *_NET_WM_STATE_SKIP_PAGER* ]] ||
    fail "not kept out of the task bar and the pager: $states"
actions="$(xprop -id "$WINDOW" _NET_WM_ALLOWED_ACTIONS)"
[[ "$actions" != *RESIZE* && "$actions" != *MAXIMIZE* ]] || fail "resizable: $actions"
screenshot "$E2E_TMP/dialog.png"
wmctrl -c "$title"
wait_exit "$DIALOG" 10
((EXIT_STATUS == 0)) || fail "a close by the window manager ended the dialog with $EXIT_STATUS"

open_dialog
xdotool windowminimize "$WINDOW"
wait_exit "$DIALOG" 10
((EXIT_STATUS == 0)) || fail "minimising ended the dialog with status $EXIT_STATUS"

# Nothing was left holding the instance lock.
open_dialog
wmctrl -c "$title"
wait_exit "$DIALOG" 10
echo "openbox: ok"

#!/usr/bin/env bash
# A window that goes away without a close ends the program as a close would: destroyed by
# another client, or with the program's connection killed by the window manager. The pointer
# comes back and the next "/S" starts a show: no invisible process keeps the instance lock.
# Usage: window_loss_test.sh PROGRAM CURSOR_PROBE
program="$1"
probe="$2"
source "$(dirname "$0")/harness.sh"

readonly blue="0,0,128"
start_xvfb 1024 768

# lose SWITCH TITLE XDOTOOL-COMMAND: starts the program, takes its window away, and expects
# the end with status 0 and the pointer visible.
lose() {
    "$program" "$1" &
    local pid=$!
    [[ "$1" == /S ]] && { wait_for_pixel 1010 750 "$blue" 20 || fail "no show window"; }
    local window
    window="$(wait_for_window "$2" 20)"
    xdotool "$3" "$window"
    wait_exit "$pid" 10
    ((EXIT_STATUS == 0)) || fail "$3 on $2: status $EXIT_STATUS"
    [[ "$("$probe")" == visible ]] || fail "$3 on $2: the pointer did not come back"
}

lose /S Form1 windowclose
lose /C "Starwick ScreenSaver" windowclose
lose /S Form1 windowkill
lose /C "Starwick ScreenSaver" windowkill

# Nothing holds the lock: a show starts and ends on a key.
"$program" /S &
show=$!
wait_for_pixel 1010 750 "$blue" 20 || fail "no show after the lost windows"
xdotool key a
wait_exit "$show" 10
((EXIT_STATUS == 0)) || fail "the last show ended with status $EXIT_STATUS"
echo "window loss: ok"

#!/usr/bin/env bash
# What the host puts on the command line after the switch is the program's, never Qt's: "-platform
# offscreen" and "-display" do not move the show off the user's screen. And a program started
# with its standard streams closed has them on /dev/null, so no file it opens takes their place.
# Usage: host_arguments_test.sh PROGRAM
program="$1"
source "$(dirname "$0")/harness.sh"

readonly blue="0,0,128"
start_xvfb 1024 768

for words in "-platform offscreen" "-display :97" "-style fusion -platform minimal"; do
    # shellcheck disable=SC2086
    "$program" /S $words &
    show=$!
    wait_for_pixel 1010 750 "$blue" 20 || fail "/S $words: no show on the user's display"
    xdotool key a
    wait_exit "$show" 10
    ((EXIT_STATUS == 0)) || fail "/S $words: status $EXIT_STATUS"
done

# Standard streams closed, each alone and all three at once.
for fds in 0 1 2 "0 1 2"; do
    closed=""
    for fd in $fds; do closed+=" $fd>&-"; done
    eval "\"\$program\" /S $closed &"
    show=$!
    wait_for_pixel 1010 750 "$blue" 20 || fail "$closed: no show window"
    for fd in $fds; do
        [[ "$(readlink "/proc/$show/fd/$fd")" == /dev/null ]] ||
            fail "$closed: descriptor $fd is $(readlink "/proc/$show/fd/$fd" || echo closed)"
    done
    lock="$(find "$XDG_RUNTIME_DIR" -name '*.lock' -print -quit)"
    [[ -n "$lock" ]] || fail "$closed: no instance lock"
    xdotool key a
    wait_exit "$show" 10
    ((EXIT_STATUS == 0)) || fail "$closed: status $EXIT_STATUS"
    [[ ! -s "$lock" ]] || fail "$closed: something was written into the instance lock"
done
echo "host arguments: ok"

#!/usr/bin/env bash
# Another client holds the keyboard, the pointer or both (an open menu, a drag) when the show
# comes up. Once it lets go, the show holds both grabs (a further client is refused them) and a
# key ends it.
# Usage: grab_test.sh PROGRAM GRAB_HOLDER
program="$1"
holder="$2"
source "$(dirname "$0")/harness.sh"

readonly blue="0,0,128"
start_xvfb 1024 768

for mode in --keyboard --pointer --both; do
    rm -f "$E2E_TMP/in" "$E2E_TMP/out"
    mkfifo "$E2E_TMP/in"
    "$holder" "$mode" <"$E2E_TMP/in" >"$E2E_TMP/out" &
    held_by=$!
    exec 5>"$E2E_TMP/in"
    deadline=$((SECONDS + 10))
    until grep -q held "$E2E_TMP/out"; do
        ((SECONDS < deadline)) || fail "$mode: the holder got no grab"
        sleep 0.05
    done
    "$program" /S &
    show=$!
    wait_for_pixel 1010 750 "$blue" 20 || fail "$mode: no show window"
    echo go >&5
    until grep -q released "$E2E_TMP/out"; do
        ((SECONDS < deadline + 20)) || fail "$mode: the holder did not let go"
        sleep 0.05
    done
    # The show asks again on each pump; a tick is 100 ms.
    sleep 0.5
    for device in --keyboard --pointer; do
        [[ "$("$holder" "$device" </dev/null)" == "grab refused" ]] ||
            fail "$mode: the show does not hold the ${device#--} after the holder let go"
    done
    xdotool key a
    wait_exit "$show" 10
    ((EXIT_STATUS == 0)) || fail "$mode: status $EXIT_STATUS"
    exec 5>&-
    wait "$held_by" || true
done
echo "grab: ok"

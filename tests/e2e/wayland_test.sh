#!/usr/bin/env bash
# The real program on Wayland: weston nested in Xvfb, with DISPLAY set as well, as in a desktop
# session that also runs XWayland. "/S" goes to the compositor through Qt's Wayland plugin, not
# to the X server; the show covers the whole output, weston's panel included, without a pointer;
# moves that change one coordinate keep it, and a key, a button or a move that changes both end
# it with status 0 and the pointer back. "/C" opens the dialog, takes typed text, and OK ends it.
# Run as root, the show runs once more with compositor and program as an unprivileged user, in a
# session without XWayland (no DISPLAY).
# Usage: wayland_test.sh PROGRAM STORED_SETTINGS_PROBE QTPATHS
program="$1"
probe="$2"
qtpaths="$3"
source "$(dirname "$0")/harness.sh"

plugins="$("$qtpaths" --query QT_INSTALL_PLUGINS)/platforms"
[[ -e "$plugins/libqwayland-generic.so" ]] || skip "Qt's Wayland plugin is not in $plugins"

readonly blue="0,0,128"
# Where the pointer rests when a show starts: plain blue in the show, plain background before.
readonly rest_x=900 rest_y=700

# pointer_drawn: whether the compositor draws a pointer at the resting place. Weston draws it
# into its output, so unlike the X server's own pointer it shows in a screenshot.
pointer_drawn() {
    screenshot "$E2E_TMP/pointer.png"
    (($(convert "$E2E_TMP/pointer.png" -crop "12x18+${rest_x}+${rest_y}" +repage \
        -format %k info:) > 1))
}

# wait_for_window BEFORE SECONDS: waits until a window has come up over the screenshot BEFORE.
# The compositor places windows, so a window is found as what changed on the screen.
wait_for_window() {
    local deadline=$((SECONDS + $2))
    until screenshot "$E2E_TMP/now.png" &&
        (($(compare -metric AE "$1" "$E2E_TMP/now.png" null: 2>&1) > 5000)); do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# The command prefix that the compositor and the show run under, and what the show's
# environment lacks.
as_user=()
unset_env=()

# launch: pointer at rest, starts "/S"; sets SHOW.
launch() {
    xdotool mousemove "$rest_x" "$rest_y"
    "${as_user[@]}" env "${unset_env[@]}" "$program" /S &
    SHOW=$!
}

# start_show: launches the show and waits for it.
start_show() {
    launch
    wait_for_pixel 1010 750 "$blue" 20 || fail "no show on the compositor"
}

# expect_running WHAT: the show is still up a moment after WHAT.
expect_running() {
    sleep 1
    kill -0 "$SHOW" 2>/dev/null || fail "$1 ended the show"
}

# expect_end HOW: the show has ended with status 0 and the pointer is drawn again.
expect_end() {
    wait_exit "$SHOW" 10
    ((EXIT_STATUS == 0)) || fail "$1 ended the show with status $EXIT_STATUS"
    xdotool mousemove "$rest_x" "$rest_y"
    sleep 0.3
    pointer_drawn || fail "no pointer after $1"
}

# show_rounds: every check of the show, on a compositor that start_weston has started.
show_rounds() {
    xdotool mousemove "$rest_x" "$rest_y"
    sleep 0.3
    pointer_drawn || fail "the check cannot see weston's pointer"

    # Keys and buttons while the splash is up go to the splash, which takes none.
    screenshot "$E2E_TMP/desktop.png"
    launch
    wait_for_window "$E2E_TMP/desktop.png" 15 || fail "no splash on the compositor"
    xdotool key Escape space a Return click 1 click 3
    wait_for_pixel 1010 750 "$blue" 20 || fail "no show on the compositor after the splash"
    expect_running "input during the splash"
    screenshot "$E2E_TMP/show.png"
    # The top right corner is under weston's panel unless the show is full screen.
    for xy in "0 767" "1023 0" "1023 767" "512 700"; do
        [[ "$(pixel "$E2E_TMP/show.png" $xy)" == "$blue" ]] || fail "not blue at $xy"
    done
    [[ -z "$(xdotool search --class ssstarwick 2>/dev/null)" ]] ||
        fail "the show went to the X server, not to the compositor"
    ! pointer_drawn || fail "the pointer is drawn during the show"
    # Each move keeps one coordinate of the resting place and of the move before, so none changes
    # both, whichever position the show records first.
    xdotool mousemove "$rest_x" 650 sleep 0.3 mousemove "$rest_x" 600
    expect_running "a move along one axis"
    xdotool key a
    expect_end "a key"

    start_show
    xdotool mousemove 850 "$rest_y" sleep 0.3 mousemove 800 "$rest_y"
    expect_running "a move along the other axis"
    xdotool click 1
    expect_end "a button"

    start_show
    xdotool mousemove 700 600 sleep 0.3 mousemove 600 500
    expect_end "a move along both axes"
}

start_xvfb 1024 768
start_weston 1024 768
show_rounds

# The keys go to the keyword box when the dialog comes up right. Tab passes the unavailable
# check box.
screenshot "$E2E_TMP/desktop.png"
"$program" /C &
dialog=$!
wait_for_window "$E2E_TMP/desktop.png" 15 || fail "no dialog on the compositor"
[[ -z "$(xdotool search --name '^Starwick ScreenSaver$' 2>/dev/null)" ]] ||
    fail "the dialog went to the X server, not to the compositor"
xdotool type --delay 40 "wayland"
deadline=$((SECONDS + 10))
until grep -qxF "KeyWord=wayland" <("$probe" 2>/dev/null); do
    ((SECONDS < deadline)) || fail "the typed text was not stored: $("$probe" 2>&1 | head -n 2)"
    sleep 0.1
done
xdotool key Tab space
wait_exit "$dialog" 10
((EXIT_STATUS == 0)) || fail "OK ended the dialog with status $EXIT_STATUS"

if (($(id -u) == 0)); then
    stop_weston
    home="$E2E_TMP/nobody"
    mkdir -p -m 700 "$home/config" "$home/runtime"
    chown -R nobody:nogroup "$home"
    chmod 711 "$E2E_TMP"
    setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$home" ||
        skip "the rounds as nobody: $E2E_TMP is inside a folder that nobody cannot enter"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups
        env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime")
    start_weston 1024 768 "${as_user[@]}"
    unset_env=(-u DISPLAY)
    show_rounds
fi
echo "wayland: ok"

# Helpers for the end-to-end tests: a private Xvfb, screenshots and pixels, and the program run
# with its own settings and runtime directories. Source it; every test cleans up on exit.

set -euo pipefail

E2E_TMP="$(mktemp -d -t ssw-e2e-XXXXXX)"  # under $TMPDIR, else /tmp
XVFB_PID=""

cleanup() {
    local pids
    pids="$(jobs -p)"
    [[ -n "$pids" ]] && kill $pids 2>/dev/null || true
    [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_xvfb WIDTH HEIGHT [XVFB OPTION...]: a server on a free display number, exported as
# DISPLAY, with the program's settings and runtime folders inside the test's own, and the cache
# folder too, where window managers and Mesa would otherwise leave files in the home folder.
start_xvfb() {
    local fifo="$E2E_TMP/displayfd"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" "${@:3}" -nolisten tcp -noreset 3>"$fifo" \
        >/dev/null 2>&1 &
    XVFB_PID=$!
    local number
    read -r -t 20 number <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=":$number"
    export XDG_CONFIG_HOME="$E2E_TMP/config"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    export XDG_CACHE_HOME="$E2E_TMP/cache"
    mkdir -p -m 700 "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

screenshot() {
    import -window root "$1"
}

# pixel FILE X Y: prints "r,g,b".
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# wait_for_pixel X Y R,G,B SECONDS: polls screenshots until the pixel has that colour.
wait_for_pixel() {
    local deadline=$((SECONDS + $4))
    while ((SECONDS < deadline)); do
        screenshot "$E2E_TMP/poll.png"
        [[ "$(pixel "$E2E_TMP/poll.png" "$1" "$2")" == "$3" ]] && return 0
        sleep 0.1
    done
    return 1
}

# wait_exit PID SECONDS: waits for a child of this shell and sets EXIT_STATUS; fails when it is
# still running after that long.
wait_exit() {
    local deadline=$((SECONDS + $2))
    while kill -0 "$1" 2>/dev/null && [[ "$(ps -o stat= -p "$1")" != Z* ]]; do
        ((SECONDS < deadline)) || fail "process $1 still running after $2 s"
        sleep 0.05
    done
    EXIT_STATUS=0
    wait "$1" || EXIT_STATUS=$?
}

# skip REASON: the test cannot run on this machine; CTest reads status 77 as skipped.
skip() {
    echo "SKIP: $*"
    exit 77
}

# start_weston WIDTH HEIGHT [COMMAND PREFIX...]: a Wayland compositor nested in the server of
# start_xvfb, whose pointer and keyboard it takes as its own, so xdotool drives it and
# screenshots of the root show it; run under the prefix when one is given (another user, say).
# Exports WAYLAND_DISPLAY and XDG_SESSION_TYPE as a Wayland session has them, WESTON_BACKGROUND
# and WESTON_PID. The pixman renderer needs no GL driver; a plain background, no on-screen
# keyboard and no idle blanking keep the compositor's screen predictable.
start_weston() {
    command -v weston >/dev/null 2>&1 || skip "weston is not installed"
    local ini="$E2E_TMP/weston.ini"
    printf '%s\n' '[core]' 'idle-time=0' '[shell]' 'background-color=0xff303030' \
        'panel-position=top' 'locking=false' '[input-method]' 'path=' >"$ini"
    export WESTON_BACKGROUND="48,48,48"
    export WAYLAND_DISPLAY="ssw-wayland" XDG_SESSION_TYPE="wayland"
    "${@:3}" weston --backend=x11-backend.so --use-pixman --config="$ini" \
        --socket="$WAYLAND_DISPLAY" --width="$1" --height="$2" >"$E2E_TMP/weston.log" 2>&1 &
    WESTON_PID=$!
    wait_for_pixel $(($1 - 1)) $(($2 - 1)) "$WESTON_BACKGROUND" 20 ||
        fail "weston did not come up: $(tail -n 3 "$E2E_TMP/weston.log")"
    # Weston moves its pointer by the X pointer's steps, not to its place, and misses the first
    # step. Pushed into the top left corner, both pointers stand at 0,0 and move together after.
    local round
    for round in 1 2; do
        xdotool mousemove $(($1 - 1)) $(($2 - 1)) sleep 0.1 mousemove 0 0 sleep 0.1
    done
}

# stop_weston: ends the compositor of start_weston and waits until it has gone.
stop_weston() {
    kill "$WESTON_PID" 2>/dev/null || true
    wait "$WESTON_PID" 2>/dev/null || true
}

# start_xvfb_drawing_pointer WIDTH HEIGHT: like start_xvfb, but the server keeps its frame buffer
# in a file, in which (unlike in a screenshot) the pointer is drawn, and paints the root in its
# old grey weave, so that the pointer stands out wherever it is.
start_xvfb_drawing_pointer() {
    mkdir -p "$E2E_TMP/fb"
    start_xvfb "$1" "$2" -fbdir "$E2E_TMP/fb" -retro
}

# pointer_drawn: prints "yes" when the pointer is drawn on the screen where it stands, "no"
# otherwise; needs start_xvfb_drawing_pointer. The frame buffer shows the pointer, a screenshot
# never does: where they differ around the pointer, it is drawn.
pointer_drawn() {
    local x y
    eval "$(xdotool getmouselocation --shell | grep -E '^[XY]=')"
    x=$((X > 16 ? X - 16 : 0)) y=$((Y > 16 ? Y - 16 : 0))
    convert "xwd:$E2E_TMP/fb/Xvfb_screen0" -crop "48x48+$x+$y" +repage "$E2E_TMP/fb.png"
    import -window root -crop "48x48+$x+$y" +repage "$E2E_TMP/shot.png"
    local differ
    differ="$(compare -metric AE "$E2E_TMP/fb.png" "$E2E_TMP/shot.png" null: 2>&1 || true)"
    [[ "$differ" != 0 ]] && echo yes || echo no
}

# start_openbox: runs openbox with its default settings on $DISPLAY and waits until it manages
# the screen; sets WM_PID.
start_openbox() {
    openbox --sm-disable >/dev/null 2>&1 &
    WM_PID=$!
    local deadline=$((SECONDS + 15))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        ((SECONDS < deadline)) || fail "openbox did not start"
        sleep 0.1
    done
}

# wait_for_window NAME SECONDS: prints the id of the first visible window with that exact
# title once there is one; fails when none comes.
wait_for_window() {
    local deadline=$((SECONDS + $2)) id
    while ((SECONDS < deadline)); do
        id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)"
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window named $1"
}

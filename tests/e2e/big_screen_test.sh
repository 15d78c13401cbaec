#!/usr/bin/env bash
# The real program on a 2560 x 1440 screen, where the show's positions pass 32,767 twips: "/S"
# covers the whole screen with the picture in the middle and a key ends it with status 0 and the
# pointer back. Then the same at 2x scaling, where Qt reports 1280 x 720 logical pixels.
# Usage: big_screen_test.sh PROGRAM CURSOR_PROBE
program="$1"
probe="$2"
source "$(dirname "$0")/harness.sh"

readonly blue="0,0,128" w=2560 h=1440

# run_show SCALE PICTURE_HALF_WIDTH_PX: one show, checked and ended on a key.
run_show() {
    local scale="$1" half="$2"
    QT_SCALE_FACTOR="$scale" "$program" /S &
    local show=$!
    wait_for_pixel $((w - 1)) $((h - 1)) "$blue" 20 || fail "no show window over the screen at ${scale}x"
    screenshot "$E2E_TMP/show.png"
    # The corners clear of the clock and the profile line, and beside the picture's left edge.
    for xy in "0 $((h - 1))" "$((w - 1)) 0" "$((w - 1)) $((h - 1))" "$((w / 2 - half - 10)) $((h / 2))"; do
        [[ "$(pixel "$E2E_TMP/show.png" $xy)" == "$blue" ]] || fail "not blue at $xy at ${scale}x"
    done
    [[ "$(pixel "$E2E_TMP/show.png" $((w / 2)) $((h / 2)))" != "$blue" ]] ||
        fail "no picture in the middle at ${scale}x"
    # The profile line comes in from the right edge, 4000 twips below the name, which stands
    # 500 above the picture; a second in, its first characters stand within 300 pixels (at 96
    # DPI) of that edge. Its letters are light green on the blue.
    sleep 1
    screenshot "$E2E_TMP/line.png"
    local top=$((((h / scale * 15 - 3000) / 2 + 3500) * scale / 15))
    local green
    green="$(convert "$E2E_TMP/line.png" -crop "$((300 * scale))x$((16 * scale))+$((w - 300 * scale))+$((top + 4 * scale))" \
        +repage -format "%[fx:maxima.g]" info:)"
    [[ "$green" == 1 ]] || fail "no profile line at the right edge at ${scale}x (green $green)"
    kill -0 "$show" 2>/dev/null || fail "the show ended by itself at ${scale}x"
    xdotool key space
    wait_exit "$show" 10
    ((EXIT_STATUS == 0)) || fail "a key ended the show with status $EXIT_STATUS at ${scale}x"
    [[ "$("$probe")" == visible ]] || fail "the pointer did not come back at ${scale}x"
}

start_xvfb "$w" "$h"
# The pictures are 300 x 200 pixels at 96 DPI: 150 either side of the middle, 300 at 2x.
run_show 1 150
run_show 2 300
echo "big screen: ok"

#!/usr/bin/env bash
# The real program with a damaged settings file. With a stray line among its values, the show
# runs the nine characters the file still asks for, and the dialog's opening, which writes the
# values back, first keeps the damaged bytes as settings.conf.damaged. With a directory in its
# place nothing can be read: the show runs six characters, the dialog opens empty, and its
# first edit keeps the directory aside and stores the typed letter alone. Each process says on
# standard error what is wrong with which file.
# Usage: damaged_settings_test.sh PROGRAM STORED_SETTINGS_PROBE CLOSE_WINDOW
program="$1"
probe="$2"
close_window="$3"
source "$(dirname "$0")/harness.sh"

start_xvfb 1024 768
file="$XDG_CONFIG_HOME/rudmek/settings.conf"
readonly message="ssstarwick: settings file $file"
readonly stray=$'#ssstarwick settings 1\n[plimo]\n\x01 stray\nkeyword=kw\nrocco=Yes\n#end\n'

# damage KIND: puts a settings file of that kind in place, one that held the option on.
damage() {
    rm -rf "$file" "$file.damaged"
    mkdir -p -m 700 "$(dirname "$file")"
    case "$1" in
        stray) printf '%s' "$stray" >"$file" ;;
        directory) mkdir "$file" ;;
    esac
}

# only_messages FILE: every line of FILE is the store's message about the settings file.
only_messages() {
    [[ -s "$1" ]] || fail "$2: nothing on standard error"
    while IFS= read -r line; do
        [[ "$line" == "$message"* ]] || fail "$2: on standard error: $line"
    done <"$1"
}

# wait_for_probe LINE WHAT: waits until the stored settings show LINE.
wait_for_probe() {
    local deadline=$((SECONDS + 10))
    until grep -qxF "$1" <("$probe" 2>/dev/null); do
        ((SECONDS < deadline)) || fail "$2: $("$probe" 2>&1)"
        sleep 0.1
    done
}

for kind in stray directory; do
    if [[ "$kind" == stray ]]; then cycle="0 1 2 3 4 5 6 7 8 0"; else cycle="0 1 2 3 4 5 0 1 2 3"; fi
    damage "$kind"
    grep -qxF "cycle=$cycle" <("$probe" 2>/dev/null) ||
        fail "$kind: the stored settings do not run the cycle $cycle: $("$probe" 2>&1)"

    "$program" /S 2>"$E2E_TMP/show.err" &
    show=$!
    wait_for_pixel 1010 750 "0,0,128" 15 || fail "$kind: no show window"
    xdotool key shift
    wait_exit "$show" 10
    ((EXIT_STATUS == 0)) || fail "$kind: the show ended with status $EXIT_STATUS"
    only_messages "$E2E_TMP/show.err" "$kind: the show"
    (($(wc -l <"$E2E_TMP/show.err") == 1)) || fail "$kind: the show said more than once"

    "$program" /C 2>"$E2E_TMP/dialog.err" &
    dialog=$!
    deadline=$((SECONDS + 15))
    until window="$(xdotool search --onlyvisible --name '^Starwick ScreenSaver$' 2>/dev/null)"; do
        ((SECONDS < deadline)) || fail "$kind: no dialog window"
        sleep 0.1
    done
    if [[ "$kind" == stray ]]; then
        # The opening wrote back the keyword and the option that were read.
        wait_for_probe "Rocco=Yes" "$kind: the option was lost"
        wait_for_probe "KeyWord=kw" "$kind: the keyword was lost"
    else
        # An empty box, unticked: one typed letter is the whole keyword, and the option stays off.
        xdotool type --delay 40 z
        wait_for_probe "KeyWord=z" "$kind: the typed letter was not stored alone"
    fi
    "$close_window" "$window"
    wait_exit "$dialog" 10
    ((EXIT_STATUS == 0)) || fail "$kind: the dialog ended with status $EXIT_STATUS"
    only_messages "$E2E_TMP/dialog.err" "$kind: the dialog"
    grep -qF "kept it as $file.damaged" "$E2E_TMP/dialog.err" ||
        fail "$kind: the dialog did not say it kept the damaged file: $(cat "$E2E_TMP/dialog.err")"
    if [[ "$kind" == stray ]]; then
        [[ "$(cat "$file.damaged"; echo .)" == "$stray." ]] || fail "$kind: the damaged bytes were not kept"
    else
        [[ -d "$file.damaged" ]] || fail "$kind: the directory was not kept aside"
        grep -qxF "Rocco=" <("$probe") || fail "$kind: the option was stored: $("$probe")"
    fi
done
echo "damaged settings: ok"

#!/usr/bin/env bash
# The real program with a settings file it cannot use (garbage, or a directory in its place):
# the show comes up and ends on a key with status 0, the dialog opens empty, and both say on
# standard error which file they ignored. The file reads as no settings, so the show runs six
# characters, and the dialog's first edit replaces it whole.
# Usage: damaged_settings_test.sh PROGRAM STORED_SETTINGS_PROBE CLOSE_WINDOW
program="$1"
probe="$2"
close_window="$3"
source "$(dirname "$0")/harness.sh"

start_xvfb 1024 768
file="$XDG_CONFIG_HOME/rudmek/settings.conf"
readonly message="ssstarwick: ignoring settings file $file: "

# damage KIND: puts a settings file of that kind in place, one that held the option on.
damage() {
    rm -rf "$file"
    mkdir -p -m 700 "$(dirname "$file")"
    case "$1" in
        garbage) printf '#ssstarwick settings 1\n[plimo]\nrocco=Yes\nkeyword=kw\n#en' >"$file" ;;
        directory) mkdir "$file" ;;
    esac
}

# only_messages FILE: every line of FILE is the store's message about the settings file.
only_messages() {
    [[ -s "$1" ]] || fail "$2: nothing on standard error"
    while IFS= read -r line; do
        [[ "$line" == "$message"*"; reading it as empty" ]] || fail "$2: on standard error: $line"
    done <"$1"
}

for kind in garbage directory; do
    damage "$kind"
    grep -qxF "cycle=0 1 2 3 4 5 0 1 2 3" <("$probe" 2>/dev/null) ||
        fail "$kind: the stored settings do not run six characters"

    "$program" /S 2>"$E2E_TMP/show.err" &
    show=$!
    wait_for_pixel 1010 750 "0,0,128" 15 || fail "$kind: no show window"
    xdotool key shift
    wait_exit "$show" 10
    ((EXIT_STATUS == 0)) || fail "$kind: the show ended with status $EXIT_STATUS"
    only_messages "$E2E_TMP/show.err" "$kind: the show"

    "$program" /C 2>"$E2E_TMP/dialog.err" &
    dialog=$!
    deadline=$((SECONDS + 15))
    until window="$(xdotool search --onlyvisible --name '^Starwick ScreenSaver$' 2>/dev/null)"; do
        ((SECONDS < deadline)) || fail "$kind: no dialog window"
        sleep 0.1
    done
    # An empty box, unticked: one typed letter is the whole keyword, and the option stays off.
    xdotool type --delay 40 z
    deadline=$((SECONDS + 10))
    until grep -qxF "KeyWord=z" <("$probe" 2>/dev/null); do
        ((SECONDS < deadline)) || fail "$kind: the typed letter was not stored alone"
        sleep 0.1
    done
    "$close_window" "$window"
    wait_exit "$dialog" 10
    ((EXIT_STATUS == 0)) || fail "$kind: the dialog ended with status $EXIT_STATUS"
    only_messages "$E2E_TMP/dialog.err" "$kind: the dialog"
    grep -qxF "Rocco=" <("$probe") || fail "$kind: the option was stored: $("$probe")"
done
echo "damaged settings: ok"

#!/usr/bin/env bash
# Every way of not reaching a display ends the program with status 1 and one line on standard
# error naming what it could not open: no core dump, no screenful of Qt's plugin text.
# Usage: unreachable_display_test.sh PROGRAM
program="$1"
source "$(dirname "$0")/harness.sh"

export XDG_CONFIG_HOME="$E2E_TMP/config" XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p -m 700 "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"

# Each case: the environment, then the text the line must hold. A platform that Qt has no
# plugin for goes the same way as QT_QPA_PLATFORM=wayland without qt6-wayland.
cases=(
    "DISPLAY=:9797|\":9797\""
    "DISPLAY=no-such-host.invalid:0|\"no-such-host.invalid:0\""
    "DISPLAY=garbage!!|\"garbage!!\""
    "DISPLAY= QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nonexistent|Wayland display \"nonexistent\""
    "DISPLAY= WAYLAND_DISPLAY=nonexistent|Wayland display \"nonexistent\""
    "DISPLAY=:9797 QT_QPA_PLATFORM=no-such-platform|\"no-such-platform\""
)
for case in "${cases[@]}"; do
    environment="${case%%|*}" expected="${case#*|}"
    for switch in /S /C; do
        status=0
        # shellcheck disable=SC2086
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $environment "$program" "$switch" \
            >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
        what="$environment $switch"
        ((status == 1)) || fail "$what: status $status: $(head -c 300 "$E2E_TMP/err")"
        [[ "$(wc -l <"$E2E_TMP/err")" == 1 ]] || fail "$what: not one line: $(cat "$E2E_TMP/err")"
        grep -qF -- "$expected" "$E2E_TMP/err" || fail "$what: $(cat "$E2E_TMP/err")"
        [[ ! -s "$E2E_TMP/out" ]] || fail "$what: wrote to standard output"
    done
done
echo "unreachable display: ok"

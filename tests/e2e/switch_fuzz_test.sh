#!/usr/bin/env bash
# The real program with many command lines on a private Xvfb: each runs the show, opens the
# dialog, or ends at once with status 0 and no window, as its switch says.
# Usage: switch_fuzz_test.sh PROGRAM SWITCH_FUZZ
program="$1"
driver="$2"
source "$(dirname "$0")/harness.sh"

start_xvfb 1024 768
"$driver" "$program"

#!/usr/bin/env bash
# Start-up to the splash on the screen and peak memory, against a minimal Qt Widgets program
# that opens one window (blank, with one line of text, and covering the screen); and the time
# from a key press to the process's exit, pressed as the show's first frame is drawn and once
# the show has settled. All on one private Xvfb at 1920 x 1080, RUNS times each, median shown.
#
#   bench/startup_memory_latency.sh [BUILD_DIR]        RUNS=15 by default
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${SSSTARWICK_BUILD_DIR:-$top/build}}"
runs="${RUNS:-15}"
probe="$build/bench/x_probe"
minimal="$build/bench/minimal_window"
show="$build/ssstarwick.scr"
for f in "$probe" "$minimal" "$show"; do
    [[ -x "$f" ]] || { echo "startup_memory_latency: no $f; build first" >&2; exit 1; }
done

tmp="$(mktemp -d /tmp/ssw-start-XXXXXX)"
xvfb_pid=""
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
mkfifo "$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$tmp/displayfd" \
    >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 number <"$tmp/displayfd" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -p -m 700 "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"

# A pixel of the splash strip's pink right of its title, and one of the show's blue.
pink=(255,192,255 1170 540)
blue=(0,0,128 5 1000)

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

: >"$tmp/blank" ; : >"$tmp/text" ; : >"$tmp/full" ; : >"$tmp/show" ; : >"$tmp/latency" ; : >"$tmp/steady"
# Alternate the programs, so a busy moment of the machine falls on all of them alike.
for ((i = 0; i < runs; i++)); do
    "$probe" startup "${pink[@]}" -- "$minimal" >>"$tmp/blank"
    "$probe" startup "${pink[@]}" -- "$minimal" --text >>"$tmp/text"
    "$probe" startup "${pink[@]}" -- "$minimal" --fullscreen >>"$tmp/full"
    "$probe" startup "${pink[@]}" -- "$show" /S >>"$tmp/show"
    "$probe" latency "${blue[@]}" -- "$show" /S >>"$tmp/latency"
    "$probe" latency "${blue[@]}" 1500 -- "$show" /S >>"$tmp/steady"
done

report() {  # NAME FILE
    local ms kb
    ms="$(field startup_ms <"$2" | median)"
    kb="$(field peak_rss_kb <"$2" | median)"
    printf '%-34s start-up %6.1f ms   peak memory %6d KiB\n' "$1" "$ms" "$kb"
    eval "${3}_ms=$ms ${3}_kb=$kb"
}
report "minimal Qt window" "$tmp/blank" blank
report "minimal Qt window with a line" "$tmp/text" text
report "minimal Qt window, full screen" "$tmp/full" full
report "ssstarwick /S (splash up)" "$tmp/show" show
awk -v s="$show_ms" -v b="$blank_ms" -v t="$text_ms" -v sk="$show_kb" -v bk="$blank_kb" \
    -v tk="$text_kb" 'BEGIN {
    printf "ratio to the blank window:         start-up %.2f   memory %.2f\n", s / b, sk / bk
    printf "ratio to the window with a line:   start-up %.2f   memory %.2f\n", s / t, sk / tk
}'
# The show's peak over its first minute: every picture of the cycle drawn, every transition
# likely run, the Japanese glyphs of six profiles laid out.
"$show" /S &
long_pid=$!
sleep "${LONG_RUN:-60}"
long_kb="$(awk '/VmHWM/ {print $2}' "/proc/$long_pid/status")"
kill "$long_pid"
wait "$long_pid" 2>/dev/null || true
printf '%-34s %19s peak memory %6d KiB\n' "ssstarwick /S after ${LONG_RUN:-60} s" "" "$long_kb"
awk -v a="$long_kb" -v b="$blank_kb" -v f="$full_kb" 'BEGIN {
    printf "ratio of that peak:                to the blank window %.2f, to the full-screen one %.2f\n", a / b, a / f
}'

if grep -q 'status=[^0]' "$tmp/latency" "$tmp/steady"; then
    echo "a show ended with a status other than 0" >&2
    exit 1
fi
latency() {  # NAME FILE
    printf 'key press to exit, %-26s median %5.2f ms, worst %5.2f ms\n' "$1" \
        "$(field key_to_exit_ms <"$2" | median)" "$(field key_to_exit_ms <"$2" | sort -n | tail -n 1)"
}
latency "on the show's first frame:" "$tmp/latency"
latency "1.5 s into the show:" "$tmp/steady"
echo "(one refresh at 60 Hz: 16.67 ms)"

#!/usr/bin/env bash
# The show's CPU share next to XScreenSaver's slidescreen, on one private Xvfb at 1920 x 1080:
# the two run in turn, ROUNDS times each for SEGMENT seconds (a minute of the show takes in its
# first profile line and the transition after it), and each figure is the CPU time of
# the program plus the X server over the program's wall time, in percent of one core.
#
#   bench/cpu_vs_slidescreen.sh [SSSTARWICK_BINARY]
#   ROUNDS=2 SEGMENT=60 WIDTH=1920 HEIGHT=1080 bench/cpu_vs_slidescreen.sh
#
# It installs nothing; it needs Xvfb (xvfb) and slidescreen (xscreensaver-data).
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
show="${1:-${SSSTARWICK_BUILD_DIR:-$top/build}/ssstarwick.scr}"
slidescreen="${SLIDESCREEN:-/usr/libexec/xscreensaver/slidescreen}"
rounds="${ROUNDS:-2}"
segment="${SEGMENT:-60}"
width="${WIDTH:-1920}"
height="${HEIGHT:-1080}"
# Left out of each segment: the show's two-second splash and both programs' start-up.
warmup="${WARMUP:-3}"

missing=()
command -v Xvfb >/dev/null || missing+=("xvfb")
[[ -x "$slidescreen" ]] || missing+=("xscreensaver-data")
if ((${#missing[@]})); then
    echo "cpu_vs_slidescreen: missing; as root, run: apt-get install ${missing[*]}" >&2
    exit 1
fi
[[ -x "$show" ]] || { echo "cpu_vs_slidescreen: no program at $show; build it first" >&2; exit 1; }

tmp="$(mktemp -d /tmp/ssw-cpu-XXXXXX)"
xvfb_pid=""
run_pid=""
cleanup() {
    [[ -n "$run_pid" ]] && kill "$run_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

mkfifo "$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset \
    3>"$tmp/displayfd" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 number <"$tmp/displayfd" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
export XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -p -m 700 "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Nanoseconds a process has run on a CPU so far, all its threads together (the scheduler's own
# count: finer than the 10 ms ticks of /proc/PID/stat, which matters at a fraction of a percent).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }
now_ns() { date +%s%N; }

# measure NAME COMMAND...: runs it for one segment; appends "program_ns server_ns wall_ns".
measure() {
    local name="$1"
    shift
    "$@" >/dev/null 2>&1 &
    run_pid=$!
    sleep "$warmup"
    local p0 x0 t0 p1 x1 t1
    p0="$(cpu_ns "$run_pid")" x0="$(cpu_ns "$xvfb_pid")" t0="$(now_ns)"
    sleep "$segment"
    p1="$(cpu_ns "$run_pid")" x1="$(cpu_ns "$xvfb_pid")" t1="$(now_ns)"
    kill "$run_pid" 2>/dev/null || true
    wait "$run_pid" 2>/dev/null || true
    run_pid=""
    echo "$((p1 - p0)) $((x1 - x0)) $((t1 - t0))" >>"$tmp/$name"
    sleep 1
}

for ((r = 1; r <= rounds; r++)); do
    measure show "$show" /S
    measure slidescreen "$slidescreen" -root
done

# percent NAME: "program% server% total%" over all of its segments.
percent() {
    awk '{ p += $1; x += $2; ns += $3 }
        END { printf "%.2f %.2f %.2f\n", 100 * p / ns, 100 * x / ns, 100 * (p + x) / ns }' "$tmp/$1"
}
read -r sp sx st <<<"$(percent show)"
read -r lp lx lt <<<"$(percent slidescreen)"
echo "screen ${width}x${height}, ${rounds} x ${segment} s each, alternating"
printf '%-12s %9s %9s %9s\n' "" "program" "X server" "total"
printf '%-12s %8s%% %8s%% %8s%%\n' "ssstarwick" "$sp" "$sx" "$st"
printf '%-12s %8s%% %8s%% %8s%%\n' "slidescreen" "$lp" "$lx" "$lt"
awk -v a="$st" -v b="$lt" 'BEGIN { if (b > 0) printf "ratio ssstarwick / slidescreen: %.2f\n", a / b }'

#!/usr/bin/env bash
# Every figure of the README's performance table, in one run:
#   bench/run_all.sh [BUILD_DIR]
# It needs the program built (bash scripts/setup.sh) and, for the CPU comparison, XScreenSaver's
# slidescreen (Debian package xscreensaver-data). About eight minutes.
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${SSSTARWICK_BUILD_DIR:-$top/build}}"

echo "== painting one frame of the show window at 1920 x 1080"
"$build/bench/paint_frame_bench" --benchmark_min_time=1

for size in 1024x768 1920x1080; do
    echo "== frames presented per transition pass, Xvfb ${size}"
    xvfb-run -a -s "-screen 0 ${size}x24 -nolisten tcp" env XDG_RUNTIME_DIR="$(mktemp -d)" \
        "$build/bench/transition_frames" 10
done

echo "== start-up, peak memory, key press to exit"
bash "$top/bench/startup_memory_latency.sh" "$build"

echo "== CPU over 60 s next to slidescreen"
ROUNDS="${ROUNDS:-2}" SEGMENT="${SEGMENT:-60}" bash "$top/bench/cpu_vs_slidescreen.sh" "$build/ssstarwick.scr"

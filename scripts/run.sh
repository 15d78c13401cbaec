#!/usr/bin/env bash
# Sets the machine up, builds, and starts the screen saver: the show ("/S") unless other
# arguments are given ("/C" opens the settings dialog).
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/setup.sh"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "ssstarwick: no display (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session, or try: xvfb-run -s '-screen 0 1024x768x24' bash scripts/run.sh" >&2
    exit 1
fi

build="${SSSTARWICK_BUILD_DIR:-$top/build}"
if (($# == 0)); then
    set -- /S
fi
exec "$build/ssstarwick.scr" "$@"

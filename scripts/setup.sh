#!/usr/bin/env bash
# Installs what a Debian 12 machine lacks for building and testing ssstarwick, then builds it.
# Run by run.sh and test.sh, which may pass further CMake options as arguments; safe to run
# again: it installs and rebuilds only what is missing.
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SSSTARWICK_BUILD_DIR:-$top/build}"

packages=(
    build-essential cmake pkg-config procps clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    fonts-ipafont-gothic fonts-ipafont-mincho
    qt6-wayland # Qt's Wayland plugin; without it a Wayland desktop runs the program on XWayland
    xvfb xauth xdotool x11-utils imagemagick libx11-dev libxfixes-dev libxdamage-dev libxtst-dev
    weston # the compositor of the Wayland end-to-end test, nested in Xvfb
    openbox tint2 wmctrl
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    line="apt-get install -y --no-install-recommends ${missing[*]}"
    if [[ $(id -u) -eq 0 ]]; then
        as_root=()
    elif command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        echo "ssstarwick: these Debian packages are missing; as root, run: apt-get update && $line" >&2
        exit 1
    fi
    echo "ssstarwick: installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

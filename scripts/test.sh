#!/usr/bin/env bash
# Sets the machine up, builds, and runs every test. The end-to-end tests start their own Xvfb.
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/setup.sh"

build="${SSSTARWICK_BUILD_DIR:-$top/build}"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300

#!/usr/bin/env bash
# Sets the machine up, builds, and runs every test; then builds the program again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test once more. The end-to-end
# tests start their own Xvfb.
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Warnings are errors here, so none creeps in unseen.
bash "$top/scripts/setup.sh" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

# The tree keeps to its own .clang-format.
(cd "$top" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror)

build="${SSSTARWICK_BUILD_DIR:-$top/build}"
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)

# Leaks count as failures, and so does the first finding of undefined behaviour (the build
# makes those fatal); the stack shows where.
sanitize="${SSSTARWICK_SANITIZE_BUILD_DIR:-$top/build-sanitize}"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1"
cmake -S "$top" -B "$sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSSSTARWICK_SANITIZE=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$sanitize" --parallel "$(nproc)"
(cd "$sanitize" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)

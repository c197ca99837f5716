#!/usr/bin/env bash
# Builds everything and runs every test: the native tests, once more under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the Windows build's tests
# (the end-to-end run in a real window among them) under Wine on a virtual display
# of our own.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

jobs=$(nproc)
failed=()
passed=()

runPreset() {
    local preset=$1
    echo "== $preset: configure and build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    echo "== $preset: tests"
    if ctest --preset "$preset" -j "$jobs"; then
        passed+=("$preset")
    else
        failed+=("$preset")
    fi
}

source tools/wine-session.sh
trap stopVirtualDisplay EXIT

runPreset native
runPreset sanitize
startVirtualDisplay
runPreset windows
stopVirtualDisplay

echo
echo "stages: ${#passed[@]} passed, ${#failed[@]} failed"
if ((${#failed[@]})); then
    echo "Failed: ${failed[*]}"
    exit 1
fi

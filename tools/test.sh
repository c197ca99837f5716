#!/usr/bin/env bash
# Builds everything and runs every test: the native tests, once more under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the Windows build's tests
# under Wine on a virtual display of our own.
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

source tools/xvfb.sh
trap stopVirtualDisplay EXIT

runPreset native
runPreset sanitize
startVirtualDisplay
runPreset windows
for script in tests/e2e/*.sh; do
    [[ -e $script ]] || continue
    echo "== end to end: $script"
    if bash "$script"; then passed+=("$script"); else failed+=("$script"); fi
done
stopVirtualDisplay

echo
echo "stages: ${#passed[@]} passed, ${#failed[@]} failed"
if ((${#failed[@]})); then
    echo "Failed: ${failed[*]}"
    exit 1
fi

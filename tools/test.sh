#!/usr/bin/env bash
# Builds everything and runs every test: the native tests, once more under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the Windows build's tests
# (the end-to-end run in a real window among them) under Wine on a virtual display
# of our own.
#
# The three builds are independent, so they build and test side by side, each in its
# own folder, their compilers and tests sharing the machine's cores; each stage's
# output goes to build/logs/, its result is reported as it ends, and a failed stage's
# log is shown. The status is 0 only when every stage passed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh </dev/null

cores=$(nproc)
# Each build runs half the cores' jobs and one more: the three together keep every core
# busy while one waits on its linker or its slowest file, without running the machine
# out of memory. (A limit on the load would stall them on a machine shared with others.)
buildJobs=$((cores / 2 + 1))
logs=build/logs
mkdir -p "$logs"
rm -f "$logs"/*.result

# stage PRESET NAME COMMAND...: one step of a build, its output into its log; its
# result, passed or failed, into PRESET.result and on the terminal.
stage() {
    local preset=$1 name=$2
    shift 2
    local log=$logs/$preset-$name.log start=$SECONDS
    if "$@" </dev/null >"$log" 2>&1; then
        echo "== $preset: $name passed ($((SECONDS - start)) s)"
        return 0
    fi
    echo "== $preset: $name FAILED ($((SECONDS - start)) s), the end of $log:"
    tail -n 150 "$log" | sed "s/^/$preset| /"
    echo "$name" >"$logs/$preset.result"
    return 1
}

runPreset() {
    local preset=$1
    stage "$preset" build bash -c "cmake --preset $preset && cmake --build --preset $preset -- -j $buildJobs" &&
        stage "$preset" tests ctest --preset "$preset" -j "$cores" ||
        return 0
    echo passed >"$logs/$preset.result"
}

source tools/wine-session.sh
trap stopVirtualDisplay EXIT
started=$SECONDS

runPreset native &
stages=($!)
runPreset sanitize &
stages+=($!)
if startVirtualDisplay; then
    runPreset windows &
    stages+=($!)
else
    echo "virtual display" >"$logs/windows.result"
fi
wait "${stages[@]}"

passed=()
failed=()
for preset in native sanitize windows; do
    result=$(cat "$logs/$preset.result" 2>/dev/null || echo "no result")
    if [[ $result == passed ]]; then
        passed+=("$preset")
    else
        failed+=("$preset ($result)")
    fi
done

echo
echo "stages: ${#passed[@]} passed, ${#failed[@]} failed, in $((SECONDS - started)) s"
if ((${#failed[@]})); then
    echo "Failed: ${failed[*]}"
    exit 1
fi

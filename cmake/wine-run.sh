#!/usr/bin/env bash
# Runs one Windows program under Wine (the tests' emulator), in a Wine prefix of its own
# that is made anew for every run: DATUMSTAFEL_WINE_PREFIXES (default: wine-prefixes
# beside the program) holds one prefix per run, named after the program and the run's
# process, so that two tests of one program may run at once. The prefixes are copies
# of one prepared prefix, wine-template in the build folder. A prefix weighs some
# 700 MB, so it is removed after the run unless DATUMSTAFEL_KEEP_WINE_PREFIX is set (to
# look into its registry after a failure, say). Debugger output goes to stderr when
# WINEDEBUG asks for it.
set -euo pipefail
program=$1
shift

# shellcheck disable=SC2317  # called by the session's functions
fail() {
    echo "wine-run: $*" >&2
    exit 1
}

# shellcheck source=SCRIPTDIR/../tools/wine-session.sh
source "$(dirname "$0")/../tools/wine-session.sh"

# The build folder: the nearest folder above the program with a CMake cache.
build=$(cd "$(dirname "$program")" && pwd)
while [[ ! -f $build/CMakeCache.txt && $build != / ]]; do
    build=$(dirname "$build")
done
[[ -f $build/CMakeCache.txt ]] || build=$(cd "$(dirname "$program")" && pwd)

root=${DATUMSTAFEL_WINE_PREFIXES:-$(dirname "$program")/wine-prefixes}
mkdir -p "$root"
freshWinePrefix "$(cd "$root" && pwd)/$(basename "$program" .exe)-$$" "$build/wine-template"

status=0
wine "$program" "$@" || status=$?
stopWineServer
[[ -n ${DATUMSTAFEL_KEEP_WINE_PREFIX:-} ]] || rm -rf "$WINEPREFIX" || true
exit "$status"

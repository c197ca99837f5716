#!/usr/bin/env bash
# Builds the Windows program and starts it under Wine.
#
# On a display (DISPLAY set and reachable) the program opens there and this script
# ends with it, with its exit status. Without one it starts a virtual display of its
# own, waits for the first paint, saves a screenshot of the window, closes the program
# through its menu (Datei, Beenden) and prints where the screenshot is.
#
#   DATUMSTAFEL_SCREENSHOT  where the screenshot goes (default build/windows/screenshot.png)
#
# The program runs in a Wine prefix of its own, build/windows/wine-run, which keeps its
# settings from one run to the next.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target datumstafel >/dev/null

program=$PWD/build/windows/app/datumstafel.exe
screenshot=$(realpath -m "${DATUMSTAFEL_SCREENSHOT:-build/windows/screenshot.png}")

fail() {
    echo "run: $*" >&2
    exit 1
}

source tools/wine-session.sh
useWinePrefix "$PWD/build/windows/wine-run"
if [[ ! -d $WINEPREFIX ]]; then
    echo "Preparing the Wine prefix $WINEPREFIX"
    bootWinePrefix
fi
installWineFonts  # a prefix made before the fonts were added

if [[ -n ${DISPLAY:-} ]] && xdotool getdisplaygeometry >/dev/null 2>&1; then
    exec wine "$program"
fi

# --- No display: a virtual one, one screenshot, and close -----------------------

trap stopProgramAndDisplay EXIT

startVirtualDisplay
echo "No display: running on the virtual display $DISPLAY"

# A Wine desktop of its own for this run, so that the window has Wine's title bar.
wine explorer /desktop=datumstafel,800x600 "$program" >/dev/null 2>&1 &
programPid=$!

waitUntil 60 "the window Datumstafel appears" findProgramWindow
waitUntil 30 "the window is painted" programWindowPainted "$screenshot.tmp.png"
sleep 0.5  # the last cells of the same paint
import -window root "$screenshot.tmp.png"
mkdir -p "$(dirname "$screenshot")"
convert "$screenshot.tmp.png" -crop "$(programWindowGeometry)" +repage "$screenshot"
rm -f "$screenshot.tmp.png"

closeThroughMenu
echo "Screenshot of the window: $screenshot"

#!/bin/sh
# Runs one Windows program under Wine, in a Wine prefix of its own that is made anew
# for every run: DATUMSTAFEL_WINE_PREFIXES (default: wine-prefixes beside the program)
# holds one prefix per program name. German locale, debugger output on stderr.
set -eu
program=$1
shift
name=$(basename "$program" .exe)
root=${DATUMSTAFEL_WINE_PREFIXES:-$(dirname "$program")/wine-prefixes}
mkdir -p "$root"
WINEPREFIX=$(cd "$root" && pwd)/$name
export WINEPREFIX
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG="${WINEDEBUG:--all}"
export LC_ALL="${DATUMSTAFEL_LOCALE:-de_DE.UTF-8}"

# Stop only the Wine server of this prefix, and only if it is ours.
stop_server() { wineserver -k >/dev/null 2>&1 || true; }

stop_server
rm -rf "$WINEPREFIX"
WINEDEBUG=-all wineboot -i >/dev/null 2>&1
status=0
wine "$program" "$@" || status=$?
wineserver -w >/dev/null 2>&1 || true
exit "$status"

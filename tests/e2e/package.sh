#!/usr/bin/env bash
# The zip a Windows user downloads, as that user meets it: packed by CPack from the
# windows preset's build, checked from outside (its files, its checksum, the same bytes
# when packed again, stripped programs, LIESMICH.txt in CRLF lines), then unpacked into
# a folder whose name has spaces and umlauts, and both programs started from there
# under Wine: the window until its first paint and closed through its menu, the
# terminal solver on a date.
#   DATUMSTAFEL_WINDOWS_BUILD  default build/windows
# Everything stays in <windows build>/e2e-package.
set -euo pipefail
cd "$(dirname "$0")/../.."

windowsBuild=$(realpath -m "${DATUMSTAFEL_WINDOWS_BUILD:-build/windows}")
work=$windowsBuild/e2e-package

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pass() { echo "ok   $* (${SECONDS} s)"; }

[[ -f $windowsBuild/CPackConfig.cmake ]] || fail "no CPack configuration in $windowsBuild"
rm -rf "$work"
mkdir -p "$work"

# --- The zip from outside ----------------------------------------------------

pack() {  # folder: packs the build there, prints the zip's path
    cpack --config "$windowsBuild/CPackConfig.cmake" -B "$1" >"$1.log" 2>&1 ||
        fail "cpack failed: $(cat "$1.log")"
    local zips=("$1"/Datumstafel-*-win64.zip)
    ((${#zips[@]} == 1)) && [[ -f ${zips[0]} ]] || fail "cpack made no Datumstafel-<version>-win64.zip in $1"
    echo "${zips[0]}"
}

zip=$(pack "$work/first")
again=$(pack "$work/second")
cmp -s "$zip" "$again" || fail "packed twice, the zips differ"
pass "packed twice, the same bytes: $(basename "$zip")"

(cd "$(dirname "$zip")" && sha256sum --quiet -c "$(basename "$zip").sha256") ||
    fail "the checksum file beside the zip does not match it"
pass "the SHA-256 file beside it matches"

entries=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
[[ $entries == "LIESMICH.txt datumstafel-cli.exe datumstafel.exe " ]] ||
    fail "the zip holds: $entries"
pass "the zip holds the two programs and LIESMICH.txt"

# The folder a user might pick: spaces, umlauts and an ß.
folder="$work/Eigene Dateien/Rätsel für Jörg/Datumstafel Größe"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"

for program in datumstafel.exe datumstafel-cli.exe; do
    symbols=$(x86_64-w64-mingw32-nm "$folder/$program" 2>&1 || true)
    [[ $symbols == *"no symbols"* ]] || fail "$program is not stripped"
done
pass "both programs are stripped"

readme=$folder/LIESMICH.txt
[[ $(head -c 3 "$readme" | od -An -tx1 | tr -d ' ') == efbbbf ]] || fail "LIESMICH.txt does not start with a UTF-8 byte order mark"
lines=$(wc -l <"$readme")
crlf=$(grep -c $'\r$' "$readme" || true)
((lines > 20 && crlf == lines)) || fail "LIESMICH.txt: $crlf of $lines lines end in CRLF"
[[ $(tail -c 2 "$readme" | od -An -tx1 | tr -d ' ') == 0d0a ]] || fail "LIESMICH.txt's last line has no CRLF"
for word in datumstafel.exe datumstafel-cli SmartScreen 'HKEY_CURRENT_USER\Software\Lindqvar\tafo' 'reg delete'; do
    grep -qF "$word" "$readme" || fail "LIESMICH.txt says nothing of $word"
done
pass "LIESMICH.txt: German, CRLF, names the programs, SmartScreen and the settings key"

# --- Both programs from the unpacked folder, under Wine ----------------------

source tools/wine-session.sh
trap stopProgramAndDisplay EXIT
startVirtualDisplay
freshWinePrefix "$work/prefix" "$windowsBuild/wine-template"

debugLog=$work/debug.log
(cd "$folder" && WINEDEBUG=-all,+debugstr exec wine "$folder/datumstafel.exe") >/dev/null 2>"$debugLog" &
programPid=$!
searched() { grep -q 'OutputDebugStringA "\(Fertig\|Keine L\)' "$debugLog"; }
firstPaintDone() { findProgramWindow && searched && programWindowPainted "$work/screen.png"; }
waitUntil "$FIRST_PAINT_SECONDS" "the first paint after the start" firstPaintDone
pass "the window starts from the unpacked folder and paints its board"
closeThroughMenu
pass "Datei/Beenden ends it with status 0"

out=$(cd "$folder" && wineCommand "$folder/datumstafel-cli.exe" 24.12. --color=never 2>&1) ||
    fail "datumstafel-cli 24.12. from the unpacked folder: status $?: $out"
out=${out//$'\r'/}
[[ $out == *"24. Dezember, ohne Rückseiten: gelöst"* && $out == *"│ 24│"* ]] ||
    fail "datumstafel-cli 24.12. says: $out"
pass "datumstafel-cli solves 24.12. from the unpacked folder"

echo "package: all passed in ${SECONDS} s"

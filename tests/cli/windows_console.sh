#!/usr/bin/env bash
# The Windows build as a process under Wine: the cases both builds share
# (process_cases.sh), then what only Windows shows. On a pseudo-terminal from script(1)
# Wine gives the program a console, so the text goes through WriteConsoleW: umlauts, box
# lines and colours must reach the terminal intact; a pipe gets UTF-8 bytes with Windows
# line ends; the command line comes in as UTF-16.
#   windows_console.sh PATH-TO-datumstafel-cli.exe
# Its Wine prefix is a copy of the build's prepared one, and goes when it is done.
set -uo pipefail
exe=$(realpath "$1")
work=$(mktemp -d)

export TERM=xterm-256color
unset NO_COLOR DATUMSTAFEL_FLIP
cleanup() {
    stopWineServer
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../../tools/wine-session.sh"
# shellcheck disable=SC2034  # both read by process_cases.sh
runner=(wineCommand)
terminalRunner="timeout --foreground $WINE_COMMAND_SECONDS wine"
# shellcheck source=process_cases.sh
source "$(dirname "$0")/process_cases.sh"
# The cases of the picture files below count as the others do, and show what the
# program wrote when they fail.
pass() { passed=$((passed + 1)); }
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
    showWritten stderr "$work/err"
}

build=$(dirname "$(dirname "$exe")")  # the windows build: cli/ is right below it
freshWinePrefix "$work/prefix" "$build/wine-template"
# Where the prefix's copy looks older or newer than Wine's own files (a clock set back
# or forward by faketime), Wine brings it up to date at its first command and says so
# on standard error; that first command is this one, not a case.
WINEDEBUG=-all wineCommand cmd /c exit >/dev/null 2>&1 || true

sgrColour=$'\x1b\\[[0-9;]*(4[0-7]|10[0-7])m'

# The board on the console: the heading and rank whole, no UTF-8 read as another code
# page, colours as console attributes and not as text, the board and its legend.
boardOnConsole() {
    onTerminal 1 25 --flip
    [[ $status -eq 0 ]] && grep -qx "25. Januar, mit Rückseiten: gelöst, 216 Lösungen" "$work/text" \
        && grep -qx "Rang 366 von 366 (1 = am schwersten): sehr leicht" "$work/text" \
        && ! grep -q 'Ã' "$work/text" && ! grep -qE '\[[0-9]+(;[0-9]+)*m' "$work/text" \
        && grep -qE "$sgrColour" "$work/out" \
        && grep -q '^┌───┬' "$work/text" && grep -q '^Die Teile mit der Vorderseite oben' "$work/text"
}

# Standard error is the console too: the engine's message is converted from its
# code page, the solver's own lines are UTF-8; a name with an umlaut comes in whole.
messagesOnConsole() {
    onTerminal mär 3 --debug
    [[ $status -eq 1 ]] && grep -qx "3. März, ohne Rückseiten: keine Lösung" "$work/text" \
        && grep -qx "Mit --flip (Teile umgedreht) gibt es 39 Lösungen." "$work/text" \
        && grep -qE "^Keine Lösung nach [0-9]+ ms$" "$work/text"
}

badDateOnConsole() {
    onTerminal 31.02.
    [[ $status -eq 2 ]] && grep -q "^datumstafel-cli: Den 31. Februar gibt es [0-9]* nicht: '31.02.'.$" "$work/text"
}

noColourOnConsole() {
    onTerminal 1 25 --flip --color=never
    [[ $status -eq 0 ]] && ! grep -qE "$sgrColour" "$work/out" \
        && grep -qx "25. Januar, mit Rückseiten: gelöst, 216 Lösungen" "$work/text"
}

# A pipe gets the UTF-8 bytes, with Windows line ends, and no colour.
boardIntoPipe() {
    run 1 25 --flip
    [[ $status -eq 0 && $(head -n 1 "$work/out") == $'25. Januar, mit Rückseiten: gelöst, 216 Lösungen\r' ]] \
        && ! grep -q $'\x1b' "$work/out"
}

# A laid piece named with an umlaut comes in whole, and its board shows it in lower case.
pieceWithUmlaut() {
    run 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=7 --seed=1
    [[ $status -eq 0 && $(head -n 1 "$work/out") == $'24. Dezember, mit Rückseiten, 1 Teil gelegt: 7 Teile als Hinweis, Zufallszahl 1\r' \
        && $(grep -c '^Lege ' "$work/out") -eq 7 && $(grep -oE ' a ' "$work/out" | grep -c .) -eq 6 ]]
}

# The year on the console: coloured through the console, its five bands in five
# backgrounds of their own, the date marked and ranked.
yearOnConsole() {
    onTerminal --calendar --flip 12 22
    [[ $status -eq 0 ]] && grep -qx "\* 22. Dezember: 49 Lösungen, Rang 135 von 366, schwer" "$work/text" \
        && [[ $(grep -oE $'\x1b\\[(4[0-7]|10[0-7])m' "$work/out" | sort -u | grep -c .) -ge 5 ]] \
        && ! grep -qE '\[[0-9]+(;[0-9]+)*m' "$work/text"
}

# A picture on standard output goes out byte for byte: the PNG signature keeps its
# 13 10 and the file ends in the IEND chunk, with no text around it.
pngIntoPipe() {
    run 1 25 --flip --png=-
    [[ $status -eq 0 && $(head -c 8 "$work/out" | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a \
        && $(tail -c 8 "$work/out" | od -An -tx1 | tr -d ' ') == 49454e44ae426082 ]]
}

# An argument that would retitle the terminal comes in whole from the UTF-16 command
# line and reaches the console written out, never as the sequence itself.
escapesOnConsole() {
    onTerminal "$(printf '%q' $'--\e]0;Titel\a\xe2\x80\xae')"
    [[ $status -eq 2 ]] && grep -qxF "datumstafel-cli: Die Option '--\e]0;Titel\x07\u202E' gibt es nicht." "$work/text" \
        && ! grep -qa $'\e]0;Titel' "$work/out" && ! grep -qa $'\xe2\x80\xae' "$work/out"
}

# One argument with a blank comes through the command line whole and is the date's
# two words; /? is the help.
dateAsOneArgument() {
    run "24. Dezember"
    [[ $(head -n 1 "$work/out") == $'24. Dezember, ohne Rückseiten: gelöst, 3 Lösungen\r' ]]
}
helpOfWindows() {
    run /?
    [[ $status -eq 0 ]] && grep -q '^Aufruf: datumstafel-cli' "$work/out"
}

sharedProcessCases
check "1 25 --flip on a terminal" boardOnConsole
check "mär 3 --debug on a terminal" messagesOnConsole
check "31.02. on a terminal" badDateOnConsole
check "--color=never on a terminal" noColourOnConsole
check "1 25 --flip into a pipe" boardIntoPipe
check "--piece with Mär into a pipe" pieceWithUmlaut
check "--calendar --flip 12 22 on a terminal" yearOnConsole
check "1 25 --flip --png=- into a pipe" pngIntoPipe
check "an argument with escapes on a terminal" escapesOnConsole
check "'24. Dezember' as one argument" dateAsOneArgument
check "/?" helpOfWindows

# --- Picture files: UTF-16 names, the reasons as natively, writes that keep the old file. ---
# (Cases of the files branch, marked for the shared case table.) Names are relative to
# a folder of their own, as Wine reads a Unix path as one on drive C:.
mkdir -p "$work/bilder/Bilder von Jürgen" && echo alt >"$work/bilder/ziel.txt" && echo alt >"$work/bilder/alt.png"
ln -s ziel.txt "$work/bilder/link.svg"
# inPictures ARGS...: runs the program in that folder; sets status and $work/err (its
# standard error without carriage returns).
inPictures() {
    (cd "$work/bilder" && wineCommand "$exe" "$@") </dev/null >/dev/null 2>"$work/err.raw"
    status=$?
    tr -d '\r' <"$work/err.raw" >"$work/err"
}
inPictures 1 1 --png="Bilder von Jürgen/Tafel März.png"
[[ $status -eq 0 && $(ls -A "$work/bilder/Bilder von Jürgen") == "Tafel März.png" ]] \
    && pass || fail "--png with umlauts and spaces: exit $status, $(ls -A "$work/bilder/Bilder von Jürgen") $(cat "$work/err")"
# reason NAME REASON: the picture cannot be written, for that reason.
reason() {
    inPictures 1 1 --svg="$1"
    [[ $status -eq 3 && $(sed -n 2p "$work/err") == "$2" ]] \
        && pass || fail "--svg=${1:0:40}: exit $status, $(cat "$work/err")"
}
reason "Bilder von Jürgen" "Das ist ein Ordner."
reason "fehlt/tafel.svg" "Den Ordner gibt es nicht."
reason "$(printf '%0300d' 0).svg" "Der Name ist zu lang."
reason "$(printf '%0120d' 0)/$(printf '%0150d' 0).svg" "Der Name ist zu lang."
for name in 'a?b.svg' 'a<b.svg' $'a\tb.svg' 'a|b.svg' CON; do
    reason "$name" "Diesen Namen nimmt Windows für keine Datei."
done
# A Unix link at the name is replaced; the file it pointed to stays.
inPictures 1 1 --svg=link.svg
[[ $status -eq 0 && ! -L $work/bilder/link.svg && $(cat "$work/bilder/ziel.txt") == alt \
    && $(head -c 5 "$work/bilder/link.svg") == "<?xml" ]] \
    && pass || fail "--svg onto a link: exit $status, $(ls -lA "$work/bilder" | tr '\n' ' ')"
# The system stops the write midway (a limit on file sizes, its signal ignored): the old
# file stays, and nothing is left beside it.
ls -A "$work/bilder" >"$work/before"
(cd "$work/bilder" && trap '' XFSZ && ulimit -f 4 && wineCommand "$exe" 1 1 --png=alt.png) </dev/null >/dev/null 2>&1
status=$?
[[ $status -eq 3 && $(cat "$work/bilder/alt.png") == alt && $(ls -A "$work/bilder") == "$(cat "$work/before")" ]] \
    && pass || fail "--png stopped midway: exit $status, $(ls -A "$work/bilder" | tr '\n' ' ')"
# A reader that closed the pipe is told nothing, as natively.
openClosedPipe "$work/fifo"
(cd "$work/bilder" && wineCommand "$exe" 1 1 --png=-) </dev/null >&9 2>"$work/err.raw"
status=$?
closeClosedPipe
[[ $status -eq 3 && ! -s $work/err.raw ]] \
    && pass || fail "--png=- into a closed pipe: exit $status, $(cat "$work/err.raw")"
# --- end of the picture files' cases ---

# Covers of 25 January kept by eight processes at once all land in the collection,
# each once: the covers are the program's own hints of all eight pieces.
: >"$work/covers"
for seed in $(seq 1 8); do
    wineCommand "$exe" 1 25 --flip --hint=8 --seed="$seed" </dev/null 2>/dev/null | tr -d '\r' |
        sed -nE 's/^Lege . (umgedreht )?auf (.*)\.$/--piece=\2/p' | sed 's/, /,/g' | sort |
        tr '\n' ' ' >>"$work/covers"
    echo >>"$work/covers"
done
distinct=$(sort -u "$work/covers" | grep -c piece)
while read -r pieces; do
    wineCommand "$exe" 1 25 --flip --keep $pieces </dev/null >/dev/null 2>&1 &
done <"$work/covers"
wait
wineCommand "$exe" 1 25 --flip --found </dev/null >"$work/pipe" 2>&1
[[ $distinct -ge 5 ]] &&
    grep -q "^25\. Januar, mit Rückseiten: $distinct von 216 Lösungen gefunden"$'\r'"\$" "$work/pipe" \
    && pass || fail "--keep by eight processes at once: $distinct covers, $(head -n 1 "$work/pipe")"

echo "windows console: $passed passed, $failed failed"
[[ $failed -eq 0 ]]

#!/usr/bin/env bash
# The Windows build on a terminal under Wine: a pseudo-terminal from script(1) makes
# Wine give the program a console, so the text goes through WriteConsoleW. Umlauts,
# box lines and colours must reach the terminal intact, and a pipe gets UTF-8 bytes.
#   windows_console.sh PATH-TO-datumstafel-cli.exe
# Its Wine prefix is a copy of the build's prepared one, and goes when it is done.
set -uo pipefail
exe=$(realpath "$1")
passed=0
failed=0
work=$(mktemp -d)

export TERM=xterm-256color
unset NO_COLOR DATUMSTAFEL_FLIP
cleanup() {
    stopWineServer
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
pass() { passed=$((passed + 1)); }

source "$(dirname "$0")/../../tools/wine-session.sh"
source "$(dirname "$0")/../support/closed_pipe.sh"
build=$(dirname "$(dirname "$exe")")  # the windows build: cli/ is right below it
freshWinePrefix "$work/prefix" "$build/wine-template"

# onTerminal ARGS...: runs the program on a pseudo-terminal; sets status and
# $work/tty (what the terminal got) and $work/text (the same without escape
# sequences and carriage returns: what a person sees, as far as lines go).
# ARGS are one command line in bash's quoting: script(1) hands it to $SHELL, which
# may be a shell without $'...' (dash, as /bin/sh), so it is told to use this bash.
onTerminal() {
    SHELL=$BASH script -qfec "timeout --foreground $WINE_COMMAND_SECONDS wine '$exe' $*" /dev/null </dev/null >"$work/tty" 2>&1
    status=$?
    sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$work/tty" >"$work/text"
}

sgrColour=$'\x1b\\[[0-9;]*(4[0-7]|10[0-7])m'

onTerminal 1 25 --flip
if [[ $status -ne 0 ]]; then
    fail "1 25 --flip on a terminal: exit $status"
elif ! grep -qx "25. Januar, mit Rückseiten: gelöst, 216 Lösungen" "$work/text"; then
    fail "1 25 --flip on a terminal: heading garbled: $(head -n 1 "$work/text")"
elif ! grep -qx "Rang 366 von 366 (1 = am schwersten): sehr leicht" "$work/text"; then
    fail "1 25 --flip on a terminal: no rank line: $(sed -n 2p "$work/text")"
elif grep -q 'Ã' "$work/text"; then
    fail "1 25 --flip on a terminal: UTF-8 read as another code page"
elif grep -qE '\[[0-9]+(;[0-9]+)*m' "$work/text"; then
    fail "1 25 --flip on a terminal: colour codes printed as text"
elif ! grep -qE "$sgrColour" "$work/tty"; then
    fail "1 25 --flip on a terminal: no colours"
elif ! grep -q '^┌───┬' "$work/text" || ! grep -q '^Die Teile mit der Vorderseite oben' "$work/text"; then
    fail "1 25 --flip on a terminal: no board or legend"
else
    pass
fi

# Standard error is the console too: the engine's message is converted from its
# code page, the solver's own lines are UTF-8; a name with an umlaut comes in whole.
onTerminal mär 3 --debug
[[ $status -eq 1 ]] && grep -qx "3. März, ohne Rückseiten: keine Lösung" "$work/text" \
    && grep -qx "Mit --flip (Teile umgedreht) gibt es 39 Lösungen." "$work/text" \
    && grep -qE "^Keine Lösung nach [0-9]+ ms$" "$work/text" \
    && pass || fail "mär 3 --debug on a terminal: exit $status, $(head -n 3 "$work/text")"

onTerminal 31.02.
[[ $status -eq 2 ]] && grep -q "^datumstafel-cli: Den 31. Februar gibt es [0-9]* nicht: '31.02.'.$" "$work/text" \
    && pass || fail "31.02. on a terminal: exit $status, $(head -n 1 "$work/text")"

onTerminal 1 25 --flip --color=never
[[ $status -eq 0 ]] && ! grep -qE "$sgrColour" "$work/tty" && grep -qx "25. Januar, mit Rückseiten: gelöst, 216 Lösungen" "$work/text" \
    && pass || fail "--color=never on a terminal: exit $status"

# A pipe gets the UTF-8 bytes, with Windows line ends, and no colour.
wineCommand "$exe" 1 25 --flip </dev/null >"$work/pipe" 2>/dev/null
status=$?
[[ $status -eq 0 && $(head -n 1 "$work/pipe") == $'25. Januar, mit Rückseiten: gelöst, 216 Lösungen\r' ]] \
    && ! grep -q $'\x1b' "$work/pipe" \
    && pass || fail "1 25 --flip into a pipe: exit $status, $(head -n 1 "$work/pipe" | od -c | head -n 2)"

# The width comes from the environment Wine hands on: COLUMNS=50 puts the months in
# two blocks.
COLUMNS=50 wineCommand "$exe" --calendar --flip </dev/null >"$work/pipe" 2>/dev/null
status=$?
[[ $status -eq 0 && $(grep -c $'^    Jan  Feb  Mär  Apr  Mai  Jun\r$' "$work/pipe") -eq 1 \
    && $(grep -c $'^    Jul  Aug  Sep  Okt  Nov  Dez\r$' "$work/pipe") -eq 1 ]] \
    && pass || fail "COLUMNS=50 --calendar --flip into a pipe: exit $status, $(sed -n 3p "$work/pipe")"

# A laid piece named with an umlaut comes in whole, and its board shows it in lower case.
wineCommand "$exe" 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=7 --seed=1 </dev/null >"$work/pipe" 2>/dev/null
status=$?
[[ $status -eq 0 && $(head -n 1 "$work/pipe") == $'24. Dezember, mit Rückseiten, 1 Teil gelegt: 7 Teile als Hinweis, Zufallszahl 1\r' \
    && $(grep -c '^Lege ' "$work/pipe") -eq 7 && $(grep -oE ' a ' "$work/pipe" | grep -c .) -eq 6 ]] \
    && pass || fail "--piece with Mär into a pipe: exit $status, $(head -n 1 "$work/pipe")"
# The year on the console: coloured through the console, its five bands in five
# backgrounds of their own, the date marked and ranked.
onTerminal --calendar --flip 12 22
[[ $status -eq 0 ]] && grep -qx "\* 22. Dezember: 49 Lösungen, Rang 135 von 366, schwer" "$work/text" \
    && [[ $(grep -oE $'\x1b\\[(4[0-7]|10[0-7])m' "$work/tty" | sort -u | grep -c .) -ge 5 ]] \
    && ! grep -qE '\[[0-9]+(;[0-9]+)*m' "$work/text" \
    && pass || fail "--calendar --flip 12 22 on a terminal: exit $status, $(tail -n 1 "$work/text")"

# A picture on standard output goes out byte for byte: the PNG signature keeps its
# 13 10 and the file ends in the IEND chunk, with no text around it.
wineCommand "$exe" 1 25 --flip --png=- </dev/null >"$work/picture" 2>/dev/null
status=$?
[[ $status -eq 0 && $(head -c 8 "$work/picture" | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a \
    && $(tail -c 8 "$work/picture" | od -An -tx1 | tr -d ' ') == 49454e44ae426082 ]] \
    && pass || fail "1 25 --flip --png=- into a pipe: exit $status, $(head -c 16 "$work/picture" | od -An -c)"

# An argument that would retitle the terminal comes in whole from the UTF-16 command
# line and reaches the console written out, never as the sequence itself.
onTerminal "$(printf '%q' $'--\e]0;Titel\a\xe2\x80\xae')"
[[ $status -eq 2 ]] && grep -qxF "datumstafel-cli: Die Option '--\e]0;Titel\x07\u202E' gibt es nicht." "$work/text" \
    && ! grep -qa $'\e]0;Titel' "$work/tty" && ! grep -qa $'\xe2\x80\xae' "$work/tty" \
    && pass || fail "an argument with escapes on a terminal: exit $status, $(head -n 1 "$work/text" | od -c | head -n 3)"

# A picture onto the console is refused before a byte of it is written.
for picture in --png=- --svg=-; do
    onTerminal 1 1 "$picture"
    [[ $status -eq 2 ]] && grep -qx "datumstafel-cli: '$picture' schreibt das Bild nicht auf ein Terminal." "$work/text" \
        && ! grep -qaE 'PNG|<svg' "$work/tty" \
        && pass || fail "1 1 $picture on a terminal: exit $status, $(head -n 2 "$work/text")"
done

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
# Output that cannot be written: into a full disk status 3, what failed and why; into
# a pipe whose reader is gone status 3 and no message.
# Standard error is a pipe too: its lines end in CR LF.
wineCommand "$exe" 1 1 </dev/null >/dev/full 2>"$work/pipe"
status=$?
tr -d '\r' <"$work/pipe" >"$work/err"
[[ $status -eq 3 && $(cat "$work/err") == $'datumstafel-cli: Die Ausgabe ließ sich nicht schreiben.\nKein Platz mehr auf dem Datenträger.' ]] \
    && pass || fail "1 1 >/dev/full: exit $status, $(cat "$work/err")"
openClosedPipe "$work/fifo"
wineCommand "$exe" --all --format=tsv </dev/null >&9 2>"$work/pipe"
status=$?
closeClosedPipe
tr -d '\r' <"$work/pipe" >"$work/err"
[[ $status -eq 3 && ! -s $work/err ]] \
    && pass || fail "--all into a closed pipe: exit $status, $(cat "$work/err")"
# head takes three lines and goes; the rest, far more than a pipe holds, finds no
# reader.
wineCommand "$exe" 1 25 --flip --list </dev/null 2>"$work/pipe" | head -n 3 >"$work/out"
status=${PIPESTATUS[0]}
[[ $status -eq 3 && $(grep -c '' "$work/out") -eq 3 && ! -s $work/pipe ]] \
    && pass || fail "--list | head -n 3: exit $status, $(cat "$work/pipe")"

# One argument with a blank comes through the command line whole and is the date's
# two words; the default of flipping comes from the environment; /? is the help.
wineCommand "$exe" "24. Dezember" </dev/null >"$work/pipe" 2>/dev/null
[[ $(head -n 1 "$work/pipe") == $'24. Dezember, ohne Rückseiten: gelöst, 3 Lösungen\r' ]] \
    && pass || fail "'24. Dezember' as one argument: $(head -n 1 "$work/pipe")"
DATUMSTAFEL_FLIP=1 wineCommand "$exe" 1 1 --format=tsv </dev/null >"$work/pipe" 2>/dev/null
[[ $(sed -n 2p "$work/pipe" | cut -f 3) == 1 ]] && pass || fail "DATUMSTAFEL_FLIP=1: $(sed -n 2p "$work/pipe")"
wineCommand "$exe" /? </dev/null >"$work/pipe" 2>/dev/null
status=$?
[[ $status -eq 0 ]] && grep -q '^Aufruf: datumstafel-cli' "$work/pipe" && pass || fail "/?: exit $status"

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

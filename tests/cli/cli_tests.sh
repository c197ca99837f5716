#!/usr/bin/env bash
# What only a real process of datumstafel-cli shows, one line per case: colours on a
# pseudo-terminal and a picture refused there, output into a full disk and into a
# closed pipe, pictures on standard output, and writes that the system stops. Everything
# else, the pictures read back among it, is in the in-process case table
# (cli_case_tests), which runs in both builds.
#   cli_tests.sh PATH-TO-datumstafel-cli PATH-TO-picture_probe
set -uo pipefail
cli=$1
probe=$2
passed=0
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/closed_pipe.sh"
tab=$'\t'
unset DATUMSTAFEL_FLIP  # a default of the one who runs the tests must not change them
export XDG_DATA_HOME=$work/data  # nor their collection, nor is it written

# check NAME COMMAND...: one case, passed when the command succeeds.
check() {
    local name=$1
    shift
    if "$@"; then passed=$((passed + 1)); else echo "FAIL: $name"; failed=$((failed + 1)); fi
}

# run ARGS...: sets status, and the files $work/out and $work/err
run() {
    NO_COLOR= "$cli" "$@" >"$work/out" 2>"$work/err"
    status=$?
}

# onTerminal yes|no TERM ARGS...: colour sequences on a pseudo-terminal, or none.
# script(1) hands its command to $SHELL, so both runs name this bash: the words are
# in its quoting, whatever shell the caller has.
onTerminal() {
    local want=$1 term=$2
    shift 2
    NO_COLOR= TERM=$term SHELL=$BASH script -qfec "$cli $*" /dev/null >"$work/tty" 2>&1
    if [[ $want == yes ]]; then grep -q $'\x1b\\[' "$work/tty"; else ! grep -q $'\x1b' "$work/tty"; fi
}

# intoFullDisk LINES PATTERN ARGS...: status 3 and a line of stderr that matches
# (LINES, when not empty, the number of its lines).
intoFullDisk() {
    local lines=$1 pattern=$2
    shift 2
    "$cli" "$@" >/dev/full 2>"$work/err"
    [[ $? -eq 3 ]] && grep -qE -- "$pattern" "$work/err" \
        && [[ -z $lines || $(grep -c . "$work/err") -eq $lines ]]
}

# intoClosedPipe ARGS...: the reader is gone before the first write: status 3, and
# not a word on standard error.
intoClosedPipe() {
    openClosedPipe "$work/fifo" || return 1
    "$cli" "$@" >&9 2>"$work/err"
    status=$?
    closeClosedPipe
    [[ $status -eq 3 && ! -s $work/err ]]
}

# intoHead ARGS...: head takes three lines and goes, the rest (far more than a pipe
# holds) finds no reader: status 3, the three lines, and no message.
intoHead() {
    "$cli" "$@" 2>"$work/err" | head -n 3 >"$work/out"
    local statuses=("${PIPESTATUS[@]}")
    [[ ${statuses[0]} -eq 3 && $(grep -c '' "$work/out") -eq 3 && ! -s $work/err ]]
}

# pictureOnTerminal ARGS...: a picture onto a terminal is refused, status 2, before a
# byte of it is written.
pictureOnTerminal() {
    NO_COLOR= TERM=xterm SHELL=$BASH script -qfec "$cli $*" /dev/null >"$work/tty" 2>&1
    local status=$?
    [[ $status -eq 2 ]] && grep -q "schreibt das Bild nicht auf ein Terminal\.\s*$" "$work/tty" \
        && ! grep -qaE 'PNG|<svg' "$work/tty"
}

# A board cell (row, column) of a picture of side S lies from (16 + 32 * column) * S /
# 256 on; cellX S COLUMN gives a pixel 4 units into it.
cellX() { echo $(((16 + 32 * $2 + 4) * $1 / 256)); }
# A board of side S has a caption's band of 38 units below it: S + (38 * S + 128) / 256.
pieceA="#64391e"   # the rectangle's brown
at512() { echo "$(cellX 512 "$1") $(cellX 512 "$2")"; }

# The covers of a list as a sheet on standard output, with no text beside it.
svgSheet() {
    run 1 1 --flip --list --limit=4 --svg=-
    [[ $status -eq 0 && ! -s $work/err ]] && head -n 1 "$work/out" | grep -q '^<?xml' \
        && tail -n 1 "$work/out" | grep -qx '</svg>' && "$probe" svg "$work/out" >"$work/rects" \
        && [[ $(grep -c "^#c0c0c0${tab}" "$work/rects") -eq 4 && $(grep -c "${tab}A$" "$work/rects") -ge 4 ]]
}

# A PNG on standard output: its signature, and A in its colour.
pngOnOutput() {
    run 1 1 --flip --png=-
    # shellcheck disable=SC2046
    [[ $status -eq 0 && ! -s $work/err && $(head -c 4 "$work/out" | od -An -tx1 | tr -d ' ') == 89504e47 \
        && $("$probe" png "$work/out" $(at512 3 0) | tr '\n' ' ') == "512 618 $pieceA " ]]
}

# A picture into /dev/full: status 3 and the reason.
svgIntoFullDevice() {
    run 1 1 --svg=/dev/full
    [[ $status -eq 3 && $(sed -n 2p "$work/err") == "Kein Platz mehr auf dem Datenträger." && -c /dev/full ]]
}

# A link at the name is replaced by the picture; the file it pointed to stays.
svgOntoLink() {
    mkdir "$work/verweis" && echo alt >"$work/verweis/ziel.txt" && ln -s ziel.txt "$work/verweis/tafel.svg"
    run 1 1 --svg="$work/verweis/tafel.svg"
    [[ $status -eq 0 && ! -L $work/verweis/tafel.svg && $(cat "$work/verweis/ziel.txt") == alt \
        && $(head -c 5 "$work/verweis/tafel.svg") == "<?xml" \
        && $(ls -A "$work/verweis" | tr '\n' ' ') == "tafel.svg ziel.txt " ]]
}

# The system stops the write midway (a limit on file sizes, its signal ignored): the old
# file stays, no fragment is left, status 3.
pngStoppedMidway() {
    local cliPath
    cliPath=$(realpath "$cli")
    mkdir "$work/grenze" && echo alt >"$work/grenze/tafel.png"
    (cd "$work/grenze" && trap '' XFSZ && ulimit -f 4 && exec "$cliPath" 1 1 --png=tafel.png) \
        >"$work/out" 2>"$work/err"
    status=$?
    [[ $status -eq 3 && $(cat "$work/grenze/tafel.png") == alt && $(ls -A "$work/grenze") == tafel.png \
        && $(cat "$work/err") == "datumstafel-cli: Das Bild ließ sich nicht schreiben: 'tafel.png'." ]]
}

# A file written is named on standard error, with the size the file has. The name is
# given relative to the run's folder, so that no folder name above it can make the line
# long enough to be cut.
fileNamed() {
    local cliPath size
    cliPath=$(realpath "$cli")
    (cd "$work" && NO_COLOR= "$cliPath" 1 1 --flip --list --limit=4 --svg=liste.svg >out 2>err)
    status=$?
    size=$("$probe" svg "$work/liste.svg" | head -n 1 | sed 's/ / × /')
    [[ $status -eq 0 && $(cat "$work/err") == "datumstafel-cli: 'liste.svg' geschrieben, $size Pixel." ]]
}

# The PNG's font comes from fontconfig: found in a folder it is told of, under any
# name, and when there is none that is said, not that the file could not be written.
# fontFolder NAME: a folder of fonts that fontconfig alone is told of, with a cache of
# its own, so that no run sees what another one cached of its folder.
fontFolder() {
    mkdir "$work/$1"
    printf '<?xml version="1.0"?>\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
        "$work/$1" "$work/$1-cache" >"$work/$1.conf"
}
pngWithoutFont() {
    fontFolder keine-schriften
    FONTCONFIG_FILE="$work/keine-schriften.conf" run 1 6 --png="$work/ohne-schrift.png"
    [[ $status -eq 3 && ! -e $work/ohne-schrift.png \
        && $(cat "$work/err") == "datumstafel-cli: Für das PNG-Bild fand sich keine Schrift."$'\n'"Sie kommt mit dem Paket fonts-liberation; ein SVG-Bild (--svg) braucht keine." ]]
}
pngWithFontOfItsOwn() {
    fontFolder eigene-schriften
    cp "$(fc-match -f '%{file}' 'Liberation Sans')" "$work/eigene-schriften/Eigene Schrift.ttf"
    FONTCONFIG_FILE="$work/eigene-schriften.conf" run 1 6 --png="$work/eigene-schrift.png"
    [[ $status -eq 1 ]] && run 1 6 --png="$work/ohne.png" && cmp -s "$work/eigene-schrift.png" "$work/ohne.png"
}

# The default of flipping from the process's own environment, and --no-flip against it.
flipColumn() { env DATUMSTAFEL_FLIP="$1" "$cli" 1 1 --format=tsv "${@:3}" | sed -n 2p | cut -f 3 | grep -qx "$2"; }

# The width comes from the process's own environment: COLUMNS=50 puts the months in
# two blocks.
yearInHalves() {
    COLUMNS=50 NO_COLOR= "$cli" --calendar --flip >"$work/out" 2>"$work/err"
    [[ $? -eq 0 && $(grep -c '^    Jan  Feb  Mär  Apr  Mai  Jun$' "$work/out") -eq 1 \
        && $(grep -c '^    Jul  Aug  Sep  Okt  Nov  Dez$' "$work/out") -eq 1 ]]
}

check "colours on a terminal" onTerminal yes xterm 11 3 --flip
check "TERM=dumb: no colours" onTerminal no dumb 11 3 --flip
check "TERM=dumb --color=always: colours" onTerminal yes dumb 11 3 --flip --color=always
check "--calendar with TERM=dumb: no colours" onTerminal no dumb --calendar --flip
check "1 1 >/dev/full" intoFullDisk 2 "^Kein Platz mehr auf dem Datenträger\.$" 1 1
check "--svg=- >/dev/full" intoFullDisk "" "^datumstafel-cli: Das Bild ließ sich nicht schreiben: '-'\.$" 1 1 --svg=-
check "--all into a closed pipe" intoClosedPipe --all --format=tsv
# keptAtOnce: covers of 25 January kept by as many processes at once all land, each
# once, as when they are kept one after another; the covers are the solver's own
# hints of all eight pieces.
keptAtOnce() {
    local seed pieces one=$work/one after=$work/after
    : >"$work/covers"
    for seed in $(seq 1 16); do
        pieces=$("$cli" 1 25 --flip --hint=8 --seed="$seed" |
            sed -nE 's/^Lege . (umgedreht )?auf (.*)\.$/--piece=\2/p' | sed 's/, /,/g' | tr '\n' ' ')
        echo "$pieces" >>"$work/covers"
    done
    while read -r pieces; do
        XDG_DATA_HOME=$one "$cli" 1 25 --flip --keep $pieces >/dev/null || return 1
    done <"$work/covers"
    while read -r pieces; do
        XDG_DATA_HOME=$after "$cli" 1 25 --flip --keep $pieces >/dev/null &
    done <"$work/covers"
    wait
    local kept
    kept=$(($(wc -l <"$one/datumstafel/sammlung.tsv") - 1))
    [[ $kept -ge 10 ]] &&
        diff <(sort "$one/datumstafel/sammlung.tsv") <(sort "$after/datumstafel/sammlung.tsv") &&
        XDG_DATA_HOME=$after "$cli" 1 25 --flip --found | grep -q "^25\. Januar, mit Rückseiten: $kept von 216 Lösungen gefunden$"
}

check "--keep by 16 processes at once" keptAtOnce
check "--png=- into a closed pipe" intoClosedPipe 1 1 --png=-
check "--list | head -n 3" intoHead 1 25 --flip --list
check "--png=- on a terminal" pictureOnTerminal 1 1 --png=-
check "--svg=- on a terminal" pictureOnTerminal --calendar --svg=-
check "--list --limit=4 --svg=-" svgSheet
check "1 1 --flip --png=-" pngOnOutput
check "COLUMNS=50 --calendar: two blocks" yearInHalves
check "--list --svg: the line naming the file" fileNamed
check "--png without a font" pngWithoutFont
if command -v fc-match >/dev/null; then
    check "--png with the font in a folder of its own" pngWithFontOfItsOwn
fi
check "--svg=/dev/full" svgIntoFullDevice
check "--svg onto a link" svgOntoLink
check "--png stopped midway" pngStoppedMidway
check "DATUMSTAFEL_FLIP=1" flipColumn 1 1
check "DATUMSTAFEL_FLIP=1 --no-flip" flipColumn 1 0 --no-flip

echo "cli: $passed passed, $failed failed"
[[ $failed -eq 0 ]]

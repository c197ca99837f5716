#!/usr/bin/env bash
# What only a real process of datumstafel-cli shows, natively: the cases both builds
# share (process_cases.sh), then colours on a pseudo-terminal, pictures on standard
# output and into a full disk, links and writes that the system stops, and the font of
# the PNG. Everything else, the pictures read back among it, is in the in-process case
# table (cli_case_tests), which runs in both builds.
#   cli_tests.sh PATH-TO-datumstafel-cli PATH-TO-picture_probe
set -uo pipefail
exe=$1
probe=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2034  # both read by process_cases.sh
runner=()
terminalRunner=
# shellcheck source=process_cases.sh
source "$(dirname "$0")/process_cases.sh"
tab=$'\t'
unset DATUMSTAFEL_FLIP  # a default of the one who runs the tests must not change them
export XDG_DATA_HOME=$work/data  # nor their collection, nor is it written

# colours yes|no-palette|no TERM ARGS...: colour sequences on a pseudo-terminal (the
# basic ones alone), or none.
colours() {
    local want=$1 term=$2
    shift 2
    TERM=$term onTerminal "$@"
    case $want in
    yes) grep -q $'\x1b\\[' "$work/out" ;;
    no-palette) grep -q $'\x1b\\[' "$work/out" && ! grep -q '48;' "$work/out" ;;
    *) ! grep -q $'\x1b' "$work/out" ;;
    esac
}

# depth PATTERN TERM COLORTERM ARGS...: on a pseudo-terminal the colours take the form
# of the pattern (extended, as grep -E takes it), or with - there none at all.
depth() {
    local pattern=$1 term=$2 colorTerm=$3
    shift 3
    TERM=$term COLORTERM=$colorTerm onTerminal "$@"
    if [[ $pattern == - ]]; then ! grep -q $'\x1b' "$work/out"; else grep -qE $'\x1b'"\\[$pattern" "$work/out"; fi
}

# intoFullDisk PATTERN ARGS...: status 3 and a line of stderr that matches.
intoFullDisk() {
    local pattern=$1
    shift
    runInto /dev/full "$@"
    [[ $status -eq 3 ]] && grep -qE -- "$pattern" "$work/err"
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

# A name that leads to standard output through the system's links is written through,
# into a file as into a pipe: the text and the picture arrive, and the links stay.
svgThroughStandardOutput() {
    run 1 1 --svg="$1"
    [[ $status -eq 0 && -L /dev/stdout && $(grep -c '^</svg>$' "$work/out") -eq 1 ]] \
        && grep -q 'gelöst' "$work/out" || return 1
    NO_COLOR= "$exe" 1 1 --svg="$1" 2>/dev/null | cat >"$work/out"
    [[ ${PIPESTATUS[0]} -eq 0 && -L /dev/stdout && $(grep -c '^</svg>$' "$work/out") -eq 1 ]]
}

# The system stops the write midway (a limit on file sizes, its signal ignored): the old
# file stays, no fragment is left, status 3. The limit, 1 MB, stops the year's picture
# of 1.9 MB; fontconfig, should it find its cache stale (another run may have left it
# so, or a clock set forward), writes a new one of at most some 170 KB into a fresh
# folder of the run's own, ahead of the system's, where the limit lets it through.
pngStoppedMidway() {
    local cliPath
    cliPath=$(realpath "$exe")
    mkdir "$work/grenze" "$work/grenze-cache" && echo alt >"$work/grenze/jahr.png"
    printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir><include>%s</include></fontconfig>\n' \
        "$work/grenze-cache/fontconfig" /etc/fonts/fonts.conf >"$work/grenze.conf"
    (cd "$work/grenze" && export XDG_CACHE_HOME=$work/grenze-cache FONTCONFIG_FILE=$work/grenze.conf \
        && trap '' XFSZ && ulimit -f 1024 && exec "$cliPath" --calendar --flip --size=4096 --png=jahr.png) \
        >"$work/out" 2>"$work/err"
    status=$?
    [[ $status -eq 3 && $(cat "$work/grenze/jahr.png") == alt && $(ls -A "$work/grenze") == jahr.png \
        && $(cat "$work/err") == "datumstafel-cli: Das Bild ließ sich nicht schreiben: 'jahr.png'."$'\n'"Die Datei wäre größer, als dieser Prozess schreiben darf." ]]
}

# A file written is named on standard error, with the size the file has. The name is
# given relative to the run's folder, so that no folder name above it can make the line
# long enough to be cut.
fileNamed() {
    local cliPath size
    cliPath=$(realpath "$exe")
    (cd "$work" && NO_COLOR='' "$cliPath" 1 1 --flip --list --limit=4 --svg=liste.svg >out 2>err)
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

sharedProcessCases
check "colours on a terminal" colours yes xterm 11 3 --flip
check "TERM=dumb: no colours" colours no dumb 11 3 --flip
check "TERM=dumb --color=always: colours" colours yes dumb 11 3 --flip --color=always
check "--calendar with TERM=dumb: no colours" colours no dumb --calendar --flip
check "TERM=xterm-256color: the palette" depth '[0-9;]*48;5;[0-9]+m' xterm-256color '' 11 3 --flip
check "TERM=xterm: no palette" colours no-palette xterm 11 3 --flip
check "COLORTERM=truecolor: any colour" depth '[0-9;]*48;2;' xterm truecolor --calendar --flip
check "TERM=vt100: no colours" depth - vt100 '' 11 3 --flip
check "--svg=- >/dev/full" intoFullDisk "^datumstafel-cli: Das Bild ließ sich nicht schreiben: '-'\.$" 1 1 --svg=-
# keptAtOnce: covers of 25 January kept by as many processes at once all land, each
# once, as when they are kept one after another; the covers are the solver's own
# hints of all eight pieces.
keptAtOnce() {
    local seed pieces one=$work/one after=$work/after
    : >"$work/covers"
    for seed in $(seq 1 16); do
        pieces=$("$exe" 1 25 --flip --hint=8 --seed="$seed" |
            sed -nE 's/^Lege . (umgedreht )?auf (.*)\.$/--piece=\2/p' | sed 's/, /,/g' | tr '\n' ' ')
        echo "$pieces" >>"$work/covers"
    done
    while read -r pieces; do
        XDG_DATA_HOME=$one "$exe" 1 25 --flip --keep $pieces >/dev/null || return 1
    done <"$work/covers"
    while read -r pieces; do
        XDG_DATA_HOME=$after "$exe" 1 25 --flip --keep $pieces >/dev/null &
    done <"$work/covers"
    wait
    local kept
    kept=$(($(wc -l <"$one/datumstafel/sammlung.tsv") - 1))
    [[ $kept -ge 10 ]] &&
        diff <(sort "$one/datumstafel/sammlung.tsv") <(sort "$after/datumstafel/sammlung.tsv") &&
        XDG_DATA_HOME=$after "$exe" 1 25 --flip --found | grep -q "^25\. Januar, mit Rückseiten: $kept von 216 Lösungen gefunden$"
}

check "--keep by 16 processes at once" keptAtOnce
check "--png=- into a closed pipe" intoClosedPipe 1 1 --png=-
check "--list --limit=4 --svg=-" svgSheet
check "1 1 --flip --png=-" pngOnOutput
check "--list --svg: the line naming the file" fileNamed
check "--png without a font" pngWithoutFont
if command -v fc-match >/dev/null; then
    check "--png with the font in a folder of its own" pngWithFontOfItsOwn
fi
check "--svg=/dev/full" svgIntoFullDevice
check "--svg onto a link" svgOntoLink
check "--png stopped midway" pngStoppedMidway
check "--svg=/dev/stdout" svgThroughStandardOutput /dev/stdout
check "--svg=/proc/self/fd/1" svgThroughStandardOutput /proc/self/fd/1

echo "cli: $passed passed, $failed failed"
[[ $failed -eq 0 ]]

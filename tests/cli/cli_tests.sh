#!/usr/bin/env bash
# What only a real process of datumstafel-cli shows, one line per case: colours on a
# pseudo-terminal and a picture refused there, output into a full disk and into a
# closed pipe, and the pictures it writes, read back. Everything else is in the in-process case table
# (cli_case_tests), which runs in both builds.
#   cli_tests.sh PATH-TO-datumstafel-cli PATH-TO-picture_probe
set -uo pipefail
cli=$1
probe=$2
passed=0
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tab=$'\t'
unset DATUMSTAFEL_FLIP  # a default of the one who runs the tests must not change them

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
    { sleep 0.5; "$cli" "$@" 2>"$work/err"; echo $? >"$work/status"; } | true
    [[ $(cat "$work/status") -eq 3 && ! -s $work/err ]]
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
dateCell="#ffc8d2" # the pink of the date's cells
at512() { echo "$(cellX 512 "$1") $(cellX 512 "$2")"; }

# pngShows STATUS FILE "X Y ..." "WIDTH HEIGHT #COLOUR ..." ARGS...: the run's status,
# and the PNG's size and the colours at the points.
pngShows() {
    local want=$1 file=$2 points=$3 colours=$4
    shift 4
    run "$@"
    # shellcheck disable=SC2086
    [[ $status -eq $want && $("$probe" png "$file" $points | tr '\n' ' ') == "$colours " ]]
}

# svgLetters STATUS FILE LETTERS ARGS...: the pieces with a letter in the SVG.
svgLetters() {
    local want=$1 file=$2 letters=$3
    shift 3
    run "$@"
    [[ $status -eq $want \
        && $("$probe" svg "$file" | awk -F'\t' '$6 ~ /^[A-H]( umgedreht)?$/ { print substr($6, 1, 1) }' | sort -u | tr -d '\n') == "$letters" ]]
}

# The SVG of a board: eight pieces, each one area of one colour with its letter, A
# over the cell the PNG shows in its colour.
svgBoard() {
    run 1 1 --flip --svg="$work/tafel.svg"
    "$probe" svg "$work/tafel.svg" >"$work/rects"
    local x y
    x=$(cellX 512 3) y=$(cellX 512 0)
    [[ $status -eq 0 && $(head -n 1 "$work/rects") == "512 618" \
        && $(awk -F'\t' '$6 ~ /^[A-H]( umgedreht)?$/ { print $6, $1 }' "$work/rects" | sort -u | grep -c .) -eq 8 \
        && $(awk -F'\t' '$6 ~ / umgedreht$/ { print substr($6, 1, 1) }' "$work/rects" | sort -u | tr -d '\n') == GH ]] \
        && awk -F'\t' -v x="$x" -v y="$y" -v fill="$pieceA" \
            '$6 == "A" && $1 == fill && $2 <= x && x < $4 && $3 <= y && y < $5 { found = 1 } END { exit !found }' "$work/rects"
}

# The covers of a list as a sheet on standard output, with no text beside it.
svgSheet() {
    run 1 1 --flip --list --limit=4 --svg=-
    [[ $status -eq 0 && ! -s $work/err ]] && head -n 1 "$work/out" | grep -q '^<?xml' \
        && tail -n 1 "$work/out" | grep -qx '</svg>' && "$probe" svg "$work/out" >"$work/rects" \
        && [[ $(grep -c "^#c0c0c0${tab}" "$work/rects") -eq 4 && $(grep -c "${tab}A$" "$work/rects") -ge 4 ]]
}

# Its boards numbered as --list numbers them, the caption saying how many of how many.
svgSheetTexts() {
    run 1 1 --flip --list --limit=4 --svg=-
    "$probe" texts "$work/out" >"$work/texts"
    [[ $(cut -f 3 "$work/texts" | grep -E '^Lösung [0-9]+$' | tr '\n' '|') == "Lösung 1|Lösung 2|Lösung 3|Lösung 4|" \
        && $(tail -n 3 "$work/texts" | cut -f 3 | tr '\n' '|') == "1. Januar, mit Rückseiten|64 Lösungen, die ersten 4|umgedreht: jedes Teil mit ' (etwa E')|" ]]
}

# The caption names the date, turning over and what the picture shows.
svgCaption() {
    local want=$1 caption=$2
    shift 2
    run "$@" --svg="$work/caption.svg"
    [[ $status -eq $want && $("$probe" texts "$work/caption.svg" | tail -n 2 | cut -f 3 | tr '\n' '|') == "$caption" ]]
}

# A PNG on standard output: its signature, and A in its colour.
pngOnOutput() {
    run 1 1 --flip --png=-
    # shellcheck disable=SC2046
    [[ $status -eq 0 && ! -s $work/err && $(head -c 4 "$work/out" | od -An -tx1 | tr -d ' ') == 89504e47 \
        && $("$probe" png "$work/out" $(at512 3 0) | tr '\n' ' ') == "512 618 $pieceA " ]]
}

# The year as a heat map: a cell for each of the 366 days, the fewest covers in the
# first part's dark purple, the most in the last's light yellow, the date framed.
svgYear() {
    run --calendar --flip 12 22 --svg="$work/jahr.svg" --size=800
    "$probe" svg "$work/jahr.svg" >"$work/rects"
    local days hard easy framed left top right bottom
    days=$(awk -F'\t' '$6 ~ /^[0-9]+\. [^:]+: [0-9]+ Lösung/' "$work/rects" | wc -l)
    hard=$(awk -F'\t' '$6 == "6. Okt: 7 Lösungen" { print $1 }' "$work/rects")
    easy=$(awk -F'\t' '$6 == "25. Jan: 216 Lösungen" { print $1 }' "$work/rects")
    read -r left top right bottom < <(awk -F'\t' '$6 == "22. Dez: 49 Lösungen" { print $2, $3, $4, $5 }' "$work/rects")
    framed=$(awk -F'\t' -v l="$left" -v t="$top" -v r="$right" -v b="$bottom" \
        '$6 == "markierter Tag" && $1 == "#000000" && $2 >= l && $4 <= r && $3 >= t && $5 <= b' "$work/rects" | wc -l)
    [[ $status -eq 0 && $(head -n 1 "$work/rects" | cut -d' ' -f1) -eq 800 && $days -eq 366 \
        && $hard == "#440154" && $easy == "#fde725" && $framed -eq 4 ]]
}

# The PNG of the year shows the SVG's colour in the middle of a day's square.
pngYear() {
    local x y
    read -r x y < <(awk -F'\t' '$6 == "6. Okt: 7 Lösungen" { print int(($2 + $4) / 2), int(($3 + $5) / 2) }' "$work/rects")
    pngShows 0 "$work/jahr.png" "$x $y" "$(head -n 1 "$work/rects") #440154" --calendar --flip 12 22 --png="$work/jahr.png" --size=800
}

# A day without a cover is grey. Read back into a file first: grep -q leaves at its
# match, which would cut the probe off in the middle of its output and fail the pipe.
svgYearUncovered() {
    run --calendar 12 22 --svg=-
    [[ $status -eq 1 ]] && "$probe" svg "$work/out" >"$work/probed" \
        && grep -q "^#606060${tab}.*${tab}22\. Dez: keine Lösung$" "$work/probed"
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

# A hint's picture: the pieces of its tsv line and no others, the laid one framed.
svgHint() {
    local shown
    shown=$("$cli" 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=2 --seed=1 --format=tsv | sed -n 2p \
        | cut -f 5-12 | awk -F'\t' '{ for (i = 1; i <= 8; ++i) if ($i != "") printf "%c", 64 + i }')
    [[ $shown == A?? ]] && svgLetters 0 "$work/hinweis.svg" "$shown" 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep \
        --hint=2 --seed=1 --svg="$work/hinweis.svg" && [[ $("$probe" svg "$work/hinweis.svg" | grep -c "^#000000${tab}") -gt 0 \
        && $("$probe" texts "$work/hinweis.svg" | tail -n 3 | cut -f 3 | tr '\n' '|') \
            == "24. Dezember, mit Rückseiten, 1 Teil gelegt|Hinweis: 2 Teile|umgedreht: B' und C'|" ]]
}

# Pieces turned over carry their mark in the picture, those of a hint only the shown,
# and the caption's third line names them.
svgTurned() {
    run 12 25 --flip --hint=2 --seed=7 --svg="$work/umgedreht.svg"
    "$probe" texts "$work/umgedreht.svg" | cut -f 3 >"$work/texts"
    [[ $status -eq 0 && $(grep -c "^[A-H]'$" "$work/texts") -eq 1 && $(grep -c "^E'$" "$work/texts") -eq 1 \
        && $(tail -n 1 "$work/texts") == "umgedreht: E'" ]]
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

laid3=(--piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=15,22,29,30,31 --piece=14,20,21,27,28)
check "colours on a terminal" onTerminal yes xterm 11 3 --flip
check "TERM=dumb: no colours" onTerminal no dumb 11 3 --flip
check "TERM=dumb --color=always: colours" onTerminal yes dumb 11 3 --flip --color=always
check "--calendar with TERM=dumb: no colours" onTerminal no dumb --calendar --flip
check "1 1 >/dev/full" intoFullDisk 2 "^Kein Platz mehr auf dem Datenträger\.$" 1 1
check "--svg=- >/dev/full" intoFullDisk "" "^datumstafel-cli: Das Bild ließ sich nicht schreiben: '-'\.$" 1 1 --svg=-
check "--all into a closed pipe" intoClosedPipe --all --format=tsv
check "--png=- into a closed pipe" intoClosedPipe 1 1 --png=-
check "--list | head -n 3" intoHead 1 25 --flip --list
check "--png=- on a terminal" pictureOnTerminal 1 1 --png=-
check "--svg=- on a terminal" pictureOnTerminal --calendar --svg=-
check "1 1 --flip --png" pngShows 0 "$work/tafel.png" "$(at512 3 0) $(at512 0 0) 2 2" "512 618 $pieceA $dateCell #c0c0c0" 1 1 --flip --png="$work/tafel.png"
check "--size=200" pngShows 0 "$work/klein.png" "$(cellX 200 3) $(cellX 200 0)" "200 241 $pieceA" 1 1 --flip --png="$work/klein.png" --size=200
check "1 6 --png: the labels alone, the date pink, grey lines between" pngShows 1 "$work/ohne.png" "$(at512 3 0) $(at512 2 6) $(at512 6 3) $(at512 0 0) $(at512 5 2) $(((16 + 32 * 4) * 2)) $(cellX 512 3)" "512 588 #ffffff #ffffff #ffffff $dateCell $dateCell #c0c0c0" 1 6 --png="$work/ohne.png"
check "1 6 --svg: the caption" svgCaption 1 "6. Januar, ohne Rückseiten|keine Lösung|" 1 6
check "1 1 --flip --svg" svgBoard
check "--list --limit=4 --svg=-" svgSheet
check "--list --limit=4 --svg=-: numbers, caption" svgSheetTexts
check "1 1 --flip --png=-" pngOnOutput
check "--calendar --svg" svgYear
check "--calendar --png" pngYear
check "--calendar 12 22 --svg=-" svgYearUncovered
check "COLUMNS=50 --calendar: two blocks" yearInHalves
check "--piece --hint=2 --svg" svgHint
check "--piece --hint=2 --png: the frame, the colour within" pngShows 0 "$work/hinweis.png" "33 $(cellX 512 0) $(at512 0 0)" "512 618 #000000 $pieceA" 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=2 --seed=1 --png="$work/hinweis.png"
check "three laid pieces without a completion --svg=-" svgLetters 1 "$work/out" ABF 12 24 "${laid3[@]}" --svg=-
check "a laid piece completed --svg=-" svgLetters 0 "$work/out" ABCDEFGH 12 24 --piece=16,17,18,23,25 --svg=-
check "--hint=2 --svg: the turned piece marked and named" svgTurned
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

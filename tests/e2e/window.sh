#!/usr/bin/env bash
# End to end in a real window: the Windows program under Wine on a virtual display of
# its own, in a fresh Wine prefix with the German locale, driven through its menu keys
# as a user would drive it, and read back from screenshots.
#
# Needs the windows preset's build: the program, window_probe.exe, and the command-line
# solver datumstafel-cli.exe, which says what the board of each date must show.
#   DATUMSTAFEL_WINDOWS_BUILD  default build/windows
# Screenshots, the debugger output and the Wine prefix stay in <windows build>/e2e-window.
# CTest runs it as e2e_window in the windows preset.
set -euo pipefail
cd "$(dirname "$0")/../.."

windowsBuild=$(realpath -m "${DATUMSTAFEL_WINDOWS_BUILD:-build/windows}")
program=$windowsBuild/app/datumstafel.exe
probe=$windowsBuild/tests/e2e/window_probe.exe
cli=$windowsBuild/cli/datumstafel-cli.exe
decoder=$PWD/tests/e2e/board_decode.awk
work=$windowsBuild/e2e-window

DESKTOP_SIZE=800x600
STEP_TIMEOUT=20  # seconds for one command to show on the screen
# A command, its paint and a WM_NULL after it: at most 1 ms here, 39 ms on two cores
# shared with a parallel build, six busy loops and three other tests.
ANSWER_MILLISECONDS=3000
COMMANDS_SECONDS=300          # 2,000 commands: 3 s here, 24 s so loaded
MEMORY_GROWTH_BYTES=2097152   # over 2,000 commands, 1 KiB each; they add none here

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pass() { echo "ok   $* (${SECONDS} s)"; }

for file in "$program" "$probe" "$cli"; do
    [[ -f $file ]] || fail "$file is missing: build the windows preset first"
done

rm -rf "$work"
mkdir -p "$work"

source tools/wine-session.sh
trap stopProgramAndDisplay EXIT

# On a virtual display of its own: the script reads the screen and types into the
# window, which no window of another test may cover or take the keyboard from.
startVirtualDisplay
freshWinePrefix "$work/prefix" "$windowsBuild/wine-template"
# A Wine desktop of its own: windows get Wine's title bar and frame, as on Windows.
wineCommand reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wineCommand reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$DESKTOP_SIZE" /f >/dev/null 2>&1
waitForWineServer
pass "fresh Wine prefix, German locale"

# --- Talking to the program ---------------------------------------------------

probeWindow() {  # sets client to "left top right bottom" in screen pixels
    local out
    out=$(wineCommand "$probe" client 2>/dev/null) || return 1
    client=${out//$'\r'/}
}

popupShown() {
    local out
    out=$(wineCommand "$probe" popup 2>/dev/null) || return 1
    popup=${out//$'\r'/}
}

popupGone() {  # the probe's status 1: no pop-up menu open
    local status=0
    wineCommand "$probe" popup >/dev/null 2>&1 || status=$?
    ((status == 1))
}

solveCount() { grep -c 'OutputDebugStringA "\(Fertig\|Keine L\)' "$debugLog" || true; }

searchesDone() { (($(solveCount) >= $1)); }

startProgram() {
    debugLog=$work/debug-$1.log
    local started=$EPOCHREALTIME
    WINEDEBUG=-all,+debugstr wine "$program" >/dev/null 2>"$debugLog" &
    programPid=$!
    waitUntil "$FIRST_PAINT_SECONDS" "the first paint after the start" firstPaintDone
    pass "$1 start: the board painted after $(secondsSince "$started") s"
    waitUntil 10 "the window takes the keyboard" focusProgramWindow
}

# The window there, its first search reported, and the board's grey in its client area.
firstPaintDone() {
    probeWindow && searchesDone 1 || return 1
    local l t r b grey
    read -r l t r b <<<"$client"
    screenshot first-paint
    grey=$(convert "$work/first-paint.png" -crop "$((r - l))x$((b - t))+$l+$t" +repage \
        -fill black +opaque '#C0C0C0' -format '%[fx:mean]' info: 2>/dev/null) || return 1
    [[ $grey != 0 ]]
}

secondsSince() {  # a time of EPOCHREALTIME: the seconds since, to a tenth
    local now=${EPOCHREALTIME/[.,]/} then=${1/[.,]/}
    local tenths=$(((now - then) / 100000))
    echo "$((tenths / 10)).$((tenths % 10))"
}

# Presses keys and waits until the program has run `searches` more searches.
press() {
    local searches=$1
    shift
    local before
    before=$(solveCount)
    focusProgramWindow
    xdotool key --delay 60 "$@"
    waitUntil "$STEP_TIMEOUT" "the search after $*" searchesDone $((before + searches))
}

# Chooses an item of the pop-up "&Datei" by its mnemonic.
fileMenu() {
    local item=$1 searches=$2
    local before
    before=$(solveCount)
    focusProgramWindow
    xdotool key alt+d
    waitUntil 10 "the menu Datei opens" popupShown
    xdotool key "$item"
    waitUntil 10 "the menu Datei closes" popupGone
    waitUntil "$STEP_TIMEOUT" "the search after Datei/$item" searchesDone $((before + searches))
}

storedOptions() {  # the option word of "Config" as 4 hex digits, low byte first
    local line
    line=$(wineCommand reg query 'HKCU\Software\Lindqvar\tafo' /v Config 2>/dev/null | tr -d '\r' | grep Config) ||
        fail "no value Config in the registry"
    local bytes=${line##* }
    ((${#bytes} == 24)) || fail "Config is not 12 bytes: $bytes"
    echo "${bytes:20:4}"
}

# --- Reading the screen -------------------------------------------------------

screenshot() { import -window root "$work/$1.png"; }

# The pixels of a rectangle of a screenshot, one "red green blue" line each.
pixels() {  # file left top right bottom
    convert "$1" -crop "$(($4 - $2))x$(($5 - $3))+$2+$3" +repage -depth 8 rgb:- | od -An -v -tu1 -w3
}

decodeBoard() {  # screenshot file: prints "square ..." and the 7 lines of cells
    local l t r b
    read -r l t r b <<<"$client"
    pixels "$1" "$l" "$t" "$r" "$b" | awk -v width=$((r - l)) -f "$decoder"
}

# What the board of a date shows, in the decoder's terms, from the command-line solver,
# asked once per date and option.
declare -A solverBoards
expectedBoard() {  # month day flip; sets expected
    local key="$1 $2 $3"
    [[ -n ${solverBoards[$key]:-} ]] || solverBoards[$key]=$(solverBoard "$@")
    expected=${solverBoards[$key]}
}

# Every box character of the solver's board as one ASCII character, in any locale.
boxToPlus=()
for box in ─ │ ┌ ┬ ┐ ├ ┼ ┤ └ ┴ ┘ ╵ ╶ ╷ ╴; do boxToPlus+=(-e "s/$box/+/g"); done

solverBoard() {  # month day flip
    local out status=0
    local args=("$1" "$2" --color=never)
    (($3)) && args+=(--flip)
    out=$(wineCommand "$cli" "${args[@]}" 2>/dev/null) || status=$?
    ((status == 0 || status == 1)) || fail "datumstafel-cli $1 $2 failed"
    # The solver's board: a cell of row r, column c is three characters of the board's
    # line 2r + 2, from character 4c + 2 on, between lines drawn with box characters
    # (each one column wide, so each becomes one ASCII character here); a piece turned
    # over has a ' after its letter. A date without a cover has no board: its two cells
    # show their labels, every other cell is blocked.
    tr -d '\r' <<<"$out" | sed "${boxToPlus[@]}" | awk -v covered=$((status == 0)) \
        -v monthCell=$((($1 - 1) / 6 * 7 + ($1 - 1) % 6)) \
        -v dayCell=$((($2 - 1) / 7 * 7 + 14 + ($2 - 1) % 7)) '
        /^\+/ && !start { start = NR }
        start && NR >= start && NR < start + 15 { board[NR - start + 1] = $0 }
        END {
            for (r = 0; r < 7; r++) {
                line = ""
                for (c = 0; c < 7; c++) {
                    if (covered) {
                        cell = substr(board[2 * r + 2], 4 * c + 2, 3)
                        gsub(/[ \047]/, "", cell)
                    } else if ((r < 2 && c < 6) || (r >= 2 && r < 6) || (r == 6 && c < 3)) {
                        cell = r * 7 + c == monthCell || r * 7 + c == dayCell ? "L" : "x"
                    } else {
                        cell = ""
                    }
                    if (cell == "") t = "-"
                    else if (cell == "x") t = "x"
                    else if (cell ~ /^[A-H]$/) t = index("ABCDEFGH", cell) - 1
                    else t = "L"
                    line = line (c > 0 ? " " : "") t
                }
                print line
            }
        }'
}

# The board must come to show the date: the cover the solver finds (exactly the two
# date cells as labels, every other cell in its piece's colour) or, for a date without
# a cover, the same two labels and every other cell blocked, grey. The grey square spans the client area's shorter
# side and is centred along the longer one.
expectBoard() {  # what month day flip
    local what=$1 month=$2 day=$3 flip=$4
    local expected decoded
    expectedBoard "$month" "$day" "$flip"
    local deadline=$((SECONDS + STEP_TIMEOUT))
    while :; do
        # One probe can fail on a loaded machine: the window is gone only when it stays away.
        waitUntil 15 "$what: the window is still there" probeWindow
        screenshot board
        decoded=$(decodeBoard "$work/board.png")
        [[ $(tail -n 7 <<<"$decoded") == "$expected" ]] && break
        if ((SECONDS >= deadline)); then
            cp "$work/board.png" "$work/failed.png"
            printf 'expected %s/%s (flip %s):\n%s\nseen (failed.png):\n%s\n' \
                "$month" "$day" "$flip" "$expected" "$decoded" >&2
            fail "$what: the board does not show $month/$day"
        fi
        sleep 0.2
    done
    local l t r b sl st sr sb
    read -r l t r b <<<"$client"
    read -r _ sl st sr sb <<<"$(head -n1 <<<"$decoded")"
    local width=$((r - l)) height=$((b - t))
    local side=$((width < height ? width : height))
    local across=$((sr - sl + 1)) down=$((sb - st + 1))
    ((across >= side - 1 && across <= side + 1 && down >= side - 1 && down <= side + 1)) ||
        fail "$what: the grey square is ${across}x$down in a ${width}x$height client area"
    local leftGap=$sl rightGap=$((width - 1 - sr)) topGap=$st bottomGap=$((height - 1 - sb))
    ((leftGap - rightGap <= 1 && rightGap - leftGap <= 1 && topGap - bottomGap <= 1 && bottomGap - topGap <= 1)) ||
        fail "$what: the grey square is not centred (gaps $leftGap $rightGap $topGap $bottomGap)"
    cp "$work/board.png" "$work/$(tr -c 'A-Za-z0-9\n' '-' <<<"$what").png"
    local found=covered
    grep -q '[0-7]' <<<"$expected" || found="no cover, the date's cells alone free"
    pass "$what: $month/$day, flip $flip ($found) in ${width}x$height"
}

# A check mark shows as a few pixels in the left gutter of its item that differ from
# the gutter's own colour (plain or highlighted).
expectCheckMarks() {  # what flip all31
    local what=$1
    focusProgramWindow
    xdotool key alt+d
    waitUntil 10 "the menu Datei opens" popupShown
    sleep 0.3
    screenshot menu
    local l t r b
    read -r l t r b <<<"$popup"
    local itemHeight=$(((b - t - 6) / 3)) marks="" i
    for i in 0 1 2; do
        local top=$((t + 3 + i * itemHeight + 2))
        local odd
        odd=$(pixels "$work/menu.png" $((l + 3)) "$top" $((l + 18)) $((top + itemHeight - 4)) |
            awk '{ n[$0]++ } END { for (k in n) { total += n[k]; if (n[k] > most) most = n[k] } print total - most }')
        marks+="$((odd >= 4 ? 1 : 0))"
    done
    xdotool key Escape
    waitUntil 10 "the menu Datei closes" popupGone
    xdotool key Escape
    [[ $marks == "$2$3""0" ]] || fail "$what: check marks (Rückseiten, Alle Monate, Beenden) are $marks, not $2$3""0"
    pass "$what: check marks $2 $3"
}

sameClientPixels() {  # file file
    local l t r b
    read -r l t r b <<<"$client"
    cmp -s <(pixels "$1" "$l" "$t" "$r" "$b") <(pixels "$2" "$l" "$t" "$r" "$b")
}

unchangedSince() {  # file: the client area looks as in that screenshot
    screenshot now
    sameClientPixels "$1" "$work/now.png"
}

# --- Dates --------------------------------------------------------------------

monthOf() { date -d "$1" +%-m; }
dayOf() { date -d "$1" +%-d; }
daysBetween() { echo $((($(date -u -d "$2" +%s) - $(date -u -d "$1" +%s)) / 86400)); }

# The last day of the latest month before this one that has fewer than 31 days: there
# the 31-day mode steps to a day 31 (or to 29, 30 of February) that the calendar skips.
shortMonthEnd() {
    local firstOfMonth back end
    firstOfMonth=$(date -d "$today" +%Y-%m-01)
    for back in 0 1 2 3; do
        end=$(date -d "$firstOfMonth - $back month - 1 day" +%F)
        if (($(dayOf "$end") < 31)); then
            echo "$end"
            return
        fi
    done
}

# --- The run ------------------------------------------------------------------

# The program takes its date from the clock as it starts. A midnight may fall between
# the clock read here and the program's: then it shows either day, and the one it shows
# is the run's today from there on; every later step counts from it, not from the clock.
startShowingToday() {  # what name flip: starts the program, sets today to what it shows
    local before after
    before=$(date +%F)
    startProgram "$2"
    after=$(date +%F)
    if [[ $before != "$after" ]] && boardShowsNow "$(monthOf "$after")" "$(dayOf "$after")" "$3"; then
        today=$after
    else
        today=$before
    fi
    expectBoard "$1" "$(monthOf "$today")" "$(dayOf "$today")" "$3"
}

boardShowsNow() {  # month day flip: one look at the board, within the time of a step
    local expected deadline=$((SECONDS + STEP_TIMEOUT))
    expectedBoard "$@"
    rm -f "$work/now.png"
    until [[ $(decodeBoard "$work/now.png" 2>/dev/null | tail -n 7) == "$expected" ]]; do
        ((SECONDS < deadline)) || return 1
        probeWindow && screenshot now
        sleep 0.2
    done
}

startShowingToday "first start shows today" first 0
tomorrow=$(date -d "$today + 1 day" +%F)
expectCheckMarks "first start, nothing stored" 0 0

press 1 alt+m
expectBoard "Morgen" "$(monthOf "$tomorrow")" "$(dayOf "$tomorrow")" 0
press 1 alt+g
expectBoard "Gestern" "$(monthOf "$today")" "$(dayOf "$today")" 0

fileMenu r 1
expectBoard "Rückseiten erlauben on" "$(monthOf "$today")" "$(dayOf "$today")" 1
expectCheckMarks "Rückseiten erlauben on" 1 0
fileMenu r 1
expectBoard "Rückseiten erlauben off" "$(monthOf "$today")" "$(dayOf "$today")" 0
expectCheckMarks "Rückseiten erlauben off" 0 0
fileMenu r 1
expectBoard "Rückseiten erlauben on again" "$(monthOf "$today")" "$(dayOf "$today")" 1

# Back to the end of a short month in the calendar, one Gestern at a time.
monthEnd=$(shortMonthEnd)
steps=$(daysBetween "$monthEnd" "$today")
keys=()
for ((i = 0; i < steps; i++)); do keys+=(alt+g); done
press "$steps" "${keys[@]}"
expectBoard "$steps times Gestern" "$(monthOf "$monthEnd")" "$(dayOf "$monthEnd")" 1

# Alle Monate mit 31 Tagen: no search, nothing changes on the screen ...
cp "$work/board.png" "$work/before-all-31.png"
searchesBefore=$(solveCount)
fileMenu a 0
waitUntil 10 "the board looks as before Alle Monate mit 31 Tagen" unchangedSince "$work/before-all-31.png"
sleep 1
unchangedSince "$work/before-all-31.png" || fail "Alle Monate mit 31 Tagen changed the board"
(($(solveCount) == searchesBefore)) || fail "Alle Monate mit 31 Tagen ran a search"
pass "Alle Monate mit 31 Tagen changes nothing visible and runs no search"
expectCheckMarks "Alle Monate mit 31 Tagen on" 1 1
# ... until the next step, which now counts every month as 31 days.
press 1 alt+m
month=$(monthOf "$monthEnd")
day=$(($(dayOf "$monthEnd") + 1))
expectBoard "Morgen in the 31-day mode" "$month" "$day" 1

# Resizing repaints the whole board, centred: tall, then wide.
for size in "360 560" "780 330"; do
    # shellcheck disable=SC2086  # width and height, two arguments
    wineCommand "$probe" resize $size >/dev/null 2>&1 || fail "the window cannot be resized"
    expectBoard "resized to ${size/ /x}" "$month" "$day" 1
done
closedClient=$client

closeThroughMenu
pass "Datei/Beenden ends the program with status 0"
[[ $(storedOptions) == 0300 ]] || fail "after Beenden the registry holds the options $(storedOptions), not 0300"
pass "the registry holds both options"

# A second start shows the stored options and the stored size.
startShowingToday "second start shows today with the stored option" second 1
read -r l t r b <<<"$client"
read -r cl ct cr cb <<<"$closedClient"
((r - l == cr - cl && b - t == cb - ct)) || fail "second start: client area $client, not as closed ($closedClient)"
pass "second start: the window has its stored size"

# 2,000 commands through the probe, each answered, painted and followed by an answered
# WM_NULL within ANSWER_MILLISECONDS: the window never stops answering. The program's
# committed private memory, read after a first round that lets its heaps settle, grows
# by no more than MEMORY_GROWTH_BYTES over them. The rounds leave date and options as
# they were.
sendCommands() {  # count: sets slowest, the slowest answer in ms
    local out status=0
    out=$(timeout "$COMMANDS_SECONDS" wine "$probe" commands "$1" "$ANSWER_MILLISECONDS" 2>&1) ||
        status=$?
    out=${out//$'\r'/}
    ((status == 0)) || fail "$1 commands to the window: ${out:-no answer within $COMMANDS_SECONDS s} (status $status)"
    slowest=$out
}
committedMemory() {
    local out
    out=$(wineCommand "$probe" memory 2>/dev/null) || fail "the probe cannot read the program's memory"
    echo "${out//$'\r'/}"
}
sendCommands 200
committedBefore=$(committedMemory)
searchesBefore=$(solveCount)
sendCommands 2000
committedAfter=$(committedMemory)
# Six of every eight commands search: all but the two of Alle Monate mit 31 Tagen.
(($(solveCount) == searchesBefore + 1500)) ||
    fail "2000 commands ran $(($(solveCount) - searchesBefore)) searches, not 1500"
pass "2000 commands answered, the slowest in $slowest ms"
growth=$((committedAfter - committedBefore))
((growth <= MEMORY_GROWTH_BYTES)) ||
    fail "2000 commands: the committed private memory grew by $growth bytes, from $committedBefore"
pass "2000 commands: the committed private memory grew by $growth bytes, from $committedBefore"
expectBoard "2000 commands" "$(monthOf "$today")" "$(dayOf "$today")" 1
expectCheckMarks "second start" 1 1
endProgram "Alt+F4" alt+F4
pass "Alt+F4 ends the program with status 0"
[[ $(storedOptions) == 0300 ]] || fail "after Alt+F4 the registry holds the options $(storedOptions), not 0300"
pass "the registry still holds both options"

echo "end to end: all passed in ${SECONDS} s; screenshots in $work"

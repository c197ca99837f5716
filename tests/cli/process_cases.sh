# shellcheck shell=bash
# shellcheck disable=SC2154  # work, exe, runner, terminalRunner: the sourcing script's
# The process cases of datumstafel-cli that both builds run alike, and the way every
# process case is run and reported. Sourced by cli_tests.sh (natively: the program runs
# as it is) and windows_console.sh (the Windows build: it runs under Wine); each adds
# the few cases that only its build shows.
#
# The sourcing script sets, before it calls sharedProcessCases:
#   work          a fresh folder of its own
#   exe           the program
#   runner        an array, the command that runs the program: empty natively,
#                 wineCommand under Wine
#   terminalRunner the same as words for script(1) (which hands them to this bash)
#
#   check NAME COMMAND...  one case, passed when the command succeeds; a failure names
#                          the case, the exit status and what the program wrote to
#                          standard output and standard error ($work/out, $work/err)
#   run ARGS...            the program with ARGS: standard output into $work/out,
#                          standard error into $work/err, status its exit status
#   runInto FILE ARGS...   the same with standard output into FILE
#   onTerminal ARGS...     the program on a pseudo-terminal: what the terminal got in
#                          $work/out, the same without escape sequences and carriage
#                          returns (what a person sees, as far as lines go) in $work/text
#   textOf FILE            the file without carriage returns (Windows ends lines in CR LF)

# shellcheck source=../support/closed_pipe.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/closed_pipe.sh"

passed=0
failed=0
status=

check() {
    local name=$1
    shift
    rm -f "$work/out" "$work/err" "$work/text"
    status=
    if "$@"; then
        passed=$((passed + 1))
        return 0
    fi
    failed=$((failed + 1))
    echo "FAIL: $name (exit status ${status:-not run})"
    showWritten stdout "$work/out"
    showWritten stderr "$work/err"
}

# showWritten NAME FILE: the start of what the program wrote there, control bytes made
# visible.
showWritten() {
    if [[ -s $2 ]]; then
        echo "--- $1:"
        head -c 3000 "$2" | cat -v | head -n 40
        echo
    else
        echo "--- $1: nothing"
    fi
}

run() { runInto "$work/out" "$@"; }

runInto() {
    local into=$1
    shift
    NO_COLOR='' "${runner[@]}" "$exe" "$@" </dev/null >"$into" 2>"$work/err"
    status=$?
}

onTerminal() {
    NO_COLOR='' SHELL=$BASH script -qfec "$terminalRunner '$exe' $*" /dev/null </dev/null >"$work/out" 2>&1
    status=$?
    sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$work/out" >"$work/text"
}

textOf() { tr -d '\r' <"$1"; }

# Output that cannot be written: into a full disk status 3, what failed and why.
outputIntoFullDisk() {
    runInto /dev/full 1 1
    [[ $status -eq 3 && $(textOf "$work/err") == $'datumstafel-cli: Die Ausgabe ließ sich nicht schreiben.\nKein Platz mehr auf dem Datenträger.' ]]
}

# intoClosedPipe ARGS...: the reader is gone before the first write: status 3, and not
# a word on standard error.
intoClosedPipe() {
    openClosedPipe "$work/fifo" || return 1
    "${runner[@]}" "$exe" "$@" </dev/null >&9 2>"$work/err"
    status=$?
    closeClosedPipe
    [[ $status -eq 3 && ! -s $work/err ]]
}

# intoHead ARGS...: head takes three lines and goes, the rest (far more than a pipe
# holds) finds no reader: status 3, the three lines, and no message.
intoHead() {
    "${runner[@]}" "$exe" "$@" </dev/null 2>"$work/err" | head -n 3 >"$work/out"
    status=${PIPESTATUS[0]}
    [[ $status -eq 3 && $(grep -c '' "$work/out") -eq 3 && ! -s $work/err ]]
}

# pictureOnTerminal OPTION ARGS...: a picture onto a terminal is refused, status 2,
# before a byte of it is written.
pictureOnTerminal() {
    TERM=xterm onTerminal "$@"
    [[ $status -eq 2 ]] && grep -qxF "datumstafel-cli: '$1' schreibt das Bild nicht auf ein Terminal." "$work/text" \
        && ! grep -qaE 'PNG|<svg' "$work/out"
}

# The width comes from the process's own environment: COLUMNS=50 puts the months in
# two blocks.
yearInHalves() {
    COLUMNS=50 run --calendar --flip
    [[ $status -eq 0 && $(textOf "$work/out" | grep -c '^    Jan  Feb  Mär  Apr  Mai  Jun$') -eq 1 \
        && $(textOf "$work/out" | grep -c '^    Jul  Aug  Sep  Okt  Nov  Dez$') -eq 1 ]]
}

# Where COLUMNS is not exported (an interactive shell keeps it to itself), the
# terminal's own width counts: one of 50 columns puts the months in two blocks.
yearOnNarrowTerminal() {
    (
        unset COLUMNS
        NO_COLOR='' SHELL=$BASH script -qfec "stty cols 50 rows 40; $terminalRunner '$exe' --calendar --flip" \
            /dev/null </dev/null >"$work/out" 2>&1
    )
    status=$?
    sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$work/out" >"$work/text"
    [[ $status -eq 0 && $(grep -c '^    Jul  Aug  Sep  Okt  Nov  Dez$' "$work/text") -eq 1 ]]
}

# flipColumn VALUE WANT ARGS...: the default of flipping from the process's own
# environment, and --no-flip against it.
flipColumn() {
    DATUMSTAFEL_FLIP=$1 run 1 1 --format=tsv "${@:3}"
    [[ $status -eq 0 && $(textOf "$work/out" | sed -n 2p | cut -f 3) == "$2" ]]
}

sharedProcessCases() {
    check "1 1 >/dev/full" outputIntoFullDisk
    check "--all into a closed pipe" intoClosedPipe --all --format=tsv
    check "--list | head -n 3" intoHead 1 25 --flip --list
    check "--png=- on a terminal" pictureOnTerminal --png=- 1 1
    check "--svg=- on a terminal" pictureOnTerminal --svg=- --calendar
    check "COLUMNS=50 --calendar: two blocks" yearInHalves
    check "--calendar on a terminal of 50 columns" yearOnNarrowTerminal
    check "DATUMSTAFEL_FLIP=1" flipColumn 1 1
    check "DATUMSTAFEL_FLIP=1 --no-flip" flipColumn 1 0 --no-flip
}

#!/usr/bin/env bash
# Runs datumstafel-cli as a user would and checks exit status and output.
#   cli_tests.sh PATH-TO-datumstafel-cli
set -uo pipefail
cli=$1
passed=0
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
pass() { passed=$((passed + 1)); }

# run ARGS...: sets status, and the files $work/out and $work/err
run() {
    NO_COLOR= "$cli" "$@" >"$work/out" 2>"$work/err"
    status=$?
}

# expect STATUS 'STDOUT-REGEX' 'STDERR-REGEX' ARGS...   (an empty regex: that stream is empty)
expect() {
    local want=$1 outPattern=$2 errPattern=$3
    shift 3
    run "$@"
    local what="datumstafel-cli $*"
    if [[ $status -ne $want ]]; then fail "$what: exit $status, wanted $want"; return; fi
    if [[ -z $outPattern ]]; then
        [[ -s $work/out ]] && { fail "$what: printed on stdout"; return; }
    elif ! grep -qE -- "$outPattern" "$work/out"; then
        fail "$what: stdout lacks /$outPattern/"; return
    fi
    if [[ -z $errPattern ]]; then
        [[ -s $work/err ]] && { fail "$what: printed on stderr: $(head -n1 "$work/err")"; return; }
    else
        if ! grep -qE -- "$errPattern" "$work/err"; then fail "$what: stderr lacks /$errPattern/"; return; fi
    fi
    pass
}

tab=$'\t'
worked="^1${tab}1${tab}1${tab}1${tab}3,0,0${tab}0,5,0${tab}2,4,2${tab}0,3,3${tab}3,2,1${tab}2,0,0${tab}0,0,4${tab}5,2,4${tab}[0-9]+$"

# Solving one pair.
expect 0 "$worked" "" 1 1 --flip --format=tsv
expect 0 "$worked" "" --format=tsv --flip 1 1
expect 1 "^1${tab}6${tab}0${tab}0${tab}6,5,8${tab}" "" 1 6 --format=tsv
expect 0 "^3\. November, mit Rückseiten: gelöst" "" 11 3 --flip
expect 1 "^6\. Januar, ohne Rückseiten: keine Lösung" "" 1 6
expect 0 "^30\. Februar" "" 2 30 --flip
expect 0 "Aufruf: datumstafel-cli" "" --help
expect 0 "$worked" "^Fertig nach [0-9]+ ms$" 1 1 --flip --format=tsv --debug

# Bad usage: one line naming the fault, a usage hint, nothing solved, status 2.
for args in "0 1" "13 1" "1 0" "1 32" "x 5" "5 1x" "--foo" "-x" "1 2 3" "7" "--all 1 2" "--format=xml" \
    "--list --all" "--count --list 1 1" "--limit=3 1 1" "--list --limit=0 1 1" "--list --limit=x 1 1" \
    "--reference --count 1 1" "--reference --list 1 1"; do
    # shellcheck disable=SC2086
    expect 2 "" "^datumstafel-cli: .+" $args
    grep -q "^Aufruf: datumstafel-cli" "$work/err" || fail "datumstafel-cli $args: no usage hint"
done

# The board: the date's two labels and 41 piece letters, nothing else.
run 11 3 --flip
board=$(tail -n 7 "$work/out")
if [[ $(grep -o '[A-H]' <<<"$board" | grep -c .) -ne 41 ]]; then
    fail "board of 11/3 does not show 41 piece cells"
elif ! grep -q "Nov" <<<"$board" || ! grep -qE '(^| )3( |$)' <<<"$board"; then
    fail "board of 11/3 lacks its labels"
else
    pass
fi

# Every month with every day: 372 lines, the 61 pairs without a cover only without --flip.
run --all --format=tsv
lines=$(grep -c . "$work/out")
uncovered=$(awk -F'\t' '$4 == 0' "$work/out" | wc -l)
[[ $status -eq 1 && $lines -eq 372 && $uncovered -eq 61 ]] \
    && pass || fail "--all without flip: status $status, $lines lines, $uncovered without cover"
run --all --format=tsv --flip
lines=$(grep -c . "$work/out")
uncovered=$(awk -F'\t' '$4 == 0' "$work/out" | wc -l)
[[ $status -eq 0 && $lines -eq 372 && $uncovered -eq 0 ]] \
    && pass || fail "--all with flip: status $status, $lines lines, $uncovered without cover"

# The plain search gives the same cover.
expect 0 "$worked" "" 1 1 --flip --format=tsv --reference
expect 1 "^1${tab}6${tab}0${tab}0${tab}6,5,8${tab}" "" 1 6 --format=tsv --reference

# Counting the covers of one pair and of every pair.
expect 0 "^1${tab}1${tab}1${tab}64$" "" 1 1 --flip --count --format=tsv
expect 0 "^1\. Januar, mit Rückseiten: 64 Lösungen$" "" 1 1 --flip --count
expect 1 "^6\. Januar, ohne Rückseiten: 0 Lösungen$" "" 1 6 --count
for flip in "" --flip; do
    run --all --count --format=tsv $flip
    lines=$(grep -c . "$work/out")
    total=$(awk -F'\t' '{ sum += $4 } END { print sum }' "$work/out")
    zero=$(awk -F'\t' '$4 == 0' "$work/out" | wc -l)
    if [[ -n $flip ]]; then covers=25061 want="0 372 25061 0"; else covers=1111 want="1 372 1111 61"; fi
    [[ "$status $lines $total $zero" == "$want" ]] \
        && pass || fail "--all --count --format=tsv $flip: $status $lines $total $zero, wanted $want"
    run --all --count $flip
    lines=$(grep -c . "$work/out")
    [[ $lines -eq 373 ]] && tail -n 1 "$work/out" | grep -qE "^372 Paare .*: $covers Lösungen" \
        && pass || fail "--all --count $flip: $lines lines, last: $(tail -n 1 "$work/out")"
done

# Listing: in search order, so the first cover is the solved one; --limit cuts the list.
run 1 1 --list --format=tsv
lines=$(grep -c . "$work/out")
first=$(head -n 1 "$work/out" | cut -f 1-12)
solved=$("$cli" 1 1 --format=tsv | cut -f 1-12)
[[ $status -eq 0 && $lines -eq 2 && $first == "$solved" && $(sort -u "$work/out" | grep -c .) -eq 2 ]] \
    && pass || fail "--list 1 1: status $status, $lines lines, first '$first'"
run 1 1 --flip --list --limit=3 --format=tsv
[[ $status -eq 0 && $(grep -c . "$work/out") -eq 3 ]] && grep -qE "$worked" <(head -n 1 "$work/out") \
    && pass || fail "--list --limit=3 1 1 --flip: status $status, $(grep -c . "$work/out") lines"
expect 0 "^Lösung 64:$" "" 1 1 --flip --list
expect 0 "^1\. Januar, mit Rückseiten: 64 Lösungen, die ersten 2 " "" 1 1 --flip --list --limit=2
expect 1 "^6\. Januar, ohne Rückseiten: 0 Lösungen " "" 1 6 --list
run 1 6 --list --format=tsv
[[ $status -eq 1 && ! -s $work/out ]] && pass || fail "--list 1 6 --format=tsv: status $status, printed a line"

echo "cli: $passed passed, $failed failed"
[[ $failed -eq 0 ]]

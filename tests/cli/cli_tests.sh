#!/usr/bin/env bash
# Runs datumstafel-cli as a user would and checks exit status and output.
#   cli_tests.sh PATH-TO-datumstafel-cli PATH-TO-picture_probe
set -uo pipefail
cli=$1
probe=$2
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

# The text a person reads: no line ends in a space, none is wider than 80 columns
# (counted in characters; the board's lines are narrower still).
checkText() {
    local what=$1 file=$2
    if grep -q ' $' "$file"; then
        fail "$what: a line ends in a space"
    elif [[ $(wc -L <"$file") -gt 80 ]]; then
        fail "$what: a line is wider than 80 columns: $(awk 'length > 80' "$file" | head -n 1)"
    else
        pass
    fi
}

tab=$'\t'
solveHeader="month${tab}day${tab}flip${tab}found${tab}A${tab}B${tab}C${tab}D${tab}E${tab}F${tab}G${tab}H${tab}ms${tab}calendar_day"
countHeader="month${tab}day${tab}flip${tab}count${tab}calendar_day"
worked="^1${tab}1${tab}1${tab}1${tab}3,0,0${tab}0,5,0${tab}2,4,2${tab}0,3,3${tab}3,2,1${tab}2,0,0${tab}0,0,4${tab}5,2,4${tab}[0-9]+${tab}1$"
uncovered16="^1${tab}6${tab}0${tab}0${tab}${tab}${tab}${tab}${tab}${tab}${tab}${tab}${tab}[0-9]+${tab}1$"
pointer16="^Mit --flip \(Teile umgedreht\) gibt es 24 Lösungen\.$"

# Solving one date.
expect 0 "$worked" "" 1 1 --flip --format=tsv
expect 0 "$worked" "" --format=tsv --flip 1 1
expect 0 "^$solveHeader$" "" 1 1 --flip --format=tsv
expect 1 "$uncovered16" "" 1 6 --format=tsv
expect 0 "^3\. November, mit Rückseiten: gelöst, [0-9]+ Lösungen, Rang [0-9]+ von 366$" "" 11 3 --flip
expect 1 "^6\. Januar, ohne Rückseiten: keine Lösung, Rang 1 von 366$" "" 1 6
expect 1 "$pointer16" "" 1 6
expect 0 "^30\. Februar, mit Rückseiten: gelöst, 34 Lösungen, kein Kalendertag$" "" 2 30 --flip
expect 0 "^31\. April, ohne Rückseiten: gelöst, 15 Lösungen, kein Kalendertag$" "" 4 31
expect 0 "$worked" "^Fertig nach [0-9]+ ms$" 1 1 --flip --format=tsv --debug
expect 1 "$uncovered16" "^Keine Lösung nach [0-9]+ ms$" 1 6 --format=tsv --debug

# Without a cover: the one line on --flip and no board; with one, no time.
run 12 22
[[ $status -eq 1 && $(grep -c . "$work/out") -eq 2 ]] \
    && grep -qx "Mit --flip (Teile umgedreht) gibt es 49 Lösungen." "$work/out" \
    && pass || fail "12 22: status $status, $(cat "$work/out")"
run 11 3 --flip
grep -qE '[0-9] ?ms|Millisekunden' "$work/out" && fail "11 3 --flip shows a time" || pass

# Dates as people write them, end to end (the whole table is in cli_dates_tests).
year=$(date +%Y)
for form in "12 24" "Dez 24" "24 Dez" "dezember 24" "24.12." "24.12.$year" "$year-12-24"; do
    # shellcheck disable=SC2086
    expect 0 "^24\. Dezember, ohne Rückseiten: gelöst, " "" $form
done
expect 1 "^3\. März, ohne Rückseiten: keine Lösung, Rang 1 von 366$" "" mär 3
expect 1 "^3\. März, ohne Rückseiten: keine Lösung, Rang 1 von 366$" "" MÄRZ 3
run
today=$(head -n 1 "$work/out")
expect "$status" "^${today}$" "" heute
expect 2 "" "^datumstafel-cli: Den 31\. Februar gibt es [0-9]+ nicht: '31\.02\.'\.$" 31.02.
grep -qx "Das Feld der Tafel: datumstafel-cli 2 31" "$work/err" && pass || fail "31.02.: no pointer to 2 31"

# Bad usage: one line naming the fault with the argument quoted, a usage hint,
# nothing solved, status 2, and every line within 80 columns.
while IFS='|' read -r args message; do
    eval "set -- $args"
    expect 2 "" "^datumstafel-cli: $message" "$@"
    grep -q "^Aufruf: datumstafel-cli" "$work/err" || fail "datumstafel-cli $args: no usage hint"
    head -n 1 "$work/err" | grep -q "'" || fail "datumstafel-cli $args: no quoted detail"
    checkText "datumstafel-cli $args (stderr)" "$work/err"
done <<'EOF'
0 1|Der Monat muss eine Zahl von 1 bis 12 sein, nicht '0'\.$
13 1|Der Monat muss eine Zahl von 1 bis 12 sein, nicht '13'\.$
1 0|Der Tag muss eine Zahl von 1 bis 31 sein, nicht '0'\.$
1 32|Der Tag muss eine Zahl von 1 bis 31 sein, nicht '32'\.$
Dez 0|Der Tag muss eine Zahl von 1 bis 31 sein, nicht '0'\.$
x 5|Das Datum 'x 5' ist nicht zu verstehen\.$
5 1x|Das Datum '5 1x' ist nicht zu verstehen\.$
''|Das Datum '' ist nicht zu verstehen\.$
' '|Das Datum ' ' ist nicht zu verstehen\.$
7|Zum Monat '7' fehlt der Tag\.$
1 2 3|Ein Datum ist ein oder zwei Wörter, nicht '1 2 3'\.$
-- --flip|Das Datum '--flip' ist nicht zu verstehen\.$
29.02.2023|Den 29\. Februar gibt es 2023 nicht: '29\.02\.2023'\.$
24.13.|'24\.13\.' ist kein Datum: Monate gehen von 1 bis 12\.$
--foo|Die Option '--foo' gibt es nicht\.$
-x|Die Option '-x' gibt es nicht\.$
--all 1 2|'--all' löst jeden Tag; das Datum '1 2' passt nicht dazu\.$
--format=xml|Das Format 'xml' gibt es nicht, nur text und tsv\.$
--format|Zu '--format' fehlt der Wert, etwa --format=tsv\.$
--color=bunt|Die Farbwahl 'bunt' gibt es nicht, nur auto, always und never\.$
--list --all|'--list' geht nur mit einem Datum, nicht mit '--all'\.$
--count --list 1 1|'--count' und '--list' gehen nicht zusammen\.$
--limit=3 1 1|'--limit=3' gilt nur zusammen mit '--list'\.$
--list --limit=0 1 1|'--limit' braucht eine Zahl von 1 bis 1000000, nicht '0'\.$
--list --limit=x 1 1|'--limit' braucht eine Zahl von 1 bis 1000000, nicht 'x'\.$
--reference --count 1 1|'--reference' gilt nur für das Lösen, nicht mit '--count'\.$
--reference --list 1 1|'--reference' gilt nur für das Lösen, nicht mit '--list'\.$
--hint=0 1 1|'--hint' braucht eine Zahl von 1 bis 8, nicht '0'\.$
--hint=9 1 1|'--hint' braucht eine Zahl von 1 bis 8, nicht '9'\.$
--hint=zwei 1 1|'--hint' braucht eine Zahl von 1 bis 8, nicht 'zwei'\.$
--hint --seed=4294967296 1 1|'--seed' braucht 0 bis 4294967295, nicht '4294967296'\.$
--hint --seed=-1 1 1|'--seed' braucht 0 bis 4294967295, nicht '-1'\.$
--seed=5 1 1|'--seed=5' gilt nur zusammen mit '--hint'\.$
--hint --list 1 1|'--hint' und '--list' gehen nicht zusammen\.$
--hint --all|'--hint' geht nur mit einem Datum, nicht mit '--all'\.$
--piece=Foo,1 12 24|Das Feld 'Foo' gibt es nicht auf der Tafel: '--piece=Foo,1'\.$
--piece=Jan,Jan 12 24|Das Feld 'Jan' steht zweimal in '--piece=Jan,Jan'\.$
--piece=1,2,3,4,5 12 24|Die Felder '--piece=1,2,3,4,5' bilden keines der Teile\.$
--piece=16,17,18,23,24 12 24|B umgedreht geht nur mit --flip: '--piece=16,17,18,23,24'\.$
--piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=Apr,Mai,Jun,Okt,Nov,Dez 12 24|Das Teil A liegt schon: '--piece=Apr,Mai,Jun,Okt,Nov,Dez'\.$
--piece=16,17,18,23,25 --piece=1,8,9,16,23 12 24|D und C liegen beide auf 16, 23: '--piece=1,8,9,16,23'\.$
--piece=Jun,Dez,6,7,14 12 24|C liegt auf dem Datum \(Dez\): '--piece=Jun,Dez,6,7,14'\.$
--piece= 12 24|'--piece=' nennt kein Feld, etwa --piece=24,25,29,30,31\.$
--piece=' , ' 12 24|Das Feld '' gibt es nicht auf der Tafel: '--piece= , '\.$
--piece 12 24|Zu '--piece' fehlt der Wert, etwa --piece=24,25,29,30,31\.$
--piece=1,2 --all|'--all' geht nicht mit '--piece=1,2'\.$
--reference --piece=16,17,18,23,25 12 24|'--reference' geht nicht mit '--piece=16,17,18,23,25'\.$
--piece=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25 12 24|Die Felder '--piece=1,2,3,4,5,6,7,8,…' bilden keines der Teile\.$
--reference --calendar|'--reference' gilt nur für das Lösen, nicht mit '--calendar'\.$
--calendar --count|'--count' und '--calendar' gehen nicht zusammen\.$
--list --calendar 1 1|'--list' und '--calendar' gehen nicht zusammen\.$
--calendar --all|'--calendar' zeigt das ganze Jahr; '--all' passt nicht dazu\.$
--calendar 31.02.|Den 31\. Februar gibt es [0-9]+ nicht: '31\.02\.'\.$
--png 1 1|Zu '--png' fehlt die Datei, etwa --png=tafel\.png oder --png=-\.$
--svg= 1 1|Zu '--svg' fehlt die Datei, etwa --svg=tafel\.svg oder --svg=-\.$
--png=a.png --svg=b.svg 1 1|Ein Bild je Aufruf: '--png=a\.png' und '--svg=b\.svg'\.$
--count --png=a.png 1 1|'--png' geht nicht mit '--count'\.$
--all --svg=a.svg|'--svg' geht nicht mit '--all'\.$
--format=tsv --png=- 1 1|'--format=tsv' und '--png=-' wollen beide die Standardausgabe\.$
--size=300 1 1|'--size=300' gilt nur zusammen mit '--png' oder '--svg'\.$
--png=a.png --size=31 1 1|'--size' braucht eine Zahl von 32 bis 4096, nicht '31'\.$
--png=a.png --size=4097 1 1|'--size' braucht eine Zahl von 32 bis 4096, nicht '4097'\.$
--png=a.png --size=2x 1 1|'--size' braucht eine Zahl von 32 bis 4096, nicht '2x'\.$
--png=a.png --size 1 1|Zu '--size' fehlt der Wert, etwa --size=256\.$
Dezember-der-vierundzwanzigste-im-Jahr-zweitausendvierundzwanzig-nach-Christus 24|Das Datum 'Dezember-der-vierundzwanzi…' ist nicht zu verstehen\.$
EOF

# Help, version and the end of the options.
run --help
[[ $status -eq 0 && ! -s $work/err ]] && grep -q "^Aufruf: datumstafel-cli" "$work/out" \
    && grep -qE "^  -h, --help" "$work/out" && grep -qE "^  --version" "$work/out" \
    && pass || fail "--help: status $status"
checkText "--help" "$work/out"
expect 0 "^Aufruf: datumstafel-cli" "" -h
expect 0 "^datumstafel-cli [0-9]+\.[0-9]+" "" --version
expect 0 "$worked" "" --flip --format=tsv -- 1 1

# The board: every piece cell shows its letter, the date's two labels stay, and the
# legend lists the pieces face up.
run 11 3 --flip
board=$(sed -n '/┌/,/^$/p' "$work/out")
if [[ $(grep -o '[A-H]' <<<"$board" | grep -c .) -ne 41 ]]; then
    fail "board of 11/3 does not show 41 piece letters"
elif ! grep -q "Nov" <<<"$board" || ! grep -qE '│ +3│' <<<"$board"; then
    fail "board of 11/3 lacks its labels"
elif ! grep -q "^Die Teile mit der Vorderseite oben" "$work/out" || ! grep -q "^AAAAAA  BBBB" "$work/out"; then
    fail "11 3 --flip: no legend"
else
    pass
fi
checkText "11 3 --flip" "$work/out"
grep -q $'\x1b' "$work/out" && fail "11 3 --flip coloured a pipe" || pass

# Colours: never, always, and auto on a terminal, where TERM=dumb turns them off.
expect 0 $'\x1b\\[' "" 11 3 --flip --color=always
run 11 3 --flip --color=never
grep -q $'\x1b' "$work/out" && fail "--color=never coloured" || pass
NO_COLOR= TERM=xterm script -qfec "$cli 11 3 --flip" /dev/null >"$work/tty" 2>&1
grep -q $'\x1b\\[' "$work/tty" && pass || fail "no colours on a terminal"
NO_COLOR= TERM=dumb script -qfec "$cli 11 3 --flip" /dev/null >"$work/tty" 2>&1
grep -q $'\x1b' "$work/tty" && fail "TERM=dumb: coloured" || pass
NO_COLOR= TERM=dumb script -qfec "$cli 11 3 --flip --color=always" /dev/null >"$work/tty" 2>&1
grep -q $'\x1b\\[' "$work/tty" && pass || fail "TERM=dumb --color=always: no colours"

# Every month with every day: a header and 372 lines, the 61 dates without a cover
# only without --flip, and 366 of the dates are days of the calendar.
run --all --format=tsv
lines=$(tail -n +2 "$work/out" | grep -c .)
uncovered=$(awk -F'\t' 'NR > 1 && $4 == 0' "$work/out" | wc -l)
calendar=$(awk -F'\t' 'NR > 1 && $14 == 1' "$work/out" | wc -l)
empty=$(awk -F'\t' 'NR > 1 && $4 == 0 && $5$6$7$8$9$10$11$12 == ""' "$work/out" | wc -l)
[[ $status -eq 1 && $(head -n 1 "$work/out") == "$solveHeader" && $lines -eq 372 && $uncovered -eq 61 \
    && $calendar -eq 366 && $empty -eq 61 ]] \
    && pass || fail "--all without flip: status $status, $lines lines, $uncovered without cover, $calendar calendar days"
awk -F'\t' '$1 == 2 && $2 == 30 && $14 == 0 { found = 1 } END { exit !found }' "$work/out" \
    && pass || fail "--all: 30 February is marked a calendar day"
run --all --format=tsv --flip
lines=$(tail -n +2 "$work/out" | grep -c .)
uncovered=$(awk -F'\t' 'NR > 1 && $4 == 0' "$work/out" | wc -l)
[[ $status -eq 0 && $lines -eq 372 && $uncovered -eq 0 ]] \
    && pass || fail "--all with flip: status $status, $lines lines, $uncovered without cover"
run --all
[[ $status -eq 1 && $(grep -c . "$work/out") -eq 374 ]] \
    && grep -qx "22. Dezember  keine Lösung, mit --flip 49 Lösungen" "$work/out" \
    && grep -qx "30. Februar   gelöst (kein Kalendertag)" "$work/out" \
    && grep -qx "372 Tage der Tafel ohne Rückseiten: 311 gelöst, keine Lösung für 61 Tage" "$work/out" \
    && grep -qx "366 Kalendertage ohne Rückseiten: 305 gelöst, keine Lösung für 61 Tage" "$work/out" \
    && pass || fail "--all: status $status, last: $(tail -n 1 "$work/out")"
checkText "--all" "$work/out"

# The plain search gives the same cover.
expect 0 "$worked" "" 1 1 --flip --format=tsv --reference
expect 1 "$uncovered16" "" 1 6 --format=tsv --reference

# Counting the covers of one date and of every date.
expect 0 "^1${tab}1${tab}1${tab}64${tab}1$" "" 1 1 --flip --count --format=tsv
expect 0 "^$countHeader$" "" 1 1 --flip --count --format=tsv
expect 0 "^1\. Januar, mit Rückseiten: 64 Lösungen$" "" 1 1 --flip --count
expect 0 "^1\. Januar, mit Rückseiten: 64 Lösungen$" "^Gezählt nach [0-9]+ ms$" 1 1 --flip --count --debug
expect 1 "^6\. Januar, ohne Rückseiten: keine Lösung$" "" 1 6 --count
expect 1 "$pointer16" "" 1 6 --count
for flip in "" --flip; do
    run --all --count --format=tsv $flip
    lines=$(tail -n +2 "$work/out" | grep -c .)
    total=$(awk -F'\t' 'NR > 1 { sum += $4 } END { print sum }' "$work/out")
    zero=$(awk -F'\t' 'NR > 1 && $4 == 0' "$work/out" | wc -l)
    if [[ -n $flip ]]; then
        want="0 372 25061 0"
        totals=("372 Tage der Tafel mit Rückseiten: 25061 Lösungen, für jeden Tag mindestens eine"
            "366 Kalendertage mit Rückseiten: 24405 Lösungen, für jeden Tag mindestens eine")
    else
        want="1 372 1111 61"
        totals=("372 Tage der Tafel ohne Rückseiten: 1111 Lösungen, keine Lösung für 61 Tage"
            "366 Kalendertage ohne Rückseiten: 1059 Lösungen, keine Lösung für 61 Tage")
    fi
    [[ "$status $lines $total $zero" == "$want" ]] \
        && pass || fail "--all --count --format=tsv $flip: $status $lines $total $zero, wanted $want"
    run --all --count $flip
    [[ $(grep -c . "$work/out") -eq 374 && $(tail -n 2 "$work/out" | head -n 1) == "${totals[0]}" \
        && $(tail -n 1 "$work/out") == "${totals[1]}" ]] \
        && pass || fail "--all --count $flip: last: $(tail -n 1 "$work/out")"
done

# Listing: in search order, so the first cover is the solved one; --limit cuts the list.
run 1 1 --list --format=tsv
lines=$(tail -n +2 "$work/out" | grep -c .)
first=$(sed -n 2p "$work/out" | cut -f 1-12)
solved=$("$cli" 1 1 --format=tsv | sed -n 2p | cut -f 1-12)
[[ $status -eq 0 && $lines -eq 2 && $first == "$solved" && $(tail -n +2 "$work/out" | sort -u | grep -c .) -eq 2 ]] \
    && pass || fail "--list 1 1: status $status, $lines lines, first '$first'"
run 1 1 --flip --list --limit=3 --format=tsv
[[ $status -eq 0 && $(tail -n +2 "$work/out" | grep -c .) -eq 3 ]] && grep -qE "$worked" <(sed -n 2p "$work/out") \
    && pass || fail "--list --limit=3 1 1 --flip: status $status, $(grep -c . "$work/out") lines"
expect 0 "^Lösung 64:$" "" 1 1 --flip --list
expect 0 "^1\. Januar, mit Rückseiten: 64 Lösungen, die ersten 2$" "^Aufgezählt nach [0-9]+ ms$" \
    1 1 --flip --list --limit=2 --debug
expect 1 "^6\. Januar, ohne Rückseiten: keine Lösung$" "" 1 6 --list
expect 1 "$pointer16" "" 1 6 --list
run 1 6 --list --format=tsv
[[ $status -eq 1 && $(cat "$work/out") == "$solveHeader" ]] && pass || fail "--list 1 6 --format=tsv: status $status"

# Laid pieces: the answers are those of the completions, the laid pieces drawn in
# lower case, the rest of the board as the solver completes it.
run 12 24 --piece=16,17,18,23,25
[[ $status -eq 0 && $(head -n 1 "$work/out") == "24. Dezember, ohne Rückseiten, 1 Teil gelegt: gelöst" \
    && $(grep -oE ' [a-h] ' "$work/out" | grep -c d) -eq 5 \
    && $(sed -n '/┌/,/^$/p' "$work/out" | grep -oE ' [A-H] ' | grep -c .) -eq 36 ]] \
    && grep -qx "Klein geschrieben (a bis h): die Teile, die schon liegen (--piece)." "$work/out" \
    && pass || fail "12 24 --piece=16,17,18,23,25: status $status, $(head -n 1 "$work/out")"
checkText "12 24 --piece=16,17,18,23,25" "$work/out"
# The completion is one of the date's covers, the one that holds D there; counted and
# listed alike.
"$cli" 12 24 --list --format=tsv | tail -n +2 | cut -f 1-12 >"$work/all"
run 12 24 --piece=16,17,18,23,25 --format=tsv
completed=$(sed -n 2p "$work/out" | cut -f 1-12)
[[ $status -eq 0 && $(cut -f 8 <<<"$completed") == "1,4,1" ]] && grep -qxF "$completed" "$work/all" \
    && pass || fail "--piece --format=tsv: '$completed' is no cover of 12 24 with D laid"
expect 0 "^12${tab}24${tab}0${tab}1${tab}1$" "" 12 24 --piece=16,17,18,23,25 --count --format=tsv
expect 0 "^24\. Dezember, mit Rückseiten, 1 Teil gelegt: 6 Lösungen$" "" 12 24 --flip --count \
    --piece=jan,feb,märz,JUL,Aug,sep
run 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --list --format=tsv
[[ $status -eq 0 && $(tail -n +2 "$work/out" | grep -c .) -eq 6 \
    && $(tail -n +2 "$work/out" | cut -f 5 | sort -u) == "0,0,0" && $(tail -n +2 "$work/out" | sort -u | grep -c .) -eq 6 ]] \
    && pass || fail "--flip --piece=A --list: status $status, $(tail -n +2 "$work/out" | grep -c .) covers"
run 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --list --limit=2
[[ $status -eq 0 && $(head -n 1 "$work/out") == "24. Dezember, mit Rückseiten, 1 Teil gelegt: 6 Lösungen, die ersten 2" \
    && $(grep -oE ' a ' "$work/out" | grep -c .) -eq 12 ]] \
    && pass || fail "--piece --list --limit=2: status $status, $(head -n 1 "$work/out")"

# Without a completion: the pointer on --flip, and which laid piece to lift; lifted,
# the others have that many covers.
run 12 24 --piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=15,22,29,30,31 --piece=14,20,21,27,28
printf -v want '%s\n' "24. Dezember, ohne Rückseiten, 3 Teile gelegt: keine Lösung" \
    "Auch mit --flip (Teile umgedreht) gibt es keine Lösung." \
    "Ohne eines dieser gelegten Teile gibt es Lösungen:" \
    "  ohne B (--piece=14,20,21,27,28): 1 Lösung"
[[ $status -eq 1 && $(cat "$work/out") == "${want%$'\n'}" ]] && pass || fail "lifting advice: $(cat "$work/out")"
expect 0 "^24\. Dezember, ohne Rückseiten, 2 Teile gelegt: 1 Lösung$" "" 12 24 --count \
    --piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=15,22,29,30,31
run 12 24 --piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=15,22,29,30,31 --piece=14,20,21,27,28 --format=tsv
[[ $status -eq 1 && $(sed -n 2p "$work/out") =~ ^12${tab}24${tab}0${tab}0(${tab}){9}[0-9]+${tab}1$ ]] \
    && pass || fail "no completion --format=tsv: $(sed -n 2p "$work/out")"
run 1 6 --piece=Feb,Mär,Apr,Aug,Sep,Okt --count
printf -v want '%s\n' "6. Januar, ohne Rückseiten, 1 Teil gelegt: keine Lösung" \
    "Mit --flip (Teile umgedreht) gibt es 2 Lösungen." "Auch ohne das gelegte Teil gibt es keine Lösung."
[[ $status -eq 1 && $(cat "$work/out") == "${want%$'\n'}" ]] && pass || fail "1 6 --piece --count: $(cat "$work/out")"

# Hints: a seed gives the same pieces of the same cover on every platform (the
# Windows build is checked against the same line); each piece named by its cells,
# how many covers hold them, and the command for one piece more.
hint2026="^1${tab}25${tab}1${tab}1${tab}0,2,0${tab}${tab}4,2,5${tab}${tab}${tab}3,0,1${tab}${tab}${tab}[0-9]+${tab}1$"
expect 0 "$hint2026" "" 1 25 --flip --hint=3 --seed=2026 --format=tsv
expect 0 "^$solveHeader$" "" 1 25 --flip --hint=3 --seed=2026 --format=tsv
run 1 25 --flip --hint=3 --seed=2026
printf -v want '%s\n' "25. Januar, mit Rückseiten: ein Hinweis, Zufallszahl 2026" \
    "Lege F auf Apr, Mai, Jun, Okt, 4." "Lege A auf 1, 2, 3, 8, 9, 10." "Lege C auf 6, 13, 19, 20, 26." \
    "Mit F, A und C dort bleibt 1 von 216 Lösungen."
[[ $status -eq 0 && $(head -n 5 "$work/out") == "${want%$'\n'}" \
    && $(sed -n '/┌/,/^$/p' "$work/out" | grep -oE ' [A-H] ' | grep -c .) -eq 16 \
    && $(tail -n 1 "$work/out") == "Ein Teil mehr: datumstafel-cli 1 25 --flip --hint=4 --seed=2026" ]] \
    && pass || fail "1 25 --flip --hint=3 --seed=2026: status $status, $(head -n 5 "$work/out")"
checkText "--hint=3" "$work/out"
cp "$work/out" "$work/hint3"
run 1 25 --flip --hint=3 --seed=2026
cmp -s "$work/out" "$work/hint3" && pass || fail "--hint=3 --seed=2026 twice: not the same"
# The next command shows the same three pieces and one more.
eval "set -- $(tail -n 1 "$work/hint3" | sed 's/^Ein Teil mehr: datumstafel-cli //')"
run "$@"
[[ $status -eq 0 && $(grep -c '^Lege ' "$work/out") -eq 4 \
    && $(grep '^Lege ' "$work/out" | head -n 3) == "$(grep '^Lege ' "$work/hint3")" ]] \
    && pass || fail "the next hint ($*): status $status, $(grep '^Lege ' "$work/out")"
# Laid where the hint says, the pieces leave the covers it counted.
pieces=()
while read -r cells; do pieces+=("--piece=$cells"); done < <(sed -n 's/^Lege . auf \(.*\)\.$/\1/p' "$work/hint3" | sed 's/, /,/g')
expect 0 "^25\. Januar, mit Rückseiten, 3 Teile gelegt: 1 Lösung$" "" 1 25 --flip --count "${pieces[@]}"
# Without --seed the seed is drawn, and shown: with it, the same hint again.
run 5 5 --hint=2
seed=$(sed -n 's/^.*: ein Hinweis, Zufallszahl \([0-9]*\)$/\1/p' "$work/out")
cp "$work/out" "$work/drawn"
run 5 5 --hint=2 --seed="$seed"
[[ -n $seed ]] && cmp -s "$work/out" "$work/drawn" && pass || fail "--hint without --seed: seed '$seed' not shown or not the same"
run 5 5 --hint --format=tsv
seed=$(sed -n 's/^datumstafel-cli: Zufallszahl \([0-9]*\), derselbe Hinweis mit --seed=\1$/\1/p' "$work/err")
cut -f 1-12 "$work/out" >"$work/drawn"
run 5 5 --hint --seed="$seed" --format=tsv
[[ -n $seed && ! -s $work/err && $(cut -f 1-12 "$work/out") == "$(cat "$work/drawn")" ]] \
    && pass || fail "--hint --format=tsv without --seed: seed '$seed'"
# A hint with pieces laid shows them too, in lower case, and its next command lays them.
run 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint --seed=1
[[ $status -eq 0 && $(head -n 1 "$work/out") == "24. Dezember, mit Rückseiten, 1 Teil gelegt: ein Hinweis, Zufallszahl 1" \
    && $(grep -c '^Lege ' "$work/out") -eq 1 && $(grep -oE ' a ' "$work/out" | grep -c .) -eq 6 \
    && $(tail -n 1 "$work/out") == "Ein Teil mehr: datumstafel-cli 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=2 --seed=1" ]] \
    && pass || fail "--piece --hint: status $status, $(head -n 2 "$work/out")"
run 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=2 --seed=1 --format=tsv
[[ $status -eq 0 && $(sed -n 2p "$work/out" | cut -f 5) == "0,0,0" \
    && $(sed -n 2p "$work/out" | cut -f 5-12 | tr '\t' '\n' | grep -c .) -eq 3 ]] \
    && pass || fail "--piece --hint=2 --format=tsv: $(sed -n 2p "$work/out")"
# Asked for more pieces than are left: the whole cover, and no next command.
run 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=8 --seed=1
[[ $status -eq 0 && $(grep -c '^Lege ' "$work/out") -eq 7 && $(tail -n 1 "$work/out") == "Damit liegen alle Teile." ]] \
    && pass || fail "--hint=8 with one piece laid: status $status, $(tail -n 1 "$work/out")"
expect 1 "$pointer16" "" 1 6 --hint
expect 1 "$uncovered16" "" 1 6 --hint --seed=3 --format=tsv

# All eight laid: the user's cover is checked and found in the list.
pieces=()
while read -r cells; do pieces+=("--piece=$cells"); done < <("$cli" 1 1 --flip --hint=8 --seed=9 \
    | sed -n 's/^Lege . auf \(.*\)\.$/\1/p' | sed 's/, /,/g')
run 1 1 --flip "${pieces[@]}"
place=$(sed -n 's/^Das ist Lösung \([0-9]*\) von 64, wie --list sie zählt\.$/\1/p' "$work/out")
[[ $status -eq 0 && $(head -n 1 "$work/out") == "1. Januar, mit Rückseiten, 8 Teile gelegt: richtig gelöst" && -n $place \
    && $(grep -oE ' [a-h] ' "$work/out" | grep -c .) -eq 41 ]] \
    && pass || fail "eight pieces laid: status $status, $(head -n 2 "$work/out")"
run 1 1 --flip "${pieces[@]}" --format=tsv
listed=$("$cli" 1 1 --flip --list --format=tsv | sed -n "$((place + 1))p" | cut -f 1-12)
[[ $status -eq 0 && $(sed -n 2p "$work/out" | cut -f 1-12) == "$listed" ]] \
    && pass || fail "eight pieces laid --format=tsv: not cover $place of --list"
expect 0 "^1${tab}1${tab}1${tab}1${tab}1$" "" 1 1 --flip "${pieces[@]}" --count --format=tsv
# The year at a glance. The counts are those of --all --count for the 366 days of the
# calendar, each rank is 1 + the number of days with fewer covers, worked out here
# again; without --flip the 61 days without a cover share rank 1.
for flip in "" --flip; do
    run --calendar --format=tsv $flip
    calendarStatus=$status
    cp "$work/out" "$work/calendar"
    run --all --count --format=tsv $flip
    mismatches=$(awk -F'\t' '
        NR == FNR { if (FNR > 1 && $5 == 1) { count[$1 "/" $2] = $4 }; next }
        FNR > 1 { days[FNR] = $1 "/" $2; c[FNR] = $4; r[FNR] = $5; n = FNR }
        END {
            bad = 0
            for (i = 2; i <= n; ++i) {
                fewer = 0
                for (j = 2; j <= n; ++j) { if (c[j] + 0 < c[i] + 0) ++fewer }
                if (!(days[i] in count) || count[days[i]] != c[i] || r[i] != fewer + 1) ++bad
                delete count[days[i]]
            }
            for (d in count) ++bad
            print bad
        }' "$work/out" "$work/calendar")
    lines=$(tail -n +2 "$work/calendar" | grep -c .)
    total=$(awk -F'\t' 'NR > 1 { sum += $4 } END { print sum }' "$work/calendar")
    first=$(awk -F'\t' 'NR > 1 && $5 == 1' "$work/calendar" | wc -l)
    flips=$(awk -F'\t' -v want="$([[ -n $flip ]] && echo 1 || echo 0)" 'NR > 1 && $3 != want' "$work/calendar" | wc -l)
    if [[ -n $flip ]]; then want="0 366 24405 1 0 0"; else want="1 366 1059 61 0 0"; fi
    [[ $(head -n 1 "$work/calendar") == "month${tab}day${tab}flip${tab}count${tab}rank" \
        && "$calendarStatus $lines $total $first $mismatches $flips" == "$want" ]] \
        && grep -q "^2${tab}29${tab}" "$work/calendar" && ! grep -q "^2${tab}30${tab}" "$work/calendar" \
        && pass || fail "--calendar --format=tsv $flip: $calendarStatus $lines $total $first $mismatches $flips, wanted $want"
done

# The solve heading gives the same count and rank as the calendar.
for args in "1 1 --flip" "12 22 --flip" "12 22" "2 29" "10 6 --flip"; do
    # shellcheck disable=SC2086
    read -r count rank < <("$cli" --calendar --format=tsv $args | awk -F'\t' -v m="${args%% *}" \
        -v d="$(cut -d' ' -f2 <<<"$args")" '$1 == m && $2 == d { print $4, $5 }')
    # shellcheck disable=SC2086
    run $args
    heading=$(head -n 1 "$work/out")
    if [[ $count -eq 0 ]]; then want="keine Lösung, Rang $rank von 366"; else want="gelöst, $count Lösungen, Rang $rank von 366"; fi
    [[ $heading == *": $want" ]] && pass || fail "$args: heading '$heading', wanted '$want'"
done

run --calendar --flip 12 22
[[ $status -eq 0 ]] && grep -qx "\* 22\. Dezember: 49 Lösungen, Rang 135 von 366" "$work/out" \
    && grep -qx "Am schwersten (7 Lösungen): 6\. Oktober" "$work/out" \
    && grep -qx "Am leichtesten (216 Lösungen): 25\. Januar" "$work/out" \
    && grep -qE "^22\..{55}  49\*$" "$work/out" && [[ $(grep -c '\*' "$work/out") -eq 2 ]] \
    && [[ $(grep -cE '^[ 0-9]{2}\. ' "$work/out") -eq 31 ]] \
    && pass || fail "--calendar --flip 12 22: status $status, $(tail -n 1 "$work/out")"
checkText "--calendar --flip 12 22" "$work/out"
grep -q $'\x1b' "$work/out" && fail "--calendar coloured a pipe" || pass
# The day marked without a date is today: its line gives exactly the count and rank
# that the tsv of the year has for it, worded as the heading words counts.
run --calendar
marked=$(grep -E '^\* ' "$work/out")
months=(Januar Februar März April Mai Juni Juli August September Oktober November Dezember)
markedDay=$(sed -E 's/^\* ([0-9]+)\. .*/\1/' <<<"$marked")
markedMonth=0
for i in "${!months[@]}"; do
    [[ $marked == "* $markedDay. ${months[i]}:"* ]] && markedMonth=$((i + 1))
done
read -r markedCount markedRank < <("$cli" --calendar --format=tsv | awk -F'\t' \
    -v m="$markedMonth" -v d="$markedDay" '$1 == m && $2 == d { print $4, $5 }')
case $markedCount in
    0) markedWords="keine Lösung" ;;
    1) markedWords="1 Lösung" ;;
    *) markedWords="$markedCount Lösungen" ;;
esac
[[ $status -eq 1 && $marked == "* $markedDay. ${months[markedMonth - 1]}: $markedWords, Rang $markedRank von 366" ]] \
    && grep -qxE "Am schwersten \(keine Lösung\): 6\. Januar, .* und [0-9]+ weitere" "$work/out" \
    && pass || fail "--calendar: status $status, marked '$marked', tsv count '$markedCount' rank '$markedRank'"
checkText "--calendar" "$work/out"
expect 0 $'\x1b\\[[0-9;]*48;2;' "" --calendar --flip --color=always
NO_COLOR= TERM=dumb script -qfec "$cli --calendar --flip" /dev/null >"$work/tty" 2>&1
grep -q $'\x1b' "$work/tty" && fail "--calendar with TERM=dumb: coloured" || pass
expect 0 "^\* " "^Das Jahr gezählt nach [0-9]+ ms$" --calendar --flip --debug --png="$work/debug.png"

# Pictures. A board cell (row, column) of a picture of side S lies from
# (16 + 32 * column) * S / 256 on; the probe reads a pixel 4 units into it.
cellX() { echo $(((16 + 32 * $2 + 4) * $1 / 256)); }
pieceA="#64391e"   # the rectangle's brown
run 1 1 --flip --png="$work/tafel.png"
[[ $status -eq 0 ]] && grep -q "^1\. Januar, mit Rückseiten: gelöst" "$work/out" \
    && [[ $("$probe" png "$work/tafel.png" "$(cellX 512 3)" "$(cellX 512 0)" "$(cellX 512 0)" "$(cellX 512 0)" 2 2 | tr '\n' ' ') \
        == "512 512 $pieceA #ffffff #c0c0c0 " ]] \
    && pass || fail "1 1 --flip --png: status $status, $("$probe" png "$work/tafel.png" 256 40 40 40 | tr '\n' ' ')"
run 1 1 --flip --png="$work/klein.png" --size=200
[[ $status -eq 0 && $("$probe" png "$work/klein.png" "$(cellX 200 3)" "$(cellX 200 0)" | tr '\n' ' ') == "200 200 $pieceA " ]] \
    && pass || fail "--size=200: $("$probe" png "$work/klein.png" | head -n 1)"
# A failed search: the labels alone, each cell white.
run 1 6 --png="$work/ohne.png"
[[ $status -eq 1 && $("$probe" png "$work/ohne.png" "$(cellX 512 3)" "$(cellX 512 0)" "$(cellX 512 2)" "$(cellX 512 6)" \
    "$(cellX 512 6)" "$(cellX 512 3)" | tr '\n' ' ') == "512 512 #ffffff #ffffff #ffffff " ]] \
    && pass || fail "1 6 --png: status $status"
# The SVG of the same board: eight pieces, each one area with its letter, A over the
# cell the PNG shows in its colour.
run 1 1 --flip --svg="$work/tafel.svg"
"$probe" svg "$work/tafel.svg" >"$work/rects"
x=$(cellX 512 3)
[[ $status -eq 0 && $(head -n 1 "$work/rects") == "512 512" \
    && $(awk -F'\t' '$6 ~ /^[A-H]$/ { print $6 }' "$work/rects" | sort -u | tr -d '\n') == ABCDEFGH \
    && $(awk -F'\t' '$6 ~ /^[A-H]$/ { print $6, $1 }' "$work/rects" | sort -u | grep -c .) -eq 8 ]] \
    && awk -F'\t' -v x="$x" -v y="$(cellX 512 0)" -v fill="$pieceA" \
        '$6 == "A" && $1 == fill && $2 <= x && x < $4 && $3 <= y && y < $5 { found = 1 } END { exit !found }' "$work/rects" \
    && pass || fail "1 1 --flip --svg: status $status, $(head -n 3 "$work/rects" | tr '\n' ' ')"
# The covers of a list as a sheet, on standard output with no text beside it.
run 1 1 --flip --list --limit=4 --svg=-
[[ $status -eq 0 && ! -s $work/err ]] && head -n 1 "$work/out" | grep -q '^<?xml' && tail -n 1 "$work/out" | grep -qx '</svg>' \
    && "$probe" svg "$work/out" >"$work/rects" && [[ $(grep -c "^#c0c0c0${tab}" "$work/rects") -eq 4 \
    && $(grep -c "${tab}A$" "$work/rects") -ge 4 ]] \
    && pass || fail "--list --limit=4 --svg=-: status $status, $(head -c 80 "$work/out")"
run 1 1 --flip --png=-
[[ $status -eq 0 && ! -s $work/err && $(head -c 4 "$work/out" | od -An -tx1 | tr -d ' ') == 89504e47 ]] \
    && [[ $("$probe" png "$work/out" "$(cellX 512 3)" "$(cellX 512 0)" | tr '\n' ' ') == "512 512 $pieceA " ]] \
    && pass || fail "1 1 --flip --png=-: status $status"
# The year as a heat map: a square for each of the 366 days, the fewest covers in the
# scale's red, the most in its green, a day without a cover grey, the date framed; the
# PNG shows the same colour in the middle of a day's square.
run --calendar --flip 12 22 --svg="$work/jahr.svg" --size=800
"$probe" svg "$work/jahr.svg" >"$work/rects"
days=$(awk -F'\t' '$6 ~ /^[0-9]+\. [^:]+: [0-9]+ Lösung/' "$work/rects" | wc -l)
hard=$(awk -F'\t' '$6 == "6. Okt: 7 Lösungen" { print $1 }' "$work/rects")
easy=$(awk -F'\t' '$6 == "25. Jan: 216 Lösungen" { print $1 }' "$work/rects")
read -r left top right bottom < <(awk -F'\t' '$6 == "22. Dez: 49 Lösungen" { print $2, $3, $4, $5 }' "$work/rects")
framed=$(awk -F'\t' -v l="$left" -v t="$top" -v r="$right" -v b="$bottom" \
    '$6 == "heute" && $1 == "#000000" && $2 >= l && $4 <= r && $3 >= t && $5 <= b' "$work/rects" | wc -l)
[[ $status -eq 0 && $(head -n 1 "$work/rects" | cut -d' ' -f1) -eq 800 && $days -eq 366 && $hard == "#d73027" \
    && $easy == "#1a9850" && $framed -eq 4 ]] \
    && pass || fail "--calendar --svg: status $status, $days days, hard $hard, easy $easy, $framed frame rects"
run --calendar --flip 12 22 --png="$work/jahr.png" --size=800
read -r x y < <(awk -F'\t' '$6 == "6. Okt: 7 Lösungen" { print int(($2 + $4) / 2), int(($3 + $5) / 2) }' "$work/rects")
[[ $status -eq 0 && $("$probe" png "$work/jahr.png" "$x" "$y" | tr '\n' ' ') == "$(head -n 1 "$work/rects") #d73027 " ]] \
    && pass || fail "--calendar --png: status $status, $("$probe" png "$work/jahr.png" "$x" "$y" | tr '\n' ' ')"
run --calendar 12 22 --svg=-
# Read back into a file first: grep -q leaves at its match, which would cut the probe
# off in the middle of its output and fail the pipe.
[[ $status -eq 1 ]] && "$probe" svg "$work/out" >"$work/probed" \
    && grep -q "^#606060${tab}.*${tab}22\. Dez: keine Lösung$" "$work/probed" \
    && pass || fail "--calendar 12 22 --svg=-: status $status"

# Laid pieces and hints in pictures: the pieces the board shows and no others, a laid
# piece framed inside its cells (the frame at its edge, its colour within), and
# without a completion the laid pieces alone.
run 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=2 --seed=1 --svg="$work/hinweis.svg"
"$probe" svg "$work/hinweis.svg" >"$work/rects"
shownPieces=$("$cli" 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=2 --seed=1 --format=tsv | sed -n 2p \
    | cut -f 5-12 | awk -F'\t' '{ for (i = 1; i <= 8; ++i) if ($i != "") printf "%c", 64 + i }')
[[ $status -eq 0 && $shownPieces == A?? \
    && $(awk -F'\t' '$6 ~ /^[A-H]$/ { print $6 }' "$work/rects" | sort -u | tr -d '\n') == "$shownPieces" \
    && $(grep -c "^#202020${tab}" "$work/rects") -gt 0 ]] \
    && pass || fail "--piece --hint=2 --svg: status $status, pieces '$shownPieces'"
run 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=2 --seed=1 --png="$work/hinweis.png"
[[ $status -eq 0 && $("$probe" png "$work/hinweis.png" 33 "$(cellX 512 0)" "$(cellX 512 0)" "$(cellX 512 0)" \
    | tr '\n' ' ') == "512 512 #202020 $pieceA " ]] \
    && pass || fail "--piece --hint=2 --png: status $status"
run 12 24 --piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=15,22,29,30,31 --piece=14,20,21,27,28 --svg=-
[[ $status -eq 1 && $("$probe" svg "$work/out" | awk -F'\t' '$6 ~ /^[A-H]$/ { print $6 }' | sort -u | grep -c .) -eq 3 ]] \
    && pass || fail "three laid pieces without a completion --svg=-: status $status"
run 12 24 --piece=16,17,18,23,25 --svg=-
[[ $status -eq 0 && $("$probe" svg "$work/out" | awk -F'\t' '$6 ~ /^[A-H]$/ { print $6 }' | sort -u | tr -d '\n') == ABCDEFGH ]] \
    && pass || fail "a laid piece completed --svg=-: status $status"

# A picture that cannot be written: status 3, the file named in quotes, and why.
run 1 1 --png=/nicht-da/tafel.png
[[ $status -eq 3 && $(sed -n 1p "$work/err") == "datumstafel-cli: Das Bild ließ sich nicht schreiben: '/nicht-da/tafel.png'." \
    && $(sed -n 2p "$work/err") == "Den Ordner gibt es nicht." ]] && grep -q "^1\. Januar" "$work/out" \
    && pass || fail "--png into a missing folder: status $status, $(head -n 1 "$work/err")"
run --calendar --svg="$work"
[[ $status -eq 3 && $(grep -c . "$work/err") -eq 2 ]] && grep -qx "Das ist ein Ordner\." "$work/err" \
    && pass || fail "--svg onto a folder: status $status, $(cat "$work/err")"
"$cli" 1 1 --svg=- >/dev/full 2>"$work/err"
status=$?
[[ $status -eq 3 ]] && grep -qx "datumstafel-cli: Das Bild ließ sich nicht schreiben: '-'\." "$work/err" \
    && pass || fail "--svg=- >/dev/full: status $status, $(cat "$work/err")"

# --- Picture files: names as given, reasons, and writes that keep the old file. ---
# (Cases of the files branch, marked for the shared case table.)
mkdir -p "$work/Bilder von Jürgen"
run 1 1 --png="$work/Bilder von Jürgen/Tafel März.png"
[[ $status -eq 0 && -s "$work/Bilder von Jürgen/Tafel März.png" && $(ls -A "$work/Bilder von Jürgen") == "Tafel März.png" ]] \
    && pass || fail "--png into a folder with umlauts and spaces: status $status, $(ls -A "$work/Bilder von Jürgen")"
run 1 1 --svg="$work/$(printf '%0300d' 0).svg"
[[ $status -eq 3 && $(sed -n 2p "$work/err") == "Der Name ist zu lang." ]] \
    && pass || fail "--svg with a name of 300 characters: status $status, $(cat "$work/err")"
run 1 1 --svg=/dev/full
[[ $status -eq 3 && $(sed -n 2p "$work/err") == "Kein Platz mehr auf dem Datenträger." && -c /dev/full ]] \
    && pass || fail "--svg=/dev/full: status $status, $(cat "$work/err")"
# A link at the name is replaced by the picture; the file it pointed to stays.
mkdir "$work/verweis" && echo alt >"$work/verweis/ziel.txt" && ln -s ziel.txt "$work/verweis/tafel.svg"
run 1 1 --svg="$work/verweis/tafel.svg"
[[ $status -eq 0 && ! -L $work/verweis/tafel.svg && $(cat "$work/verweis/ziel.txt") == alt \
    && $(head -c 5 "$work/verweis/tafel.svg") == "<?xml" && $(ls -A "$work/verweis" | tr '\n' ' ') == "tafel.svg ziel.txt " ]] \
    && pass || fail "--svg onto a link: status $status, $(ls -lA "$work/verweis")"
# The system stops the write midway (a limit on file sizes, its signal ignored): the old
# file stays, no fragment is left, status 3.
mkdir "$work/grenze" && echo alt >"$work/grenze/tafel.png"
cliPath=$(realpath "$cli")
(cd "$work/grenze" && trap '' XFSZ && ulimit -f 4 && exec "$cliPath" 1 1 --png=tafel.png) >"$work/out" 2>"$work/err"
status=$?
[[ $status -eq 3 && $(cat "$work/grenze/tafel.png") == alt && $(ls -A "$work/grenze") == tafel.png \
    && $(cat "$work/err") == "datumstafel-cli: Das Bild ließ sich nicht schreiben: 'tafel.png'." ]] \
    && pass || fail "--png stopped midway: status $status, $(ls -A "$work/grenze" | tr '\n' ' '), $(cat "$work/err")"
# --- end of the picture files' cases ---

# Output that cannot be written: status 3 and one line on stderr.
"$cli" 1 1 >/dev/full 2>"$work/err"
status=$?
[[ $status -eq 3 && $(grep -c . "$work/err") -eq 1 ]] \
    && grep -q "^datumstafel-cli: Die Ausgabe ließ sich nicht schreiben: '.*'\.$" "$work/err" \
    && pass || fail "1 1 >/dev/full: status $status, $(cat "$work/err")"
# The reader is gone before the first write.
{ sleep 0.5; "$cli" --all --format=tsv 2>"$work/err"; echo $? >"$work/status"; } | true
status=$(cat "$work/status")
[[ $status -eq 3 && $(grep -c . "$work/err") -eq 1 ]] && pass || fail "--all into a closed pipe: status $status"

echo "cli: $passed passed, $failed failed"
[[ $failed -eq 0 ]]

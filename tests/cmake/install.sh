#!/usr/bin/env bash
# cmake --install of the native build into a fresh prefix: datumstafel-cli in bin/,
# runnable from there, and its manual page in share/man/man1: every section a manual
# page has, every option of --help with its entry under OPTIONEN, set by man to the
# reader's width (80 columns and 40), dated by the last commit, and clean to groff's
# and mandoc's checks.
#   install.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
prefix=$2/prefix
source=$(cd "$(dirname "$0")/../.." && pwd)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
program=$prefix/bin/datumstafel-cli
page=$prefix/share/man/man1/datumstafel-cli.1
[[ -x $program ]] || fail "no bin/datumstafel-cli"
[[ -f $page ]] || fail "no share/man/man1/datumstafel-cli.1"

help=$("$program" --help) || fail "the installed datumstafel-cli --help failed"
[[ $("$program" --color=never 24.12.) == *"24. Dezember, ohne Rückseiten: gelöst"* ]] ||
    fail "the installed datumstafel-cli does not solve 24.12."

# The page is read in UTF-8, as a reader's terminal would show it: col in the C locale
# would write its umlauts out as escapes, and bash counts characters only in UTF-8.
export LC_ALL=C.UTF-8

# man's sandbox refuses calls that a preloaded library makes (faketime, when the tests
# run on another day); the page is our own, so it is read without that sandbox.
export MAN_DISABLE_SECCOMP=1

# The page as man sets it for a terminal of that many columns; what troff says about
# it goes to WORK_DIR/man-COLUMNS.err.
shown() {
    MANWIDTH=$1 MAN_KEEP_FORMATTING= man -l "$page" 2>"$2/man-$1.err" | col -bx
}

# A section's lines as man shows them 200 columns wide (no entry broken).
section() {
    shown 200 "$2" | awk -v name="$1" '$0 == name { on = 1; next } /^[^ ]/ { on = 0 } on'
}

for name in NAME ÜBERSICHT BESCHREIBUNG OPTIONEN UMGEBUNG EXIT-STATUS BEISPIELE "SIEHE AUCH"; do
    grep -qx "$name" <(shown 200 "$2") || fail "the manual page has no section $name"
done
grep -qx '       datumstafel-cli - löst das Datumsrätsel im Terminal' <(section NAME "$2") ||
    fail "the manual page's NAME is not 'datumstafel-cli - löst ...'"

# Each option in the list of --help (its lines "  --size=PX   text"), in OPTIONEN as a
# tagged paragraph: its term at the start of a line, the text beside or below it.
options=$(awk '/^Optionen:$/ { on = 1; next } /^$/ { on = 0 } on && /^  -/' <<<"$help" |
    sed -e 's/^  //' -e 's/  .*//')
(($(wc -l <<<"$options") > 10)) || fail "found no list of options in --help"
listed=$(section OPTIONEN "$2")
while IFS= read -r option; do
    grep -qFx -e "       $option" <<<"$listed" || grep -qF -e "       $option " <<<"$listed" ||
        fail "the manual page has no entry for $option under OPTIONEN"
done <<<"$options"

# Filled to the width man is given: no line wider, but for a line of one word that
# cannot be broken; and troff finds nothing to say about setting it.
for columns in 80 40; do
    while IFS= read -r line; do
        if ((${#line} > columns)); then
            word=${line#"${line%%[! ]*}"}
            [[ $word == *" "* ]] && fail "a line of $((${#line})) columns under MANWIDTH=$columns: '$line'"
        fi
    done < <(shown "$columns" "$2")
    [[ ! -s $2/man-$columns.err ]] ||
        fail "man said at $columns columns: $(head -n 5 "$2/man-$columns.err")"
done

# The day in the title line is the last commit's (in UTC); a copy of the sources
# without git has no commit to be dated by.
day=$(awk '$1 == ".TH" { print $4 }' "$page")
if commit=$(git -C "$source" log -1 --format=%ct 2>/dev/null); then
    [[ $day == "$(date -u -d "@$commit" +%F)" ]] ||
        fail "the manual page is dated $day, the last commit $(date -u -d "@$commit" +%F)"
fi

# The linters of both roff formatters: no warning.
lint=$(groff -ww -z -man "$page" 2>&1) || fail "groff could not set the manual page: $lint"
[[ -z $lint ]] || fail "groff -ww warns about the manual page: $lint"
if command -v mandoc >/dev/null; then
    # The page carries its commit's day, which a clock set back (faketime, a machine
    # behind) takes for the future; that is the one warning that says nothing of the page.
    lint=$(mandoc -T lint "$page" 2>&1 | grep -v 'WARNING: date in the future' || true)
    [[ -z $lint ]] || fail "mandoc -T lint warns about the manual page: $lint"
fi
echo "ok   installed: bin/datumstafel-cli and its manual page, every option of --help in it," \
    "filled to 80 and 40 columns, dated $day"

#!/usr/bin/env bash
# cmake --install of the native build into a fresh prefix: datumstafel-cli in bin/,
# runnable from there, and its manual page in share/man/man1, whose text as man shows
# it is --help's, line for line.
#   install.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
prefix=$2/prefix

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

# The page is UTF-8, and so are the tools that read it: col and awk in the C locale
# would write its umlauts out as escapes, whatever locale the caller has.
export LC_ALL=C.UTF-8

# man's sandbox refuses calls that a preloaded library makes (faketime, when the tests
# run on another day); the page is our own, so it is read without that sandbox.
export MAN_DISABLE_SECCOMP=1

# The page as a reader sees it, wide enough that no line is broken, without the
# header, the footer and the section names (the blank line before the description is
# the one after the usage); the 7 columns of indent off.
shown=$(MANWIDTH=200 MAN_KEEP_FORMATTING= man -l "$page" 2>/dev/null | col -bx |
    awk '/^(ÜBERSICHT|BESCHREIBUNG)$/ { on = 1; next }
         /^[A-ZÄÖÜ]/ { on = 0 }
         on' | sed -e 's/^       //' -e 's/ *$//')
# The help's lines as the page shows them: trailing blanks dropped, the last blank
# line of the page (before its footer) too.
expected=$(sed -e 's/ *$//' <<<"$help")
diff <(sed -e '$ { /^$/d }' <<<"$shown") <(printf '%s\n' "$expected") >"$2/manual.diff" ||
    fail "the manual page and --help differ ($2/manual.diff): $(head -n 20 "$2/manual.diff")"
grep -q '^datumstafel-cli - löst das Datumsrätsel' <(MANWIDTH=200 man -l "$page" 2>/dev/null | col -bx | sed 's/^ *//') ||
    fail "the manual page has no NAME line"
echo "ok   installed: bin/datumstafel-cli and its manual page, which says what --help says"

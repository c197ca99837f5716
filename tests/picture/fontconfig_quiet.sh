#!/usr/bin/env bash
# fontconfig's own words stay off the program's standard error: with a font folder in
# HOME that has no cache and no cache folder it may write, fontconfig complains on
# standard error; the program's standard error carries only its own line.
#   fontconfig_quiet.sh PATH-TO-datumstafel-cli
set -uo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

font=$(fc-match -f '%{file}' 'Liberation Sans')
home=$work/home
mkdir -p "$home/.fonts" "$work/out"
cp "$font" "$home/.fonts/"
chmod -R a+rX "$work"
chmod 1777 "$work/out"
# A cache folder that can never be made, and a home that may not be written: root may
# write everywhere, so the program runs as nobody then (and cannot write the system's
# cache either).
as=()
if [[ $(id -u) -eq 0 ]]; then
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
chmod 555 "$home"
cli=$(realpath "$cli")
(cd "$work/out" && HOME=$home XDG_CACHE_HOME=/dev/null/cache XDG_DATA_HOME=$home/.local/share \
    NO_COLOR= "${as[@]}" "$cli" 1 25 --png=tafel.png >/dev/null 2>"$work/err")
status=$?

expected="datumstafel-cli: 'tafel.png' geschrieben, 512 × 588 Pixel."
if [[ $status -eq 0 && $(cat "$work/err") == "$expected" && -s $work/out/tafel.png ]]; then
    echo "1 passed, 0 failed"
    exit 0
fi
echo "FAIL: status $status, standard error:"
cat "$work/err"
echo "0 passed, 1 failed"
exit 1

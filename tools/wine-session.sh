# shellcheck shell=bash
# Sourced by every script that runs the Windows build under Wine: the one place that
# says how Wine runs here, starts a virtual display of our own, finds and closes the
# program's window, and waits for things without ever waiting for ever.
#
#   useWinePrefix DIR        exports WINEPREFIX=DIR and the settings every run shares
#   bootWinePrefix           prepares the prefix with wineboot, bounded, and its fonts
#   installWineFonts         Wine's own Marlett into the prefix's fonts, if not there
#   waitForWineServer        waits for the Wine server of our prefix to end, bounded
#   freshWinePrefix DIR TEMPLATE
#                            DIR anew as a copy of the prepared prefix TEMPLATE, which
#                            is booted the first time (and again for another Wine)
#   stopWineServer           ends the Wine server of our own prefix and what runs in it
#   wineCommand ARGS...      wine ARGS for a command that ends by itself, bounded
#   startVirtualDisplay      an Xvfb of our own; sets DISPLAY and XVFB_PID
#   stopVirtualDisplay       stops that Xvfb (by its pid) and nothing else
#   findProgramWindow        sets programWindow to the X window titled Datumstafel
#   focusProgramWindow       gives that window the keyboard
#   programWindowGeometry    that window's rectangle on the screen as WxH+X+Y
#   programWindowPainted FILE
#                            a screenshot into FILE shows the board's grey in the window
#   endProgram WHAT KEYS...  presses the keys, waits for programPid to end, status 0
#   closeThroughMenu         endProgram through Datei, Beenden
#   stopProgramAndDisplay    for a trap: the program, our Wine server, our display
#   waitUntil SECONDS WHAT COMMAND...
#                            polls the command until it succeeds, fails after SECONDS
#
# The caller defines fail (message, then exit). programPid is the process of the program
# once the caller has started it.

WINE_BOOT_SECONDS=120    # a prefix made from nothing
WINE_SETTLE_SECONDS=60   # the Wine server ends once its last process has
PROGRAM_END_SECONDS=30   # the program ends after it was told to
WINE_COMMAND_SECONDS=30  # one short command (reg, a probe, the command-line solver)
# From the program's start to its board painted, its first search done. Measured in the
# end-to-end run: 0.4 to 0.9 s on a quiet machine, at most 5.6 s on two cores shared with
# a parallel build, six busy loops and three other tests. A program that starts late is
# caught, not waited for.
# shellcheck disable=SC2034  # read by the scripts that start the program
FIRST_PAINT_SECONDS=15
# A template being made: its boot and the end of its Wine server.
TEMPLATE_WAIT_SECONDS=$((WINE_BOOT_SECONDS + WINE_SETTLE_SECONDS + 30))

programPid=
programWindow=

# Every run of ours: the German locale (the program's dates and labels are German),
# no Mono or Gecko installer, no debug channels unless the caller asks for some.
useWinePrefix() {
    export WINEPREFIX=$1
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEDEBUG=${WINEDEBUG:--all}
    export LC_ALL=de_DE.UTF-8
}

bootWinePrefix() {
    WINEDEBUG=-all timeout "$WINE_BOOT_SECONDS" wineboot -i >/dev/null 2>&1 ||
        fail "wineboot did not prepare $WINEPREFIX within $WINE_BOOT_SECONDS s"
    waitForWineServer
    installWineFonts
}

# A new prefix lacks Marlett, the font of the caption buttons: without it they show as
# letters ("0 1 r"). Wine ships the font; it is taken from where Wine keeps its data.
WINE_MARLETT=${WINE_MARLETT:-/usr/share/wine/fonts/marlett.ttf}
installWineFonts() {
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    [[ -f $fonts/marlett.ttf ]] && return 0
    [[ -f $WINE_MARLETT ]] || fail "Wine's Marlett is not at $WINE_MARLETT (set WINE_MARLETT)"
    mkdir -p "$fonts"
    cp "$WINE_MARLETT" "$fonts/marlett.ttf"
}

waitForWineServer() {
    timeout "$WINE_SETTLE_SECONDS" wineserver -w >/dev/null 2>&1 ||
        fail "the Wine server of $WINEPREFIX did not end within $WINE_SETTLE_SECONDS s"
}

# A fresh prefix costs a wineboot of ten seconds and more; a copy of one made before
# costs well under one. The template is made once per Wine version, under a lock that
# runs started at the same time share; it is only ever read after that.
freshWinePrefix() {
    local prefix=$1 template=$2
    local version
    # The template's mark: the Wine version, and what we add to a booted prefix.
    version="$(wine --version) marlett"
    mkdir -p "$(dirname "$template")"
    (
        flock -w "$TEMPLATE_WAIT_SECONDS" -x 9 ||
            fail "the prepared prefix $template stayed locked for $TEMPLATE_WAIT_SECONDS s"
        if [[ $(cat "$template/wine-version" 2>/dev/null) != "$version" ]]; then
            rm -rf "$template" "$template.new"
            useWinePrefix "$template.new"
            bootWinePrefix
            # The temporary folder of the template's own Wine server; each copy makes
            # its own.
            rm -f "$template.new/wineserver"
            echo "$version" >"$template.new/wine-version"
            mv "$template.new" "$template"
        fi
    ) 9>"$template.lock" || exit 1
    useWinePrefix "$prefix"
    stopWineServer
    rm -rf "$prefix"
    flock -w "$TEMPLATE_WAIT_SECONDS" -s "$template.lock" cp -a "$template" "$prefix" ||
        fail "cannot copy $template to $prefix"
    rm -f "$prefix/wine-version"
}

# Only the server of our own prefix; other prefixes on this machine are not ours.
stopWineServer() { timeout "$WINE_SETTLE_SECONDS" wineserver -k >/dev/null 2>&1 || true; }

# Its status is the command's, or 124 when it did not end in time.
wineCommand() { timeout "$WINE_COMMAND_SECONDS" wine "$@"; }

startVirtualDisplay() {
    local displayFile
    displayFile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayFile" >/dev/null 2>&1 &
    XVFB_PID=$!
    local waited=0
    until [[ -s $displayFile ]]; do
        if ((waited >= 100)) || ! kill -0 "$XVFB_PID" 2>/dev/null; then
            echo "Xvfb did not start within 10 seconds" >&2
            rm -f "$displayFile"
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    DISPLAY=":$(head -n1 "$displayFile")"
    export DISPLAY
    rm -f "$displayFile"
}

stopVirtualDisplay() {
    if [[ -n ${XVFB_PID:-} ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    fi
}

findProgramWindow() {
    programWindow=$(xdotool search --name '^Datumstafel$' 2>/dev/null | head -n1) || return 1
    [[ -n $programWindow ]]
}

focusProgramWindow() {
    findProgramWindow && xdotool windowfocus --sync "$programWindow" 2>/dev/null
}

programWindowGeometry() {
    # shellcheck disable=SC2034  # all that the eval sets, kept local
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$programWindow")"
    echo "${WIDTH}x$HEIGHT+$X+$Y"
}

# The first paint has come when the window shows the board's light grey.
programWindowPainted() {
    local geometry grey
    geometry=$(programWindowGeometry 2>/dev/null) || return 1
    import -window root "$1" 2>/dev/null || return 1
    grey=$(convert "$1" -crop "$geometry" +repage \
        -fill black +opaque '#C0C0C0' -format '%[fx:mean]' info: 2>/dev/null) || return 1
    [[ $grey != 0 ]]
}

programEnded() { ! kill -0 "$programPid" 2>/dev/null; }

endProgram() {
    local what=$1
    shift
    focusProgramWindow
    xdotool key --delay 100 "$@"
    waitUntil "$PROGRAM_END_SECONDS" "the program ends after $what" programEnded
    local status=0
    wait "$programPid" || status=$?
    programPid=
    ((status == 0)) || fail "$what: exit status $status"
}

closeThroughMenu() { endProgram "Datei/Beenden" alt+d b; }

stopProgramAndDisplay() {
    if [[ -n $programPid ]] && kill -0 "$programPid" 2>/dev/null; then
        kill "$programPid" 2>/dev/null || true
    fi
    stopWineServer
    stopVirtualDisplay
}

waitUntil() {
    local limit=$1 what=$2
    shift 2
    local deadline=$((SECONDS + limit))
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what: not within $limit s"
        sleep 0.2
    done
}

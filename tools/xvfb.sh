# Sourced by the scripts: starts a virtual display of our own and stops exactly it.
#   startVirtualDisplay     sets DISPLAY and XVFB_PID
#   stopVirtualDisplay      stops that Xvfb (by its pid) and nothing else
#   stopProgramAndDisplay   also the program (programPid) and our prefix's Wine server
#   waitUntil               bounded polling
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
    export DISPLAY=":$(head -n1 "$displayFile")"
    rm -f "$displayFile"
}

stopVirtualDisplay() {
    if [[ -n ${XVFB_PID:-} ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    fi
}

# For scripts that run the program on that display. The caller defines fail and sets
# WINEPREFIX; programPid is the process of the program once it runs.
programPid=

# Ends what the script started: the program, the Wine server of our own prefix, and
# our virtual display.
stopProgramAndDisplay() {
    if [[ -n $programPid ]] && kill -0 "$programPid" 2>/dev/null; then
        kill "$programPid" 2>/dev/null || true
    fi
    wineserver -k >/dev/null 2>&1 || true
    stopVirtualDisplay
}

# waitUntil SECONDS WHAT COMMAND...: polls the command every 0.2 s until it succeeds;
# fails with WHAT after SECONDS.
waitUntil() {
    local limit=$1 what=$2
    shift 2
    local deadline=$((SECONDS + limit))
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what: not within $limit s"
        sleep 0.2
    done
}

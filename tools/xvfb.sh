# Sourced by the scripts: starts a virtual display of our own and stops exactly it.
#   startVirtualDisplay   sets DISPLAY and XVFB_PID
#   stopVirtualDisplay    stops that Xvfb (by its pid) and nothing else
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

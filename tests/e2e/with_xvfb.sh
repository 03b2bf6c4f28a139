#!/usr/bin/env bash
# Runs a command under a private Xvfb (one 1280x1024 24-bit screen) on a display number Xvfb picks
# itself (-displayfd), so that it never collides with other X servers on a shared machine, as
# numbers guessed from :99 upwards do. Ends the server, by its id, when the command ends.
#   with_xvfb.sh <command> [arguments...]
set -euo pipefail

ready=$(mktemp "${TMPDIR:-/tmp}/selsort-xvfb.XXXXXX")
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -f "$ready"
}
trap cleanup EXIT

# Xvfb writes the display's number, then a newline, once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" >"$ready.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 300); do
    [ "$(wc -l <"$ready")" -ge 1 ] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        cat "$ready.log" >&2
        rm -f "$ready.log"
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.1
done
rm -f "$ready.log"
number=$(head -n 1 "$ready")
[ -n "$number" ] || { echo "Xvfb gave no display number within 30 s" >&2; exit 1; }
export DISPLAY=":$number"
unset WAYLAND_DISPLAY
status=0
"$@" || status=$?
exit "$status"

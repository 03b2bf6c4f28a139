# Shared by the end-to-end scripts: a private X server with a window manager, the real program,
# and clean-up of everything they started, by process id.
set -euo pipefail

e2e_pids=()
e2e_cleanup() {
    local pid
    for pid in "${e2e_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${e2e_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts openbox on the current display and waits until it manages windows.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    e2e_pids+=($!)
    local i
    for i in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

# Starts the program; sets app_pid and app_window.
start_program() {
    "$SELSORT" &
    app_pid=$!
    e2e_pids+=("$app_pid")
    app_window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" --name 'Сортировка' | head -n 1) ||
        fail "no window appeared"
    [ -n "$app_window" ] || fail "no window appeared"
}

# Waits up to $2 seconds for process $1, a child of this shell, to end; sets exit_status
# to its exit status, or to "timeout".
wait_exit() {
    local pid=$1 limit=$2 i
    exit_status=timeout
    for i in $(seq 1 $((limit * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            exit_status=0
            wait "$pid" || exit_status=$?
            return 0
        fi
        sleep 0.1
    done
}

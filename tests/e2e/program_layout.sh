#!/usr/bin/env bash
# The program window at the screens schools have: on private Xvfb screens of 1024×600, 1366×768
# and 1920×1080 with openbox, three arrays of 20 cells open maximised, a short program at the
# size it needs; the size the teacher leaves it at is the size it opens at next; Ctrl++ zooms
# and Ctrl+0 puts back the same picture. With E2E_SHOTS set, the screenshots are kept there.
here=$(dirname "$0")
source "$here/lib.sh"

programs=$here/../ui/programs

# Opens program $1 and sets app_pid and app_window.
open_program() {
    "$SELSORT" "$1" 2>>"$e2e_tmp/stderr" &
    app_pid=$!
    e2e_pids+=("$app_pid")
    wait_window_named "$app_pid" "$(basename "$1")"
    # Off the window, in the screen's corner: park_pointer's place is outside a small screen.
    xdotool mousemove "$((width - 1))" "$((height - 1))"
    sleep 0.5
}

close_program() {
    press ctrl+w
    wait_exit "$app_pid" 10
    [ "$exit_status" = 0 ] || fail "closing the window: exit status $exit_status"
}

keep() {
    if [ -n "${E2E_SHOTS:-}" ]; then
        mkdir -p "$E2E_SHOTS"
        shot "$E2E_SHOTS/$1.png"
    fi
}

# On the large screen a short program opens at what it needs, then as the teacher left it.
short_program() {
    # Settings of its own: the maximised window just closed is remembered for every program.
    export XDG_CONFIG_HOME=$e2e_tmp/short
    open_program "$programs/ten.pas"
    size=$(client_size)
    [ "${size%x*}" -lt 1700 ] && [ "${size%x*}" -gt 1024 ] ||
        fail "ten cells on 1920x1080: a window of $size"
    keep "ten-1920x1080"
    xdotool windowsize --sync "$app_window" 900 520
    sleep 0.5
    kept=$(client_size)
    close_program
    open_program "$programs/ten.pas"
    [ "$(client_size)" = "$kept" ] || fail "opened at $(client_size), closed at $kept"
    close_program
}

for screen in 1024x600 1366x768 1920x1080; do
    width=${screen%x*}
    height=${screen#*x}
    start_private_x "$screen"
    start_window_manager
    open_program "$programs/three_arrays.pas"
    size=$(client_size)
    [ "${size%x*}" = "$width" ] && [ "${size#*x}" -ge $((height - 60)) ] ||
        fail "three arrays on $screen: a window of $size, not maximised"
    press F5
    for i in $(seq 1 12); do press F8; done
    sleep 0.5
    keep "three_arrays-$screen"
    # The state's half: the listing may stay scrolled by a line that the zoom brought in.
    size=$(client_size)
    region=$((${size%x*} / 2))x${size#*x}+$((${size%x*} / 2))+0
    before=$(window_hash "$region")
    press ctrl+plus
    sleep 0.5
    [ "$(window_hash "$region")" != "$before" ] || fail "Ctrl++ changed nothing on $screen"
    keep "three_arrays-$screen-zoomed"
    press ctrl+0
    sleep 0.5
    [ "$(window_hash "$region")" = "$before" ] || fail "Ctrl+0 did not put the picture back on $screen"
    close_program
    [ "$screen" = 1920x1080 ] && short_program
    kill "$xvfb_pid" 2>/dev/null || true
done
echo "program layout: ok"


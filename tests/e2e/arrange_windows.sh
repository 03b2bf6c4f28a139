#!/usr/bin/env bash
# Arrange windows (F11) with the trace table and the questions open: the main window keeps its
# size, every window lies on the screen and none covers another; F11 again puts each back where
# it was. Each screen an X server of its own.
here=$(dirname "$0")
source "$here/lib.sh"

# x y w h of window $1's frame, as the window manager has framed it.
frame_of() {
    local extents left right top bottom x y w h
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | tr -dc '0-9,')
    IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
    read -r x y w h < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
             /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Waits up to 20 s for the program's window titled $1; prints its id.
window_named() {
    local i id
    for i in $(seq 1 200); do
        id=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

overlap() {
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah <<<"$1"
    read -r bx by bw bh <<<"$2"
    [ "$ax" -lt $((bx + bw)) ] && [ "$bx" -lt $((ax + aw)) ] &&
        [ "$ay" -lt $((by + bh)) ] && [ "$by" -lt $((ay + ah)) ]
}

# The frames of the three windows, one a line.
frames() {
    local window
    for window in "$app_window" "$questions" "$trace"; do
        frame_of "$window"
    done
}

# Waits up to 10 s for the frames to settle at something other than $1; prints them.
frames_after() {
    local i now last=""
    for i in $(seq 1 100); do
        now=$(frames)
        if [ "$now" != "$1" ] && [ "$now" = "$last" ]; then
            echo "$now"
            return 0
        fi
        last=$now
        sleep 0.1
    done
    echo "$now"
}

for screen in 1920x1080 1280x1024; do
    name=$screen
    start_private_x "$screen"
    start_window_manager
    start_program --array 4,3,5,2,2
    IFS=x read -r width height <<<"$screen"
    press F5
    press F9
    questions=$(window_named Questions) || fail "$name: F9 opened no Questions window"
    press ctrl+t
    trace=$(window_named "Trace table") || fail "$name: Ctrl+T opened no trace table"
    sleep 1
    before=$(frames)
    read -r _ _ main_w main_h <<<"$(head -n 1 <<<"$before")"
    # From the trace table, the window last opened: the key works in a side window too.
    xdotool windowfocus --sync "$trace"
    xdotool key F11
    arranged=$(frames_after "$before")
    echo "$name: before"$'\n'"$before"$'\n'"arranged"$'\n'"$arranged"
    [ "$arranged" != "$before" ] || fail "$name: F11 moved no window"
    [ -z "${E2E_SHOTS:-}" ] || import -window root "$E2E_SHOTS/arrange-$screen.png"
    mapfile -t placed <<<"$arranged"
    read -r _ _ w h <<<"${placed[0]}"
    [ "$w $h" = "$main_w $main_h" ] || fail "$name: the main window became ${w}x$h, not ${main_w}x$main_h"
    for i in 0 1 2; do
        read -r x y w h <<<"${placed[$i]}"
        [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$width" ] && [ $((y + h)) -le "$height" ] ||
            fail "$name: window $i at ${w}x$h+$x+$y is not on the screen"
        for j in 0 1 2; do
            [ "$j" -gt "$i" ] || continue
            ! overlap "${placed[$i]}" "${placed[$j]}" ||
                fail "$name: windows $i (${placed[$i]}) and $j (${placed[$j]}) overlap"
        done
    done
    press F11
    restored=$(frames_after "$arranged")
    [ "$restored" = "$before" ] ||
        fail "$name: F11 again put the windows at"$'\n'"$restored"$'\n'"not back at"$'\n'"$before"
    kill "$app_pid"
    wait_exit "$app_pid" 10
    kill "$xvfb_pid"
done
echo "arrange_windows: passed"

#!/usr/bin/env bash
# The window, frame included, first shows centred on the screen, by the program's own doing: the
# window manager is told not to centre new windows.
here=$(dirname "$0")
source "$here/lib.sh"

start_window_manager "$here/openbox-no-centring.xml"
start_program

read -r screen_width screen_height < <(xwininfo -root |
    awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')

# The frame from the client's position and the frame's extents, once they have settled.
frame() {
    local left right top bottom x y w h
    read -r left right top bottom < <(xprop -id "$app_window" -notype _NET_FRAME_EXTENTS |
        sed -n 's/^_NET_FRAME_EXTENTS = //p' | tr -d ',')
    [ -n "${bottom:-}" ] || return 1
    read -r x y w h < <(xwininfo -id "$app_window" | awk '
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }')
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
# Settled: the same for a whole second, time enough for the program to move it after mapping.
settled="" previous="" same=0
for i in $(seq 1 100); do
    current=$(frame || true)
    if [ -n "$current" ] && [ "$current" = "$previous" ]; then
        same=$((same + 1))
    else
        same=0
    fi
    if ((same >= 5)); then
        settled=$current
        break
    fi
    previous=$current
    sleep 0.2
done
[ -n "$settled" ] || fail "the frame did not settle (last: $current)"
read -r left top width height <<<"$settled"
echo "frame ${width}x$height at $left,$top on ${screen_width}x$screen_height"

want_left=$(((screen_width - width) / 2))
want_top=$(((screen_height - height) / 2))
((left >= want_left - 1 && left <= want_left + 1)) || fail "frame left $left, expected $want_left"
((top >= want_top - 1 && top <= want_top + 1)) || fail "frame top $top, expected $want_top"
echo "centred: passed"

#!/usr/bin/env bash
# On a screen where the window at the desktop's scale does not fit the available area, it starts
# scaled down just enough to fit, frame and all, and says so once on standard error; where it
# fits, nothing changes. Below scale 1 (netbooks, old projectors) the window lays itself out
# smaller rather than asking Qt 6.4 for a scale it draws wrongly. Each case on an X server of its
# own with the screen's size.
here=$(dirname "$0")
source "$here/lib.sh"

# screen     scale  client area  says
cases='
1366x768     1.25   906x716      shrunk
1280x800     1.25   946x748      shrunk
1024x768     1.5    906x716      shrunk
640x480      1      545x431      shrunk
800x600      1      698x552      shrunk
1024x600     1      698x552      shrunk
1024x768     1      802x634      no
1280x1024    1.25   1003x793     no
'
while read -r screen scale size says <&3; do
    [ -n "$screen" ] || continue
    name="$screen at $scale"
    start_private_x "$screen"
    start_window_manager
    QT_SCALE_FACTOR=$scale "$SELSORT" 2>"$e2e_tmp/stderr" &
    app_pid=$!
    e2e_pids+=("$app_pid")
    wait_for_window "$app_pid" || fail "$name: no window appeared"
    [ "$(client_size)" = "$size" ] || fail "$name: client area $(client_size), expected $size"
    # The whole frame on the screen, once the window manager has placed it.
    IFS=x read -r width height <<<"$screen"
    for i in $(seq 1 50); do
        read -r x y w h < <(xwininfo -frame -id "$app_window" 2>/dev/null |
            awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
                 /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
        frame=$(xprop -id "$app_window" _NET_FRAME_EXTENTS | tr -dc '0-9,')
        [ -n "$frame" ] && break
        sleep 0.1
    done
    IFS=, read -r left right top bottom <<<"$frame"
    outer_x=$((x - left)) outer_y=$((y - top))
    outer_w=$((w + left + right)) outer_h=$((h + top + bottom))
    [ "$says" = too-small ] || {
        [ "$outer_x" -ge 0 ] && [ "$outer_y" -ge 0 ] &&
            [ $((outer_x + outer_w)) -le "$width" ] && [ $((outer_y + outer_h)) -le "$height" ]
    } || fail "$name: frame ${outer_w}x${outer_h}+$outer_x+$outer_y is not on the screen"
    ours=$(grep -c '^selsort: ' "$e2e_tmp/stderr" || true)
    case $says in
    # The area is given in pixels as Qt reports it, which may be half a pixel off at 1.25 or 1.5.
    shrunk) line="^selsort: the window does not fit the screen's available area of [0-9]+ × [0-9]+ pixels at scale $scale; starting at scale [0-9.]+\$" ;;
    too-small) line="^selsort: the window does not fit the screen's available area of $width × $height pixels at scale $scale, and is not drawn smaller than scale 1\$" ;;
    no) line="" ;;
    esac
    if [ -n "$line" ]; then
        [ "$ours" = 1 ] && grep -qE "$line" "$e2e_tmp/stderr" ||
            { cat "$e2e_tmp/stderr" >&2; fail "$name: not said once on standard error"; }
    else
        [ "$ours" = 0 ] || { cat "$e2e_tmp/stderr" >&2; fail "$name: a complaint"; }
    fi
    # The Start button is in reach of the mouse: a click on its middle, at the window's scale,
    # starts a run, which changes the window.
    if [ "$says" != too-small ]; then
        IFS=x read -r client_w client_h <<<"$size"
        xdotool mousemove 0 0
        settled_shot "$e2e_tmp/before.png"
        xdotool mousemove --sync --window "$app_window" $((49 * client_w / 802)) $((608 * client_h / 634)) click 1
        xdotool mousemove 0 0
        wait_shot_change "$e2e_tmp/before.png" "$size+0+0" "$e2e_tmp/after.png" ||
            fail "$name: a click on Start changed nothing"
    fi
    [ -z "${E2E_SHOTS:-}" ] || import -window root "$E2E_SHOTS/small-$screen-$scale.png"
    wmctrl -i -c "$app_window"
    wait_exit "$app_pid" 10
    [ "$exit_status" = 0 ] || fail "$name: exit status $exit_status"
    echo "$name: client area $size, frame ${outer_w}x${outer_h}+$outer_x+$outer_y, said: $says"
    kill "$xvfb_pid"
done 3<<<"$cases"
echo "small_screens: passed"

#!/usr/bin/env bash
# The Questions window, the trace table and the help, opened as a teacher opens them, lie on the
# screen at its size in either language; where the screen has room, the Questions window and the
# trace table leave the main window's cells, variables, screen and buttons in view. The Questions
# window is opened at its longest question, in Russian wider than the room beside the main window.
# Each screen an X server of its own.
here=$(dirname "$0")
source "$here/lib.sh"

# x y w h of window $1's frame, once the window manager has framed it.
frame_of() {
    local i x y w h extents=""
    for i in $(seq 1 50); do
        extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | tr -dc '0-9,')
        [ -n "$extents" ] && break
        sleep 0.1
    done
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

# Waits up to 10 s for window $1 to be active: a key pressed before goes where the focus was.
wait_active() {
    local i
    for i in $(seq 1 100); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Whether rectangles "x y w h" $1 and $2 overlap.
overlap() {
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah <<<"$1"
    read -r bx by bw bh <<<"$2"
    [ "$ax" -lt $((bx + bw)) ] && [ "$bx" -lt $((ax + aw)) ] &&
        [ "$ay" -lt $((by + bh)) ] && [ "$by" -lt $((ay + ah)) ]
}

# The windows' titles with _ for a space.
cases='
1024x768   en  Questions  Trace_table          selsort_help
1024x768   ru  Вопросы    Таблица_трассировки  Справка_selsort
1280x1024  en  Questions  Trace_table          selsort_help
1280x1024  ru  Вопросы    Таблица_трассировки  Справка_selsort
1920x1080  en  Questions  Trace_table          selsort_help
1920x1080  ru  Вопросы    Таблица_трассировки  Справка_selsort
'
while read -r screen lang questions_title trace_title help_title <&3; do
    [ -n "$screen" ] || continue
    trace_title=${trace_title//_/ } help_title=${help_title//_/ }
    name="$screen $lang"
    start_private_x "$screen"
    start_window_manager
    start_program --lang "$lang" --array 4,3,5,2,2
    IFS=x read -r width height <<<"$screen"
    read -r main_x main_y _ _ < <(xwininfo -id "$app_window" |
        awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
    # Statement 30 shown: which line runs after the inner loop's header is asked next.
    press F5
    for k in $(seq 2 30); do
        press F8
    done
    press F9
    questions=$(window_named "$questions_title") || fail "$name: F9 opened no Questions window"
    wait_active "$questions" || fail "$name: the Questions window did not become active"
    press ctrl+t
    trace=$(window_named "$trace_title") || fail "$name: Ctrl+T opened no trace table"
    wait_active "$trace" || fail "$name: the trace table did not become active"
    press F1
    help=$(window_named "$help_title") || fail "$name: F1 opened no help"
    sleep 1
    # The parts a class watches, in client coordinates of the main window: cells, variables,
    # screen, buttons.
    watched=("356 41 433 81" "355 188 271 81" "352 378 448 201" "9 587 410 43")
    for window in questions trace help; do
        read -r x y w h < <(frame_of "${!window}")
        [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$width" ] && [ $((y + h)) -le "$height" ] ||
            fail "$name: the $window window's frame ${w}x${h}+$x+$y is not on the screen"
        # Where the screen has room beside and above the main window, nothing watched is covered.
        if [ "$screen" = 1920x1080 ] && [ "$window" != help ]; then
            for part in "${watched[@]}"; do
                read -r px py pw ph <<<"$part"
                ! overlap "$x $y $w $h" "$((main_x + px)) $((main_y + py)) $pw $ph" ||
                    fail "$name: the $window window ${w}x${h}+$x+$y covers the main window's part $part"
            done
        fi
        echo "$name: $window ${w}x${h}+$x+$y"
    done
    [ -z "${E2E_SHOTS:-}" ] || import -window root "$E2E_SHOTS/side-windows-$screen-$lang.png"
    kill "$app_pid"
    wait_exit "$app_pid" 10
    kill "$xvfb_pid"
done 3<<<"$cases"
echo "side_windows: passed"

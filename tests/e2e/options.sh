#!/usr/bin/env bash
# The teacher's command-line options on the real program: a chosen array is dealt, a seed deals
# the same arrays in two processes, a scale enlarges the window, and mistakes, help and version
# need no display.
here=$(dirname "$0")
source "$here/lib.sh"

# ---- Without a display ----
run_bare() {
    env -u DISPLAY -u WAYLAND_DISPLAY "$SELSORT" "$@" >"$e2e_tmp/out" 2>"$e2e_tmp/err" &&
        status=0 || status=$?
}
run_bare --help
[ "$status" = 0 ] || fail "--help exited with $status"
grep -q '^Usage: selsort \[options\]' "$e2e_tmp/out" || fail "--help printed: $(cat "$e2e_tmp/out")"
run_bare --version
[ "$status" = 0 ] && [ "$(cat "$e2e_tmp/out")" = "selsort 1.0.0.0" ] || fail "--version: $status $(cat "$e2e_tmp/out")"
# Help or version that cannot be written is a failure, said on standard error.
for option in --help --version; do
    for where in full closed; do
        if [ "$where" = full ]; then
            env -u DISPLAY -u WAYLAND_DISPLAY "$SELSORT" "$option" >/dev/full 2>"$e2e_tmp/err" && status=0 || status=$?
        else
            env -u DISPLAY -u WAYLAND_DISPLAY "$SELSORT" "$option" >&- 2>"$e2e_tmp/err" && status=0 || status=$?
        fi
        [ "$status" = 1 ] || fail "$option to a $where standard output exited with $status"
        [ "$(wc -l <"$e2e_tmp/err")" = 1 ] && grep -q '^selsort: cannot write to standard output: ' "$e2e_tmp/err" ||
            fail "$option to a $where standard output said: $(cat "$e2e_tmp/err")"
    done
done
# A pasted value is echoed cut short, on one line.
run_bare --array "$(printf '5%.0s' $(seq 1 100000))"
[ "$status" = 2 ] && [ "$(wc -l <"$e2e_tmp/err")" = 1 ] && [ "$(wc -c <"$e2e_tmp/err")" -lt 300 ] ||
    fail "a 100,000-character --array: status $status, $(wc -c <"$e2e_tmp/err") bytes said"
run_bare --array "$(printf '5,4\n3,2,2')"
[ "$status" = 2 ] && [ "$(wc -l <"$e2e_tmp/err")" = 1 ] || fail "a line break in --array: $(cat "$e2e_tmp/err")"
for bad in "--array 5,4,x" "--array 5,4,3,2,2,2" "--array 1,2,3,4,5" "--seed -1" "--interval 50" \
           "--scale 0" "--frobnicate"; do
    # shellcheck disable=SC2086
    run_bare $bad
    [ "$status" = 2 ] || fail "$bad exited with $status"
    [ "$(wc -l <"$e2e_tmp/err")" = 1 ] || fail "$bad printed more than one line: $(cat "$e2e_tmp/err")"
    option=${bad%% *}
    grep -q -- "^selsort: .*${option#--}" "$e2e_tmp/err" || fail "$bad: the message does not name it: $(cat "$e2e_tmp/err")"
    [ ! -s "$e2e_tmp/out" ] || fail "$bad printed on standard output"
done

start_window_manager

# ---- --array: the worst case makes nine exchanges, one for each Ctrl+F8 before the sort ends ----
start_program --array 5,4,3,2,2
park_pointer
press F5
expect_line 6
exchanges=0
settled_hash
for i in $(seq 1 12); do
    # Two exchanges in a row end on the same line: the cells tell them apart.
    before=$settled
    press ctrl+F8
    start=$(now)
    while settled_hash; [ "$settled" = "$before" ]; do
        awk -v t="$(since "$start")" 'BEGIN { exit !(t < 10) }' || fail "Ctrl+F8 press $i changed nothing"
        sleep 0.1
    done
    # The window holds still now: a look at its listing sees the settled picture's line.
    observe
    case $observed in
    18) exchanges=$((exchanges + 1)) ;;
    12) break ;;
    *) fail "Ctrl+F8 stopped at line $observed" ;;
    esac
done
[ "$exchanges" = 9 ] || fail "--array 5,4,3,2,2 made $exchanges exchanges, not 9"
kill "$app_pid"
wait_exit "$app_pid" 5

# ---- --seed: the same cells once the array is dealt, in two processes ----
cells_with_seed() {
    start_program --seed "$1"
    park_pointer
    press F5
    expect_line 6
    press ctrl+g
    wait_other_active || fail "Ctrl+G opened no dialog"
    xdotool key ctrl+a
    xdotool type 12
    xdotool key Return
    expect_line 7 10
    settled_hash
    dealt=""
    for box in "${cell_boxes[@]}"; do
        hash=$(window_hash "$box") || fail "could not look at the window"
        dealt+=$hash
    done
    kill "$app_pid"
    wait_exit "$app_pid" 5
}
cells_with_seed 2026
first=$dealt
cells_with_seed 2026
[ "$dealt" = "$first" ] || fail "--seed 2026 dealt different arrays in two processes"

# ---- --scale 1.5: the client area grows with it ----
start_program --scale 1.5
read -r width height < <(xwininfo -id "$app_window" |
    awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
[ "$width" = 1203 ] && [ "$height" = 951 ] || fail "--scale 1.5 gave a ${width}x$height window"
kill "$app_pid"
wait_exit "$app_pid" 5

# ---- --scale fit: as large as the screen allows, frame and all ----
start_program --scale fit
read -r left top width height < <(xwininfo -id "$app_window" |
    awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
         /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
((width * 10 >= 802 * 14 && height * 10 >= 634 * 14)) ||
    fail "--scale fit gave only a ${width}x$height window on a 1280x1024 screen"
((left >= 0 && top >= 0 && left + width <= 1280 && top + height <= 1024)) ||
    fail "--scale fit gave a ${width}x$height window at $left,$top, off the 1280x1024 screen"
echo "options: passed"

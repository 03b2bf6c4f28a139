#!/usr/bin/env bash
# Over a program's window as large as the screen, the Questions window (F9) leaves what a class
# watches in sight, as over the built-in one's: the current line, the cells and the variables, and
# the program's screen. Their colours are all there, pixel for pixel, after it opens.
here=$(dirname "$0")
source "$here/lib.sh"

program=$here/../ui/programs/ten.pas

# The number of pixels in screenshot $1 of the current line's and assigned boxes' yellow, the read
# boxes' orange, the other boxes' pale yellow and the program's screen's cream.
watched_pixels() {
    local colour total=0 count
    for colour in "$yellow" FFC280 FFFFE1 FFFBF0; do
        count=$(convert "$1" -fill black +opaque "#$colour" -fill white -opaque "#$colour" \
            -colorspace gray -format '%[fx:round(mean*w*h)]' info:)
        total=$((total + count))
    done
    echo "$total"
}

start_window_manager
"$SELSORT" "$program" &
app_pid=$!
e2e_pids+=("$app_pid")
wait_window_named "$app_pid" ten.pas
# As large as the screen, as a class may have it: a side window must cover some of it.
xdotool windowmove --sync "$app_window" 0 0
xdotool windowsize --sync "$app_window" 1270 960
park_pointer
xdotool windowfocus --sync "$app_window"

press F5
# m[1] to m[4] assigned, the last of them yellow, and line 6 current.
for i in 1 2 3 4 5 6 7; do press F8; done
settled_shot "$e2e_tmp/before.png" >/dev/null
before=$(watched_pixels "$e2e_tmp/before.png")
[ "$before" -gt 100000 ] || fail "no cells, current line or screen in sight: $before pixels"

press F9
for i in $(seq 1 200); do
    questions=$(window_named "$app_pid" Questions) && break
    sleep 0.1
done
[ -n "${questions:-}" ] || fail "F9 opened no Questions window"
# Placed once its frame is known.
sleep 1
settled_shot "$e2e_tmp/after.png" >/dev/null
after=$(watched_pixels "$e2e_tmp/after.png")
if [ -n "${E2E_SHOTS:-}" ]; then
    mkdir -p "$E2E_SHOTS"
    cp "$e2e_tmp/before.png" "$e2e_tmp/after.png" "$E2E_SHOTS/"
fi
[ "$after" = "$before" ] ||
    fail "the Questions window covers what is watched: $after of $before pixels left in sight"
echo "program side windows: ok"

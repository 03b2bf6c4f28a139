#!/usr/bin/env bash
# F9 opens the Questions window; answering there with a number key shows the verdict and leaves
# the main window as it was, and F8 from there executes the statement as always.
here=$(dirname "$0")
source "$here/lib.sh"

start_window_manager
start_program --array 4,3,5,2,2
park_pointer

press F9
start=$(now)
while :; do
    questions=$(xdotool getactivewindow 2>/dev/null || true)
    [ -n "$questions" ] && [ "$questions" != "$app_window" ] &&
        [ "$(xdotool getwindowname "$questions")" = "Questions" ] && break
    awk -v t="$(since "$start")" 'BEGIN { exit !(t < 20) }' || fail "F9 opened no Questions window"
    sleep 0.1
done

# Statement 26 shown: the first comparison, m[1] > m[2], comes next.
press F5
for k in $(seq 2 26); do
    press F8
done
settled_shot "$e2e_tmp/main-before.png"

xdotool windowactivate --sync "$questions"
sleep 0.5
import -window "$questions" "png:$e2e_tmp/questions-before.png"
xdotool key 2
start=$(now)
while :; do
    sleep 0.2
    import -window "$questions" "png:$e2e_tmp/questions-after.png"
    [ "$(convert "$e2e_tmp/questions-before.png" -format '%#' info:)" != \
        "$(convert "$e2e_tmp/questions-after.png" -format '%#' info:)" ] && break
    awk -v t="$(since "$start")" 'BEGIN { exit !(t < 10) }' || fail "key 2 showed no verdict"
done
settled_shot "$e2e_tmp/main-answered.png"
[ "$(region_hash 802x634+0+0 "$e2e_tmp/main-before.png")" = \
    "$(region_hash 802x634+0+0 "$e2e_tmp/main-answered.png")" ] ||
    fail "answering changed the main window"

xdotool windowactivate --sync "$questions"
xdotool key F8
start=$(now)
while :; do
    settled_shot "$e2e_tmp/main-after.png"
    [ "$(region_hash 802x634+0+0 "$e2e_tmp/main-before.png")" != \
        "$(region_hash 802x634+0+0 "$e2e_tmp/main-after.png")" ] && break
    awk -v t="$(since "$start")" 'BEGIN { exit !(t < 10) }' ||
        fail "F8 in the Questions window executed nothing"
    sleep 0.1
done
echo "PASS"

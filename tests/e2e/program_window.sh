#!/usr/bin/env bash
# selsort FILE.pas opens the program in a window of its own, without the built-in one: F5 starts
# it, F8 steps along its listing with the current line in yellow, and Ctrl+C puts the listing on
# the clipboard, each line ended by CR LF. With E2E_SHOTS set, the screenshots are kept there.
here=$(dirname "$0")
source "$here/lib.sh"

program=$here/../ui/programs/ten.pas

start_window_manager
"$SELSORT" "$program" &
app_pid=$!
e2e_pids+=("$app_pid")
wait_window_named "$app_pid" ten.pas
# By the names themselves: xdotool's --name matches this title with any window here.
for window in $(xdotool search --onlyvisible --pid "$app_pid" --name '.' 2>/dev/null); do
    case "$(xdotool getwindowname "$window")" in
    *Сортировка*) fail "the built-in program's window opened too" ;;
    esac
done
park_pointer
sleep 0.5

# The fraction of the window's pixels that are the current line's and assigned boxes' yellow.
yellow_in() {
    convert "$1" -fill black +opaque "#$yellow" -fill white -opaque "#$yellow" -colorspace gray \
        -format '%[fx:mean]' info:
}

shot "$e2e_tmp/idle.png"
idle=$(yellow_in "$e2e_tmp/idle.png")
awk -v f="$idle" 'BEGIN { exit !(f < 0.001) }' || fail "yellow before the start: $idle"

press F5
for i in 1 2 3 4 5; do press F8; done
sleep 0.5
shot "$e2e_tmp/stepped.png"
stepped=$(yellow_in "$e2e_tmp/stepped.png")
awk -v f="$stepped" 'BEGIN { exit !(f > 0.003) }' ||
    fail "no current line or assigned cell in yellow after F5 and F8: $stepped"
if [ -n "${E2E_SHOTS:-}" ]; then
    mkdir -p "$E2E_SHOTS"
    cp "$e2e_tmp/idle.png" "$e2e_tmp/stepped.png" "$E2E_SHOTS/"
fi

press ctrl+c
copied=$e2e_tmp/copied.txt
for i in $(seq 1 30); do
    timeout 5 xclip -selection clipboard -o >"$copied" 2>/dev/null && [ -s "$copied" ] && break
    sleep 0.1
done
sed 's/$/\r/' "$program" >"$e2e_tmp/expected.txt"
cmp -s "$copied" "$e2e_tmp/expected.txt" || {
    diff <(od -c "$e2e_tmp/expected.txt") <(od -c "$copied") | head -20 >&2
    fail "the clipboard does not hold the listing"
}

press ctrl+w
wait_exit "$app_pid" 10
[ "$exit_status" = 0 ] || fail "closing the program window: exit status $exit_status"
echo "program window: ok"

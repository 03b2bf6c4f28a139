#!/usr/bin/env bash
# Closing the window through the window manager in the middle of a run ends the program with
# exit status 0 within a few seconds, also with the timer about to tick.
here=$(dirname "$0")
source "$here/lib.sh"

start_window_manager

# situation              how to get there
situations='
stepping-just-ticked     press F7; expect_line 6; expect_line 7 3
stepping-about-to-tick   press F7; expect_line 6; expect_line 7 3; sleep 0.7
paused                   press F7; expect_line 6; click_control "$button_pause"; sleep 0.3
manual                   press F5; expect_line 6; press F8; expect_line 7
'
while read -r situation setup <&3; do
    [ -n "$situation" ] || continue
    start_program
    park_pointer
    echo "$situation"
    eval "$setup"
    windows=$(xdotool search --onlyvisible --pid "$app_pid" </dev/null 2>/dev/null | wc -l)
    [ "$windows" = 1 ] || fail "$situation: $windows windows before closing, expected only the main one"
    wmctrl -i -c "$app_window"
    wait_exit "$app_pid" 5
    [ "$exit_status" = 0 ] || fail "$situation: exit status after closing: $exit_status"
    echo "  closed, exit status 0"
done 3<<<"$situations"
echo "close_running: passed"

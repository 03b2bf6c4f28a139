#!/usr/bin/env bash
# The real program starts, shows its window and ends cleanly when the window is closed.
source "$(dirname "$0")/lib.sh"
start_window_manager
start_program
[ "$(xdotool getwindowname "$app_window")" = "Сортировка выбором (упрощенный вариант)" ] ||
    fail "unexpected title"
wmctrl -i -c "$app_window"
wait_exit "$app_pid" 10
[ "$exit_status" = 0 ] || fail "exit status after close: $exit_status"
echo "smoke: passed"

#!/usr/bin/env bash
# Typing kept through crashes (kill -9), in the case named by $1: "new" (a new program), "file",
# "moved" (the file moved away), "two" (two processes on one file), "crash" (a crash just after the
# question is answered). Each time the recovered text opens in a window, is kept at once in a copy
# of that window's own, and is offered again at the next start.
here=$(dirname "$0")
source "$here/lib.sh"
case=${1:?the case to try}

# A home of its own: the recovery copies are kept under it.
export HOME=$e2e_tmp/home XDG_CONFIG_HOME=$e2e_tmp/home/.config XDG_DATA_HOME=$e2e_tmp/home/.local/share
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
copies=$XDG_DATA_HOME/selsort/recovery
program=$e2e_tmp/sum.pas
cp "$here/../ui/programs/sum.pas" "$program"

# How many visible windows of process $1 have the title $2.
windows_named() {
    local window count=0
    for window in $(xdotool search --all --onlyvisible --pid "$1" --name '.' 2>/dev/null </dev/null); do
        [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$2" ] && count=$((count + 1))
    done
    echo "$count"
}

# Starts the program with arguments $@ in the background; sets app_pid.
launch() {
    "$SELSORT" "$@" &
    app_pid=$!
    e2e_pids+=("$app_pid")
}

# kill -9 of process $1, reaped, so that clean-up never signals its number again.
crash() {
    kill -9 "$1"
    # Quietly: the shell would report the killed job.
    wait_exit "$1" 10 2>/dev/null
}

# Types $1 at the end of the text of the editor in window $app_window.
type_at_end() {
    press ctrl+End
    xdotool type --delay 20 "$1"
}

# The copies in the folder that hold $1 (and $2, a process id, when given).
copies_with() {
    local file count=0
    for file in "$copies"/*.json; do
        [ -f "$file" ] || continue
        grep -qF -- "$1" "$file" || continue
        [ -z "${2:-}" ] || grep -qF "\"pid\":$2," "$file" || continue
        count=$((count + 1))
    done
    echo "$count"
}
# Waits up to 10 s until exactly $1 copies hold $2 (written by process $3, when given).
wait_copies() {
    local i
    for i in $(seq 1 100); do
        [ "$(copies_with "$2" "${3:-}")" = "$1" ] && return 0
        sleep 0.1
    done
    fail "expected $1 copies holding \"$2\"${3:+ of process $3}, found $(copies_with "$2" "${3:-}"): $(ls "$copies" 2>&1)"
}

# Starts the program with arguments $@, answers Open to the recovery question; sets app_pid.
recover() {
    launch "$@"
    wait_window_named "$app_pid" "Recover typing"
    press Return
}

# The program started with arguments $@ asks the recovery question; then it is killed.
offered_again() {
    launch "$@"
    wait_window_named "$app_pid" "Recover typing"
    crash "$app_pid"
}

# Ctrl+N, typing $1, a crash.
type_new_and_crash() {
    launch
    wait_for_window "$app_pid" || fail "no window appeared"
    press ctrl+n
    wait_window_named "$app_pid" Untitled
    type_at_end "{ $1 }"
    wait_copies 1 "$1"
    crash "$app_pid"
}

# The file opened from the command line, typing $1, a crash.
type_file_and_crash() {
    launch "$program"
    wait_window_named "$app_pid" sum.pas
    press ctrl+e
    type_at_end "{ $1 }"
    wait_copies 1 "$1"
    crash "$app_pid"
}

start_window_manager
case $case in
new)
    type_new_and_crash typed-new
    recover
    wait_window_named "$app_pid" "Untitled*"
    # Kept at once by the new window, the old copy gone.
    wait_copies 1 typed-new "$app_pid"
    wait_copies 1 typed-new
    crash "$app_pid"
    offered_again
    ;;
file)
    type_file_and_crash typed-file
    recover
    wait_window_named "$app_pid" "sum.pas*"
    wait_copies 1 typed-file "$app_pid"
    wait_copies 1 typed-file
    crash "$app_pid"
    # Offered while the file is open from the command line: the typing goes into that one window.
    recover "$program"
    wait_window_named "$app_pid" "sum.pas*"
    wait_copies 1 typed-file "$app_pid"
    wait_copies 1 typed-file
    sleep 0.5
    [ "$(windows_named "$app_pid" "sum.pas*")" = 1 ] ||
        fail "two windows on one file: $(windows_named "$app_pid" "sum.pas*")"
    crash "$app_pid"
    offered_again "$program"
    ;;
moved)
    type_file_and_crash typed-moved
    mv "$program" "$e2e_tmp/moved.pas"
    # Untitled, the text kept all the same.
    recover
    wait_window_named "$app_pid" "Untitled*"
    wait_copies 1 typed-moved "$app_pid"
    wait_copies 1 typed-moved
    crash "$app_pid"
    offered_again
    ;;
two)
    launch "$program"
    first=$app_pid
    wait_window_named "$first" sum.pas
    press ctrl+e
    type_at_end "{ typed-first }"
    launch "$program"
    second=$app_pid
    wait_window_named "$second" sum.pas
    press ctrl+e
    type_at_end "{ typed-second }"
    wait_copies 1 typed-first "$first"
    wait_copies 1 typed-second "$second"
    crash "$first"
    crash "$second"
    # Both offered: one on the file, the other untitled beside it.
    recover
    wait_window_named "$app_pid" "sum.pas*"
    wait_window_named "$app_pid" "Untitled*"
    wait_copies 1 typed-first "$app_pid"
    wait_copies 1 typed-second "$app_pid"
    crash "$app_pid"
    offered_again
    ;;
crash)
    type_new_and_crash typed-crash
    # Killed as soon as Open is pressed, then as soon as the window is there.
    recover
    crash "$app_pid"
    offered_again
    wait_copies 1 typed-crash
    recover
    wait_window_named "$app_pid" "Untitled*"
    crash "$app_pid"
    offered_again
    wait_copies 1 typed-crash
    ;;
*)
    fail "no case $case"
    ;;
esac
echo "recovery, $case: ok"

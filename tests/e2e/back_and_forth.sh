#!/usr/bin/env bash
# Going back and forth along a run with Backspace, PageUp and PageDown shows, pixel for pixel, the
# window as it was at those statements, and F8 after them goes on with the same run.
here=$(dirname "$0")
source "$here/lib.sh"

start_window_manager
start_program
park_pointer

# The whole window's picture (a window_hash) once it has changed from $1 and then held still.
hash_after_change() {
    local before=$1 start
    start=$(now)
    while :; do
        settled_hash
        [ "$settled" != "$before" ] && return 0
        awk -v t="$(since "$start")" 'BEGIN { exit !(t < 10) }' || fail "$2 changed nothing"
        sleep 0.1
    done
}

declare -a seen=()
settled_hash
current=$settled
step_key() {
    press "$1"
    hash_after_change "$current" "$1"
    current=$settled
}

# Forward by hand to statement 16, keeping each statement's picture.
step_key F5
seen[1]=$current
for k in $(seq 2 16); do
    step_key F8
    seen[$k]=$current
done

expect_statement() {
    [ "$current" = "${seen[$1]}" ] || fail "after $2 the window is not what it showed at statement $1"
}
step_key BackSpace
expect_statement 15 "Backspace"
step_key Page_Up
expect_statement 14 "PageUp"
for k in 13 12 11 10; do
    step_key BackSpace
    expect_statement "$k" "Backspace to $k"
done
step_key Page_Down
expect_statement 11 "PageDown"
for k in 12 13 14 15 16; do
    step_key F8
    expect_statement "$k" "F8 to $k"
done

# Out of a stopped run, back into it at the statement before the end.
step_key F6
step_key BackSpace
expect_statement 16 "Backspace after Stop"
echo "back and forth over statements 1 to 16 showed the same pictures"

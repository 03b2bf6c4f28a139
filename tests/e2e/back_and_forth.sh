#!/usr/bin/env bash
# Going back and forth along a run with Backspace, PageUp and PageDown shows, pixel for pixel, the
# window as it was at those statements, and F8 after them goes on with the same run.
here=$(dirname "$0")
source "$here/lib.sh"

start_window_manager
start_program
park_pointer

# A full screenshot once the window has changed from $1 (a region hash) and then held still.
shot_after_change() {
    local before=$1 file=$2 start
    start=$(now)
    while :; do
        settled_shot "$file"
        [ "$(region_hash 802x634+0+0 "$file")" != "$before" ] && return 0
        awk -v t="$(since "$start")" 'BEGIN { exit !(t < 10) }' || fail "$3 changed nothing"
        sleep 0.1
    done
}

declare -a seen=()
settled_shot "$e2e_tmp/idle.png"
current=$(region_hash 802x634+0+0 "$e2e_tmp/idle.png")
step_key() {
    local key=$1 file=$e2e_tmp/now.png
    press "$key"
    shot_after_change "$current" "$file" "$key"
    current=$(region_hash 802x634+0+0 "$file")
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

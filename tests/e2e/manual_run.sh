#!/usr/bin/env bash
# A whole run stepped with F5 and F8: every key highlights the listing line the demonstrated
# program's control flow reaches next, for the array actually dealt (read off the cells), the
# cells end up sorted, and the run ends idle with the program's output on its screen.
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/steps.sh"

start_window_manager
start_program
park_pointer

# The idle window, before any run.
settled_shot "$e2e_tmp/idle.png"
observed=$(highlighted_line "$e2e_tmp/idle.png")
[ "$observed" = none ] || fail "line $observed highlighted before any run"
idle_ink=$(ink_fraction "$screen_text" "$screen_background" "$e2e_tmp/idle.png")
[ "$idle_ink" = 0 ] || fail "the screen is not blank before any run ($idle_ink inked)"

press F5
wait_change none || fail "F5 highlighted no line"
observed_lines=("$observed")
# Stepped by keys only, the window holds still between them: another look at each step, a full
# screenshot of those whose pictures are read below (the comparisons, writeln, the last loop).
keep_step() {
    local seen
    case $observed in
    11 | 14 | 20)
        shot "$e2e_tmp/step$1.png"
        seen=$(highlighted_line "$e2e_tmp/step$1.png")
        ;;
    *)
        seen=$(window_txt "$e2e_listing_column" | highlighted_in_column) ||
            fail "could not look at the window"
        ;;
    esac
    [ "$seen" = "$observed" ] || fail "the window changed by itself after step $1"
}
keep_step 0
# Idle and running, every button has the other state (idle: Start, Auto on; running: the rest).
buttons_become 01101 3 || fail "buttons after F5: $(button_states), expected Next, Stop, Pause enabled"

# Step until the run has ended: no line highlighted and the buttons as before the run.
presses=0
while :; do
    previous=$observed
    press F8
    presses=$((presses + 1))
    wait_change "$previous" 5 || fail "F8 press $presses did not step (line $previous stays; so far: ${observed_lines[*]})"
    keep_step "$presses"
    observed_lines+=("$observed")
    if [ "$observed" = none ] && buttons_become 10010 2; then
        cp "$e2e_tmp/shot.png" "$e2e_tmp/step$presses.png"
        break
    fi
    ((presses < 120)) || fail "the run did not end after $presses presses of F8"
done
echo "observed: ${observed_lines[*]}"

# The sequence must be one run of the program, whatever the dealt array ...
unset run_array
build_run
mismatch=$(run_mismatch)
[ -z "$mismatch" ] || fail "not a run of the program: $mismatch"
((presses + 1 == 65 + 3 * run_exchanges)) ||
    fail "$presses presses of F8 for $run_exchanges exchanges"

# ... and the very run of the array that was dealt. The Y box shows y = 2, 3, 4, 5 at the first
# four comparisons, in the same style as the cells: those are the pictures of the digits.
declare -A digit_of=()
y=2
for i in "${!observed_lines[@]}"; do
    if [ "${observed_lines[i]}" != 14 ] || ((y > 5)); then continue; fi
    digit_of[$(region_hash "$box_y" "$e2e_tmp/step$i.png")]=$y
    y=$((y + 1))
done
((${#digit_of[@]} == 4)) || fail "the Y box did not show four different digits 2..5"

# The five cell values in screenshot $1.
read_cells() {
    local box hash values=()
    for box in "${cell_boxes[@]}"; do
        hash=$(region_hash "$box" "$1")
        [ -n "${digit_of[$hash]:-}" ] || fail "a cell of $1 shows no digit 2..5"
        values+=("${digit_of[$hash]}")
    done
    echo "${values[*]}"
}
# Dealt and printed once "writeln" is reached; sorted once the last loop starts.
first_index_of() {
    local i
    for i in "${!observed_lines[@]}"; do
        [ "${observed_lines[i]}" = "$1" ] && { echo "$i"; return 0; }
    done
    fail "line $1 never highlighted"
}
printed=$(first_index_of 11)
dealt=$(read_cells "$e2e_tmp/step$printed.png")
read -r -a run_array <<<"$dealt"
echo "dealt: $dealt"
build_run
mismatch=$(run_mismatch)
[ -z "$mismatch" ] || fail "not the run of the dealt array ${run_array[*]}: $mismatch"
sorting_done=$(first_index_of 20)
sorted=$(read_cells "$e2e_tmp/step$sorting_done.png")
[ "$sorted" = "$run_sorted" ] || fail "cells after sorting ${run_array[*]}: $sorted, expected $run_sorted"

# Idle again: the cells show their unknown marks as before the run, the screen the output.
for box in "${cell_boxes[@]}" "$box_x" "$box_y" "$box_temp"; do
    [ "$(region_hash "$box" "$e2e_tmp/step$presses.png")" = "$(region_hash "$box" "$e2e_tmp/idle.png")" ] ||
        fail "region $box differs from before the run"
done
bands=$(ink_bands "$screen_text" "$screen_background" "$e2e_tmp/step$presses.png")
((bands >= 3)) || fail "the screen shows $bands lines of text, expected the array, the sorted array and the end message"

# F8 acts only while Next is enabled: now it must not start another run.
press F8
hold_line none 1.5
buttons_become 10010 1 || fail "buttons after a late F8: $(button_states)"
echo "manual_run: passed ($presses presses, $run_exchanges exchanges)"

#!/usr/bin/env bash
# Clicking the five buttons does what their keys do, Pause included: it holds the stepping by
# itself, lets Next step meanwhile, and a second click lets the steps come by themselves again.
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/steps.sh"

start_window_manager
start_program
park_pointer

# The first lines of every run, the same whatever the array.
observed_lines=()
build_run
position=-1
line_at() { echo "${run_lines[$1]}"; }

# control   what follows                    (a control of "-": no click)
steps='
start       line 6
next        step
next        step
stop        none
auto        line 6
-           step
pause       hold 2.2
next        step
pause       step
-           step
stop        none
-           hold 1.5
'
while read -r control expectation argument <&3; do
    [ -n "$control" ] || continue
    case $control in
    start) click_control "$button_start" ;;
    next) click_control "$button_next" ;;
    stop) click_control "$button_stop" ;;
    auto) click_control "$button_auto" ;;
    pause) click_control "$button_pause" ;;
    -) ;;
    *) fail "unknown control $control" ;;
    esac
    case $expectation in
    line)
        expect_line "$argument" 3
        position=0
        ;;
    step)
        # The next line of the run, within a bit more than one tick of the timer.
        expect_line "$(line_at $((position + 1)))" 3
        position=$((position + 1))
        ;;
    none)
        expect_line none 3
        position=-1
        ;;
    hold)
        # A tick may have landed just before the click took effect.
        sleep 0.3
        observe
        if ((position >= 0)) && [ "$observed" = "$(line_at $((position + 1)))" ]; then
            position=$((position + 1))
        fi
        want=none
        ((position >= 0)) && want=$(line_at "$position")
        hold_line "$want" "$argument"
        ;;
    *) fail "unknown expectation $expectation" ;;
    esac
    echo "$control: line $observed"
done 3<<<"$steps"
echo "buttons: passed"

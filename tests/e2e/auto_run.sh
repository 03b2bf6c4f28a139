#!/usr/bin/env bash
# F7 starts a run that steps by itself about once a second (or at the pace of --interval, given
# as E2E_INTERVAL_MS), following the program from its first line; F6 stops it for good.
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/steps.sh"

interval_ms=${E2E_INTERVAL_MS:-1000}
# Seconds, scaled from the bounds that hold for the one-second pace.
paced() { awk -v f="$1" -v ms="$interval_ms" 'BEGIN { printf "%.2f", f * ms / 1000 }'; }

start_window_manager
if [ "$interval_ms" = 1000 ]; then start_program; else start_program --interval "$interval_ms"; fi
park_pointer
settled_shot "$e2e_tmp/idle.png"

# Each step's time is known to lie between the start of the last look that still showed the
# line before and the end of the first look that showed it; gaps are judged by those bounds, so
# a slow screenshot on a busy machine cannot make a regular rhythm look irregular.
pressed=$(now)
press F7
expect_line 6
observed_lines=(6)
earliest=("$pressed")
latest=("$(now)")
still=$pressed
while awk -v t="$(since "$pressed")" -v l="$(paced 7)" 'BEGIN { exit !(t < l) }'; do
    look_start=$(now)
    observe
    look_end=$(now)
    case $observed in
    none | *+*) ;; # a step caught half drawn; in these steps no line is ever unhighlighted
    "${observed_lines[-1]}") still=$look_start ;;
    *)
        observed_lines+=("$observed")
        earliest+=("$still")
        latest+=("$look_end")
        still=$look_start
        ;;
    esac
    sleep 0.05
done
echo "observed: ${observed_lines[*]}"

((${#observed_lines[@]} >= 4)) || fail "only $((${#observed_lines[@]} - 1)) steps came by themselves in $(paced 7) s"
# The first steps do not depend on the dealt array.
build_run
mismatch=$(run_mismatch | grep -v 'saw (nothing)' || true)
[ -z "$mismatch" ] || fail "not the start of a run: $mismatch"
for ((i = 1; i < ${#observed_lines[@]}; i++)); do
    read -r shortest longest < <(awk -v a0="${earliest[i - 1]}" -v a1="${latest[i - 1]}" \
        -v b0="${earliest[i]}" -v b1="${latest[i]}" 'BEGIN { printf "%.2f %.2f\n", b0 - a1, b1 - a0 }')
    echo "step $i: between $shortest and $longest s after the one before"
    awk -v s="$shortest" -v l="$longest" -v a="$(paced 0.5)" -v b="$(paced 3)" 'BEGIN { exit !(l >= a && s <= b) }' ||
        fail "step $i came between $shortest and $longest s after the one before, expected about $(paced 1) s"
done
# Over all the steps the bounds are tight: on average one step a second, give or take.
n=$((${#observed_lines[@]} - 1))
read -r shortest longest < <(awk -v a0="${earliest[0]}" -v a1="${latest[0]}" -v b0="${earliest[n]}" \
    -v b1="${latest[n]}" -v n="$n" 'BEGIN { printf "%.2f %.2f\n", (b0 - a1) / n, (b1 - a0) / n }')
echo "on average between $shortest and $longest s apart"
awk -v s="$shortest" -v l="$longest" -v a="$(paced 0.7)" -v b="$(paced 2)" 'BEGIN { exit !(l >= a && s <= b) }' ||
    fail "the steps came on average between $shortest and $longest s apart, expected about $(paced 1) s"

buttons_become 00101 3 || fail "buttons while stepping by itself: $(button_states), expected Stop, Pause enabled"
press F6
expect_line none 3
buttons_become 10010 3 || fail "buttons after F6: $(button_states), expected idle"
# A tick still pending would step within a second; none may come.
hold_line none "$(paced 2.5)"
echo "auto_run: passed"

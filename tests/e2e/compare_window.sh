#!/usr/bin/env bash
# The Compare window on the real program: Ctrl+K opens it on the array chosen with --array, its
# Compare button counts the three sorts it starts with, and Copy puts the table on the clipboard;
# its Chart tab draws them over sizes 5 to 50, and Copy there gives the chart's numbers. Screenshots
# are kept as compare_window.png and compare_chart.png in COMPARE_SHOT_DIR when that is set.
here=$(dirname "$0")
source "$here/lib.sh"

start_window_manager
start_program --array 5,4,3,2,2
park_pointer
press ctrl+k
main_window=$app_window
wait_window_named "$app_pid" "Compare sorts"
compare=$app_window
app_window=$main_window
xdotool windowsize --sync "$compare" 760 560
xdotool windowfocus --sync "$compare"
xdotool key alt+o
copied=$e2e_tmp/compare.tsv
for i in $(seq 1 50); do
    xdotool key ctrl+c
    timeout 5 xclip -selection clipboard -o >"$copied" 2>/dev/null || true
    grep -q '^Insertion sort	' "$copied" && break
    sleep 0.2
done
[ "$(wc -l <"$copied")" = 4 ] || fail "the copied table has $(wc -l <"$copied") lines: $(cat "$copied")"
head -n 1 "$copied" | grep -q '^Program	Size	Array	Statements	Comparisons	Assignments to cells	Exchanges	Sorted$' ||
    fail "the copied header is: $(head -n 1 "$copied")"
grep -q '^Bubble sort	5	the chosen one	[0-9]*	10	18	9	yes$' "$copied" ||
    fail "bubble sort's row is not its counts on 5 4 3 2 2: $(cat "$copied")"
grep -q '^Insertion sort	5	the chosen one	[0-9]*	[0-9]*	[0-9]*	0	yes$' "$copied" ||
    fail "insertion sort's row: $(cat "$copied")"
if [ -n "${COMPARE_SHOT_DIR:-}" ]; then
    import -window "$compare" "png:$COMPARE_SHOT_DIR/compare_window.png" ||
        fail "could not take a screenshot"
fi
xdotool key alt+h
sizes=$e2e_tmp/sizes.tsv
for i in $(seq 1 150); do
    xdotool key ctrl+c
    timeout 5 xclip -selection clipboard -o >"$sizes" 2>/dev/null || true
    grep -q '^Size	' "$sizes" && break
    sleep 0.2
done
[ "$(wc -l <"$sizes")" = 47 ] || fail "the chart's numbers have $(wc -l <"$sizes") lines: $(head -n 3 "$sizes")"
head -n 1 "$sizes" | grep -q '^Size	Bubble sort, mean	Bubble sort, best case	Bubble sort, worst case	Selection sort, mean	' ||
    fail "the chart's header is: $(head -n 1 "$sizes")"
# Selection sort compares n(n - 1)/2 times whatever the array: 1,225 at 50.
grep -q '^50	.*	1,\?225\.0	1,\?225	' "$sizes" || fail "the chart's last row: $(tail -n 1 "$sizes")"
if [ -n "${COMPARE_SHOT_DIR:-}" ]; then
    import -window "$compare" "png:$COMPARE_SHOT_DIR/compare_chart.png" ||
        fail "could not take a screenshot of the chart"
fi
xdotool key alt+F4
kill -0 "$app_pid" || fail "closing the Compare window ended the program"
echo "compare window: ok"

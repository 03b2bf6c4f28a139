#!/usr/bin/env bash
# The trace table window on the real program: Ctrl+T opens it mid-run with the rows so far, its
# Copy puts them on the clipboard as tab-separated text, and choosing a row with the keyboard
# takes the main window to that statement; closing it leaves the run where it is.
here=$(dirname "$0")
source "$here/lib.sh"

start_window_manager
start_program --array 5,4,3,2,2
park_pointer
press F5
expect_line 6
for i in $(seq 1 29); do
    press F8
done
# Statement 30 completes the first exchange: m[y] := temp; on line 18.
expect_line 18

press ctrl+t
main_window=$app_window
wait_window_named "$app_pid" "Trace table"
trace=$app_window
app_window=$main_window
# Out of the way of the listing, which the checks read from the screen.
xdotool windowsize --sync "$trace" 400 300
xdotool windowmove --sync "$trace" 870 700

copied=$e2e_tmp/trace.tsv
xdotool windowfocus --sync "$trace"
xdotool key ctrl+c
for i in $(seq 1 50); do
    timeout 5 xclip -selection clipboard -o >"$copied" 2>/dev/null || true
    grep -q '^30	18	m\[y\] := temp;' "$copied" && break
    sleep 0.1
done
[ "$(wc -l <"$copied")" = 31 ] || fail "the copied table has $(wc -l <"$copied") lines, not a header and 30 rows"
head -n 1 "$copied" | grep -q '^Step	Line	Statement	What it did	x	y	temp	m\[1\]' ||
    fail "the copied header is: $(head -n 1 "$copied")"
sed -n 31p "$copied" | grep -q '^30	18	m\[y\] := temp;	m\[2\] := 5	1	2	5	4	5	3	2	2	$' ||
    fail "the last copied row is: $(sed -n 31p "$copied")"

# Twelve rows up from the current one is statement 18, write(m[x]:5); on line 10.
for i in $(seq 1 12); do
    xdotool key Up
done
xdotool key Return
expect_line 10

xdotool key alt+F4
for i in $(seq 1 50); do
    xdotool search --all --onlyvisible --pid "$app_pid" --name '^Trace table$' >/dev/null 2>&1 || break
    sleep 0.1
done
kill -0 "$app_pid" || fail "closing the trace table ended the program"
hold_line 10 1
press F8
expect_line 9
echo "trace window: ok"

#!/usr/bin/env bash
# The program with the real screen reader: Debian's Orca speaking through speech-dispatcher (the
# espeak-ng module, libao's null output), everything in a private home, runtime folder and D-Bus
# session. What Orca says is read from the "SPEECH OUTPUT" lines of its debug log.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/orca_lib.sh"
hear_text "Screen reader on."

# ---- The window ----

start_program
title="Сортировка выбором (упрощенный вариант)"
hear_text "$title frame."
hear_text "Экран read only text."

# Tab from the screen to each enabled button: its caption, its role, then its key.
tab_to() {
    mark
    press Tab
    hear_text "$1 push button."
    hear_text "$2."
}
tab_to Start F5
tab_to Auto F7
mark
press Tab
hear_text "Экран read only text."

# ---- Stepping by hand: every step's effect after its line ----

# The first steps of a run, as Orca should say them; "V" stands for the value dealt.
steps=("Line 6, randomize.")
for x in 1 2 3 4 5; do
    steps+=("Line 7, for x := 1 to 5 do: x := $x." "Line 8, m[x] := random(4)+2: m[$x] := V.")
done
steps+=("Line 7, for x := 1 to 5 do: x := 6, loop ends." "Line 9, for x := 1 to 5 do: x := 1.")
# Patterns: a literal with the dealt value free.
pattern_of() {
    local p
    p=$(literal "$1")
    printf '%s' "${p//:= V\\./:= ([2-5])\\.}"
}

mark
manual_from=$cursor
press F5
hear "$(pattern_of "${steps[0]}")"
dealt=()
for i in $(seq 1 12); do
    press F8
    hear "$(pattern_of "${steps[i]}")"
    [[ ${steps[i]} == *"random"* ]] && dealt+=("${heard: -2:1}")
done
[ ${#dealt[@]} -eq 5 ] || fail "expected five dealt values, heard ${dealt[*]}"

# ---- The whole state on demand ----

mark
manual_to=$cursor
press ctrl+space
state="$(literal "Line 9, for x := 1 to 5 do")"
for x in 1 2 3 4 5; do
    state+="; m\\[$x\\]: ${dealt[x - 1]}(, [a-z ]+)?"
done
state+="; X: 1, just assigned; Y: \\?!; TEMP: \\?!"
hear "$state"

# Each step said once, in order, and nothing else said as a step.
said_steps=$(spoken_between "$manual_from" "$manual_to" | grep '^Line ' || true)
[ "$(wc -l <<<"$said_steps")" -eq 13 ] || {
    show_speech
    fail "13 steps should have been said once each, Orca said: $said_steps"
}

# ---- Buttons while stepping by hand ----

tab_to Next F8
# A button pressed from the keyboard: its step is said like any other.
mark
press space
hear "$(literal "Line 10, write(m[x]:5): write ")${dealt[0]}\\."
tab_to Stop F6
tab_to Pause "no key"
mark
press Tab
hear_text "Экран read only text."

mark
press F6
hear_text "Программа закончена..."

# ---- Automatic stepping: spoken as it goes, each step once ----

mark
auto_from=$cursor
press F7
for i in 0 1 2 3 4; do
    hear "$(pattern_of "${steps[i]}")" 30
done
press F6
hear_text "Программа закончена..."
auto_steps=$(spoken_between "$auto_from" "" | grep '^Line ' || true)
auto_count=$(wc -l <<<"$auto_steps")
[ "$auto_count" -ge 5 ] || fail "automatic steps said: $auto_steps"
# Ticks go on until F6 lands, more of them on a busy machine: the steps said are the run's first
# ones, each once.
for i in $(seq 0 $((auto_count - 1))); do
    line=$(sed -n "$((i + 1))p" <<<"$auto_steps")
    if [ "$i" -lt ${#steps[@]} ]; then
        grep -Eq -- "^($(pattern_of "${steps[i]}"))\$" <<<"$line" ||
            fail "automatic step $i said as '$line', expected '${steps[i]}'"
    fi
done
[ -z "$(uniq -d <<<"$auto_steps")" ] || fail "a step said twice in a row: $auto_steps"

# ---- Orca ends ----

# Everything above was read while Orca ran, from a log flushed as it goes. Orca has once been seen
# to take more than a minute over its shutdown on a loaded machine; that is Orca's, not ours.
kill -INT "$orca_pid"
wait_exit "$orca_pid" 60
if [ "$exit_status" = timeout ]; then
    echo "warning: Orca did not end within 60 s of SIGINT; its log ends:" >&2
    tail -n 20 "$log" >&2
else
    orca_pid=
    grep -q "SPEECH OUTPUT: 'Screen reader off.'" "$log" || fail "Orca ended without its goodbye"
fi
# What Orca said, for whoever reads the test's output.
grep "SPEECH OUTPUT: " "$log" | sed 's/^[0-9:.]* - //'
echo "orca: passed"

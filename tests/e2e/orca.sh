#!/usr/bin/env bash
# The program with the real screen reader: Debian's Orca speaking through speech-dispatcher (the
# espeak-ng module, libao's null output), everything in a private home, runtime folder and D-Bus
# session. What Orca says is read from the "SPEECH OUTPUT" lines of its debug log.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "needs a session bus (dbus-run-session)"
# Orca's --replace ends every Orca of this user; never someone else's screen reader.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    fail "another Orca runs for this user"
fi

home=$e2e_tmp/home
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$e2e_tmp/run GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_RUNTIME_DIR" "$e2e_tmp/speechd-log"
chmod 700 "$XDG_RUNTIME_DIR"
# Speech-dispatcher's default audio set-up hangs at the first interrupted utterance here.
echo "default_driver=null" >"$home/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
LogLevel 2
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
EOF
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$XDG_CONFIG_HOME/speech-dispatcher/modules/"
speechd_socket=$XDG_RUNTIME_DIR/speechd.sock
speech-dispatcher -s -t 0 -C "$XDG_CONFIG_HOME/speech-dispatcher" -S "$speechd_socket" \
    -L "$e2e_tmp/speechd-log" >"$e2e_tmp/speechd.out" 2>&1 &
e2e_pids+=($!)
export SPEECHD_ADDRESS=unix_socket:$speechd_socket

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
e2e_pids+=($!)
start_window_manager

log=$e2e_tmp/orca.log
# Orca goes first, while the bus and the speech server it talks to are still there.
orca_pid=
stop_orca() {
    if [ -n "$orca_pid" ] && kill -0 "$orca_pid" 2>/dev/null; then
        kill -INT "$orca_pid"
        wait_exit "$orca_pid" 30
        [ "$exit_status" != timeout ] || kill -KILL "$orca_pid" 2>/dev/null || true
    fi
}
trap 'stop_orca; e2e_cleanup' EXIT
/usr/bin/python3 "$here/orca_launcher.py" --replace --debug-file="$log" >"$e2e_tmp/orca.out" 2>&1 &
orca_pid=$!
e2e_pids+=("$orca_pid")

# ---- Reading what Orca said ----

# Everything spoken so far, one utterance a line, each after its line number in the log.
spoken() {
    # A line is "... - SPEECH OUTPUT: 'TEXT'", mostly followed by the voice, as "{...}".
    sed -n -e "s/^.* - SPEECH OUTPUT: '\(.*\)' \{0,1\}{.*}\$/\1/p; t" \
        -e "s/^.* - SPEECH OUTPUT: '\(.*\)'\$/\1/p; t" -e "s/.*//p" "$log" 2>/dev/null |
        awk 'length($0) > 0 { print NR "\t" $0 }'
}

# The utterances after log line $1 up to line $2 (empty: to the end); with their line numbers
# when $3 is given.
spoken_between() {
    spoken | awk -F '\t' -v from="$1" -v to="$2" -v numbered="${3:-}" '
        $1 > from && (to == "" || $1 <= to) { if (numbered == "") sub(/^[0-9]+\t/, ""); print }'
}

# An extended regular expression that matches $1 literally.
literal() { printf '%s' "$1" | sed 's/[][\.*^$+?(){}|/]/\\&/g'; }

show_speech() {
    echo "--- Orca said:" >&2
    spoken | cut -f 2- | tail -n 60 >&2
    echo "--- Orca's queue overflowed $(grep -c 'DELUGE' "$log") times and skipped" \
        "$(grep -c 'Skipping object event' "$log") events as superseded" >&2
}

# Waits up to $2 seconds (default 60: Orca is slow on a busy machine) for an utterance after the
# cursor that matches the whole of ERE $1; sets heard to it and moves the cursor past it.
cursor=0
tab=$'\t'
hear() {
    local pattern=$1 limit=${2:-60} start found
    start=$(now)
    while :; do
        found=$(spoken_between "$cursor" "" numbered | grep -E -m 1 -- "^[0-9]+$tab($pattern)\$" || true)
        if [ -n "$found" ]; then
            cursor=${found%%"$tab"*}
            heard=${found#*"$tab"}
            return 0
        fi
        if ! awk -v t="$(since "$start")" -v l="$limit" 'BEGIN { exit !(t < l) }'; then
            show_speech
            fail "Orca never said /$pattern/ within $limit s"
        fi
        sleep 0.2
    done
}
hear_text() { hear "$(literal "$1")" "${2:-60}"; }

# The cursor as it is now: what is said from here on is said after what came before.
mark() { cursor=$(spoken | tail -n 1 | cut -f 1); cursor=${cursor:-0}; }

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

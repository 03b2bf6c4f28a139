# Shared by the Orca scripts, sourced after lib.sh: Debian's Orca speaking through
# speech-dispatcher (the espeak-ng module, libao's null output), everything in a private home,
# runtime folder and D-Bus session, Orca started with the environment the script runs in. What
# Orca says is read from the "SPEECH OUTPUT" lines of its debug log, $log; speech-dispatcher logs
# into $e2e_tmp/speechd-log at level $orca_speechd_log_level (default 2).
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
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel ${orca_speechd_log_level:-2}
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
# Orca looks for its speech server once, as it starts: without the socket it stays silent for
# good while its log still shows every utterance. On a busy machine the server takes a while.
wait_socket "$speechd_socket" "$e2e_tmp/speechd.out" "speech-dispatcher never listened"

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
    grep -h "SPEECH: Not available" "$log" >&2 || true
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
            # Orca logs what it would say even when nothing hears it.
            ! grep -q "SPEECH: Not available" "$log" || fail "Orca found no speech server"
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


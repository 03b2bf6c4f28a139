#!/usr/bin/env bash
# Ctrl+C while another client takes the clipboard straight back: a clipboard manager that fetches
# the listing and serves it, and a client that never answers. The window never freezes (the run
# steps on and F6 is obeyed at once), no error box appears, and what the manager serves is the
# listing. Single presses and quick triple presses.
here=$(dirname "$0")
source "$here/lib.sh"

[ -x "${CLIPBOARD_TAKER:-}" ] || fail "CLIPBOARD_TAKER must name the clipboard_taker helper"
start_window_manager

# taker   keys
cases='
answer  ctrl+c
answer  ctrl+c ctrl+c ctrl+c
silent  ctrl+c
silent  ctrl+c ctrl+c ctrl+c
'
while read -r taker keys <&3; do
    [ -n "$taker" ] || continue
    name="$taker, $keys"
    start_program
    park_pointer
    "$CLIPBOARD_TAKER" "$taker" >"$e2e_tmp/taker.log" 2>&1 &
    taker_pid=$!
    e2e_pids+=("$taker_pid")
    for i in $(seq 1 100); do
        grep -q ready "$e2e_tmp/taker.log" && break
        sleep 0.05
    done
    grep -q ready "$e2e_tmp/taker.log" || fail "$name: the clipboard taker did not start"

    press F7
    expect_line 6
    start=$(now)
    # shellcheck disable=SC2086
    xdotool windowfocus --sync "$app_window" key $keys
    # An automatic step is due within a second; a frozen window would keep line 6 or 7.
    press F6
    expect_line none 3
    echo "$name: F6 obeyed $(since "$start") s after the first Ctrl+C"

    presses=$(wc -w <<<"$keys")
    for i in $(seq 1 50); do
        [ "$(grep -c '^took' "$e2e_tmp/taker.log")" -ge 1 ] && break
        sleep 0.1
    done
    grep -q '^took' "$e2e_tmp/taker.log" || fail "$name: the taker never took the clipboard back"
    sleep 2
    [ "$(program_windows)" = 1 ] || fail "$name: a box or another window appeared"
    if [ "$taker" = answer ]; then
        timeout 5 xclip -selection clipboard -o >"$e2e_tmp/served.txt" 2>/dev/null ||
            fail "$name: the clipboard manager did not serve the text"
        cmp -s "$e2e_tmp/served.txt" "$here/listing.txt" ||
            fail "$name: the clipboard manager holds $(wc -c <"$e2e_tmp/served.txt") bytes, not the listing"
    fi
    echo "  $presses press(es), taken back $(grep -c '^took' "$e2e_tmp/taker.log") time(s), no box"

    kill "$taker_pid"
    wmctrl -i -c "$app_window"
    wait_exit "$app_pid" 10
    [ "$exit_status" = 0 ] || fail "$name: exit status after closing: $exit_status"
done 3<<<"$cases"
echo "clipboard_owners: passed"

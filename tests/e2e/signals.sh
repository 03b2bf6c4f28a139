#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the program through its event loop, as closing the window does:
# exit status 0 within a few seconds, idle or in the middle of an automatic run, and the
# listing it copied is handed to a clipboard manager on the way out.
here=$(dirname "$0")
source "$here/lib.sh"

start_window_manager

[ -x "${CLIPBOARD_TAKER:-}" ] || fail "CLIPBOARD_TAKER must name the clipboard_taker helper"
"$CLIPBOARD_TAKER" manager "$e2e_tmp/saved.txt" >"$e2e_tmp/manager.log" 2>&1 &
e2e_pids+=($!)
for i in $(seq 1 100); do
    grep -q ready "$e2e_tmp/manager.log" && break
    sleep 0.05
done
grep -q ready "$e2e_tmp/manager.log" || fail "the clipboard manager did not start"

# signal  situation
cases='
TERM      idle
INT       idle
HUP       idle
TERM      auto-run
INT       auto-run
HUP       auto-run
'
while read -r signal situation <&3; do
    [ -n "$signal" ] || continue
    start_program
    park_pointer
    [ "$situation" = idle ] || { press F7; expect_line 6; }
    press ctrl+c
    # The copy is made before the signal comes, as when a user copies and later logs out.
    for i in $(seq 1 50); do
        timeout 5 xclip -selection clipboard -o 2>/dev/null | cmp -s - "$here/listing.txt" && break
        sleep 0.1
    done
    rm -f "$e2e_tmp/saved.txt"
    kill -"$signal" "$app_pid"
    wait_exit "$app_pid" 10
    [ "$exit_status" = 0 ] || fail "SIG$signal ($situation): exit status $exit_status"
    cmp -s "$e2e_tmp/saved.txt" "$here/listing.txt" ||
        fail "SIG$signal ($situation): the clipboard manager was not handed the listing"
    echo "SIG$signal ($situation): exit status 0, listing handed to the clipboard manager"
done 3<<<"$cases"
echo "signals: passed"

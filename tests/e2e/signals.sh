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
    rm -f "$e2e_tmp/saved.txt"
    kill -"$signal" "$app_pid"
    wait_exit "$app_pid" 10
    [ "$exit_status" = 0 ] || fail "SIG$signal ($situation): exit status $exit_status"
    cmp -s "$e2e_tmp/saved.txt" "$here/listing.txt" ||
        fail "SIG$signal ($situation): the clipboard manager was not handed the listing"
    echo "SIG$signal ($situation): exit status 0, listing handed to the clipboard manager"
done 3<<<"$cases"
echo "signals: passed"

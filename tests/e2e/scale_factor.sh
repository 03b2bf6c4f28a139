#!/usr/bin/env bash
# QT_SCALE_FACTOR from 0.6 to 4 is taken as it is (below 1 the window lays itself out smaller);
# anything else (zero, negative, not a number, infinite, huge) is said in one line on standard
# error and the window starts at scale 1.
here=$(dirname "$0")
source "$here/lib.sh"

start_window_manager

# value   client area  says
cases='
0         802x634      yes
-1        802x634      yes
nan       802x634      yes
inf       802x634      yes
1000      802x634      yes
4.01      802x634      yes
1,5       802x634      yes
0.59      802x634      yes
0.6       481x380      no
0.75      602x476      no
1.25      1003x793     no
'
while read -r value size says <&3; do
    [ -n "$value" ] || continue
    QT_SCALE_FACTOR=$value "$SELSORT" 2>"$e2e_tmp/stderr" &
    app_pid=$!
    e2e_pids+=("$app_pid")
    wait_for_window "$app_pid" || fail "QT_SCALE_FACTOR=$value: no window appeared"
    [ "$(client_size)" = "$size" ] || fail "QT_SCALE_FACTOR=$value: client area $(client_size), expected $size"
    ours=$(grep -c '^selsort: ' "$e2e_tmp/stderr" || true)
    if [ "$says" = yes ]; then
        [ "$ours" = 1 ] && grep -q "^selsort: QT_SCALE_FACTOR=$value is not a number from 0.6 to 4; starting at scale 1\$" "$e2e_tmp/stderr" ||
            { cat "$e2e_tmp/stderr" >&2; fail "QT_SCALE_FACTOR=$value: not said once on standard error"; }
    else
        [ "$ours" = 0 ] || { cat "$e2e_tmp/stderr" >&2; fail "QT_SCALE_FACTOR=$value: a complaint"; }
    fi
    wmctrl -i -c "$app_window"
    wait_exit "$app_pid" 10
    [ "$exit_status" = 0 ] || fail "QT_SCALE_FACTOR=$value: exit status $exit_status"
    echo "QT_SCALE_FACTOR=$value: $size, said: $says"
done 3<<<"$cases"
echo "scale_factor: passed"

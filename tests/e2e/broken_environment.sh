#!/usr/bin/env bash
# A broken environment ends the program with exit status 1 and exactly one line on standard
# error that names the problem: no display at all, a display nobody serves, a platform plugin
# that does not exist or cannot be loaded, and an X server that accepts the connection but never
# answers (a stopped Xvfb), given up after 10 s.
here=$(dirname "$0")
source "$here/lib.sh"

# A display number that no server has.
free=900
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

# A platform plugin whose library cannot be loaded: a library it needs is not a library.
mkdir "$e2e_tmp/lib"
printf 'not a library' >"$e2e_tmp/lib/libQt6XcbQpa.so.6"

start_private_x 640x480
live=$DISPLAY
start_private_x 640x480
stopped=$DISPLAY
stopped_pid=$xvfb_pid
kill -STOP "$stopped_pid"
stopped_cleanup() { kill -CONT "$stopped_pid" 2>/dev/null || true; e2e_cleanup; }
trap stopped_cleanup EXIT

# case            limit  environment                                              expected line
cases="
no-display        10     -u DISPLAY -u WAYLAND_DISPLAY                             no display found: neither DISPLAY nor WAYLAND_DISPLAY is set
no-x-display      10     -u DISPLAY WAYLAND_DISPLAY=nowhere QT_QPA_PLATFORM=xcb    cannot open an X display: DISPLAY is not set
unreachable       10     DISPLAY=:$free                                            cannot open the X display \":$free\" (DISPLAY)
missing-plugin    10     DISPLAY=$live QT_QPA_PLATFORM=nonesuch                    the Qt platform plugin \"nonesuch\" could not be started: Could not find the Qt platform plugin \"nonesuch\" in \"\"
unloadable-plugin 10     DISPLAY=$live LD_LIBRARY_PATH=$e2e_tmp/lib                the Qt platform plugin could not be started: Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.
stopped-server    25     DISPLAY=$stopped                                          the display server (DISPLAY=$stopped) did not answer within 10 s
"
while read -r name limit rest <&3; do
    [ -n "$name" ] || continue
    # Up to the first word that is neither an option of env nor an assignment: the line.
    environment=()
    read -ra words <<<"$rest"
    i=0
    while [ $i -lt ${#words[@]} ]; do
        case ${words[i]} in
        -u) environment+=(-u "${words[i + 1]}"); i=$((i + 2)) ;;
        *=*) environment+=("${words[i]}"); i=$((i + 1)) ;;
        *) break ;;
        esac
    done
    expected=${words[*]:i}
    start=$(now)
    env "${environment[@]}" "$SELSORT" >/dev/null 2>"$e2e_tmp/stderr" &
    pid=$!
    e2e_pids+=("$pid")
    wait_exit "$pid" "$limit"
    took=$(since "$start")
    [ "$exit_status" = 1 ] || { cat "$e2e_tmp/stderr" >&2; fail "$name: exit status $exit_status, expected 1"; }
    lines=$(wc -l <"$e2e_tmp/stderr")
    [ "$lines" = 1 ] || { cat "$e2e_tmp/stderr" >&2; fail "$name: $lines lines on standard error, expected one"; }
    said=$(cat "$e2e_tmp/stderr")
    [ "$said" = "selsort: $expected" ] || fail "$name: said \"$said\", expected \"selsort: $expected\""
    echo "$name: exit 1 after $took s: $said"
done 3<<<"$cases"
echo "broken_environment: passed"

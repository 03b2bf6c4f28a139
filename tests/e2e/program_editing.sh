#!/usr/bin/env bash
# Editing a program as a teacher would: a program with an error opens in the editor, the error is
# mended by typing, the program is killed before it is saved, and the next start offers the typing
# back; F5 then runs the mended text, and Ctrl+S writes it to the file. With E2E_SHOTS set, the
# screenshots are kept there.
here=$(dirname "$0")
source "$here/lib.sh"

# A home of its own: the recovery copies and the recent programs are kept under it.
export HOME=$e2e_tmp/home XDG_CONFIG_HOME=$e2e_tmp/home/.config XDG_DATA_HOME=$e2e_tmp/home/.local/share
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
program=$e2e_tmp/broken.pas
cp "$here/../ui/programs/broken.pas" "$program"
grep -q '^var x: integer$' "$program" || fail "the fixture has changed"

start_window_manager
"$SELSORT" "$program" &
app_pid=$!
e2e_pids+=("$app_pid")
wait_window_named "$app_pid" broken.pas
park_pointer
sleep 0.5
shot "$e2e_tmp/errors.png"

# The missing semicolon at the end of line 2; then the recovery copy that holds it.
press ctrl+Home
press Down
press End
press semicolon
copies=$XDG_DATA_HOME/selsort/recovery
for i in $(seq 1 300); do
    grep -qsF 'var x: integer;' "$copies"/*.json && break
    sleep 0.1
done
grep -qsF 'var x: integer;' "$copies"/*.json || fail "no recovery copy holds the typing: $(ls "$copies" 2>&1)"
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true

"$SELSORT" &
app_pid=$!
e2e_pids+=("$app_pid")
wait_window_named "$app_pid" "Recover typing"
shot "$e2e_tmp/offered.png"
press Return
# Its changes are not saved yet: the title says so.
wait_window_named "$app_pid" "broken.pas*"
sleep 0.5
# The text offered back is the mended program: F5 leaves the editor for its run.
press F5
sleep 0.5
press F5
press F8
sleep 0.5
shot "$e2e_tmp/running.png"
yellow=$(convert "$e2e_tmp/running.png" -fill black +opaque "#FFFF00" -fill white -opaque "#FFFF00" \
    -colorspace gray -format '%[fx:mean]' info:)
awk -v f="$yellow" 'BEGIN { exit !(f > 0.002) }' || fail "the mended program is not running: $yellow"
grep -q '^var x: integer$' "$program" || fail "the file changed before it was saved"

press ctrl+e
press ctrl+s
for i in $(seq 1 50); do
    grep -q '^var x: integer;$' "$program" && break
    sleep 0.1
done
grep -q '^var x: integer;$' "$program" || fail "Ctrl+S did not write the mended text"
wait_window_named "$app_pid" broken.pas
if [ -n "${E2E_SHOTS:-}" ]; then
    mkdir -p "$E2E_SHOTS"
    cp "$e2e_tmp/errors.png" "$e2e_tmp/offered.png" "$e2e_tmp/running.png" "$E2E_SHOTS/"
fi

# Asked to end (a logout), the program ends with the typing unsaved, asking nothing.
press End
press space
kill -TERM "$app_pid"
wait_exit "$app_pid" 10
[ "$exit_status" = 0 ] || fail "SIGTERM with unsaved typing: exit status $exit_status"
echo "program editing: ok"

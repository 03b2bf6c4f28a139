#!/usr/bin/env bash
# Ctrl+C copies the listing by the key's place whatever the keyboard layout: the key where the US
# layout has C gives a Cyrillic letter under a Russian layout, alone (ru) or beside a Latin one
# (us,ru with the Russian group active). The same key without Ctrl, or another letter with Ctrl,
# copies nothing. xdotool sends a letter of the second group by switching the server to that
# group for the key (Qt logs the change of layout), so "us,ru" is pressed with Russian active.
here=$(dirname "$0")
source "$here/lib.sh"

start_window_manager
start_program
park_pointer

# Owns the clipboard with other text; the xclip serving it ends once the program takes it over.
fill_clipboard() {
    printf 'not the listing' >"$e2e_tmp/other.txt"
    xclip -quiet -selection clipboard -i "$e2e_tmp/other.txt" >/dev/null 2>&1 &
    e2e_pids+=($!)
    local i
    for i in $(seq 1 50); do
        [ "$(timeout 5 xclip -selection clipboard -o 2>/dev/null)" = "not the listing" ] && return 0
        sleep 0.1
    done
    fail "could not fill the clipboard"
}

# layout  keys               expected
cases='
us        ctrl+c             listing
ru        ctrl+Cyrillic_es   listing
ru        Cyrillic_es        unchanged
ru        ctrl+Cyrillic_em   unchanged
us,ru     ctrl+Cyrillic_es   listing
ru,us     ctrl+Cyrillic_es   listing
'
while read -r layout keys expected <&3; do
    [ -n "$layout" ] || continue
    name="$layout, $keys"
    setxkbmap -layout "$layout" || fail "$name: setxkbmap failed"
    [ "$(setxkbmap -query | awk '/^layout:/ { print $2 }')" = "$layout" ] ||
        fail "$name: the layout did not change"
    fill_clipboard
    press "$keys"
    copied=$e2e_tmp/copied.txt
    # Long enough for a loaded machine; the rows that expect no change wait it out.
    for i in $(seq 1 40); do
        timeout 5 xclip -selection clipboard -o >"$copied" 2>/dev/null || true
        [ "$(cat "$copied")" != "not the listing" ] && break
        sleep 0.1
    done
    if [ "$expected" = listing ]; then
        cmp -s "$copied" "$here/listing.txt" ||
            fail "$name: the clipboard holds $(head -c 40 "$copied"), not the listing"
    else
        [ "$(cat "$copied")" = "not the listing" ] ||
            fail "$name: the clipboard changed to $(head -c 40 "$copied")"
    fi
    [ "$(program_windows)" = 1 ] || fail "$name: a box or another window appeared"
    echo "$name: $expected"
done 3<<<"$cases"
setxkbmap -layout us
echo "keyboard_layouts: passed"

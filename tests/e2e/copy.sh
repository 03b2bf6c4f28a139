#!/usr/bin/env bash
# Ctrl+C puts the listing on the clipboard, 22 lines each ended by CR LF, byte for byte, whatever
# the window is doing, even while text of the screen is selected.
here=$(dirname "$0")
source "$here/lib.sh"

expected=$here/listing.txt

start_window_manager
start_program
park_pointer

# Owns the clipboard with other text, so that only a copy by the program can replace it. The
# xclip serving it ends by itself once the program takes the clipboard over.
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

# Selects the whole text of the program's screen by dragging across it.
select_screen_text() {
    xdotool mousemove --sync --window "$app_window" 356 382 mousedown 1
    xdotool mousemove --sync --window "$app_window" 770 560
    xdotool mouseup 1
    park_pointer
    local i
    for i in $(seq 1 30); do
        timeout 5 xclip -selection primary -o 2>/dev/null | grep -q 'Программа закончена' && return 0
        sleep 0.1
    done
    fail "no text of the screen got selected"
}

# situation   how to get there
situations='
idle          :
manual-run    press F5; expect_line 6; press F8; expect_line 7
auto-run      press F6; expect_line none; press F7; expect_line 6
selection     press F6; expect_line none; select_screen_text
'
while read -r situation setup <&3; do
    [ -n "$situation" ] || continue
    eval "$setup"
    fill_clipboard
    press ctrl+c
    copied=$e2e_tmp/copied.txt
    for i in $(seq 1 30); do
        timeout 5 xclip -selection clipboard -o >"$copied" 2>/dev/null || true
        [ "$(cat "$copied")" != "not the listing" ] && break
        sleep 0.1
    done
    if ! cmp -s "$copied" "$expected"; then
        echo "clipboard ($situation):" >&2
        od -c "$copied" | head -n 20 >&2
        fail "Ctrl+C ($situation) did not copy the listing ($(wc -c <"$copied") bytes, expected $(wc -c <"$expected"))"
    fi
    echo "$situation: copied"
done 3<<<"$situations"
echo "copy: passed"

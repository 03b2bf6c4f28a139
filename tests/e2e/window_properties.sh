#!/usr/bin/env bash
# What the window tells the window manager: its title, a fixed client size of 802 x 634, no
# minimise or maximise, its class, and that it can be asked to close.
here=$(dirname "$0")
source "$here/lib.sh"

start_window_manager
start_program

title=$(xprop -id "$app_window" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')
[ "$title" = "Сортировка выбором (упрощенный вариант)" ] || fail "title: $title"

read -r width height < <(xwininfo -id "$app_window" |
    awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')
[ "$width x $height" = "802 x 634" ] || fail "client area $width x $height, expected 802 x 634"

hints=$(xprop -id "$app_window" -notype WM_NORMAL_HINTS)
grep -q 'program specified minimum size: 802 by 634$' <<<"$hints" || fail "minimum size: $hints"
grep -q 'program specified maximum size: 802 by 634$' <<<"$hints" || fail "maximum size: $hints"

# The window manager keeps it at that size when asked for another.
xdotool windowsize "$app_window" 1000 800
sleep 0.5
read -r width height < <(xwininfo -id "$app_window" |
    awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')
[ "$width x $height" = "802 x 634" ] || fail "resized to $width x $height"

class=$(xprop -id "$app_window" -notype WM_CLASS)
grep -q '"selsort"' <<<"$class" || fail "class: $class"

protocols=$(xprop -id "$app_window" -notype WM_PROTOCOLS)
grep -q 'WM_DELETE_WINDOW' <<<"$protocols" || fail "protocols: $protocols"

# _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status. Flag bit 0 says the
# functions are given, bit 1 the decorations; in either field bit 0 ("all") inverts the rest.
read -r flags functions decorations < <(xprop -id "$app_window" -notype _MOTIF_WM_HINTS |
    sed -n 's/^_MOTIF_WM_HINTS = //p' | tr -d ',' | awk '{ print $1, $2, $3 }')
[ -n "$decorations" ] || fail "no _MOTIF_WM_HINTS"
effective() { # value given all-bits
    if ! (($2)); then
        echo "$3"
    elif (($1 & 1)); then
        echo $(($3 & ~$1))
    else
        echo $(($1))
    fi
}
functions=$(effective "$functions" "$((flags & 1))" 62)
decorations=$(effective "$decorations" "$((flags & 2))" 126)
# field        bit  name      wanted
motif_bits='
functions      4    move      yes
functions      8    minimise  no
functions      16   maximise  no
functions      32   close     yes
decorations    8    title     yes
decorations    32   minimise  no
decorations    64   maximise  no
'
while read -r field bit name wanted <&3; do
    [ -n "$field" ] || continue
    value=${!field}
    has=no
    ((value & bit)) && has=yes
    [ "$has" = "$wanted" ] || fail "Motif $field: $name is $has, expected $wanted (flags $flags, $field $value)"
done 3<<<"$motif_bits"
echo "window_properties: passed"

# Shared by the end-to-end scripts: a private X server with a window manager, the real program,
# and clean-up of everything they started, by process id. The program is driven only by real
# input (XTEST keys and pointer) and observed only from outside: window properties, screenshots,
# the clipboard.
set -euo pipefail

# The program's texts follow the locale; the scripts expect English unless they choose otherwise.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
# ImageMagick starts a thread for each processor at every call, for images of a few hundred
# pixels; one is quicker, and leaves the processors to the program being looked at.
export MAGICK_THREAD_LIMIT=1

e2e_pids=()
e2e_tmp=$(mktemp -d "${TMPDIR:-/tmp}/selsort-e2e.XXXXXX")
# Settings of a script's own: a window's size kept by one run never opens the next one's.
export XDG_CONFIG_HOME=$e2e_tmp/config
mkdir -p "$XDG_CONFIG_HOME"
e2e_cleanup() {
    local pid
    for pid in "${e2e_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${e2e_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$e2e_tmp"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts openbox on the current display and waits until it manages windows; $1, if given, is
# an openbox configuration file to use instead of the installed one.
start_window_manager() {
    local attempt i pid log="$e2e_tmp/openbox.log"
    # Openbox has been seen to exit at start-up now and then; a fresh one comes up.
    for attempt in 1 2 3; do
        openbox --sm-disable ${1:+--config-file "$1"} >>"$log" 2>&1 &
        pid=$!
        e2e_pids+=("$pid")
        # Generous: on a busy machine openbox can take seconds to come up.
        for i in $(seq 1 300); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        echo "openbox attempt $attempt did not come up" >&2
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    cat "$log" >&2
    fail "openbox did not start"
}

# Starts the program with arguments $@; sets app_pid and app_window.
start_program() {
    "$SELSORT" "$@" &
    app_pid=$!
    e2e_pids+=("$app_pid")
    # Polled: xdotool's search ends at an X error when a window goes while it walks the tree.
    wait_for_window "$app_pid" || fail "no window appeared"
}

# Waits up to $2 seconds for process $1, a child of this shell, to end; sets exit_status
# to its exit status, or to "timeout".
wait_exit() {
    local pid=$1 limit=$2 i
    exit_status=timeout
    for i in $(seq 1 $((limit * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            exit_status=0
            wait "$pid" || exit_status=$?
            # Reaped: its id may be reused, so clean-up must not signal it any more.
            local kept=() other
            for other in "${e2e_pids[@]}"; do
                [ "$other" = "$pid" ] || kept+=("$other")
            done
            e2e_pids=("${kept[@]}")
            return 0
        fi
        sleep 0.1
    done
}

# ---- Geometry of the window's client area, in pixels ----

# Listing line n (1..22) is a label at content y listing_tops[n-1], 33 px tall, overlapping the
# next one; the content sits 1 + 2 px in (panel bevel, sunken scroll frame) and shows 575 px, so
# of line 21 (drawn over line 20) only the top row is in view and line 22 not at all.
listing_tops=(1 29 58 87 115 144 173 201 230 259 287 316 345 373 402 431 459 488 517 545 574 603)
# Left of every line's text (every line that can be highlighted is indented); rows in the middle
# of the band no neighbour overlaps, and line 21's one visible row.
listing_sample_x=12
listing_sample_rows=()
for e2e_top in "${listing_tops[@]:0:20}"; do listing_sample_rows+=($((3 + e2e_top + 16))); done
listing_sample_rows+=($((3 + 574)))
unset e2e_top

# Buttons (bottom panel at 0,581) as crop geometries WxH+X+Y.
button_start=81x43+9+587
button_next=75x43+90+587
button_stop=75x43+165+587
button_auto=81x43+258+587
button_pause=81x43+338+587

# The program's screen: the text area inside its frame, without the scroll bar.
screen_text=416x189+356+382
screen_background=FFFBF0

# Labels of 81x81 drawn alike: the array cells and the variables X, Y, TEMP.
cell_boxes=(81x81+362+41 81x81+448+41 81x81+535+41 81x81+621+41 81x81+708+41)
box_x=81x81+360+188
box_y=81x81+451+188
box_temp=81x81+541+188

yellow=FFFF00

# ---- Input ----

# Presses a key with the program's window focused, as a user would.
press() {
    xdotool windowfocus --sync "$app_window"
    xdotool key "$1"
}

# Keeps the pointer off the window, so no control is drawn hovered.
park_pointer() {
    # --sync waits for a motion, which never comes when the pointer is there already.
    xdotool getmouselocation | grep -q '^x:1279 y:1023 ' || xdotool mousemove --sync 1279 1023
}

# Clicks at client coordinates X,Y, then parks the pointer again.
click_client() {
    xdotool mousemove --sync --window "$app_window" "$1" "$2" click 1
    park_pointer
}

# Clicks the middle of a control given as a crop geometry WxH+X+Y.
click_control() {
    local w h x y
    IFS='x+' read -r w h x y <<<"$1"
    click_client $((x + w / 2)) $((y + h / 2))
}

# ---- Observation ----

now() { date +%s.%N; }

# Seconds since $1 (a value of now), as a decimal.
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }

# Waits up to 30 s for the server that listens on socket $1; fails with its log $2 and the
# message $3 when it never does.
wait_socket() {
    local i
    for i in $(seq 1 300); do
        [ -S "$1" ] && return 0
        sleep 0.1
    done
    cat "$2" >&2
    fail "$3"
}

# Screenshot of the window's client area into $1 (default: $e2e_tmp/shot.png).
shot() {
    local file=${1:-$e2e_tmp/shot.png}
    import -window "$app_window" "png:$file" 2>/dev/null || fail "could not take a screenshot"
}

# RRGGBB of client pixel X,Y in screenshot $3 (default: the last shot).
pixel() {
    convert "${3:-$e2e_tmp/shot.png}" -crop "1x1+$1+$2" +repage -depth 8 txt:- |
        awk 'NR == 2 { sub(/^#/, "", $3); print substr($3, 1, 6) }'
}

# A hash of the pixels of region WxH+X+Y of screenshot $2 (default: the last shot).
region_hash() {
    convert "${2:-$e2e_tmp/shot.png}" -crop "$1" +repage -format '%#' info:
}

# Fraction (0..1) of the pixels of region $1 of screenshot $3 that are not colour $2 (RRGGBB).
ink_fraction() {
    convert "${3:-$e2e_tmp/shot.png}" -crop "$1" +repage -fill white -opaque "#$2" \
        -fill black +opaque white -colorspace gray -format '%[fx:1-mean]' info:
}

# Which listing line of screenshot $1 (default: the last shot) has the yellow background: its
# number, "none", or the numbers joined by "+" when several have.
highlighted_line() {
    convert "${1:-$e2e_tmp/shot.png}" -crop "$(listing_column)" +repage -depth 8 txt:- |
        highlighted_in_column
}

# The column of the client area that holds every sampled row of the listing, as a crop geometry.
listing_column() { echo "1x$((listing_sample_rows[-1] + 1))+$listing_sample_x+0"; }
e2e_listing_column=$(listing_column)

# Reads that column as ImageMagick's txt: format and prints what highlighted_line prints.
highlighted_in_column() {
    awk -v rows="${listing_sample_rows[*]}" -v want="$yellow" '
        NR > 1 { split($1, at, /[,:]/); colour[at[2]] = toupper(substr($3, 2, 6)) }
        END {
            n = split(rows, row, " ")
            found = ""
            for (i = 1; i <= n; i++)
                if (colour[row[i]] == want) found = found (found == "" ? "" : "+") i
            print found == "" ? "none" : found
        }'
}

# Sets observed to the line highlighted on screen now. Grabs only the listing's column, which
# costs half a full screenshot: on a busy machine looks must stay well apart from the steps.
observe() {
    observed=$(window_txt "$e2e_listing_column" | highlighted_in_column) ||
        fail "could not look at the window"
}

# The pixels of region $1 (WxH+X+Y) of the window as it is now, in ImageMagick's txt: format.
# window_pixels (helpers/) reads them in one request, import only after starting up for a third
# of a second of processor time; import where the helper is not built.
window_txt() {
    if [ -n "${WINDOW_PIXELS:-}" ]; then
        "$WINDOW_PIXELS" "$app_window" txt "$1" 2>/dev/null
    else
        import -window "$app_window" -crop "$1" -depth 8 txt:- 2>/dev/null
    fi
}

# A hash of the pixels of region $1 (WxH+X+Y) of the window as it is now; comparable only with
# others of this function.
window_hash() {
    if [ -n "${WINDOW_PIXELS:-}" ]; then
        "$WINDOW_PIXELS" "$app_window" hash "$1" 2>/dev/null
    else
        import -window "$app_window" -crop "$1" +repage -format '%#' info: 2>/dev/null
    fi
}

# Waits up to $2 seconds (default 5) until the highlighted line differs from $1 and stays so on a
# second look; sets observed. Returns 1 if it does not change.
wait_change() {
    local before=$1 limit=${2:-5} start first
    start=$(now)
    while :; do
        observe
        if [ "$observed" != "$before" ]; then
            first=$observed
            sleep 0.1
            observe
            [ "$observed" = "$first" ] && return 0
        fi
        awk -v t="$(since "$start")" -v l="$limit" 'BEGIN { exit !(t < l) }' || return 1
        sleep 0.05
    done
}

# Fails unless line $1 ("none" for no line) is highlighted within $2 seconds (default 5).
expect_line() {
    local want=$1 limit=${2:-5} start
    start=$(now)
    while :; do
        observe
        [ "$observed" = "$want" ] && return 0
        awk -v t="$(since "$start")" -v l="$limit" 'BEGIN { exit !(t < l) }' ||
            fail "expected line $want highlighted, saw $observed"
        sleep 0.05
    done
}

# Fails if the highlighted line is not $1 at any look during the next $2 seconds.
hold_line() {
    local want=$1 limit=$2 start
    start=$(now)
    while awk -v t="$(since "$start")" -v l="$limit" 'BEGIN { exit !(t < l) }'; do
        observe
        [ "$observed" = "$want" ] || fail "line $want should have stayed highlighted, saw $observed after $(since "$start") s"
        sleep 0.1
    done
}

# Number of separate bands of rows that hold anything but colour $2 (RRGGBB) in region $1 of
# screenshot $3 (default: the last shot): lines of text, where they do not touch.
ink_bands() {
    local height=${1#*x}
    height=${height%%+*}
    convert "${3:-$e2e_tmp/shot.png}" -crop "$1" +repage -fill white -opaque "#$2" \
        -fill black +opaque white -colorspace gray -scale "1x$height!" -depth 8 txt:- |
        awk 'NR > 1 { ink = $3 != "#FFFFFF"; if (ink && !before) bands++; before = ink }
             END { print bands + 0 }'
}

# Which of Start, Next, Stop, Auto, Pause look enabled (1) or disabled (0) in screenshot $1
# (default: the last shot), as five digits. Each button is compared with the idle window in
# $e2e_tmp/idle.png, where exactly Start and Auto are enabled, so this holds only while the
# pointer is parked and no button has the focus.
declare -A e2e_idle_button=()
button_states() {
    local file=${1:-$e2e_tmp/shot.png} states="" i
    local -a boxes=("$button_start" "$button_next" "$button_stop" "$button_auto" "$button_pause")
    local -a idle=(1 0 0 1 0)
    [ -f "$e2e_tmp/idle.png" ] || fail "button_states needs the idle window in $e2e_tmp/idle.png"
    for i in 0 1 2 3 4; do
        [ -n "${e2e_idle_button[$i]:-}" ] ||
            e2e_idle_button[$i]=$(region_hash "${boxes[i]}" "$e2e_tmp/idle.png")
        if [ "$(region_hash "${boxes[i]}" "$file")" = "${e2e_idle_button[$i]}" ]; then
            states+=${idle[i]}
        else
            states+=$((1 - idle[i]))
        fi
    done
    echo "$states"
}

# Waits up to $2 seconds until button_states of a fresh screenshot is $1; returns 1 if not.
# A key's effects reach the screen in more than one piece, so the buttons may lag the listing.
buttons_become() {
    local want=$1 limit=$2 start
    start=$(now)
    while :; do
        shot
        [ "$(button_states)" = "$want" ] && return 0
        awk -v t="$(since "$start")" -v l="$limit" 'BEGIN { exit !(t < l) }' || return 1
        sleep 0.1
    done
}

# Waits up to $4 seconds (default 10) until region $2 (WxH+X+Y) of a fresh screenshot into $3
# differs from that of screenshot $1; returns 1 if it never does.
wait_shot_change() {
    local before start
    before=$(region_hash "$2" "$1")
    start=$(now)
    while :; do
        shot "$3"
        [ "$(region_hash "$2" "$3")" != "$before" ] && return 0
        awk -v t="$(since "$start")" -v l="${4:-10}" 'BEGIN { exit !(t < l) }' || return 1
        sleep 0.1
    done
}

# Waits up to $1 seconds (default 10) until a window other than the program's main window is
# the active one, as a dialog is once it takes the keys; returns 1 if none becomes so.
wait_other_active() {
    local start active
    start=$(now)
    while :; do
        active=$(xdotool getactivewindow 2>/dev/null || true)
        [ -n "$active" ] && [ "$active" != "$app_window" ] && return 0
        awk -v t="$(since "$start")" -v l="${1:-10}" 'BEGIN { exit !(t < l) }' || return 1
        sleep 0.05
    done
}

# Takes screenshots into $1 until two in a row are alike, so that it shows the window fully
# drawn; fails after 10 s.
settled_shot() {
    local start before="" after
    start=$(now)
    while :; do
        shot "$1"
        after=$(region_hash 802x634+0+0 "$1")
        [ "$after" = "$before" ] && return 0
        before=$after
        awk -v t="$(since "$start")" 'BEGIN { exit !(t < 10) }' || fail "the window never held still"
        sleep 0.2
    done
}

# As settled_shot, with no file: looks at the whole window until two looks in a row are alike,
# and sets settled to the hash of that picture (window_hash); fails after 10 s.
settled_hash() {
    local start before=""
    start=$(now)
    while :; do
        settled=$(window_hash 802x634+0+0) || fail "could not look at the window"
        [ "$settled" = "$before" ] && return 0
        before=$settled
        awk -v t="$(since "$start")" 'BEGIN { exit !(t < 10) }' || fail "the window never held still"
        sleep 0.2
    done
}

# ---- Servers and clients of the scripts' own ----

# Starts a private Xvfb with one screen of $1 (WxH) and points DISPLAY at it; sets xvfb_pid.
# Xvfb picks a free display number itself, so nothing collides with other servers.
start_private_x() {
    local fifo=$e2e_tmp/displayfd i number=""
    rm -f "$fifo"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${1}x24" 3>"$fifo" 2>>"$e2e_tmp/xvfb.log" &
    xvfb_pid=$!
    e2e_pids+=("$xvfb_pid")
    for i in $(seq 1 200); do
        number=$(cat "$fifo" 2>/dev/null || true)
        [ -n "$number" ] && break
        sleep 0.05
    done
    [ -n "$number" ] || fail "Xvfb did not start"
    export DISPLAY=":$number"
    for i in $(seq 1 200); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    fail "Xvfb on $DISPLAY does not answer"
}

# Number of visible windows of the program: 1 is its main window alone, more is a box or more.
program_windows() {
    xdotool search --onlyvisible --pid "$app_pid" </dev/null 2>/dev/null | wc -l
}

# Client area size of the program's window as WxH.
client_size() {
    xwininfo -id "$app_window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# The visible window of process $1 whose title is $2 exactly. --all: else xdotool takes a window
# of either the process or the name, another process's too.
window_named() {
    local window
    for window in $(xdotool search --all --onlyvisible --pid "$1" --name '.' 2>/dev/null </dev/null); do
        [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$2" ] && echo "$window" && return 0
    done
    return 1
}

# Waits up to 20 s for window_named $1 $2, into app_window.
wait_window_named() {
    local i
    for i in $(seq 1 200); do
        app_window=$(window_named "$1" "$2") && return 0
        kill -0 "$1" 2>/dev/null || fail "the program ended before a window \"$2\" appeared"
        sleep 0.1
    done
    fail "no window \"$2\" appeared"
}

# Waits up to 20 s for process $1's main window and sets app_window. Searches again after a
# failed search: the program may create its application object twice (to start at a scale that
# fits), and a window that goes away during a search makes xdotool fail.
wait_for_window() {
    local i
    app_window=""
    for i in $(seq 1 200); do
        app_window=$(xdotool search --onlyvisible --pid "$1" --name 'Сортировка' 2>/dev/null </dev/null | head -n 1) || true
        [ -n "$app_window" ] && return 0
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

#!/usr/bin/env bash
# Any program's window and its editor with the real screen reader, Orca (set up as in orca.sh,
# shared in orca_lib.sh): the window's controls as Tab reaches them, the steps of
# `selsort FILE.pas` and the run-time error that ends its run, said with their lines; a program
# that does not check opening in the editor, the number of errors said with the text, each entry
# of the error list said as the keys move through it, and an entry taking the cursor to its
# place, read back over AT-SPI; then the same in Russian (--lang ru). What Orca says is read from
# the "SPEECH OUTPUT" lines of its debug log.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/orca_lib.sh"
hear_text "Screen reader on."

# Three statements, then a division by zero.
cat >"$e2e_tmp/steps.pas" <<'EOF'
program Steps;
var a: array[1..3] of integer;
    i, d: integer;
begin
  i := 2;
  a[i] := 5;
  d := 0;
  a[1] := a[i] div d;
end.
EOF
# Two statements, then an index out of the array's bounds.
cat >"$e2e_tmp/bounds.pas" <<'EOF'
program Bounds;
var a: array[1..3] of integer;
    i: integer;
begin
  i := 3;
  a[i] := 1;
  a[i + 1] := 2;
end.
EOF
# Two names never declared: it does not check.
cat >"$e2e_tmp/wrong.pas" <<'EOF'
program Wrong;
var x: integer;
begin
  x := y;
  x := z + 1;
end.
EOF

# Runs selsort with the arguments $2... and the program $1, and waits for its window, which is
# named after the file; Orca says the name as the window comes up.
open_program() {
    local file=$1 name i
    shift
    name=$(basename "$file")
    mark
    "$SELSORT" "$@" "$file" &
    app_pid=$!
    e2e_pids+=("$app_pid")
    app_window=
    for i in $(seq 1 200); do
        app_window=$(window_named "$app_pid" "$name") && break
        sleep 0.1
    done
    [ -n "$app_window" ] || fail "no window $name appeared"
    hear_text "$name frame."
}

close_program() {
    press ctrl+w
    wait_exit "$app_pid" 20
    [ "$exit_status" = 0 ] || fail "closing the program's window: exit status $exit_status"
}

# Waits for each of the utterances $@ in turn, literally and with or without the full stop Orca
# may add.
hear_each() {
    local text
    for text in "$@"; do hear "$(literal "$text")\\.?"; done
}

# Presses F5, then F8 for each further step, and hears each of the utterances $@ after its key:
# the steps, the last one the run-time error. Each is said once.
run_hearing() {
    local from i count
    mark
    from=$cursor
    for i in $(seq 1 $#); do
        if [ "$i" = 1 ]; then press F5; else press F8; fi
        hear_each "${!i}"
    done
    count=$(spoken_between "$from" "" | grep -c -E -e "^(Line|Строка) [0-9]+, " -e '^(Run-time error|Ошибка выполнения)' || true)
    [ "$count" = $# ] || {
        show_speech
        fail "$# steps should have been said once each, Orca said $count"
    }
}

# Alt with a key, held a moment as a hand holds it: sent in one go by xdotool while Orca listens
# to the keys, the program sees Alt alone and opens its menu bar.
press_alt() {
    xdotool windowfocus --sync "$app_window"
    xdotool keydown alt
    sleep 0.5
    xdotool key "$1"
    sleep 0.5
    xdotool keyup alt
}

# The caret of the program's text over AT-SPI, as the offset of line $1, column $2 of file $3;
# the line as Orca says it.
caret_at() {
    local line=$1 column=$2 file=$3 want got
    want=$(awk -v line="$line" -v column="$column" '
        NR < line { offset += length($0) + 1 } END { print offset + column - 1 }' "$file")
    got=$(/usr/bin/python3 "$here/atspi_caret.py" "$4") || fail "the text's caret not read"
    [ "$got" = "$want" ] ||
        fail "the caret is at offset $got, not at line $line, column $column ($want)"
}

line_of() { sed -n "${1}p" "$2"; }

# ---- The window's controls, then a step and a run-time error ----

open_program "$e2e_tmp/steps.pas"
hear_text "Screen read only text."
# Tab from the screen to each enabled control: its name and role, then its key or what it is for.
tab_to() {
    mark
    press Tab
    hear_text "$1."
    hear_text "$2."
}
tab_to "Start push button" F5
tab_to "Auto push button" F7
tab_to "Input: text" "what read and readln read, from the next Start"
mark
press Tab
hear_text "Screen read only text."
run_hearing "Line 5, i := 2: i := 2" "Line 6, a[i] := 5: a[2] := 5" "Line 7, d := 0: d := 0" \
    "Run-time error on line 8: division by zero"
shot "$e2e_tmp/error.png"
close_program

# ---- A program with errors: the editor and its list ----

wrong=$e2e_tmp/wrong.pas
open_program "$wrong"
# The editor has the focus: the text, its line, and how many errors there are and where.
hear_each "Program text text" "$(line_of 1 "$wrong")" \
    "Errors: 2; their list is under the text, Alt+E"
shot "$e2e_tmp/editor.png"
first="Error: Line 4, column 8: unknown name 'y': did you mean 'x'?"
second="Error: Line 5, column 8: unknown name 'z': did you mean 'x'?"
# The key of the list's heading takes the focus there: the list, then its first entry.
mark
press_alt e
hear_each "Errors" "List with 2 items" "$first"
mark
press Down
hear_each "$second"
mark
press Up
hear_each "$first"
mark
press Down
hear_each "$second"
# Enter on an entry: the text again, at the line of that error, with the caret at its column.
mark
press Return
hear_each "Program text text" "$(line_of 5 "$wrong")"
caret_at 5 8 "$wrong" "Program text"
# F5 with errors does not run: the first error takes the focus, and the caret goes to its place.
mark
press F5
hear_each "$first"
caret_at 4 8 "$wrong" "Program text"
close_program

# ---- In Russian ----

open_program "$e2e_tmp/bounds.pas" --lang ru
run_hearing "Строка 5, i := 3: i := 3" "Строка 6, a[i] := 1: a[3] := 1" \
    "Ошибка выполнения в строке 7: индекс 4 вне границ a (1..3)"
close_program

open_program "$wrong" --lang ru
hear_each "Текст программы text" "$(line_of 1 "$wrong")" \
    "Ошибок: 2; их список под текстом, Alt+О"
mark
press F5
hear_each "Ошибка: Строка 4, столбец 8: неизвестное имя «y»: может быть, «x»?"
mark
press Down
hear_each "Ошибка: Строка 5, столбец 8: неизвестное имя «z»: может быть, «x»?"
close_program

if [ -n "${E2E_SHOTS:-}" ]; then
    mkdir -p "$E2E_SHOTS"
    cp "$e2e_tmp/error.png" "$e2e_tmp/editor.png" "$E2E_SHOTS/"
fi
# What Orca said, for whoever reads the test's output.
grep "SPEECH OUTPUT: " "$log" | sed 's/^[0-9:.]* - //'
echo "orca_program: passed"

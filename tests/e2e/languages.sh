#!/usr/bin/env bash
# The language of the program's own texts, chosen by the locale or by --lang: the help, the
# mistakes and the announcements follow it; the trace's CSV, the window's title, headings,
# listing and captions do not. Run on a session bus of its own, under Xvfb, to read the window
# over AT-SPI.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
# The tests' own tools read and match Cyrillic as UTF-8, whatever the caller's locale.
export LC_ALL=C.UTF-8

# ---- Without a display ----

# Runs the program with a clean language environment plus the variables given before "--".
run_in() {
    local -a vars=()
    while [ "$1" != "--" ]; do
        vars+=("$1")
        shift
    done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        -u LANG "${vars[@]}" "$SELSORT" "$@" >"$e2e_tmp/out" 2>"$e2e_tmp/err" && status=0 || status=$?
}

russian_help() {
    [ "$status" = 0 ] || fail "$1: --help exited with $status: $(cat "$e2e_tmp/err")"
    # Ours and Qt's own: the usage line and the options' heading come from Qt's parser.
    grep -q '^Использование: selsort \[параметры\]$' "$e2e_tmp/out" || fail "$1: not Russian: $(head -n 3 "$e2e_tmp/out")"
    grep -q '^Параметры:$' "$e2e_tmp/out" || fail "$1: Qt's heading is not Russian"
    grep -q -- '--lang <ru|en> .*Показывать тексты программы' "$e2e_tmp/out" || fail "$1: the options are not Russian"
    # Nothing English but the names: the program's, the options', their values and formats (the
    # compilers' FILE:LINE:COL: error:, which editors read), and Pascal's own words.
    local rest
    rest=$(sed -E 's/--[a-z]+(-[a-z]+)*|selsort|<[A-Za-z|.]+>|CSV|PDF|FILE:LINE:COL: error:|FILE|fit|\b(ru|en|read|readln)\b//g' "$e2e_tmp/out" |
        grep -E '[A-Za-z]{3,}' || true)
    [ -z "$rest" ] || fail "$1: English words in the Russian help: $rest"
}
english_help() {
    [ "$status" = 0 ] || fail "$1: --help exited with $status: $(cat "$e2e_tmp/err")"
    grep -q '^Usage: selsort \[options\]$' "$e2e_tmp/out" || fail "$1: not English: $(head -n 3 "$e2e_tmp/out")"
    grep -q '^Options:$' "$e2e_tmp/out" || fail "$1: Qt's heading is not English"
    ! grep -qP '\p{Cyrillic}' "$e2e_tmp/out" || fail "$1: Russian in the English help"
}

run_in LANG=ru_RU.UTF-8 -- --help
russian_help "LANG=ru_RU.UTF-8"
run_in LC_ALL=ru_RU.UTF-8 LANG=C -- --help
russian_help "LC_ALL=ru_RU.UTF-8"
run_in LC_MESSAGES=ru_RU.UTF-8 LANG=C -- --help
russian_help "LC_MESSAGES=ru_RU.UTF-8"
# Qt takes LANGUAGE first, as desktops set it for the language of messages.
run_in LANGUAGE=ru LANG=en_US.UTF-8 -- --help
russian_help "LANGUAGE=ru LANG=en_US.UTF-8"
run_in LANG=C -- --lang ru --help
russian_help "--lang ru under LANG=C"
run_in LANG=C -- --lang=ru --help
russian_help "--lang=ru under LANG=C"

run_in LANG=C -- --help
english_help "LANG=C"
cp "$e2e_tmp/out" "$e2e_tmp/help-C"
run_in LANG=en_US.UTF-8 -- --help
english_help "LANG=en_US.UTF-8"
cmp -s "$e2e_tmp/out" "$e2e_tmp/help-C" || fail "the help under en_US.UTF-8 differs from the one under C"
run_in LANGUAGE=en LANG=ru_RU.UTF-8 -- --help
english_help "LANGUAGE=en LANG=ru_RU.UTF-8"
run_in LANG=ru_RU.UTF-8 -- --lang en --help
english_help "--lang en under LANG=ru_RU.UTF-8"
cmp -s "$e2e_tmp/out" "$e2e_tmp/help-C" || fail "--lang en gives another help than LANG=C"
# The last --lang wins.
run_in LANG=C -- --lang en --lang ru --help
russian_help "--lang en --lang ru"

# A mistake is one line on standard error, in the language, and exit status 2.
one_mistake() {
    [ "$status" = 2 ] || fail "$1 exited with $status"
    [ ! -s "$e2e_tmp/out" ] || fail "$1 printed on standard output: $(cat "$e2e_tmp/out")"
    [ "$(wc -l <"$e2e_tmp/err")" = 1 ] || fail "$1 printed not one line: $(cat "$e2e_tmp/err")"
    grep -qP "^selsort: .*$2" "$e2e_tmp/err" || fail "$1 said: $(cat "$e2e_tmp/err")"
}
run_in LANG=ru_RU.UTF-8 -- --seed x
one_mistake "--seed x under ru" "--seed «x».*\p{Cyrillic}{4,}"
! sed -E 's/^selsort: |--seed//g' "$e2e_tmp/err" | grep -qE '[A-Za-z]{2,}' ||
    fail "English words in the Russian mistake: $(cat "$e2e_tmp/err")"
run_in LANG=C -- --seed x
one_mistake "--seed x under C" "--seed \"x\" is not valid"
run_in LANG=ru_RU.UTF-8 -- --lang xx
one_mistake "--lang xx under ru" "--lang «xx».*ru или en"
run_in LANG=C -- --lang xx
one_mistake "--lang xx under C" "--lang \"xx\" is not valid"
run_in LANG=C -- --lang=
one_mistake "an empty --lang" "--lang"
# Qt's own mistake, an unknown option, in Qt's words translated.
run_in LANG=ru_RU.UTF-8 -- --frobnicate
one_mistake "--frobnicate under ru" "Неизвестный параметр «frobnicate»"
# The language chosen on the command line says the mistakes that follow it too.
run_in LANG=C -- --lang ru --seed x
one_mistake "--lang ru --seed x under C" "--seed «x»"

# The trace is data: the same bytes in every language, the English header.
run_in LANG=C -- --trace --seed 1
[ "$status" = 0 ] || fail "--trace under C exited with $status"
head -n 1 "$e2e_tmp/out" | grep -q '^step,line,statement,effect,x,y,temp,m1,m2,m3,m4,m5,output' ||
    fail "the trace's header: $(head -n 1 "$e2e_tmp/out")"
cp "$e2e_tmp/out" "$e2e_tmp/trace-C"
for choice in "LANG=ru_RU.UTF-8 --" "LANG=C -- --lang ru" "LANGUAGE=ru LANG=ru_RU.UTF-8 --"; do
    # shellcheck disable=SC2086
    run_in $choice --trace --seed 1
    [ "$status" = 0 ] || fail "--trace under $choice exited with $status"
    [ ! -s "$e2e_tmp/err" ] || fail "--trace under $choice wrote to standard error: $(cat "$e2e_tmp/err")"
    cmp -s "$e2e_tmp/out" "$e2e_tmp/trace-C" || fail "the trace under $choice differs from the one under C"
done

# ---- The window, read over AT-SPI ----

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "needs a session bus (dbus-run-session)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
e2e_pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_window_manager

# Starts the program under locale variables $1 (space-separated) with arguments $4...; checks
# it over AT-SPI as a program in language $2 that exposes locale $3 to screen readers, and keeps
# every object's role and name in $e2e_tmp/names-$2-N.
window_in() {
    local vars=$1 language=$2 locale=$3 runs
    shift 3
    runs=$(find "$e2e_tmp" -maxdepth 1 -name 'names-*' | wc -l)
    # shellcheck disable=SC2086
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $vars "$SELSORT" "$@" &
    app_pid=$!
    e2e_pids+=("$app_pid")
    wait_for_window "$app_pid" || fail "no window under $vars $*"
    names=$e2e_tmp/names-$language-$runs
    /usr/bin/python3 "$here/atspi_languages.py" "$app_window" "$language" "$locale" "$names" ||
        fail "AT-SPI checks of the window under $vars $*"
    kill "$app_pid"
    wait_exit "$app_pid" 10
}
# The locale exposed follows the language of our texts, which is all that changes.
window_in "LANG=ru_RU.UTF-8" ru ru_RU
window_in "LANG=C" en C
window_in "LANG=C" ru ru_RU --lang ru
window_in "LANG=ru_RU.UTF-8" en en_US --lang en

# The title, headings, listing, captions and every other object's name are the same in every
# language: the window's texts are fixed, only descriptions and announcements change.
grep -q "^frame	Сортировка выбором (упрощенный вариант)$" "$e2e_tmp/names-ru-0" || fail "the window's title under ru"
for label in "Массив M:" "X:" "Экран:" "  for x := 1 to 5 do " "end."; do
    grep -qx "label	$label" "$e2e_tmp/names-ru-0" || fail "no label '$label' under ru"
done
[ "$(grep -c '^push button	' "$e2e_tmp/names-ru-0")" -ge 5 ] || fail "the buttons are not all read"
for other in "$e2e_tmp/names-en-1" "$e2e_tmp/names-ru-2" "$e2e_tmp/names-en-3"; do
    diff "$e2e_tmp/names-ru-0" "$other" >&2 || fail "the window's names differ between languages"
done
echo "languages: passed"

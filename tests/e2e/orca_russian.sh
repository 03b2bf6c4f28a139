#!/usr/bin/env bash
# Orca and the program in a Russian desktop session (ru_RU.UTF-8): the window's fixed Russian
# texts and our announcements, Russian too, are spoken with a Russian voice. Orca 43 takes its
# voice's language from its own locale, so this is what a Russian user hears; speech-dispatcher's
# log shows the language it hands espeak-ng with each message.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=ru_RU.UTF-8
# At level 5 speech-dispatcher logs the settings it sends its module before each message.
orca_speechd_log_level=5
source "$here/orca_lib.sh"
speechd_log=$e2e_tmp/speechd-log/speech-dispatcher.log

# The language Orca set in speech-dispatcher for the utterance on log line $1; Orca may log it a
# moment after the utterance, so this waits up to 30 s for it.
orca_language_at() {
    local i found
    for i in $(seq 1 150); do
        found=$(awk -v from="$1" 'NR > from && /SD rate .* language / { sub(/.* language /, ""); print; exit }' "$log")
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.2
    done
}

# The language speech-dispatcher handed espeak-ng with the last message whose text, without
# Orca's marks, contains $1; waits up to 30 s for it to be logged.
module_language_of() {
    local i found
    for i in $(seq 1 150); do
        found=$(awk -v text="$1" '
            /^language=/ { language = substr($0, 10) }
            /Command sent to output module: \|<speak>/ {
                line = $0
                gsub(/<mark[^>]*\/>/, "", line)
                if (index(line, text)) found = language
            }
            END { print found }' "$speechd_log" 2>/dev/null)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.2
    done
}

# Fails unless what was just heard (at log line $cursor) was said with a Russian voice.
said_in_russian() {
    local orca module
    orca=$(orca_language_at "$cursor")
    [ "$orca" = ru-ru ] || fail "Orca said '$heard' in language '$orca', not ru-ru"
    # Up to its first full stop: Orca words some punctuation for the synthesiser ("..." is
    # "троеточие").
    module=$(module_language_of "${heard%%.*}")
    if [ "$module" != ru-ru ]; then
        grep -F -e "${heard%% *}" -e 'language=' "$speechd_log" | tail -n 20 >&2
        fail "espeak-ng was given '$heard' in language '$module', not ru-ru"
    fi
}

# Orca's own words are Russian: it runs in the Russian locale.
hear_text "Чтение с экрана включено."
said_in_russian

start_program
title="Сортировка выбором (упрощенный вариант)"
hear "$(literal "$title") .+\\."
said_in_russian

# The first steps of a run; "V" stands for the value dealt.
steps=("Строка 6, randomize.")
for x in 1 2 3 4 5; do
    steps+=("Строка 7, for x := 1 to 5 do: x := $x." "Строка 8, m[x] := random(4)+2: m[$x] := V.")
done
steps+=("Строка 7, for x := 1 to 5 do: x := 6, цикл завершён.")
pattern_of() {
    local p
    p=$(literal "$1")
    printf '%s' "${p//:= V\\./:= ([2-5])\\.}"
}

mark
press F5
hear "$(pattern_of "${steps[0]}")"
said_in_russian
for i in $(seq 1 11); do
    press F8
    hear "$(pattern_of "${steps[i]}")"
done
said_in_russian

mark
press F6
hear_text "Программа закончена..."
said_in_russian

grep "SPEECH OUTPUT: " "$log" | sed 's/^[0-9:.]* - //'
echo "orca_russian: passed"

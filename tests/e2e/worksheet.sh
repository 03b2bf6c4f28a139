#!/usr/bin/env bash
# selsort --worksheet with no display: a PDF whose answers add pages, written whole over an
# existing file; a folder that does not exist is one clear message, status 1 and no file.
here=$(dirname "$0")
source "$here/lib.sh"

run_bare() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$SELSORT" "$@" >"$e2e_tmp/out" 2>"$e2e_tmp/err" &&
        status=0 || status=$?
}
pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }

echo "an older worksheet" >"$e2e_tmp/lesson.pdf"
run_bare --worksheet "$e2e_tmp/lesson.pdf" --array 5,4,3,2,2
[ "$status" = 0 ] || fail "--worksheet exited with $status: $(cat "$e2e_tmp/err")"
head -c 5 "$e2e_tmp/lesson.pdf" | grep -q '^%PDF-' || fail "lesson.pdf is not a PDF"
sheet=$(pages "$e2e_tmp/lesson.pdf")
[ "$sheet" -ge 1 ] || fail "the worksheet has no pages"
# Its text holds the whole listing, line for line, and the array the run starts from.
pdftotext -layout "$e2e_tmp/lesson.pdf" "$e2e_tmp/lesson.txt"
while IFS= read -r line; do
    line=${line%$'\r'}
    trimmed=$(sed 's/^ *//; s/ *$//' <<<"$line")
    grep -qF -- "$trimmed" "$e2e_tmp/lesson.txt" || fail "the worksheet lacks the listing line \"$trimmed\""
done <"$here/listing.txt"
grep -q 'The array dealt: 5, 4, 3, 2, 2' "$e2e_tmp/lesson.txt" || fail "the worksheet does not give the array 5, 4, 3, 2, 2"
grep -q 'after each of the 92 statements' "$e2e_tmp/lesson.txt" || fail "the worksheet does not promise 92 rows"

run_bare --worksheet "$e2e_tmp/answers.pdf" --array 5,4,3,2,2 --answers
[ "$status" = 0 ] || fail "--worksheet --answers exited with $status: $(cat "$e2e_tmp/err")"
with=$(pages "$e2e_tmp/answers.pdf")
[ "$with" -gt "$sheet" ] || fail "the answers add no pages ($sheet, then $with)"
[ "$(ls "$e2e_tmp" | grep -c pdf)" = 2 ] || fail "files left beside the worksheets: $(ls "$e2e_tmp")"

run_bare --worksheet "$e2e_tmp/no such folder/lesson.pdf"
[ "$status" = 1 ] || fail "--worksheet into a missing folder exited with $status"
grep -q '^selsort: cannot write the worksheet .*no such folder/lesson.pdf: ' "$e2e_tmp/err" ||
    fail "--worksheet into a missing folder said: $(cat "$e2e_tmp/err")"
[ ! -e "$e2e_tmp/no such folder" ] || fail "a folder was made"

run_bare --answers
[ "$status" = 2 ] || fail "--answers alone exited with $status"
echo "worksheet: ok"

#!/usr/bin/env bash
# The example programs as cmake --install lays them out, with no display: the installed program
# finds them beside its bin/, lists them in both languages, compares two of them as CSV that reads
# back, and refuses a name that is not an example.
#   examples.sh BUILD
here=$(dirname "$0")
source "$here/lib.sh"
build=$1
source_dir=$(cd "$here/../.." && pwd)
prefix="$e2e_tmp/usr"

cmake --install "$build" --prefix "$prefix" >"$e2e_tmp/install.log" 2>&1 ||
    { cat "$e2e_tmp/install.log" >&2; fail "cmake --install failed"; }
installed="$prefix/bin/selsort"
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u SELSORT_EXAMPLES_DIR "$@"; }

bare "$installed" --list-examples >"$e2e_tmp/list" 2>"$e2e_tmp/err" ||
    fail "--list-examples failed: $(cat "$e2e_tmp/err")"
[ "$(wc -l <"$e2e_tmp/list")" = 12 ] || fail "--list-examples does not name 12: $(cat "$e2e_tmp/list")"
while IFS=$'\t' read -r name title file; do
    [ -n "$title" ] || fail "$name has no title"
    [ "$file" = "$prefix/share/selsort/examples/$name.pas" ] ||
        fail "$name is not found where it is installed: $file"
    cmp -s "$file" "$source_dir/examples/$name.pas" || fail "$file differs from examples/$name.pas"
done <"$e2e_tmp/list"
grep -q $'^bubble_sort\tBubble sort\t' "$e2e_tmp/list" || fail "no bubble sort in English"
bare "$installed" --list-examples --lang ru >"$e2e_tmp/list-ru"
grep -q $'^bubble_sort\tСортировка пузырьком\t' "$e2e_tmp/list-ru" ||
    fail "no bubble sort in Russian: $(cat "$e2e_tmp/list-ru")"

bare "$installed" --compare bubble_sort insertion_sort --array 5,4,3,2,1 >"$e2e_tmp/csv" 2>"$e2e_tmp/err" ||
    fail "--compare failed: $(cat "$e2e_tmp/err")"
python3 - "$e2e_tmp/csv" <<'PY' || fail "the CSV of --compare does not read back: see above"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], newline="", encoding="utf-8")))
assert [r["program"] for r in rows] == ["bubble_sort", "insertion_sort"], rows
assert all(r["size"] == "5" and r["array"] == "given" for r in rows), rows
assert [r["comparisons"] for r in rows] == ["10", "10"], rows
assert [r["exchanges"] for r in rows] == ["10", "0"], rows
PY

status=0
bare "$installed" --example quick_sort >"$e2e_tmp/out" 2>"$e2e_tmp/err" || status=$?
[ "$status" = 2 ] || fail "--example quick_sort exited with $status"
grep -q 'is not an example: it takes one of sum_count, .*simplified_selection_sort$' "$e2e_tmp/err" ||
    fail "--example quick_sort does not name the examples: $(cat "$e2e_tmp/err")"
echo "examples: passed"

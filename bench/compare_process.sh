#!/usr/bin/env bash
# selsort --compare of the five sorting examples over sizes 5..50 with 20 random arrays each, as a
# whole process, next to selsort --version. Medians of ROUNDS runs (11).
#   bash bench/compare_process.sh BUILD [ROUNDS]
set -euo pipefail
build=$1
rounds=${2:-11}
selsort="$build/app/selsort"
sorts=(bubble_sort bubble_sort_flag selection_sort insertion_sort simplified_selection_sort)
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
time_of() {
    for _ in $(seq "$rounds"); do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        echo $(((end - start) / 1000))
    done | median
}
compare=("$selsort" --compare "${sorts[@]}" --sizes 5..50 --arrays 20 --seed 1)
echo "rows: $("${compare[@]}" | tail -n +2 | wc -l)"
echo "selsort --compare: $(time_of "${compare[@]}") us"
echo "selsort --version: $(time_of "$selsort" --version) us"

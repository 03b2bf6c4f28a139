#!/usr/bin/env bash
# Runs every measurement in bench/README.md against a build and keeps the output.
#   bash bench/run_all.sh BUILD [OUT]      OUT defaults to BUILD/bench-results
# Takes about five minutes, most of it the automatic run of the real program (rhythm), and
# bench_program 1.5–3 minutes more (its runs with the trace table open).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:?usage: bash bench/run_all.sh BUILD [OUT]}" && pwd)
out=${2:-$build/bench-results}
mkdir -p "$out"

QT_QPA_PLATFORM=offscreen "$build/bench/bench_core" | tee "$out/core.txt"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_steps" | tee "$out/steps.txt"
"$build/bench/bench_pascal" | tee "$out/pascal.txt"
SELSORT_BENCH_RUNS=1000 QT_QPA_PLATFORM=offscreen "$build/bench/bench_editor" | tee "$out/editor.txt"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_program" | tee "$out/program.txt"
bash "$here/pascal_process.sh" "$build" | tee "$out/pascal_process.txt"
measure() {
    local name=$1
    shift
    python3 "$here/measure.py" --build "$build" "$@" | tee "$out/$name.txt"
}
measure startup-offscreen startup-offscreen --runs 15
measure startup-x startup-x --runs 15
measure callgrind callgrind --out "$out/callgrind"
measure rhythm rhythm --dump "$out/rhythm-bursts.txt"
measure idle idle
echo "results in $out"

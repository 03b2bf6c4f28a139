#!/bin/bash
# run_fuzzer.sh FUZZER WORK REGRESSIONS SEEDS... -- LIBFUZZER_OPTIONS...
# Runs every input of REGRESSIONS once, then fuzzes from a fresh corpus in WORK seeded with
# REGRESSIONS and SEEDS, so that one run is like another. What fails is kept in WORK/artifacts:
# copy it into REGRESSIONS once it is fixed.
set -euo pipefail
fuzzer=$1 work=$2 regressions=$3
shift 3
seeds=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    seeds+=("$1")
    shift
done
[ $# -gt 0 ] && shift

shopt -s nullglob
inputs=()
for file in "$regressions"/*; do
    [ -f "$file" ] && [ "$(basename "$file")" != README.md ] && inputs+=("$file")
done
# libFuzzer runs files given by name once each; with none it would fuzz for ever.
if [ ${#inputs[@]} -gt 0 ]; then
    "$fuzzer" -rss_limit_mb=2048 -timeout=10 "${inputs[@]}"
fi

rm -rf "$work/corpus"
mkdir -p "$work/corpus" "$work/artifacts"
# The first folder takes what is new; the others are only read.
exec "$fuzzer" "$@" -artifact_prefix="$work/artifacts/" "$work/corpus" "$regressions" "${seeds[@]}"

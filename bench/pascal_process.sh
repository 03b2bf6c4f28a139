#!/usr/bin/env bash
# selsort --run of a program that executes about 10^6 statements, as a whole process, next to the
# same program compiled by fpc and next to selsort --version. Medians of ROUNDS runs (11).
#   bash bench/pascal_process.sh BUILD [ROUNDS]
set -euo pipefail
build=$1
rounds=${2:-11}
selsort="$build/app/selsort"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# 430 passes of 1,000 conditions, 1,001 loop steps and a third as many assignments:
# about 10^6 statements in all.
cat >"$work/busy.pas" <<'PAS'
program Busy;
var
  a: array[1..1000] of integer;
  i, p, s: integer;
begin
  s := 0;
  for p := 1 to 430 do
    for i := 1 to 1000 do
      if (i + p) mod 3 = 0 then
        s := s + i;
  writeln(s);
end.
PAS
fpc -Mobjfpc -Cr -Co -O2 -v0 -FE"$work" -o"$work/busy" "$work/busy.pas" >/dev/null
statements=$("$selsort" --trace "$work/busy.pas" --steps 10000000 | tail -n +2 | wc -l)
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
echo "statements executed: $statements"
echo "selsort --run:     $(time_of "$selsort" --run "$work/busy.pas" --steps 10000000) us"
echo "fpc-compiled:      $(time_of "$work/busy") us"
echo "selsort --version: $(time_of "$selsort" --version) us"

#!/usr/bin/env bash
# selsort --trace with no display: the CSV of a known array equals the core's golden file, parses
# back into one row per statement, a seed gives the same run twice, and a failed write says so.
here=$(dirname "$0")
source "$here/lib.sh"
golden="$here/../demo/trace_22232.csv"

run_bare() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$SELSORT" "$@" >"$e2e_tmp/out" 2>"$e2e_tmp/err" &&
        status=0 || status=$?
}

run_bare --trace --array 2,2,2,3,2
[ "$status" = 0 ] || fail "--trace exited with $status: $(cat "$e2e_tmp/err")"
[ ! -s "$e2e_tmp/err" ] || fail "--trace wrote to standard error: $(cat "$e2e_tmp/err")"
cmp "$e2e_tmp/out" "$golden" || fail "--trace --array 2,2,2,3,2 differs from $golden"

# Read back as a spreadsheet would: the header, then 65 + 3 x exchanges rows ending at "end.".
check_csv() {
    python3 - "$1" "$2" <<'PY' || fail "the CSV of $2 does not read back: see above"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8")))
header = "step,line,statement,effect,x,y,temp,m1,m2,m3,m4,m5,output".split(",")
assert rows[0] == header, rows[0]
body = rows[1:]
exchanges = sum(1 for r in body if r[2] == "m[y] := temp;")
assert len(body) == 65 + 3 * exchanges, (len(body), exchanges)
assert [int(r[0]) for r in body] == list(range(1, len(body) + 1))
assert sum(1 for r in body if r[2] == "if m[x]>m[y] then") == 10
assert body[-1][1:3] == ["22", "end."], body[-1]
cells = [int(v) for v in body[-2][7:12]]
assert cells == sorted(cells), cells
dealt = sys.argv[2]
if dealt != "seed":
    assert [r[3] for r in body if r[2] == "m[x] := random(4)+2;"] == \
        ["m[%d] := %s" % (i + 1, v) for i, v in enumerate(dealt.split(","))]
PY
}
check_csv "$e2e_tmp/out" 2,2,2,3,2
run_bare --trace --array 5,4,3,2,2
[ "$status" = 0 ] || fail "--trace --array 5,4,3,2,2 exited with $status"
check_csv "$e2e_tmp/out" 5,4,3,2,2
[ "$(grep -c 'm\[y\] := temp;' "$e2e_tmp/out")" = 9 ] || fail "5,4,3,2,2 should make nine exchanges"

run_bare --trace --seed 17
[ "$status" = 0 ] || fail "--trace --seed exited with $status"
cp "$e2e_tmp/out" "$e2e_tmp/first"
check_csv "$e2e_tmp/first" seed
run_bare --trace --seed 17
cmp "$e2e_tmp/out" "$e2e_tmp/first" || fail "the same seed traced two different runs"

# A full disk: one line naming the cause, status 1.
if [ -w /dev/full ]; then
    env -u DISPLAY "$SELSORT" --trace --array 2,2,2,3,2 >/dev/full 2>"$e2e_tmp/err" && status=0 || status=$?
    [ "$status" = 1 ] || fail "--trace to a full disk exited with $status"
    [ "$(wc -l <"$e2e_tmp/err")" = 1 ] && grep -q '^selsort: cannot write the trace' "$e2e_tmp/err" ||
        fail "--trace to a full disk said: $(cat "$e2e_tmp/err")"
fi

run_bare --trace --array 5,4,3,2,2 --seed 3
[ "$status" = 2 ] || fail "--trace with both --array and --seed exited with $status"
echo "trace: ok"

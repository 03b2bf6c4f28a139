#!/usr/bin/env bash
# Random use of the window at length: tst_reliability's randomEvents with EVENTS events in all
# (default 1,000,000) shared over its 20 seeds, the state checked after every event. Prints the
# wall time, events per second, CPU time and peak resident memory of the whole run.
#   bash bench/random_use.sh BUILD [EVENTS]
set -euo pipefail
build=${1:?usage: bash bench/random_use.sh BUILD [EVENTS]}
events=${2:-1000000}
test_binary=$build/tests/ui/tst_reliability
[ -x "$test_binary" ] || { echo "no $test_binary: build with -DBUILD_TESTING=ON" >&2; exit 1; }
log=$(mktemp "${TMPDIR:-/tmp}/selsort-random-use.XXXXXX")
trap 'rm -f "$log"' EXIT
python3 - "$test_binary" "$events" "$log" <<'PY'
import os, resource, subprocess, sys, time
binary, events, log = sys.argv[1], int(sys.argv[2]), sys.argv[3]
env = dict(os.environ, QT_QPA_PLATFORM="offscreen", SELSORT_RANDOM_EVENTS=str(events))
start = time.monotonic()
with open(log, "w") as out:
    status = subprocess.run([binary, "randomEvents"], env=env, stdout=out, stderr=subprocess.STDOUT).returncode
wall = time.monotonic() - start
usage = resource.getrusage(resource.RUSAGE_CHILDREN)
lines = open(log).read().splitlines()
passed = sum(1 for l in lines if l.startswith("PASS   : TestReliability::randomEvents("))
failed = [l for l in lines if l.startswith("FAIL!")]
print(f"events: {events} over {passed} passing seeds, {len(failed)} failing")
print(f"wall: {wall:.1f} s, {events / wall:,.0f} events/s")
print(f"CPU: {usage.ru_utime + usage.ru_stime:.1f} s (user {usage.ru_utime:.1f}, system {usage.ru_stime:.1f})")
print(f"peak resident memory: {usage.ru_maxrss:,} kB")
for l in failed:
    print(l)
sys.exit(status)
PY

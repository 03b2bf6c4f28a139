#!/usr/bin/env bash
# The binary carries the protections Debian gives its packages.
set -euo pipefail
binary=$1
failures=0
check() {
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then
        echo "ok: $what"
    else
        echo "FAIL: $what"
        failures=$((failures + 1))
    fi
}
header=$(readelf -hW "$binary")
dynamic=$(readelf -dW "$binary")
segments=$(readelf -lW "$binary")
symbols=$(readelf --dyn-syms -W "$binary")

check "position-independent executable" grep -q 'Type:[[:space:]]*DYN' <<<"$header"
check "marked PIE" grep -q 'FLAGS_1.*PIE' <<<"$dynamic"
check "read-only relocations" grep -q 'GNU_RELRO' <<<"$segments"
check "immediate binding (full RELRO)" grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic"
check "stack protector" grep -q '__stack_chk_fail' <<<"$symbols"
check "fortified calls" grep -qE '__[a-z]+_chk' <<<"$symbols"
check "no executable stack" grep -qE 'GNU_STACK.* RW ' <<<"$segments"
[ "$failures" -eq 0 ]

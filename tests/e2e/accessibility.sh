#!/usr/bin/env bash
# The program as a screen reader meets it: over AT-SPI, from another process.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "needs a session bus (dbus-run-session)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
e2e_pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_window_manager
start_program
/usr/bin/python3 "$here/atspi_check.py" "$app_window" "$here/listing.txt" || fail "AT-SPI checks"
echo "accessibility: passed"

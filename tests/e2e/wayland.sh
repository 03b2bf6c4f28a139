#!/usr/bin/env bash
# The program natively on Wayland, under a headless Weston: its title and fixed size as the
# compositor is told them (the client's protocol log), then a run driven over AT-SPI.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "needs a session bus (dbus-run-session)"

export XDG_RUNTIME_DIR=$e2e_tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=wayland-selsort
weston --backend=headless-backend.so --socket="$socket" --width=1280 --height=1024 \
    --idle-time=0 >"$e2e_tmp/weston.log" 2>&1 &
e2e_pids+=($!)
wait_socket "$XDG_RUNTIME_DIR/$socket" "$e2e_tmp/weston.log" "weston did not start"

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
e2e_pids+=($!)

# As on a Wayland desktop: no X display, and Qt chooses its platform itself.
unset DISPLAY QT_QPA_PLATFORM
export WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
WAYLAND_DEBUG=client "$SELSORT" 2>"$e2e_tmp/protocol.log" &
app_pid=$!
e2e_pids+=("$app_pid")

/usr/bin/python3 "$here/wayland_check.py" "$here/listing.txt" || fail "AT-SPI checks on Wayland"

log=$e2e_tmp/protocol.log
grep -q 'xdg_toplevel@[0-9]*\.set_title("Сортировка выбором (упрощенный вариант)")' "$log" ||
    fail "no xdg-shell title set: not a native Wayland window"
grep -q 'xdg_toplevel@[0-9]*\.set_min_size(802, 634)' "$log" || fail "minimum size is not 802 x 634"
grep -q 'xdg_toplevel@[0-9]*\.set_max_size(802, 634)' "$log" || fail "maximum size is not 802 x 634"
# The surface holds the client area and Qt's own title bar and borders around it.
read -r width height < <(sed -n 's/.*xdg_surface@[0-9]*\.set_window_geometry(0, 0, \([0-9]*\), \([0-9]*\)).*/\1 \2/p' "$log" | tail -n 1)
[ -n "${height:-}" ] || fail "no window geometry"
echo "window geometry ${width}x$height"
((width >= 802 && width <= 802 + 20 && height >= 634 && height <= 634 + 60)) ||
    fail "window geometry ${width}x$height does not hold an 802 x 634 client area and a title bar"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "wayland: passed"

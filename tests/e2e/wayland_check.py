#!/usr/bin/python3
"""Reads the program over AT-SPI on Wayland, where no input can be injected from outside, and
drives a run through the buttons' own actions, as an assistive tool would.

Usage: wayland_check.py LISTING_FILE
"""
import sys
import time

import pyatspi
from atspi_common import by_role, check, failures, find_app

listing_file = sys.argv[1]


def current_lines(app):
    return [n.name for n in by_role(app, pyatspi.ROLE_LABEL) if n.description == "current line"]


def wait_for(what, deadline_seconds, probe):
    deadline = time.time() + deadline_seconds
    while time.time() < deadline:
        value = probe()
        if what(value):
            return value
        time.sleep(0.1)
    return probe()


app = find_app(time.time() + 30)
check(app is not None, "the program is on the accessibility bus")
if app is None:
    sys.exit(1)

with open(listing_file, encoding="utf-8", newline="") as f:
    lines = f.read().split("\r\n")[:-1]

check(app.childCount == 1, "one window")
window = app.getChildAtIndex(0)
check(window.name == "Сортировка выбором (упрощенный вариант)", f"the title: {window.name!r}")
extents = window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
check((extents.width, extents.height) == (802, 634),
      f"an 802 x 634 client area: {extents.width} x {extents.height}")

buttons = {b.name: b for b in by_role(app, pyatspi.ROLE_PUSH_BUTTON)}


def press(caption):
    action = buttons[caption].queryAction()
    action.doAction(0)


check(current_lines(app) == [], "no line is current before a run")
press("Start")
seen = wait_for(lambda v: v == [lines[5]], 10, lambda: current_lines(app))
check(seen == [lines[5]], f"Start makes line 6 current: {seen}")
press("Next")
seen = wait_for(lambda v: v == [lines[6]], 10, lambda: current_lines(app))
check(seen == [lines[6]], f"Next makes line 7 current: {seen}")
press("Next")
seen = wait_for(lambda v: v == [lines[7]], 10, lambda: current_lines(app))
check(seen == [lines[7]], f"Next makes line 8 current: {seen}")
press("Stop")
seen = wait_for(lambda v: v == [], 10, lambda: current_lines(app))
check(seen == [], f"Stop ends the run: {seen}")
# Stepping by itself, a second apart: two steps within ten seconds, whatever the load.
press("Auto")
first = wait_for(lambda v: len(v) == 1, 10, lambda: current_lines(app))
later = wait_for(lambda v: v != first, 10, lambda: current_lines(app))
check(len(first) == 1 and later != first, f"Auto steps by itself: {first} then {later}")
press("Stop")

sys.exit(1 if failures else 0)

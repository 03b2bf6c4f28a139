#!/usr/bin/python3
"""Reads the running program over AT-SPI, as a screen reader would, and drives it with real keys.

Usage: atspi_check.py WINDOW_ID LISTING_FILE
"""
import re
import subprocess
import sys
import threading
import time

import pyatspi
from atspi_common import by_role, check, failures, find_app
from gi.repository import GLib

window, listing_file = sys.argv[1], sys.argv[2]


app = find_app(time.time() + 20)
check(app is not None, "the program is on the accessibility bus")
if app is None:
    sys.exit(1)

labels = {n.name: n for n in by_role(app, pyatspi.ROLE_LABEL)}
for name in ["m[1]: ?!", "m[2]: ?!", "m[3]: ?!", "m[4]: ?!", "m[5]: ?!", "X: ?!", "Y: ?!", "TEMP: ?!"]:
    check(name in labels, f"a label named {name!r}")

with open(listing_file, encoding="utf-8", newline="") as f:
    lines = f.read().split("\r\n")[:-1]
panes = [p for p in by_role(app, pyatspi.ROLE_PANEL) if p.childCount == len(lines)]
check(len(panes) == 1, "one pane holds the 22 listing lines")
if panes:
    names = [panes[0].getChildAtIndex(i).name for i in range(panes[0].childCount)]
    check(names == lines, "the listing lines are read in order, spaces kept")

buttons = {b.name: b.description for b in by_role(app, pyatspi.ROLE_PUSH_BUTTON)}
for caption, key in [("Start", "F5"), ("Next", "F8"), ("Stop", "F6"), ("Auto", "F7"), ("Pause", "no key")]:
    check(buttons.get(caption) == key, f"button {caption} describes its key as {key!r}")

status = by_role(app, pyatspi.ROLE_STATUS_BAR)
check(len(status) == 1, "a status bar carries the announcements")

heard = []


def on_name(event):
    try:
        heard.append((event.source.getRoleName(), event.source.name))
    except Exception:
        pass


described = []


def on_description(event):
    try:
        source = event.source
        if source.getRole() == pyatspi.ROLE_LABEL and source.description == "current line" and (
                not described or described[-1] != source.name):
            described.append(source.name)
    except Exception:
        pass


def drive():
    time.sleep(0.5)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    for key in ["F5", "F8", "F8"]:
        subprocess.run(["xdotool", "key", key], check=False)
        time.sleep(0.4)
    subprocess.run(["xdotool", "key", "F6"], check=False)
    time.sleep(0.8)
    GLib.idle_add(pyatspi.Registry.stop)


pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
pyatspi.Registry.registerEventListener(on_description,
                                       "object:property-change:accessible-description")
threading.Thread(target=drive, daemon=True).start()
pyatspi.Registry.start()

said = []
for role, name in heard:
    if role == "status bar" and (not said or said[-1] != name):
        said.append(name)
print("announced:", said)
check(len(said) == 4, "four announcements for three steps and the stop")
if len(said) == 4:
    check(said[0] == "randomize", "step 0 is announced")
    check(said[1] == "for x := 1 to 5 do: x := 1", "the loop header with its value")
    match = re.fullmatch(r"m\[x\] := random\(4\)\+2: m\[1\] := ([2-5])", said[2])
    check(match is not None, "the deal with the value dealt")
    if match:
        check(("label", f"m[1]: {match.group(1)}") in heard, "the cell's new name carries the same value")
    check(said[3] == "Программа закончена...", "the end of the run")
check(described == [lines[5], lines[6], lines[7]],
      f"lines 6, 7 and 8 become the current line in turn: {described}")

sys.exit(1 if failures else 0)

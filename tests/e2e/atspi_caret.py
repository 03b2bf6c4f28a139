#!/usr/bin/python3
"""Prints where the caret of the program's text object named NAME is, as a screen reader reads
it: its offset, in characters from the start of the text, within 20 s of the program appearing.

Usage: atspi_caret.py NAME
"""
import sys
import time

import pyatspi
from atspi_common import find_app, walk

name = sys.argv[1]
deadline = time.time() + 20
app = find_app(deadline)
if app is None:
    sys.exit("the program is not on the accessibility bus")
while time.time() < deadline:
    for node in walk(app):
        if node.name == name and node.getRole() == pyatspi.ROLE_TEXT:
            print(node.queryText().caretOffset)
            sys.exit(0)
    time.sleep(0.2)
sys.exit(f"no text object named {name!r}")

"""What the AT-SPI checks share: reporting, finding the program on the bus, walking its tree."""
import time

import pyatspi

failures = []


def check(condition, what):
    print(("ok: " if condition else "FAIL: ") + what)
    if not condition:
        failures.append(what)


def find_app(deadline):
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "selsort" and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def walk(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from walk(child)


def by_role(app, role):
    return [n for n in walk(app) if n.getRole() == role]

#!/usr/bin/python3
"""Reads the running program over AT-SPI in one language: writes every object's role and name to
a file (the window's fixed texts, to compare across languages), checks the buttons' and the
status bar's descriptions and the locale the application exposes, then steps to the first loop's
end with real keys and checks what the announcer says on the way.

Usage: atspi_languages.py WINDOW_ID ru|en LOCALE NAMES_FILE
"""
import subprocess
import sys
import threading
import time

import pyatspi
from atspi_common import by_role, check, failures, find_app, walk
from gi.repository import Gio, GLib

window, language, locale, names_file = sys.argv[1:5]
russian = language == "ru"

app = find_app(time.time() + 60)
check(app is not None, "the program is on the accessibility bus")
if app is None:
    sys.exit(1)

with open(names_file, "w", encoding="utf-8") as out:
    for node in walk(app):
        out.write(f"{node.getRoleName()}\t{node.name}\n")

buttons = {b.name: b.description for b in by_role(app, pyatspi.ROLE_PUSH_BUTTON)}
no_key = "без клавиши" if russian else "no key"
for caption, key in [("Start", "F5"), ("Next", "F8"), ("Stop", "F6"), ("Auto", "F7"), ("Pause", no_key)]:
    check(buttons.get(caption) == key, f"button {caption} describes its key as {key!r}: {buttons.get(caption)!r}")
status = by_role(app, pyatspi.ROLE_STATUS_BAR)
check(len(status) == 1, "a status bar carries the announcements")
if status:
    want = "что сделал последний шаг" if russian else "what the last step did"
    check(status[0].description == want, f"the status bar is described as {want!r}: {status[0].description!r}")



def application_locale(pid):
    """The application's GetLocale over the accessibility bus; pyatspi does not implement it."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), 0, 10000).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)

    def ask(method, name):
        return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
                             GLib.Variant("(s)", (name,)) if name else None, None, 0, 10000).unpack()[0]

    for name in ask("ListNames", None):
        try:
            if not name.startswith(":") or ask("GetConnectionUnixProcessID", name) != pid:
                continue
            messages = 0  # the locale of messages, as screen readers ask for it
            return bus.call_sync(name, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Application",
                                 "GetLocale", GLib.Variant("(u)", (messages,)), GLib.VariantType("(s)"), 0,
                                 10000).unpack()[0]
        except GLib.Error:
            continue
    return None


exposed = application_locale(app.get_process_id())
check(exposed == locale, f"the application exposes the locale {locale!r}: {exposed!r}")

# Start, the five deals and the loop's end, then the stop.
loop_end = "x := 6, цикл завершён" if russian else "x := 6, loop ends"
line = "Строка" if russian else "Line"
expected_status = ["randomize", "for x := 1 to 5 do: x := 1", "for x := 1 to 5 do: " + loop_end,
                   "Программа закончена..."]
expected_spoken = [f"{line} 6, randomize", f"{line} 7, for x := 1 to 5 do: x := 1",
                   f"{line} 7, for x := 1 to 5 do: {loop_end}", "Программа закончена..."]

heard = []
done = threading.Event()


def on_name(event):
    try:
        heard.append((event.source.getRoleName(), event.source.name))
        if event.source.name == "Программа закончена...":
            done.set()
    except Exception:
        pass


def seen(role, text):
    return (role, text) in heard


def wait_for(role, text, limit=60):
    deadline = time.time() + limit
    while time.time() < deadline and not seen(role, text):
        time.sleep(0.1)


def drive():
    time.sleep(0.5)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    subprocess.run(["xdotool", "key", "F5"], check=False)
    wait_for("status bar", "randomize")
    for _ in range(11):
        subprocess.run(["xdotool", "key", "F8"], check=False)
        time.sleep(0.3)
    wait_for("status bar", expected_status[2])
    subprocess.run(["xdotool", "key", "F6"], check=False)
    done.wait(60)
    time.sleep(0.5)
    GLib.idle_add(pyatspi.Registry.stop)


pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
threading.Thread(target=drive, daemon=True).start()
pyatspi.Registry.start()

said = [name for role, name in heard if role == "status bar"]
spoken = [name for role, name in heard if role == "notification"]
print("status bar:", said)
print("notifications:", spoken)
for text in expected_status:
    check(text in said, f"the status bar shows {text!r}")
for text in expected_spoken:
    check(text in spoken, f"the announcer says {text!r}")
other = "Строка" if not russian else "Line"
check(not any(text.startswith(other + " ") for text in spoken),
      f"no announcement starts with {other!r}")

sys.exit(1 if failures else 0)

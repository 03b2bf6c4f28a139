#!/usr/bin/python3
"""Starts Debian's Orca unchanged, with its debug log flushed every 0.1 s so that the test can
read everything Orca has said so far while Orca still runs.

Usage: orca_launcher.py ORCA_ARGUMENTS...
"""
import runpy
import sys
import threading
import time

from orca import debug


def flush_log():
    while True:
        time.sleep(0.1)
        log = debug.debugFile
        if log is not None:
            try:
                log.flush()
            except (ValueError, OSError):
                pass


threading.Thread(target=flush_log, daemon=True).start()
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")

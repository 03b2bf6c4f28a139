#!/usr/bin/env python3
"""Measurements of selsort from outside the process, beside the baseline programs.

    python3 bench/measure.py --build BUILD startup-x [--runs 15] [--wm]
    python3 bench/measure.py --build BUILD startup-offscreen [--runs 15]
    python3 bench/measure.py --build BUILD rhythm
    python3 bench/measure.py --build BUILD idle [--seconds 10]
    python3 bench/measure.py --build BUILD callgrind [--out DIR]

Every X measurement runs on a private Xvfb started here (and openbox where said), so nothing else
draws. Programs are run interleaved, round after round, so that a change in the machine's load
touches them all alike; figures are medians. --program NAME=COMMAND adds another program (a patched
selsort, say, or `env VAR=1 PATH`) to startup-x; --first-paint NAME=COMMAND adds another
bench_first_paint to startup-offscreen (and callgrind), run in its selsort mode. callgrind also
counts the shipped binaries, app/selsort beside bench_same_controls, each ended at its first frame
by bench_first_frame_exit.so; --program NAME=COMMAND adds another program there.
"""

import argparse
import os
import shlex
import signal
import statistics
import subprocess
import sys
import time


def median(values):
    return statistics.median(values) if values else float("nan")


class Display:
    """A private Xvfb, optionally with openbox; ended by process id."""

    def __init__(self, wm=False):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise SystemExit("Xvfb did not start")
        self.name = ":" + number
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.wm = None
        if wm:
            self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                       env=self.env, capture_output=True, text=True)
                if "window id" in probe.stdout:
                    break
                time.sleep(0.1)
            else:
                raise SystemExit("openbox did not start")

    def close(self):
        for process in (self.wm, self.xvfb):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def observe_first_paint(observer, program, env):
    out = subprocess.run([observer, "--first-paint", "--duration", "30", "--", *program],
                         env=env, capture_output=True, text=True, timeout=60)
    result = {}
    for line in out.stdout.splitlines():
        fields = line.split()
        if fields[0] == "map":
            result["map"] = float(fields[1])
        elif fields[0] == "paint":
            result["paint"] = float(fields[1])
        elif fields[0] == "painted":
            result["painted"] = float(fields[1])
            result["hwm"] = int(fields[2])
            result["rss"] = int(fields[3])
            result["cpu"] = float(fields[4])
    if "painted" not in result:
        raise SystemExit(f"no paint observed for {program}: {out.stdout} {out.stderr}")
    return result


def named_commands(pairs):
    """NAME=COMMAND pairs; a command may start with `env VAR=VALUE ...`."""
    programs = []
    for pair in pairs or []:
        name, _, command = pair.partition("=")
        programs.append((name, shlex.split(command)))
    return programs


def startup_x(args):
    observer = os.path.join(args.build, "bench", "bench_xobserve")
    programs = [("selsort", [os.path.join(args.build, "app", "selsort")]),
                ("same_controls", [os.path.join(args.build, "bench", "bench_same_controls")]),
                ("bare", [os.path.join(args.build, "bench", "bench_bare_window")])]
    programs += named_commands(args.program)
    display = Display(wm=args.wm)
    samples = {name: [] for name, _ in programs}
    try:
        for name, path in programs:  # a warm-up round, not counted: page cache, font cache
            observe_first_paint(observer, path, display.env)
        for _ in range(args.runs):
            for name, path in programs:
                samples[name].append(observe_first_paint(observer, path, display.env))
    finally:
        display.close()
    print(f"X start-up under Xvfb{' with openbox' if args.wm else ''}, {args.runs} interleaved "
          f"runs, medians (ms from exec; kB)")
    print(f"{'program':<16}{'mapped':>9}{'first damage':>14}{'painted':>9}{'CPU':>8}"
          f"{'VmHWM':>8}{'VmRSS':>8}")
    table = {}
    for name, _ in programs:
        row = {key: median([s[key] for s in samples[name]])
               for key in ("map", "paint", "painted", "cpu", "hwm", "rss")}
        table[name] = row
        print(f"{name:<16}{row['map']:>9.1f}{row['paint']:>14.1f}{row['painted']:>9.1f}"
              f"{row['cpu']:>8.1f}{row['hwm']:>8.0f}{row['rss']:>8.0f}")
    base, bare = table["same_controls"], table["bare"]
    for name, _ in programs:
        if name in ("same_controls", "bare"):
            continue
        row = table[name]
        print(f"{name}/same_controls: painted {row['painted'] / base['painted']:.3f}, "
              f"CPU {row['cpu'] / base['cpu']:.3f}, VmHWM {row['hwm'] / base['hwm']:.3f}; "
              f"{name}/bare: painted {row['painted'] / bare['painted']:.3f}, "
              f"CPU {row['cpu'] / bare['cpu']:.3f}, VmHWM {row['hwm'] / bare['hwm']:.3f}")


def startup_offscreen(args):
    first_paint = os.path.join(args.build, "bench", "bench_first_paint")
    runs = [("selsort", [first_paint], "selsort"), ("same_controls", [first_paint], "same"),
            ("bare", [first_paint], "bare")]
    runs += [(name, command, "selsort") for name, command in named_commands(args.first_paint)]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    samples = {name: [] for name, _, _ in runs}
    for round_number in range(args.runs + 1):
        for name, path, mode in runs:
            start = time.perf_counter()
            child = subprocess.Popen([*path, mode], env=env, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
            stdout = child.stdout.read()
            _, status, usage = os.wait4(child.pid, 0)
            wall = (time.perf_counter() - start) * 1e3
            child.returncode = os.waitstatus_to_exitcode(status)
            if child.returncode != 0:
                raise SystemExit(f"{path} {mode} failed: {child.returncode}")
            cpu = (usage.ru_utime + usage.ru_stime) * 1e3
            phases = dict(field.split("=") for field in stdout.split()[1:])
            if round_number:  # the first round warms the caches
                samples[name].append({"wall": wall, "cpu": cpu,
                                      **{k: float(v) for k, v in phases.items()}})
    print(f"Offscreen first paint, {args.runs} interleaved runs, medians (ms; phases since "
          f"main(), wall from exec to exit, CPU of the whole process)")
    keys = ("app", "look", "window", "show", "painted", "wall", "cpu")
    print(f"{'program':<16}" + "".join(f"{k:>9}" for k in keys))
    table = {}
    for name, _, _ in runs:
        table[name] = {k: median([s[k] for s in samples[name]]) for k in keys}
        print(f"{name:<16}" + "".join(f"{table[name][k]:>9.2f}" for k in keys))
    base, bare = table["same_controls"], table["bare"]
    for name, _, _ in runs:
        if name in ("same_controls", "bare"):
            continue
        row = table[name]
        print(f"{name}/same_controls: painted-since-main {row['painted'] / base['painted']:.3f}, "
              f"exec-to-paint {row['wall'] / base['wall']:.3f}, CPU {row['cpu'] / base['cpu']:.3f}; "
              f"{name}/bare: {row['painted'] / bare['painted']:.3f}, "
              f"{row['wall'] / bare['wall']:.3f}, CPU {row['cpu'] / bare['cpu']:.3f}")


def start_observed(observer, program, env, seconds):
    process = subprocess.Popen([observer, "--duration", str(seconds), "--", *program], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    lines = []
    pid = window = None
    for line in process.stdout:
        lines.append(line)
        fields = line.split()
        if fields[0] == "exec":
            pid = int(fields[1])
        elif fields[0] == "map":
            window = fields[2]
        elif fields[0] == "paint":
            break
    return process, pid, window, lines


def press(env, window, key):
    subprocess.run(["xdotool", "windowactivate", "--sync", window], env=env, check=False,
                   capture_output=True)
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=env, check=True)


def bursts_of(damages, gap):
    bursts = []
    for t in damages:
        if bursts and t - bursts[-1][1] <= gap:
            bursts[-1][1] = t
        else:
            bursts.append([t, t])
    return bursts


def rhythm(args):
    observer = os.path.join(args.build, "bench", "bench_xobserve")
    selsort = shlex.split(args.program) if args.program else [
        os.path.join(args.build, "app", "selsort")]
    display = Display(wm=True)
    try:
        process, _, window, lines = start_observed(observer, selsort, display.env, 110)
        first_paint = float(lines[-1].split()[1])
        time.sleep(1.5)
        press(display.env, window, "F7")
        out, _ = process.communicate(timeout=200)
    finally:
        display.close()
    # The key is pressed 1.5 s after the first paint: what the observer saw before that is the
    # start-up's drawing.
    damages = []
    for line in out.splitlines():
        fields = line.split()
        if fields[0] == "damage" and float(fields[1]) > first_paint + 1000:
            damages.append(float(fields[1]))
    bursts = bursts_of(damages, args.gap)
    print(f"automatic run: {len(bursts)} bursts of damage (gap > {args.gap} ms separates them)")
    durations = [b[1] - b[0] for b in bursts]
    after_end = [bursts[i][0] - bursts[i - 1][1] for i in range(1, len(bursts))]
    start_to_start = [bursts[i][0] - bursts[i - 1][0] for i in range(1, len(bursts))]
    for label, values in (("previous end -> next start", after_end),
                          ("previous start -> next start", start_to_start)):
        errors = [abs(v - 1000) for v in values]
        print(f"{label}: median {median(values):.2f} ms, min {min(values):.2f}, "
              f"max {max(values):.2f}; |error vs 1000 ms| median {median(errors):.2f}, "
              f"max {max(errors):.2f}, over 30 ms: {sum(e > 30 for e in errors)}")
    print(f"burst durations: median {median(durations):.2f} ms, max {max(durations):.2f}")
    if args.dump:
        with open(args.dump, "w") as dump:
            for b in bursts:
                dump.write(f"{b[0]:.3f} {b[1]:.3f}\n")


def switches(pid):
    """Context switches (voluntary and not) of each thread, by thread id."""
    counts = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as status:
                counts[task] = sum(int(line.split()[1]) for line in status
                                   if line.startswith(("voluntary_ctxt_switches",
                                                       "nonvoluntary_ctxt_switches")))
        except FileNotFoundError:  # the thread ended meanwhile
            pass
    return counts


def switches_between(before, after):
    """Switches in the threads alive at the end; a thread that ended meanwhile is not counted."""
    return sum(count - before.get(task, 0) for task, count in after.items())


def syscalls(pid, seconds):
    """Counts the system calls of every thread over the given time, with strace -c."""
    tracer = subprocess.Popen(["strace", "-c", "-f", "-p", str(pid)], stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, text=True)
    time.sleep(seconds)
    tracer.send_signal(signal.SIGINT)
    _, report = tracer.communicate(timeout=30)
    calls = {}
    for line in report.splitlines():
        fields = line.split()
        if len(fields) >= 5 and fields[0].replace(".", "").isdigit() and fields[-1] != "total":
            calls[fields[-1]] = int(fields[3])
    return calls


def idle(args):
    observer = os.path.join(args.build, "bench", "bench_xobserve")
    programs = [("selsort", [os.path.join(args.build, "app", "selsort")]),
                ("bare", [os.path.join(args.build, "bench", "bench_bare_window")])]
    display = Display(wm=True)
    seconds = args.seconds
    try:
        for name, path in programs:
            process, pid, window, _ = start_observed(observer, path, display.env,
                                                     4 * seconds + 40)
            def wakeups(state, after, note=""):
                time.sleep(after)
                before = switches(pid)
                time.sleep(seconds)
                counted = switches_between(before, switches(pid))
                calls = syscalls(pid, seconds)
                print(f"{name} {state}: {counted} context switches in {seconds} s "
                      f"({note or 'all threads'}); system calls in {seconds} s under strace: "
                      f"{sum(calls.values())} {dict(sorted(calls.items()))}")

            wakeups("idle", 2)
            if name == "selsort":
                press(display.env, window, "F7")
                wakeups("automatic", 1.5, f"about {seconds} steps")
            process.terminate()
            process.wait(30)
    finally:
        display.close()


def instructions(command, env, out_file):
    """Instructions executed by a whole run of the command, counted by callgrind, and those of its
    main thread alone (work moved to another thread leaves the way to the first frame)."""
    # One profile a thread (OUT.PID-01 the main thread's), and each process its own: a child
    # forked without exec writes one too, under its own number.
    run = subprocess.run(["valgrind", "--tool=callgrind", "--separate-threads=yes",
                          f"--callgrind-out-file={out_file}.%p", *command], env=env,
                         capture_output=True, text=True, timeout=600)
    # Under xcb a child forked without exec is counted too, and may say so first: the count is
    # the one of the process started, the first to speak.
    lines = run.stderr.splitlines()
    first = next((line.split()[0] for line in lines if line.startswith("==")), None)
    for line in lines:
        if "Collected :" in line and line.split()[0] == first:
            main_thread = None
            with open(f"{out_file}.{first.strip('=')}-01") as profile:
                for entry in profile:
                    if entry.startswith("summary:"):
                        main_thread = int(entry.split()[1])
            return int(line.split()[-1]), main_thread
    raise SystemExit(f"callgrind failed for {command}: {run.stderr[-500:]}")


def callgrind(args):
    """Instructions from exec to the first paint: repeatable where times are not."""
    first_paint = os.path.join(args.build, "bench", "bench_first_paint")
    os.makedirs(args.out, exist_ok=True)
    extra = named_commands(args.first_paint)
    modes = [("selsort", [first_paint, "selsort"]), ("same_controls", [first_paint, "same"]),
             ("bare", [first_paint, "bare"])] + [(n, [*c, "selsort"]) for n, c in extra]
    # The binaries as shipped, each with the libraries it links (bench_first_paint links the
    # program's and the baselines' in one), ended at their first frame by a preloaded library.
    exit_shim = os.path.abspath(os.path.join(args.build, "bench", "bench_first_frame_exit.so"))
    programs = [("selsort", [os.path.join(args.build, "app", "selsort")]),
                ("same_controls", [os.path.join(args.build, "bench", "bench_same_controls")])]
    programs += named_commands(args.program)
    display = Display()
    try:
        platforms = (("offscreen", dict(os.environ, QT_QPA_PLATFORM="offscreen")),
                     ("xcb", display.env))
        for platform, env in platforms:
            # Once uncounted: what a first start leaves for later ones (the font copies and
            # fontconfig's cache of them) is in place, so every count is that of a later start.
            for _, command in programs:
                subprocess.run(command, env=dict(env, LD_PRELOAD=exit_shim), timeout=120,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            counts, mains = {}, {}
            for name, command in modes:
                out_file = os.path.join(args.out, f"callgrind.{platform}.{name}")
                counts[name], mains[name] = instructions(command, env, out_file)
            print(f"instructions to the first paint, {platform} platform (callgrind Ir): " +
                  ", ".join(f"{name} {count:,}" for name, count in counts.items()))
            for name in counts:
                if name not in ("same_controls", "bare"):
                    print(f"  {name}/same_controls {counts[name] / counts['same_controls']:.3f}, "
                          f"{name}/bare {counts[name] / counts['bare']:.3f}; main thread "
                          f"{mains[name] / mains['same_controls']:.3f}")
            counts, mains = {}, {}
            for name, command in programs:
                out_file = os.path.join(args.out, f"callgrind.{platform}.program.{name}")
                counts[name], mains[name] = instructions(command, dict(env, LD_PRELOAD=exit_shim),
                                                         out_file)
            print(f"  the programs themselves to their first frame: " +
                  ", ".join(f"{name} {count:,}" for name, count in counts.items()))
            print(f"  their main threads: " +
                  ", ".join(f"{name} {count:,}" for name, count in mains.items()))
            for name in counts:
                if name != "same_controls":
                    print(f"  {name}/same_controls {counts[name] / counts['same_controls']:.3f}, "
                          f"main thread {mains[name] / mains['same_controls']:.3f}")
    finally:
        display.close()
    print(f"profiles in {args.out}, one a thread: callgrind_annotate --inclusive=yes FILE")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build", help="the CMake build directory")
    commands = parser.add_subparsers(dest="command", required=True)
    command = commands.add_parser("startup-x")
    command.add_argument("--runs", type=int, default=15)
    command.add_argument("--wm", action="store_true", help="run openbox too")
    command.add_argument("--program", action="append", metavar="NAME=PATH")
    command.set_defaults(run=startup_x)
    command = commands.add_parser("startup-offscreen")
    command.add_argument("--runs", type=int, default=15)
    command.add_argument("--first-paint", action="append", metavar="NAME=PATH")
    command.set_defaults(run=startup_offscreen)
    command = commands.add_parser("rhythm")
    command.add_argument("--gap", type=float, default=200,
                         help="ms without damage that ends a step's drawing")
    command.add_argument("--dump", help="file to write each step's first and last damage to")
    command.add_argument("--program", help="the command to run instead of the build's selsort")
    command.set_defaults(run=rhythm)
    command = commands.add_parser("idle")
    command.add_argument("--seconds", type=int, default=10)
    command.set_defaults(run=idle)
    command = commands.add_parser("callgrind")
    command.add_argument("--out", default="callgrind", help="folder for the profiles")
    command.add_argument("--first-paint", action="append", metavar="NAME=COMMAND")
    command.add_argument("--program", action="append", metavar="NAME=COMMAND")
    command.set_defaults(run=callgrind)
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    sys.exit(main())

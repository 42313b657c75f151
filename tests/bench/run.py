#!/usr/bin/env python3
"""Counts the benchmark's figures under callgrind and prints them beside their targets.

    tests/bench/run.py [BUILD_DIR]     (default build/native-plain: no sanitizers)

Every figure is an instruction count. An update is the whole panel: the refresh message to
every module, then every element callback once; its module side is what runs inside the module
files (frame, gauges and printer) and in the C library routines they call (fmod, the loader's
look-ups and the string compares these make), its host side everything else. Updates are
counted as the difference of two runs, so that set-up drops out.

The updates and pictures are counted in two states (bench.cpp says how each is made):
  cold    every token 0 but the main bus voltage, which steps 28, 29, 30 V each update; the
          pictures after it with nothing changed;
  flight  the default scenario (host/panel/default.scenario) run to its first frame in the
          climb, and apart to its first in the cruise; then each update moves every token the
          scenario ramps by -0.2 %, 0 or +0.2 % of its value there, with a picture after each
          update.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

FEW_UPDATES, MANY_UPDATES = 20, 220
FRAMES = 2
# The points of the default flight whose state the flight figures are taken in: the first frame
# whose name holds the word.
FLIGHT_POINTS = ("climb", "cruise")
ALL_MODULES = 78

root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "native-plain"))
bench = os.path.join(build, "tests", "bench")


def callgrind(args, extra):
    out = tempfile.NamedTemporaryFile(prefix="bench.", suffix=".callgrind", delete=False).name
    run = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, "--compress-strings=no",
                          "--compress-pos=no"] + extra + [bench] + [str(a) for a in args],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        sys.exit("bench failed:\n" + run.stderr[-2000:])
    return out, run.stdout


def inclusive_costs(path):
    """Inclusive instructions of each function, by name as callgrind_annotate gives it."""
    run = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", path],
                         stdout=subprocess.PIPE, text=True)
    costs = {}
    for line in run.stdout.splitlines():
        m = re.match(r"\s*([\d,]+)\s+(?:\([^)]*\)\s+)?\S*:(.*?)(?: \[.*\])?$", line)
        if m:
            costs[m.group(2).strip()] = int(m.group(1).replace(",", ""))
    return costs


def find(costs, pattern):
    return sum(v for k, v in costs.items() if re.search(pattern, k))


# The C library and the loader, whose routines a module calls; what they cost there is the
# module's.
C_LIBRARY = re.compile(r"/(libc|libm|libdl|libpthread|ld-linux[\w.-]*?)\.so[\w.]*$")


def is_module(ob):
    return bool(ob) and ob.endswith(".gau")


def is_c_library(ob):
    return bool(ob) and bool(C_LIBRARY.search(ob))


def update_costs(path):
    """From an uncompressed callgrind file: the instructions run inside the modules and in the C
    library on their behalf, everything else, and per C library routine the modules called, the
    calls and their inclusive instructions. A call's callee lies in its caller's object unless a
    cob= line names another."""
    self_costs = {}
    called = {}  # (object, routine) -> [calls, inclusive instructions]
    back = {}  # (object, routine) -> what the C library's routine ran calling back into a module
    ob = fn = None
    cob = cfn = None
    call = None
    with open(path) as f:
        for line in f:
            if line.startswith("ob="):
                ob = line[3:].strip()
            elif line.startswith("fn="):
                fn = line[3:].strip()
            elif line.startswith("cob="):
                cob = line[4:].strip()
            elif line.startswith("cfn="):
                cfn = line[4:].strip()
            elif line.startswith("calls="):
                call = (cob or ob, cfn, int(line[6:].split()[0]))
                cob = None
            elif line[:1].isdigit() or line[:1] in "+-*":
                parts = line.split()
                if len(parts) < 2:
                    continue
                cost = int(parts[1])
                if call is None:
                    self_costs[ob] = self_costs.get(ob, 0) + cost
                    continue
                callee, routine, count = call
                call = None
                if is_module(ob) and is_c_library(callee):
                    c = called.setdefault((os.path.basename(callee), routine), [0, 0])
                    c[0] += count
                    c[1] += cost
                elif is_c_library(ob) and is_module(callee):
                    key = (os.path.basename(ob), fn)
                    back[key] = back.get(key, 0) + cost
    module = sum(v for k, v in self_costs.items() if is_module(k))
    library = sum(c[1] for c in called.values()) - sum(back.values())
    for key, cost in back.items():
        if key in called:
            called[key][1] -= cost
    return module + library, sum(self_costs.values()) - module - library, library, called


def update_split(state):
    """One update's module side, host side and C library part (the module side holds it), and
    the C library routines the modules call: calls and instructions per update. The state is
    "cold" or a flight point."""
    function = "bench_update" if state == "cold" else "bench_flight_update"
    point = FLIGHT_POINTS[0] if state == "cold" else state
    counted = {}
    for n in (FEW_UPDATES, MANY_UPDATES):
        counts = [n, 0] if state == "cold" else [0, n]
        path, _ = callgrind(counts + [0, point], ["--collect-atstart=no", "--toggle-collect=*%s(*" % function])
        counted[n] = update_costs(path)
        os.unlink(path)
    few, many = counted[FEW_UPDATES], counted[MANY_UPDATES]
    per = MANY_UPDATES - FEW_UPDATES
    # Calls are counted whether or not the costs are collected: the runs differ in the updates
    # alone, so the difference of the counts is theirs.
    routines = {}
    for key in set(few[3]) | set(many[3]):
        a, b = few[3].get(key, [0, 0]), many[3].get(key, [0, 0])
        routines[key] = ((b[0] - a[0]) / per, (b[1] - a[1]) / per)
    return tuple((many[k] - few[k]) / per for k in range(3)) + (routines,)


rows = []


def row(what, figure, target=None, unit=""):
    rows.append((what, figure, target, unit))


state_rows = []


def state_row(what, figures, target=None):
    state_rows.append((what, figures, target))


# Everything but the update split, in one run for each flight point (the first run's figures
# serve for the rest); the sizes of the real modules too where the windows build has made them.
windows_modules = os.path.join(root, "dist")
extra = []
if os.path.isdir(windows_modules) and any(f.endswith(".gau") for f in os.listdir(windows_modules)):
    extra = [windows_modules]


def whole_run(point):
    """Inclusive costs by function, what the bench printed, and its lines by their first word."""
    path, stdout = callgrind([FEW_UPDATES, FEW_UPDATES, FRAMES, point] + extra, [])
    costs = inclusive_costs(path)
    os.unlink(path)
    return costs, stdout, {line.split()[0]: line.split()[1:] for line in stdout.splitlines() if line.strip()}


runs = {point: whole_run(point) for point in FLIGHT_POINTS}
costs, stdout, said = runs[FLIGHT_POINTS[0]]

sizes = [line.split()[1:] for line in stdout.splitlines() if line.startswith("size ")]
real_sizes = [line.split()[1:] for line in stdout.splitlines() if line.startswith("realsize ")]
modules = len(sizes)
# The routines the C library picks by the processor have no name there: their places.
routine_names = {}
for line in stdout.splitlines():
    if line.startswith("cfunc "):
        name, library, place = line.split()[1:]
        routine_names[(os.path.basename(library), place)] = name

# Printing: per format, the frame's printer and the C library's, on gauge values and on any float,
# each less what the loop and the call cost (a loop calling a routine that does nothing).
loop = find(costs, r"print_empty\(")
formats = []
for k in range(64):
    frame = find(costs, r"print_frame<%d>" % k)
    if not frame:
        break
    libc = find(costs, r"print_libc<%d>" % k)
    frame_any = find(costs, r"print_frame_any<%d>" % k)
    libc_any = find(costs, r"print_libc_any<%d>" % k)
    formats.append(tuple((c - loop) / 200 for c in (frame, libc, frame_any, libc_any)))
median = statistics.median(f[0] for f in formats)
row("printing: median of the formats, gauge values, per call", median, 300)
row("printing: median, glibc's snprintf, per call", statistics.median(f[1] for f in formats))
row("printing: worst format / glibc, gauge values", max(f[0] / f[1] for f in formats), 1.0, "x")
row("printing: worst format / glibc, any float", max(f[2] / f[3] for f in formats), 1.0, "x")

load = find(costs, r"bench_load\(")
row("load and check, %d modules" % modules, load)
row("load and check, scaled to %d modules" % ALL_MODULES, load * ALL_MODULES / modules, 10e6)

states = ("cold",) + FLIGHT_POINTS
split = {state: update_split(state) for state in states}
scale = ALL_MODULES / modules


def per_state(figure):
    return [figure(state) for state in states]


def pictures(cold_function, flight_function, per=1):
    return [find(costs, cold_function) / per] + [find(runs[p][0], flight_function) / per for p in FLIGHT_POINTS]


state_row("update: module side, %d modules" % modules, per_state(lambda s: split[s][0]))
state_row("update: module side, scaled to %d modules" % ALL_MODULES, per_state(lambda s: split[s][0] * scale), 12000)
state_row("update: of the module side, in the C library", per_state(lambda s: split[s][2]))
state_row("update: host side, %d modules" % modules, per_state(lambda s: split[s][1]))
state_row("update: host side, scaled to %d modules" % ALL_MODULES, per_state(lambda s: split[s][1] * scale), 20000)
state_row("picture: first whole panel", pictures(r"bench_first_picture\(", r"bench_flight_first_picture\("), 80e6)
state_row("picture: the next whole panel", pictures(r"bench_steady_picture\(", r"bench_flight_picture\(", FRAMES),
          30e6)
state_row("picture: whole panel after the bus voltage changed",
          [find(costs, r"bench_changed_picture\(")] + [None] * len(FLIGHT_POINTS))


def total(s):
    return int(s[2]) + int(s[3])


for label, table in (("windows", real_sizes), ("native", sizes)):
    if not table:
        continue
    # The limits hold for the real modules; the native ones are position-independent and larger.
    real_limit = label == "windows"
    lamp = max((s for s in table if s[1] == "lamp"), key=total, default=None)
    other = max((s for s in table if s[1] != "lamp"), key=total, default=None)
    if lamp:
        row("size, %s: largest lamp (%s), bytes" % (label, lamp[0]), total(lamp), 4096 if real_limit else None)
    if other:
        row("size, %s: largest other module (%s), bytes" % (label, other[0]), total(other),
            10240 if real_limit else None)
    row("size, %s: all %d modules, bytes" % (label, len(table)), sum(total(s) for s in table))


def number(v):
    return "" if v is None else "{:,.0f}".format(v)


print("%-64s %14s %12s %7s" % ("figure (instructions unless said)", "measured", "target", "ratio"))
for what, figure, target, unit in rows:
    shown = ("%.2f" % figure) if unit == "x" else "{:,.0f}".format(figure)
    if target is None:
        print("%-64s %14s" % (what, shown))
    else:
        t = ("%.2f" % target) if unit == "x" else "{:,.0f}".format(target)
        print("%-64s %14s %12s %7.2f" % (what, shown, t, figure / target))
print()
heads = ("cold",) + FLIGHT_POINTS
print("%-52s" % "update and picture (instructions)" + "".join(" %12s" % h for h in heads) + " %12s   %s" %
      ("target", "over the target"))
for what, figures, target in state_rows:
    line = "%-52s" % what + "".join(" %12s" % number(f) for f in figures)
    if target is not None:
        line += " %12s   " % number(target) + " ".join("%5.2f" % (f / target) for f in figures)
    print(line.rstrip())
print("Each state on a panel loaded afresh; the flight figures stand against the same targets.")
print("  cold:   every token 0 but the main bus voltage, which steps 28, 29, 30 V each update; the next")
print("          picture is drawn with nothing changed since the first")
for p in FLIGHT_POINTS:
    frame, at = runs[p][2]["flight"][0:2]
    print("  %-7s the default scenario run to its frame %s (%s updates)," % (p + ":", frame, at))
print("          then each update moves the %s tokens the scenario ramps by -0.2 %%, 0 or +0.2 %% of their" %
      said["flight"][2])
print("          value there; the next picture is drawn after each update")
changed = [said["cold"][0]] + [runs[p][2]["flight"][3] for p in FLIGHT_POINTS]
print("  elements whose result one update changes, of %s: %s" %
      (said["cold"][1], ", ".join("%s %s" % hc for hc in zip(heads, changed))))
print()
print("%-46s" % "C library routines the modules call, per update" +
      "".join(" %8s %12s" % (h, "instructions") for h in heads))
for key in sorted(set().union(*(split[s][3] for s in states))):
    if all(round(split[s][3].get(key, (0, 0))[0], 1) == 0 for s in states):
        continue  # called in the first update only (a library found and kept)
    library, routine = key
    line = "%-46s" % ("%s (%s)" % (routine_names.get(key, routine), library))
    for s in states:
        calls, instructions = split[s][3].get(key, (0, 0))
        line += " %8.1f %12s" % (calls, number(instructions))
    print(line)
print("(calls; instructions: what the routine runs and all it calls, but the calls back into the module)")
print()
print("%-18s %9s %9s %9s %9s" % ("format", "frame", "glibc", "frame*", "glibc*"))
names = re.findall(r'X\("((?:[^"\\]|\\.)*)"\)', open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "bench.cpp")).read().split("#define GAUGE_FORMATS(X)")[1].split("#define AS_TEXT")[0])
for name, f in zip(names, formats):
    print("%-18s %9.0f %9.0f %9.0f %9.0f" % (name, *f))
print("(* any finite float; otherwise values a gauge prints)")
print()
real = {s[0]: s for s in real_sizes}
print("%-34s %6s %6s %6s   %s" % ("module (native; windows)", "code", "data", "total", "code   data  total"))
for name, kind, code, data in sizes:
    w = real.get(name)
    shown = "%6s %6s %6d" % (w[2], w[3], total(w)) if w else ""
    print("%-34s %6s %6s %6d   %s" % (name, code, data, int(code) + int(data), shown))

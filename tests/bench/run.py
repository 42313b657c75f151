#!/usr/bin/env python3
"""Counts the benchmark's figures under callgrind and prints them beside their targets.

    tests/bench/run.py [BUILD_DIR]     (default build/native-plain: no sanitizers)

Every figure is an instruction count. An update is the whole panel: the refresh message to
every module, then every element callback once; its module side is what runs inside the module
files (frame, gauges and printer), its host side everything else. Updates are counted as the
difference of two runs, so that set-up drops out.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

FEW_UPDATES, MANY_UPDATES = 20, 220
FRAMES = 2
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


def self_cost_by_object(path):
    """Instructions executed inside each object file, from an uncompressed callgrind file."""
    costs = {}
    ob = None
    skip_next = False
    with open(path) as f:
        for line in f:
            if line.startswith("ob="):
                ob = line[3:].strip()
            elif line.startswith("calls="):
                skip_next = True  # the next cost line is the call's inclusive cost
            elif line[:1].isdigit() or line[:1] in "+-*":
                if skip_next:
                    skip_next = False
                    continue
                parts = line.split()
                if len(parts) >= 2:
                    costs[ob] = costs.get(ob, 0) + int(parts[1])
    return costs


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


def update_split(updates):
    path, _ = callgrind([updates, 0], ["--collect-atstart=no", "--toggle-collect=*bench_update*"])
    costs = self_cost_by_object(path)
    os.unlink(path)
    module = sum(v for k, v in costs.items() if k and k.endswith(".gau"))
    return module, sum(costs.values()) - module


rows = []


def row(what, figure, target=None, unit=""):
    rows.append((what, figure, target, unit))


# Everything but the update split, in one run; the sizes of the real modules too where the
# windows build has made them.
windows_modules = os.path.join(root, "dist")
extra = []
if os.path.isdir(windows_modules) and any(f.endswith(".gau") for f in os.listdir(windows_modules)):
    extra = [windows_modules]
path, stdout = callgrind([FEW_UPDATES, FRAMES] + extra, [])
costs = inclusive_costs(path)
os.unlink(path)

sizes = [line.split()[1:] for line in stdout.splitlines() if line.startswith("size ")]
real_sizes = [line.split()[1:] for line in stdout.splitlines() if line.startswith("realsize ")]
modules = len(sizes)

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

few = update_split(FEW_UPDATES)
many = update_split(MANY_UPDATES)
per = MANY_UPDATES - FEW_UPDATES
module_side = (many[0] - few[0]) / per
host_side = (many[1] - few[1]) / per
row("update: module side, %d modules" % modules, module_side)
row("update: module side, scaled to %d modules" % ALL_MODULES, module_side * ALL_MODULES / modules, 12000)
row("update: host side, %d modules" % modules, host_side)
row("update: host side, scaled to %d modules" % ALL_MODULES, host_side * ALL_MODULES / modules, 20000)

load = find(costs, r"bench_load\(")
row("load and check, %d modules" % modules, load)
row("load and check, scaled to %d modules" % ALL_MODULES, load * ALL_MODULES / modules, 10e6)
row("picture: first whole panel", find(costs, r"bench_first_picture\("), 80e6)
row("picture: steady whole panel", find(costs, r"bench_steady_picture\(") / FRAMES, 30e6)
row("picture: whole panel after the bus voltage changed", find(costs, r"bench_changed_picture\("))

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

print("%-64s %14s %12s %7s" % ("figure (instructions unless said)", "measured", "target", "ratio"))
for what, figure, target, unit in rows:
    shown = ("%.2f" % figure) if unit == "x" else "{:,.0f}".format(figure)
    if target is None:
        print("%-64s %14s" % (what, shown))
    else:
        t = ("%.2f" % target) if unit == "x" else "{:,.0f}".format(target)
        print("%-64s %14s %12s %7.2f" % (what, shown, t, figure / target))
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

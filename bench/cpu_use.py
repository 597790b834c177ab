#!/usr/bin/env python3
"""What every processor buys: corvena-cli on all processors and on one, its wall and processor
time, against a build before and against jdupes, on real and generated trees, warm.

Usage (as root for --cold, which mounts a loop device):
  cpu_use.py --cli PATH [--baseline PATH] [--trees DIR] [--scenarios usr,small,...]
             [--runs N] [--cpu N] [--check] [--syscalls] [--cold --read-floor PATH]
             [--markdown FILE]

A scenario is "usr" (the system's own /usr) or a tree of make_tree.py below --trees. Every
command runs once untimed, then all take turns, N timed runs each: corvena-cli (and the
baseline) on every processor and pinned to one (taskset -c CPU, the first this script may
use), and jdupes -r -q. Wall time from the clock, processor time (user and kernel) from the
kernel's accounting of the finished process; medians are quoted.

--check: the tsv output and stderr of both builds, byte for byte, in the four option modes
(none, --fast, --include-empty, both). --syscalls: strace -c -f counts of the system calls of
a run with --min-size=1 against one without limits (which lists the empty files too, so it may
make a few more). --cold, instead of the warm runs: the generated trees copied into an ext4
image on a loop device and remounted before every run (cores_compare.py's way), corvena-cli
and the baseline on every processor against read_floor.c's all-cores read of the files that
share a size.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

from cores_compare import ColdTree, read_floor

MODES = [[], ["--fast"], ["--include-empty"], ["--fast", "--include-empty"]]


def tree_of(trees, scenario):
    return "/usr" if scenario == "usr" else os.path.join(trees, scenario, "tree")


def timed(argv):
    """(wall s, user s, kernel s) of one run, its output thrown away."""
    start = time.perf_counter()
    child = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(child.pid, 0)
    return time.perf_counter() - start, usage.ru_utime, usage.ru_stime


def measure(commands, runs):
    """Median wall, user and kernel seconds per command, the commands taking turns."""
    for argv in commands.values():
        timed(argv)
    got = {name: [] for name in commands}
    for _ in range(runs):
        for name, argv in commands.items():
            got[name].append(timed(argv))
    return {name: tuple(statistics.median(r[k] for r in rows) for k in range(3))
            for name, rows in got.items()}


def table(scenario, med):
    lines = [f"#### {scenario}, warm", "",
             "| command | wall s | user s | kernel s | processor s | one processor / all, wall "
             "| all / one processor, processor time |",
             "|---|---|---|---|---|---|---|"]
    for name, (w, u, s) in med.items():
        ratio_wall = ratio_cpu = ""
        one = med.get(name.replace(", all", ", one"))
        if name.endswith(", all") and one:
            ratio_wall = f"{one[0] / w:.2f}"
            ratio_cpu = f"{(u + s) / (one[1] + one[2]):.2f}"
        lines.append(f"| {name} | {w:.3f} | {u:.3f} | {s:.3f} | {u + s:.3f} | {ratio_wall} "
                     f"| {ratio_cpu} |")
    if "jdupes" in med and "corvena, all" in med:
        lines += ["", f"corvena / jdupes, wall: {med['corvena, all'][0] / med['jdupes'][0]:.2f}"]
    return lines + [""]


def check(cli, baseline, tree, work):
    lines = []
    for mode in MODES:
        outs = []
        for binary in (baseline, cli):
            out = subprocess.run([binary, "--format=tsv"] + mode + [tree], capture_output=True,
                                 cwd=work)
            outs.append((out.stdout, out.stderr))
        same = outs[0] == outs[1]
        lines.append(f"- `{' '.join(mode) or 'no option'}` on {tree}: "
                     f"{'the same' if same else 'DIFFERENT'} ({len(outs[1][0])} bytes of tsv)")
        if not same:
            print(f"cpu_use.py: outputs differ on {tree} with {mode}", file=sys.stderr)
    return lines


def syscalls(cli, tree, extra, work):
    """System call counts by name of one run under strace -c -f."""
    report = os.path.join(work, "strace.txt")
    subprocess.run(["strace", "-c", "-f", "-o", report, cli, "--format=tsv"] + extra + [tree],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    counts = {}
    with open(report) as f:
        for line in f:
            fields = line.split()
            if len(fields) >= 5 and re.fullmatch(r"[0-9.]+", fields[0]) and fields[-1] != "total":
                counts[fields[-1]] = int(fields[3])
    return counts


def compare_syscalls(cli, tree, work):
    plain = syscalls(cli, tree, [], work)
    limited = syscalls(cli, tree, ["--min-size=1"], work)
    lines = [f"System calls on {tree}, without limits and with `--min-size=1`:", "",
             "| call | without | with |", "|---|---|---|"]
    for name in sorted(set(plain) | set(limited), key=lambda n: -plain.get(n, 0)):
        if max(plain.get(name, 0), limited.get(name, 0)) >= 100:
            lines.append(f"| {name} | {plain.get(name, 0)} | {limited.get(name, 0)} |")
    return lines + [""]


def cold_table(scenario, cli, baseline, floor, tree, runs, work):
    cold = ColdTree(tree, work)
    try:
        walls = {"corvena": [], "before": [], "read floor (all cores)": []}
        for _ in range(runs):
            for name in walls:
                cold.remount()
                if name == "read floor (all cores)":
                    walls[name].append(read_floor(floor, cold.tree))
                else:
                    binary = cli if name == "corvena" else baseline
                    walls[name].append(timed([binary, "--format=tsv", cold.tree])[0])
    finally:
        cold.close()
    med = {name: statistics.median(w) for name, w in walls.items() if w and None not in w}
    lines = [f"#### {scenario}, cold ({runs} runs)", "", "| command | median wall s | corvena / it |",
             "|---|---|---|"]
    for name, value in med.items():
        lines.append(f"| {name} | {value:.3f} | {med['corvena'] / value:.2f} |")
    return lines + [""]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--baseline")
    parser.add_argument("--trees", default="/tmp/tl-bench")
    parser.add_argument("--scenarios", default="usr,small,large,samesize,deep")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--cpu", type=int, default=min(os.sched_getaffinity(0)))
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--syscalls", action="store_true")
    parser.add_argument("--cold", action="store_true")
    parser.add_argument("--read-floor")
    parser.add_argument("--markdown")
    args = parser.parse_args()
    cli = os.path.abspath(args.cli)
    baseline = os.path.abspath(args.baseline) if args.baseline else None
    work = tempfile.mkdtemp(prefix="tl-cpu-")
    pin = ["taskset", "-c", str(args.cpu)]
    lines = []
    for scenario in args.scenarios.split(","):
        first = len(lines)
        tree = tree_of(args.trees, scenario)
        commands = {"corvena, all": [cli, "--format=tsv", tree]}
        if baseline:
            commands["before, all"] = [baseline, "--format=tsv", tree]
        commands["corvena, one"] = pin + [cli, "--format=tsv", tree]
        if baseline:
            commands["before, one"] = pin + [baseline, "--format=tsv", tree]
        commands["jdupes"] = ["jdupes", "-r", "-q", tree]
        if not args.cold:
            lines += table(scenario, measure(commands, args.runs))
        if args.check and baseline:
            lines += check(cli, baseline, tree, work) + [""]
        if args.syscalls:
            lines += compare_syscalls(cli, tree, work)
        if args.cold and scenario != "usr":
            lines += cold_table(scenario, cli, baseline or cli, args.read_floor, tree, args.runs,
                                work)
        print("\n".join(lines[first:]), flush=True)
    if args.markdown:
        with open(args.markdown, "w") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

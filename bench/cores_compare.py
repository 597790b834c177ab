#!/usr/bin/env python3
"""How well corvena-cli uses the cores it has, warm and cold, against jdupes, rdfind and rmlint
and against two floors, on the trees that make_tree.py built.

Usage (as root, for the cold runs' loop mount):
  cores_compare.py --cli PATH --read-floor PATH [--baseline PATH] [--trees DIR] [--runs N]
                   [--scenarios small,large,samesize] [--cold] [--markdown FILE]

Warm: every tool once untimed, then the tools take turns, N timed runs each; the median wall
time is quoted. Cold (--cold): the tree is copied once into an ext4 image on a loop device with
direct I/O, and that file system is unmounted and mounted again before every run, so each run
starts with none of the tree in the page cache (only that file system's cache is dropped, the
rest of the machine keeps its own). Floors: the one-thread stat floor is
`find -printf %s` (the size of every file, nothing else); the all-cores read floor is
read_floor.c's time to read, one thread per core, every file whose size another file shares.
With --baseline, both binaries also run pinned to one processor (taskset -c).
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time


def tools(cli):
    return [
        ("corvena", [cli, "--format=tsv"]),
        ("jdupes", ["jdupes", "-r", "-q"]),
        ("rdfind", ["rdfind", "-dryrun", "true", "-outputname", "/dev/null"]),
        ("rmlint", ["rmlint", "-T", "df", "--algorithm=xxhash", "-o", "fdupes:/dev/null"]),
    ]


def wall(argv, cwd):
    start = time.perf_counter()
    subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=cwd,
                   check=False)
    return time.perf_counter() - start


def read_floor(binary, tree):
    err = subprocess.run([binary, tree], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                         check=True, text=True).stderr
    return float(re.search(r"read ([0-9.]+) s", err).group(1))


class ColdTree:
    """The tree on its own ext4 file system, remounted before each run."""

    def __init__(self, tree, work, fill=None):
        """fill(tree, mount) puts the tree there; a copy with cp -a when not given."""
        self.image = os.path.join(work, "cold.img")
        self.mount = os.path.join(work, "cold")
        os.makedirs(self.mount, exist_ok=True)
        used = int(subprocess.run(["du", "-sk", tree], capture_output=True, text=True,
                                  check=True).stdout.split()[0])
        subprocess.run(["truncate", "-s", f"{used * 2 + 262144}K", self.image], check=True)
        # One inode per 4 KiB: the trees hold many small files. The inode tables and the
        # journal are written now, not by the kernel in the background after the first mount,
        # where that writing would compete with the first runs' reads.
        subprocess.run(["mkfs.ext4", "-q", "-F", "-i", "4096", "-E",
                        "lazy_itable_init=0,lazy_journal_init=0", self.image], check=True)
        self.device = subprocess.run(["losetup", "--direct-io=on", "-f", "--show", self.image],
                                     capture_output=True, text=True,
                                     check=True).stdout.strip()
        subprocess.run(["mount", self.device, self.mount], check=True)
        if fill:
            fill(tree, self.mount)
        else:
            subprocess.run(["cp", "-a", tree + "/.", self.mount], check=True)
        self.tree = self.mount

    def remount(self):
        subprocess.run(["umount", self.mount], check=True)
        subprocess.run(["mount", self.device, self.mount], check=True)

    def close(self):
        subprocess.run(["umount", self.mount], check=False)
        subprocess.run(["losetup", "-d", self.device], check=False)
        os.unlink(self.image)


def measure(entries, tree, runs, work, before=None):
    walls = {name: [] for name, _ in entries}
    for _ in range(runs):
        for name, argv in entries:
            if before:
                before()
            walls[name].append(argv(tree) if callable(argv) else wall(argv + [tree], work))
    return {name: statistics.median(w) for name, w in walls.items()}


def table(title, med, floors):
    ours = med["corvena"]
    lines = [f"### {title}", "", "| tool | median wall s | corvena / tool |", "|---|---|---|"]
    for name, value in list(med.items()) + list(floors.items()):
        lines.append(f"| {name} | {value:.3f} | {ours / value:.2f} |")
    return lines + [""]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--read-floor", required=True)
    parser.add_argument("--baseline")
    parser.add_argument("--trees", default="/tmp/tl-bench")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--scenarios", default="small,large,samesize")
    parser.add_argument("--cold", action="store_true")
    parser.add_argument("--markdown")
    args = parser.parse_args()
    cli = os.path.abspath(args.cli)
    work = tempfile.mkdtemp(prefix="tl-cores-")
    stat = lambda tree: wall(["find", tree, "-type", "f", "-printf", "%s\n"], work)
    floor = lambda tree: read_floor(args.read_floor, tree)
    lines = []
    for scenario in args.scenarios.split(","):
        tree = os.path.join(args.trees, scenario, "tree")
        entries = tools(cli)
        for _name, argv in entries:
            wall(argv + [tree], work)
        warm = measure(entries, tree, args.runs, work)
        floors = measure([("stat floor (1 thread)", stat), ("read floor (all cores)", floor)],
                         tree, args.runs, work)
        floors["stat + read floors"] = sum(floors.values())
        lines += table(f"{scenario}, warm", warm, floors)
        if args.baseline:
            # The first processor this script may run on.
            cpu = str(min(os.sched_getaffinity(0)))
            pinned = [("corvena", ["taskset", "-c", cpu, cli, "--format=tsv"]),
                      ("before", ["taskset", "-c", cpu, os.path.abspath(args.baseline),
                                  "--format=tsv"])]
            lines += table(f"{scenario}, warm, one processor (taskset -c {cpu})",
                           measure(pinned, tree, args.runs, work), {})
        if args.cold:
            cold = ColdTree(tree, work)
            try:
                med = measure(entries, cold.tree, args.runs, work, cold.remount)
                floors = measure([("read floor (all cores)", floor)], cold.tree, args.runs,
                                 work, cold.remount)
                lines += table(f"{scenario}, cold", med, floors)
            finally:
                cold.close()
        print("\n".join(lines[-40:]), flush=True)
    if args.markdown:
        with open(args.markdown, "w") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    sys.exit(main())

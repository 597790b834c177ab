#!/usr/bin/env python3
"""corvena-cli, jdupes and the all-cores read floor on one tree, cold, taking turns.

Usage (as root): cold_turns.py --cli PATH --read-floor PATH --tree DIR [--runs N]

The tree is copied once into an ext4 image on a loop device with direct I/O (cores_compare.py's
ColdTree); before every single run that file system is unmounted and mounted again and the
kernel's caches are dropped (sync; drop_caches 3). Each run prints its wall time and the
one-minute load average when it started; then each tool's median, and corvena-cli's median
against the read floor's and jdupes' medians, and the median of the rounds' own ratios.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile

from cores_compare import ColdTree, read_floor, wall


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--read-floor", required=True)
    parser.add_argument("--tree", required=True)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    cli = os.path.abspath(args.cli)
    work = tempfile.mkdtemp(prefix="tl-cold-")
    entries = [("corvena", lambda t: wall([cli, "--format=tsv", t], work)),
               ("jdupes", lambda t: wall(["jdupes", "-r", "-q", t], work)),
               ("read floor", lambda t: read_floor(args.read_floor, t))]
    walls = {name: [] for name, _ in entries}
    cold = ColdTree(args.tree, work)
    try:
        for round_ in range(args.runs):
            for name, run in entries:
                cold.remount()
                subprocess.run("sync; echo 3 > /proc/sys/vm/drop_caches", shell=True,
                               check=True)
                load = os.getloadavg()[0]
                walls[name].append(run(cold.tree))
                print(f"round {round_} {name} {walls[name][-1]:.3f} s, load {load:.2f}",
                      flush=True)
    finally:
        cold.close()
    med = {name: statistics.median(w) for name, w in walls.items()}
    for name, w in walls.items():
        print(f"{name}: median {med[name]:.3f} s of", " ".join(f"{x:.3f}" for x in w))
    rounds = [c / f for c, f in zip(walls["corvena"], walls["read floor"])]
    print(f"corvena / read floor {med['corvena'] / med['read floor']:.2f} (rounds:",
          " ".join(f"{r:.2f}" for r in rounds), f"median {statistics.median(rounds):.2f});",
          f"jdupes / corvena {med['jdupes'] / med['corvena']:.2f}")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Saved results of 1,000,000 records: the search that saves them, then reading them back.

Usage: saved_results.py CORVENA_CLI DEST [--records N] [--copies C] [--runs R]

Builds DEST/tree (once; kept for later runs): groups of C copies of one small file, each group
of its own bytes, in folders of 1,000 files, so that a search finds N records (N / (C - 1)
groups). Then, warm, each R times, with the wall time and the peak resident set (GNU time):

  search   corvena-cli --format=json DEST/tree > DEST/saved.json
  list     corvena-cli --from=DEST/saved.json --format=null    (read, then write the paths)
  recheck  corvena-cli --from=DEST/saved.json --delete --dry-run --format=null
           (read, then check both files of every record again, changing nothing)
  idle     corvena-cli over an empty folder: what the program needs before any record

Prints one Markdown table row per step: the median time and the largest peak.
"""
import argparse
import os
import statistics
import subprocess
import tempfile

FILES_PER_FOLDER = 1000


def build_tree(tree, records, copies):
    groups = -(-records // (copies - 1))
    done = tree + ".complete"
    if os.path.exists(done):
        return groups
    os.makedirs(tree, exist_ok=True)
    n = 0
    for group in range(groups):
        content = b"%012d\n" % group
        for _ in range(copies):
            folder = os.path.join(tree, "%04d" % (n // FILES_PER_FOLDER))
            if n % FILES_PER_FOLDER == 0:
                os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "file-%07d.dat" % n), "wb") as f:
                f.write(content)
            n += 1
    open(done, "w").close()
    return groups


def run(args, stdout):
    """Runs one command under GNU time: (seconds, peak KiB, standard error's last line)."""
    with tempfile.NamedTemporaryFile("r") as measured:
        with open(stdout, "wb") as out:
            done = subprocess.run(
                ["/usr/bin/time", "-f", "%e %M", "-o", measured.name] + args,
                stdout=out, stderr=subprocess.PIPE, check=False)
        if done.returncode not in (0, 1):
            raise SystemExit("%s failed (%d): %s" % (args, done.returncode, done.stderr))
        seconds, peak = measured.read().split()
        last = done.stderr.decode(errors="replace").strip().splitlines()[-1:]
        return float(seconds), int(peak), last[0] if last else ""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("dest")
    parser.add_argument("--records", type=int, default=1000000)
    parser.add_argument("--copies", type=int, default=5)
    parser.add_argument("--runs", type=int, default=3)
    options = parser.parse_args()

    tree = os.path.join(options.dest, "tree")
    saved = os.path.join(options.dest, "saved.json")
    groups = build_tree(tree, options.records, options.copies)
    empty = tempfile.mkdtemp()
    steps = [
        ("search", [options.cli, "--format=json", tree], saved),
        ("list", [options.cli, "--from=" + saved, "--format=null"], os.devnull),
        ("recheck", [options.cli, "--from=" + saved, "--delete", "--dry-run", "--format=null"],
         os.devnull),
        ("idle", [options.cli, empty], os.devnull),
    ]
    # Warm: the tree's folders and inodes in the cache, as for a search run twice.
    run(steps[0][1], saved)
    print("%d groups of %d copies; %s: %.1f MiB" % (
        groups, options.copies, os.path.basename(saved), os.path.getsize(saved) / 2**20))
    print("| step | median time | peak resident set | standard error's last line |")
    print("|---|---|---|---|")
    for name, args, out in steps:
        times, peaks, last = [], [], ""
        for _ in range(options.runs):
            seconds, peak, last = run(args, out)
            times.append(seconds)
            peaks.append(peak)
        print("| %s | %.2f s | %.1f MiB | %s |" % (
            name, statistics.median(times), max(peaks) / 1024, last))
    os.rmdir(empty)


if __name__ == "__main__":
    main()

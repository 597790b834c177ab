#!/usr/bin/env python3
"""What reading in disk order saves a spinning disk, from the requests the disk is sent.

Usage (as root: loop mount and block tracing):
  disk_order.py --driver PATH --tree DIR [--runs N] [--markdown FILE]

PATH is bench/scan_driver (with --match it scans, sizes and matches). The tree is put on an ext4
image on a loop device with direct I/O twice: copied as it is (`cp -a`, so files lie in scan
order), and aged: every file made first, then their contents written in a random order with
the file system flushed every 200 files, so that blocks lie in an order unrelated to the
folders, as on a disk filled over years. The loop device reads ahead 128 KiB, as the kernel
has a SATA disk do. Before each run the file system is mounted again (its
cache dropped) and every status is read with `find`, so that what is traced is the matching's
reads, which are all that differs. Both ways run on two processors (`taskset -c 0,1`):

  item order   as a spinning disk was read before: the caller and one helper, in the order
               matching needs the files
  disk order   --disk-order: one read-ahead thread takes windows of files in their order on
               disk, the caller reads them again from memory

The loop device's requests are traced (perf, block:block_rq_issue). A request that does not
start where the one before ended is a seek. No disk here spins, so the time is a model of a
7200 rpm disk: a skip of up to 1 MiB forward costs the time the skipped bytes take to pass
under the head; any other seek costs half a turn (4.17 ms) plus 0.8 ms and 7 ms times the
square root of the distance over a 1 TB disk's length; every byte read costs 1/150 MB/s.
"""
import argparse
import math
import os
import random
import re
import shutil
import statistics
import subprocess
import tempfile

from cores_compare import ColdTree

SECTOR = 512
DISK_SECTORS = 10**12 // SECTOR
TRACK_SECTORS = 2048  # 1 MiB
MEDIA_RATE = 150e6  # bytes a second
REQUEST = re.compile(r"block_rq_issue: (\d+),(\d+) (\S+) \d+ \(.*?\) (\d+) \+ (\d+)")


def model_seconds(requests):
    seconds, end = 0.0, None
    for start, sectors in requests:
        if end is not None and 0 < start - end <= TRACK_SECTORS:
            seconds += (start - end) * SECTOR / MEDIA_RATE
        elif end is not None and start != end:
            seconds += 0.00417 + 0.0008 + 0.007 * math.sqrt(abs(start - end) / DISK_SECTORS)
        seconds += sectors * SECTOR / MEDIA_RATE
        end = start + sectors
    return seconds


def traced_reads(argv, device, work):
    data = os.path.join(work, "perf.data")
    subprocess.run(["perf", "record", "-q", "-e", "block:block_rq_issue", "-a", "-o", data,
                    "--"] + argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=True)
    script = subprocess.run(["perf", "script", "-i", data], capture_output=True, text=True,
                            check=True).stdout
    rdev = os.stat(device).st_rdev
    wanted = (os.major(rdev), os.minor(rdev))
    requests = []
    for line in script.splitlines():
        m = REQUEST.search(line)
        if m and (int(m.group(1)), int(m.group(2))) == wanted and "R" in m.group(3):
            requests.append((int(m.group(4)), int(m.group(5))))
    return requests


def age(tree, mount):
    """Every file made first, then their contents written in a random order, flushed every
    200 files, so that blocks lie in an order unrelated to the folders."""
    files = []
    for folder, subfolders, names in os.walk(tree):
        rel = os.path.relpath(folder, tree)
        for sub in subfolders:
            os.makedirs(os.path.join(mount, rel, sub), exist_ok=True)
        for name in names:
            source = os.path.join(folder, name)
            if os.path.islink(source) or not os.path.isfile(source):
                continue
            target = os.path.join(mount, rel, name)
            open(target, "wb").close()
            files.append((source, target))
    os.sync()
    random.Random(3).shuffle(files)
    for n, (source, target) in enumerate(files):
        with open(source, "rb") as src, open(target, "wb") as dst:
            shutil.copyfileobj(src, dst)
        if n % 200 == 199:
            os.sync()
    os.sync()


def remount(loop):
    """Mounted again, then every status read, so that only the matching's reads are cold."""
    loop.remount()
    subprocess.run(["find", loop.tree, "-printf", "%s\n"], stdout=subprocess.DEVNULL,
                   check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--driver", required=True)
    parser.add_argument("--tree", required=True)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--markdown")
    args = parser.parse_args()
    ways = [("item order", []), ("disk order", ["--disk-order"])]
    rows = []
    with tempfile.TemporaryDirectory() as work:
        for layout in ("copied", "aged"):
            loop = ColdTree(args.tree, work, age if layout == "aged" else None)
            # What the kernel gives a SATA disk; the loop device takes its backing disk's.
            with open(f"/sys/block/{os.path.basename(loop.device)}/queue/read_ahead_kb",
                      "w") as readahead:
                readahead.write("128")
            try:
                results = {name: [] for name, _ in ways}
                for _ in range(args.runs):
                    for name, extra in ways:
                        remount(loop)
                        argv = ["taskset", "-c", "0,1", args.driver, "--match"] + extra + \
                            [loop.tree]
                        requests = traced_reads(argv, loop.device, work)
                        gaps = [a - (b + n) for (a, _), (b, n) in zip(requests[1:], requests)]
                        seeks = sum(1 for gap in gaps if gap != 0)
                        long_seeks = sum(1 for gap in gaps if not 0 <= gap <= TRACK_SECTORS)
                        results[name].append((len(requests), seeks, long_seeks,
                                              model_seconds(requests)))
                for name, _ in ways:
                    runs = results[name]
                    rows.append((layout, name) +
                                tuple(statistics.median(r[f] for r in runs) for f in range(4)))
            finally:
                loop.close()
    lines = ["| layout | reads | requests | seeks | of them long | modeled 7200 rpm s |",
             "|---|---|---|---|---|---|"]
    for layout, name, requests, seeks, long_seeks, seconds in rows:
        lines.append(f"| {layout} | {name} | {requests:.0f} | {seeks:.0f} | {long_seeks:.0f} "
                     f"| {seconds:.1f} |")
    text = "\n".join(lines)
    print(text)
    if args.markdown:
        with open(args.markdown, "w") as out:
            out.write(text + "\n")


if __name__ == "__main__":
    main()

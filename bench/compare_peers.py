#!/usr/bin/env python3
"""Runs corvena-cli and the peers fdupes, jdupes, rdfind and rmlint on the trees that
make_tree.py built, and compares their speed, memory and groups.

Usage: compare_peers.py --cli PATH [--trees DIR] [--runs N] [--scenarios a,b] [--tools a,b]
                        [--markdown FILE]

Every tool runs in its byte-confirming mode where it has one (rdfind has none: it confirms with
a SHA-1 checksum). The runs are on a warm cache: each tool runs once untimed first (that run's
groups are the ones checked), then the tools take turns, N timed runs each. Wall time is the
median; peak memory is the largest resident set of any run (from GNU time). The stat floor is the
time `find -printf %s` takes to read the size of every file of the tree.

The groups of each tool are compared with the truth as sets of files (device and inode), so
two names of one file count once. Documented differences are counted, not failed:
  empty files  fdupes groups empty files unless -n (corvena lists them only with
               --include-empty, each on its own)
  hard links   rmlint lists the names of one file as duplicates of each other; the others
               treat them as one file
  fast mode    corvena --fast trusts the sampled checksum: files over 327680 bytes that differ
               only in their middle count as equal
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ESCAPES = {ord("t"): 9, ord("n"): 10, ord("r"): 13, 0x5C: 0x5C}


def unescape_field(raw):
    """Reverses corvena-cli's tsv escaping into the path's bytes."""
    out = bytearray()
    i = 0
    while i < len(raw):
        c = raw[i]
        if c == 0x5C and i + 1 < len(raw):
            n = raw[i + 1]
            if n == ord("x"):
                out.append(int(raw[i + 2:i + 4], 16))
                i += 4
            else:
                out.append(ESCAPES[n])
                i += 2
            continue
        out.append(c)
        i += 1
    return bytes(out)


def groups_corvena(out, _tree):
    groups = {}
    with open(out, "rb") as f:
        for line in f.read().splitlines():
            _crc, _size, original, duplicate = line.split(b"\t")
            if not original:
                continue  # an empty file, listed on its own
            key = unescape_field(original)
            groups.setdefault(key, [key]).append(unescape_field(duplicate))
    return list(groups.values())


def groups_blank_separated(out, _tree):
    groups, current = [], []
    with open(out, "rb") as f:
        for line in f.read().split(b"\n"):
            if line:
                current.append(line)
            elif current:
                groups.append(current)
                current = []
    if current:
        groups.append(current)
    return groups


def groups_rdfind(out, _tree):
    groups = {}
    with open(out, "rb") as f:
        for line in f:
            if line.startswith(b"#"):
                continue
            parts = line.rstrip(b"\n").split(b" ", 7)
            groups.setdefault(abs(int(parts[1])), []).append(parts[7])
    return list(groups.values())


def groups_rmlint(out, _tree):
    # A group's items come together, its original first (not every item has a checksum).
    groups = []
    with open(out) as f:
        for item in json.load(f):
            if item.get("type") != "duplicate_file":
                continue
            if item.get("is_original") or not groups:
                groups.append([])
            groups[-1].append(os.fsencode(item["path"]))
    return groups


def tools(cli):
    # name, argv(tree, out file), whether the groups come on stdout, parser
    return [
        ("corvena", lambda t, o: [cli, "--format=tsv", t], True, groups_corvena),
        ("corvena --fast", lambda t, o: [cli, "--fast", "--format=tsv", t], True,
         groups_corvena),
        ("jdupes", lambda t, o: ["jdupes", "-r", "-q", t], True, groups_blank_separated),
        ("fdupes", lambda t, o: ["fdupes", "-r", "-q", t], True, groups_blank_separated),
        ("rdfind", lambda t, o: ["rdfind", "-dryrun", "true", "-outputname", o, t], False,
         groups_rdfind),
        ("rmlint", lambda t, o: ["rmlint", "-T", "df", "--algorithm=paranoid", "-o",
                                 "json:" + o, t], False, groups_rmlint),
    ]


def run_once(argv, out, to_stdout, cwd):
    """Wall seconds and peak resident KiB of one run. The peak comes from GNU time: a child
    forked from this interpreter would count the interpreter's own pages in its peak."""
    peak_file = os.path.join(cwd, "peak")
    with open(out if to_stdout else os.devnull, "wb") as sink:
        start = time.perf_counter()
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak_file] + argv, stdout=sink,
                       stderr=subprocess.DEVNULL, cwd=cwd, check=False)
        wall = time.perf_counter() - start
    with open(peak_file) as f:
        return wall, int(f.read().split()[-1])


def identity(path):
    st = os.stat(path)
    return st.st_dev, st.st_ino, st.st_size


def check(groups, truth_sets):
    """Compares a tool's groups with the truth; returns a short verdict."""
    found, empty_groups, link_names = set(), 0, 0
    for names in groups:
        ids = [identity(n) for n in names]
        files = frozenset((d, i) for d, i, _ in ids)
        link_names += len(ids) - len(files)
        if all(size == 0 for _, _, size in ids):
            empty_groups += 1
            continue
        if len(files) >= 2:
            found.add(files)
    missing = len(truth_sets - found)
    extra = len(found - truth_sets)
    notes = []
    if empty_groups:
        notes.append(f"{empty_groups} group(s) of empty files")
    if link_names:
        notes.append(f"{link_names} hard-link name(s) listed")
    verdict = "equal" if not missing and not extra else f"{missing} missing, {extra} extra"
    return verdict + (" (" + "; ".join(notes) + ")" if notes else "")


def stat_floor(tree, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(["find", tree, "-type", "f", "-printf", "%s\n"], check=True,
                       stdout=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--trees", default="/tmp/tl-bench")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--scenarios", default="small,large,samesize,deep")
    parser.add_argument("--tools", help="the tools to run, by name (default: all); corvena "
                        "is always run, as the ratios are to it")
    parser.add_argument("--markdown")
    args = parser.parse_args()
    cli = os.path.abspath(args.cli)
    lines = []
    work = tempfile.mkdtemp(prefix="tl-peers-")
    for scenario in args.scenarios.split(","):
        base = os.path.join(args.trees, scenario)
        tree = os.path.join(base, "tree")
        with open(os.path.join(base, "truth.json")) as f:
            truth = json.load(f)
        truth_sets = {frozenset(identity(os.path.join(tree, n))[:2] for n in names)
                      for names in truth["groups"]}
        floor = stat_floor(tree, args.runs)
        entries = [t for t in tools(cli)
                   if not args.tools or t[0] == "corvena" or t[0] in args.tools.split(",")]
        verdicts = {}
        walls = {name: [] for name, *_ in entries}
        peaks = {name: 0 for name, *_ in entries}
        for name, argv, to_stdout, parse in entries:
            out = os.path.join(work, name.replace(" ", "_") + ".out")
            run_once(argv(tree, out), out, to_stdout, work)
            verdicts[name] = check(parse(out, tree), truth_sets)
        for _ in range(args.runs):
            for name, argv, to_stdout, _parse in entries:
                out = os.path.join(work, name.replace(" ", "_") + ".out")
                wall, peak = run_once(argv(tree, out), out, to_stdout, work)
                walls[name].append(wall)
                peaks[name] = max(peaks[name], peak)
        med = {name: statistics.median(w) for name, w in walls.items()}
        ours = med["corvena"]
        peers = [name for name in med if not name.startswith("corvena")]
        fastest = min(peers, key=lambda name: med[name])
        block = [f"### {scenario}: {len(truth['groups'])} true groups, stat floor {floor:.3f} s, "
                 f"corvena / floor {ours / floor:.2f}, corvena / fastest peer ({fastest}) "
                 f"{ours / med[fastest]:.2f}",
                 "",
                 "| tool | median wall s | peak MiB | corvena / tool, time | "
                 "corvena / tool, memory | groups vs truth |",
                 "|---|---|---|---|---|---|"]
        for name in med:
            block.append(f"| {name} | {med[name]:.3f} | {peaks[name] / 1024:.1f} | "
                         f"{ours / med[name]:.2f} | {peaks['corvena'] / peaks[name]:.2f} | "
                         f"{verdicts[name]} |")
        block.append("")
        print("\n".join(block), flush=True)
        lines += block
    if args.markdown:
        with open(args.markdown, "w") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    sys.exit(main())

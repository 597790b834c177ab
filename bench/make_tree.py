#!/usr/bin/env python3
"""Builds a seeded tree of files for the peer comparison and writes the truth beside it.

Usage: make_tree.py SCENARIO DEST [--seed N] [--scale F]

Scenarios:
  small     about 200,000 small files in nested folders: duplicate groups of 2 to 6 copies,
            many files of one size that differ, empty files and a few hard links
  large     files of 1 to 64 MiB: true copies, pairs that differ only in the middle and
            pairs that differ only in the last byte
  samesize  20,000 files of exactly 4096 bytes, mostly distinct
  deep      a chain of nested folders, a few files at every level
  collide   50,000 files of exactly 4096 bytes with one CRC-32 but different bytes (the last
            four bytes of each forged), 1% of them with a true copy
  collide-large
            500 files of 400,000 bytes that share their first and last 163,840 bytes and
            differ in the middle, so their sampled CRC-32 is one; 2% with a true copy
  samesize-copies
            150 pairs of true copies, all 1 MiB, each pair of its own content
  wide      10,000 folders (100 of 100) of three small files each, one of them the same in
            every folder: a tree whose scan is most of a cold search

DEST/tree holds the files; DEST/truth.json holds, as paths relative to DEST/tree:
  "groups"    every set of two or more byte-identical, non-empty, distinct files (hard
              links are made only to files of unique content, so no group holds one)
  "empty"     every empty file
  "hardlinks" every later name of a file that has several names
--scale multiplies the number of files (for quick trial runs).
"""
import argparse
import hashlib
import json
import os
import random
import shutil
import zlib

MIB = 1024 * 1024


class Builder:
    def __init__(self, dest, seed):
        self.root = os.path.join(dest, "tree")
        self.rng = random.Random(seed)
        self.contents = {}  # digest of the bytes -> relative paths with those bytes
        self.empty = []
        self.hardlinks = []

    def new_content(self, size):
        return self.rng.randbytes(size)

    def write(self, rel, data):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        if not data:
            self.empty.append(rel)
            return
        # A 256-bit digest stands for the bytes: keeping them would need the whole tree in memory.
        self.contents.setdefault(hashlib.sha256(data).digest(), []).append(rel)

    def link(self, existing, rel):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        os.link(os.path.join(self.root, existing), path)
        self.hardlinks.append(rel)

    def truth(self):
        groups = []
        for names in self.contents.values():
            if len(names) >= 2:
                groups.append(sorted(names))
        groups.sort()
        return {"groups": groups, "empty": sorted(self.empty), "hardlinks": sorted(self.hardlinks)}


def small_size(rng):
    # Mostly a few hundred bytes to a few KiB, sometimes up to 64 KiB.
    r = rng.random()
    if r < 0.6:
        return rng.randint(1, 2048)
    if r < 0.95:
        return rng.randint(2049, 16384)
    return rng.randint(16385, 65536)


def scenario_small(b, scale):
    count = int(200_000 * scale)
    folders = [f"d{a:02d}/e{c:02d}" for a in range(40) for c in range(25)]
    rng = b.rng
    written = []
    n = 0
    while n < count:
        folder = rng.choice(folders)
        r = rng.random()
        if r < 0.01:
            b.write(f"{folder}/empty{n}", b"")
            n += 1
        elif r < 0.08:
            # A duplicate group spread over several folders.
            data = b.new_content(small_size(rng))
            for c in range(rng.randint(2, 6)):
                b.write(f"{rng.choice(folders)}/dup{n}_{c}", data)
                n += 1
        elif r < 0.15:
            # Same size, different bytes: the size bucket alone cannot tell them apart.
            size = rng.choice((512, 1000, 4096))
            b.write(f"{folder}/same{n}", b.new_content(size))
            n += 1
        else:
            rel = f"{folder}/f{n}"
            b.write(rel, b.new_content(small_size(rng)))
            written.append(rel)
            n += 1
    for k in range(int(200 * scale) or 1):
        b.link(rng.choice(written), f"links/l{k}")


def scenario_large(b, scale):
    rng = b.rng
    pairs = max(1, int(4 * scale))
    for p in range(pairs):
        for kind in ("copy", "middle", "last"):
            size = rng.randint(1, 64) * MIB
            data = bytearray(b.new_content(size))
            b.write(f"{kind}{p}/a", bytes(data))
            if kind == "middle":
                data[size // 2] ^= 0xFF
            elif kind == "last":
                data[-1] ^= 0xFF
            b.write(f"{kind}{p}/b", bytes(data))


def scenario_samesize(b, scale):
    rng = b.rng
    count = int(20_000 * scale)
    n = 0
    while n < count:
        folder = f"s{n % 100:02d}"
        data = b.new_content(4096)
        copies = 2 if rng.random() < 0.02 else 1
        for c in range(copies):
            b.write(f"{folder}/x{n}_{c}", data)
            n += 1


def scenario_deep(b, scale):
    rng = b.rng
    depth = max(2, int(1000 * scale))
    rel = ""
    shared = [b.new_content(rng.randint(1, 4096)) for _ in range(20)]
    for level in range(depth):
        rel = f"{rel}d/" if rel else "d/"
        b.write(f"{rel}u{level}", b.new_content(rng.randint(1, 4096)))
        b.write(f"{rel}c{level}", rng.choice(shared))


def crc_table():
    table = []
    for i in range(256):
        c = i
        for _ in range(8):
            c = (c >> 1) ^ 0xEDB88320 if c & 1 else c >> 1
        table.append(c)
    return table


CRC_TABLE = crc_table()
CRC_BY_TOP_BYTE = {entry >> 24: i for i, entry in enumerate(CRC_TABLE)}


def with_crc(body, crc):
    """body plus four bytes that bring the CRC-32 of the whole to crc: the checksum is linear
    and each table entry has its own top byte, so the bytes follow from running it backwards."""
    state = crc ^ 0xFFFFFFFF
    index = [0] * 4
    for k in range(3, -1, -1):
        index[k] = CRC_BY_TOP_BYTE[state >> 24]
        state = ((state ^ CRC_TABLE[index[k]]) << 8) & 0xFFFFFFFF
    state = zlib.crc32(body) ^ 0xFFFFFFFF
    tail = bytearray()
    for k in range(4):
        b = (state ^ index[k]) & 0xFF
        tail.append(b)
        state = CRC_TABLE[(state ^ b) & 0xFF] ^ (state >> 8)
    data = body + bytes(tail)
    assert zlib.crc32(data) == crc
    return data


def scenario_collide(b, scale):
    rng = b.rng
    count = int(50_000 * scale)
    crc = rng.getrandbits(32)
    n = 0
    while n < count:
        data = with_crc(b.new_content(4092), crc)
        copies = 2 if rng.random() < 0.01 else 1
        for c in range(copies):
            b.write(f"c{n % 100:02d}/x{n}_{c}", data)
            n += 1


def scenario_collide_large(b, scale):
    rng = b.rng
    count = int(500 * scale)
    size, edge = 400_000, 163_840
    head, tail = b.new_content(edge), b.new_content(edge)
    n = 0
    while n < count:
        data = head + b.new_content(size - 2 * edge) + tail
        copies = 2 if rng.random() < 0.02 else 1
        for c in range(copies):
            b.write(f"m{n % 20:02d}/y{n}_{c}", data)
            n += 1


def scenario_samesize_copies(b, scale):
    count = int(150 * scale)
    for n in range(count):
        data = b.new_content(MIB)
        for c in range(2):
            b.write(f"p{n % 10}/z{n}_{c}", data)


def scenario_wide(b, scale):
    shared = b.new_content(4)
    outer = max(1, int(100 * scale))
    for a in range(outer):
        for c in range(100):
            folder = f"a{a:02d}/b{c:02d}"
            b.write(f"{folder}/f0", shared)
            for f in (1, 2):
                b.write(f"{folder}/f{f}", b.new_content(8))


SCENARIOS = {"small": scenario_small, "large": scenario_large, "samesize": scenario_samesize,
             "deep": scenario_deep, "collide": scenario_collide,
             "collide-large": scenario_collide_large,
             "samesize-copies": scenario_samesize_copies, "wide": scenario_wide}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    parser.add_argument("dest")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--scale", type=float, default=1.0)
    args = parser.parse_args()
    shutil.rmtree(args.dest, ignore_errors=True)
    b = Builder(args.dest, args.seed)
    os.makedirs(b.root)
    SCENARIOS[args.scenario](b, args.scale)
    with open(os.path.join(args.dest, "truth.json"), "w") as f:
        json.dump(b.truth(), f, indent=0)


if __name__ == "__main__":
    main()

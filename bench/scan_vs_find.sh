#!/usr/bin/env bash
# Times the directory scan against `find DIR -type f` on the same tree, warm cache.
# Usage: bench/scan_vs_find.sh [TREE_DIR] [RUNS]
#   TREE_DIR  where the tree of 200,000 files is made once and kept (default /tmp/twinlook-tree)
#   RUNS      timed runs of each, alternating (default 9); the medians are compared
# Needs the benchmarks built: BUILD_DIR=build-bench TESTS=OFF scripts/build.sh -DTWINLOOK_BUILD_BENCH=ON
set -euo pipefail
cd "$(dirname "$0")/.."

tree=${1:-/tmp/twinlook-tree}
runs=${2:-9}
driver=${SCAN_DRIVER:-build-bench/bench/scan_driver}
[[ -x "$driver" ]] || { echo "scan_vs_find.sh: build $driver first" >&2; exit 1; }

# 20 top folders, 20 subfolders each, 500 files in each subfolder: 200,000 files, 420 folders.
if [[ ! -f "$tree.complete" ]]; then
    echo "Making $tree ..." >&2
    rm -rf "$tree" "$tree.complete"
    python3 - "$tree" <<'PY'
import os, sys
root = sys.argv[1]
for a in range(20):
    for b in range(20):
        d = os.path.join(root, f"top{a:02}", f"sub{b:02}")
        os.makedirs(d)
        for f in range(500):
            with open(os.path.join(d, f"file{f:03}.dat"), "wb") as out:
                out.write(b"x" * (f % 7))
PY
    touch "$tree.complete"
fi

now() { date +%s%N; }
scan_times=() find_times=()
"$driver" "$tree" >/dev/null            # warm the cache
find "$tree" -type f >/dev/null
for ((i = 0; i < runs; i++)); do
    t0=$(now); "$driver" "$tree" >/dev/null; t1=$(now)
    find "$tree" -type f >/dev/null; t2=$(now)
    scan_times+=($(( (t1 - t0) / 1000 ))) find_times+=($(( (t2 - t1) / 1000 )))
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
scan=$(median "${scan_times[@]}")
find=$(median "${find_times[@]}")
echo "files: $(find "$tree" -type f | wc -l), runs: $runs"
echo "scan:  $("$driver" "$tree")"
echo "scan median: ${scan} us   (runs: ${scan_times[*]})"
echo "find median: ${find} us   (runs: ${find_times[*]})"
awk -v s="$scan" -v f="$find" 'BEGIN { printf "ratio scan/find: %.2f\n", s / f }'

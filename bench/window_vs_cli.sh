#!/usr/bin/env bash
# A full search through the window (offscreen) against corvena-cli on the same tree, warm
# cache, alternating runs; prints each run and the ratio of the medians.
# Usage: bench/window_vs_cli.sh BUILD_DIR TREE [RUNS] [--fast]
set -euo pipefail
build=$1 tree=$2 runs=${3:-5} fast=${4:-}
cli=$build/cli/corvena-cli
window=$build/bench/bench_window_search
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

now_ms() { date +%s%N | awk '{ printf "%.1f", $1 / 1e6 }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Warm the cache and check that both find the same number of duplicates; the peak resident
# set of each (GNU time), and of each over an empty folder: what the program itself needs.
peak_file=/tmp/window_vs_cli.peak
measure() { /usr/bin/time -f '%M' -o "$peak_file" "$@"; }
measure "$cli" $fast --format=tsv "$tree" >/dev/null 2>/tmp/window_vs_cli.cli
cli_peak=$(cat "$peak_file")
measure "$window" $fast "$tree" >/tmp/window_vs_cli.window 2>/dev/null
window_peak=$(cat "$peak_file")
empty=$(mktemp -d)
measure "$cli" "$empty" >/dev/null 2>&1
cli_idle=$(cat "$peak_file")
measure "$window" "$empty" >/dev/null 2>&1
window_idle=$(cat "$peak_file")
rmdir "$empty"
echo "cli:    $(tail -n 1 /tmp/window_vs_cli.cli)"
echo "window: $(tail -n 1 /tmp/window_vs_cli.window)"
awk -v c="$cli_peak" -v w="$window_peak" -v ci="$cli_idle" -v wi="$window_idle" 'BEGIN {
    printf "peak: cli %.1f MiB, window %.1f MiB, ratio %.2f\n", c / 1024, w / 1024, w / c
    printf "over an empty folder: cli %.1f MiB, window %.1f MiB; the search itself: cli %.1f MiB, window %.1f MiB, ratio %.2f\n",
        ci / 1024, wi / 1024, (c - ci) / 1024, (w - wi) / 1024, (w - wi) / (c - ci) }'

cli_times=() window_times=()
for ((i = 0; i < runs; i++)); do
    t0=$(now_ms)
    "$cli" $fast --format=tsv "$tree" >/dev/null 2>&1
    t1=$(now_ms)
    cli_times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", b - a }')")
    t0=$(now_ms)
    line=$("$window" $fast "$tree" 2>/dev/null | head -n 1)
    t1=$(now_ms)
    window_times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", b - a }')")
    echo "run $i: cli ${cli_times[-1]} ms, window ${window_times[-1]} ms (in window: $line)"
done
c=$(printf '%s\n' "${cli_times[@]}" | median)
w=$(printf '%s\n' "${window_times[@]}" | median)
awk -v c="$c" -v w="$w" 'BEGIN { printf "median: cli %.0f ms, window %.0f ms, ratio %.3f\n", c, w, w / c }'

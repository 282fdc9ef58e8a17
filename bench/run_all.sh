#!/usr/bin/env bash
# Runs every benchmark program of a build and ends with the figures they print: each measured on
# this machine beside its reference from the same run (a bare loop, bare SDL, bare sqlite3, a core).
set -u
build="${1:-build}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
status=0
for bench in "$build"/bench_*; do
    [ -x "$bench" ] || continue
    name="$(basename "$bench")"
    echo "== $name"
    if ! "$bench" --benchmark_counters_tabular=true --benchmark_color=false 2>&1 | tee "$out/$name.log"; then
        echo "$name failed" | tee -a "$out/$name.log"
        status=1
    fi
done
echo
echo "== Figures on $(hostname) ($(nproc) cores), $(date -u '+%Y-%m-%d %H:%M UTC')"
for log in "$out"/*.log; do
    name="$(basename "$log" .log)"
    grep -E '\bratio\b|goal|of a core|took|failed|skipped' "$log" | grep -vE '^(BM_|frame/|render/|Benchmark)' |
        sed "s/^/  $name: /"
done
exit $status

#!/usr/bin/env bash
# Engine speeds and the whole calculation run next to rhash and coreutils,
# on this machine. Prints a Markdown table (docs/benchmarks.md holds a copy).
# RUNS sets the timed runs per command (default 5); the median counts.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}

for tool in hyperfine rhash md5sum sha1sum python3; do
  command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

cmake --preset bench >/dev/null
cmake --build --preset bench
bin=build/bench/bench

work=$(mktemp -d "${TMPDIR:-/tmp}/dulo-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
random_file=$work/random-1GiB.bin
sparse_file=$work/sparse-6GiB.bin
head -c 1G /dev/urandom >"$random_file"
truncate -s 6G "$sparse_file"
cat "$random_file" >/dev/null  # warm the page cache: the engines are measured, not the disk

"$bin/bench_engines" --benchmark_filter='^BM_(UpdateCRC32|AdapterDigest/MD5|AdapterDigest/SHA1)$' \
  --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$work/engines.json" 2>/dev/null

# The run must agree with the peers before its time means anything.
"$bin/bench_run" "$random_file" >"$work/run-1GiB.txt"
ours=$(awk '/^(crc32|md5|sha1) /{print tolower($2)}' "$work/run-1GiB.txt" | tr '\n' ' ')
theirs=$(rhash --crc32 --md5 --sha1 --printf='%c %m %h ' "$random_file" | tr 'A-F' 'a-f')
[ "$ours" = "$theirs" ] || { echo "run.sh: checksums differ: ours $ours, rhash $theirs" >&2; exit 1; }
"$bin/bench_run" "$sparse_file" >"$work/run-6GiB.txt"

hyperfine --style none --warmup 1 --runs "$runs" --export-json "$work/runs.json" \
  -n dulo "$bin/bench_run '$random_file'" \
  -n rhash "rhash --crc32 --md5 --sha1 '$random_file'" \
  -n md5sum+sha1sum "md5sum '$random_file' && sha1sum '$random_file'" >/dev/null

python3 - "$work" "$(nproc)" "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | xargs)" <<'PY'
import json, statistics, sys, re
work, cores, cpu = sys.argv[1], sys.argv[2], sys.argv[3]
GB = 1e9
size = 1 << 30

engines = {}
for b in json.load(open(f"{work}/engines.json"))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        engines[b["run_name"]] = b["bytes_per_second"] / GB
crc, md5, sha1 = (engines["BM_UpdateCRC32"], engines["BM_AdapterDigest/MD5"], engines["BM_AdapterDigest/SHA1"])
limit = 1 / (1 / crc + 1 / md5 + 1 / sha1)

runs = {r["command"]: statistics.median(r["times"]) for r in json.load(open(f"{work}/runs.json"))["results"]}
speed = {name: size / t / GB for name, t in runs.items()}

def peak(name):
    text = open(f"{work}/{name}").read()
    return int(re.search(r"peak_rss_kib (\d+)", text).group(1)) / 1024

print(f"Machine: {cpu}, {cores} cores; file in the page cache; median of the timed runs.\n")
print("| figure | value |")
print("|---|---|")
print(f"| CRC-32 engine (`UpdateCRC32`) | {crc:.2f} GB/s |")
print(f"| MD5 engine (adapter) | {md5:.2f} GB/s |")
print(f"| SHA-1 engine (adapter) | {sha1:.2f} GB/s |")
print(f"| single-thread limit 1/(1/crc+1/md5+1/sha1) | {limit:.3f} GB/s |")
print(f"| whole run, 1 GiB random file | {runs['dulo']:.3f} s, {speed['dulo']:.3f} GB/s |")
print(f"| whole run / single-thread limit | {speed['dulo'] / limit:.1%} |")
print(f"| `rhash --crc32 --md5 --sha1` | {runs['rhash']:.3f} s, {speed['rhash']:.3f} GB/s; run is {runs['rhash'] / runs['dulo']:.2f}x as fast |")
print(f"| `md5sum` + `sha1sum` (one after the other) | {runs['md5sum+sha1sum']:.3f} s, {speed['md5sum+sha1sum']:.3f} GB/s; run is {runs['md5sum+sha1sum'] / runs['dulo']:.2f}x as fast |")
print(f"| peak memory of the run, 1 GiB file | {peak('run-1GiB.txt'):.1f} MiB |")
print(f"| peak memory of the run, 6 GiB sparse file | {peak('run-6GiB.txt'):.1f} MiB |")
PY

#!/usr/bin/env bash
# Engine speeds and the whole calculation run next to rhash and coreutils,
# on this machine. Prints a Markdown table (docs/benchmarks.md holds a copy).
# RUNS sets the timed runs per command (default 5); the median counts.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}

for tool in hyperfine rhash md5sum sha1sum python3 xvfb-run; do
  command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

# Two jobs unless told otherwise: the benchmark should not starve its own machine.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_engines bench_run bench_window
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

 # The window's share: the same file through the checksum window and through the run alone.
QT_QPA_PLATFORM=offscreen "$bin/bench_window" "$random_file" "$runs" >"$work/window-offscreen.txt" 2>/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb \
  "$bin/bench_window" "$random_file" "$runs" >"$work/window-xvfb.txt" 2>/dev/null

python3 - "$work" "$(nproc)" "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | xargs)" <<'PY'
import json, statistics, sys, re
work, cores, cpu_name = sys.argv[1], sys.argv[2], sys.argv[3]
GB = 1e9
size = 1 << 30

engines = {}
for b in json.load(open(f"{work}/engines.json"))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        engines[b["run_name"]] = b["bytes_per_second"] / GB
crc, md5, sha1 = (engines["BM_UpdateCRC32"], engines["BM_AdapterDigest/MD5"], engines["BM_AdapterDigest/SHA1"])
limit = 1 / (1 / crc + 1 / md5 + 1 / sha1)

# Wall time is what the user waits; CPU time (user + system) is what the
# work costs and stays honest when other jobs share the cores.
results = json.load(open(f"{work}/runs.json"))["results"]
wall = {r["command"]: statistics.median(r["times"]) for r in results}
cpu = {r["command"]: r["user"] + r["system"] for r in results}
system = {r["command"]: r["system"] for r in results}

def peak(name):
    text = open(f"{work}/{name}").read()
    return int(re.search(r"peak_rss_kib (\d+)", text).group(1)) / 1024

def rate(seconds):
    return size / seconds / GB

print(f"Machine: {cpu_name}, {cores} cores; file in the page cache.\n")
print("| engine (64 KiB pieces) | GB/s |")
print("|---|---|")
print(f"| CRC-32 (`UpdateCRC32`) | {crc:.2f} |")
print(f"| MD5 (adapter) | {md5:.3f} |")
print(f"| SHA-1 (adapter) | {sha1:.3f} |")
print(f"| single-thread limit 1/(1/crc+1/md5+1/sha1) | {limit:.3f} |")
print()
print("| 1 GiB random file, CRC-32 + MD5 + SHA-1 | wall s (median) | GB/s | CPU s (mean) | of which system | GB/s of CPU | the run is N times as fast (wall / CPU) |")
print("|---|---|---|---|---|---|---|")
for name, label in (("dulo", "whole run (`bench_run`)"), ("rhash", "`rhash --crc32 --md5 --sha1`"),
                    ("md5sum+sha1sum", "`md5sum` then `sha1sum`")):
    print(f"| {label} | {wall[name]:.3f} | {rate(wall[name]):.3f} | {cpu[name]:.3f} | {system[name]:.3f} | {rate(cpu[name]):.3f} "
          f"| {wall[name] / wall['dulo']:.2f}x / {cpu[name] / cpu['dulo']:.2f}x |")
print()
print(f"Whole run against the single-thread limit: {rate(wall['dulo']) / limit:.1%} by wall time, "
      f"{rate(cpu['dulo']) / limit:.1%} by CPU time; "
      f"without the kernel's read copies (user time only) {size / (cpu['dulo'] - system['dulo']) / GB / limit:.1%}.\n")
print("| the window's share of a run (1 GiB) | run alone s | through the window s | share of wall time | share of CPU time |")
print("|---|---|---|---|---|")
for name, label in (("window-offscreen.txt", "offscreen"), ("window-xvfb.txt", "Xvfb (real X server)")):
    f = dict(zip(*[iter(open(f"{work}/{name}").read().split())] * 2))
    print(f"| {label} | {float(f['alone_wall_s']):.3f} | {float(f['window_wall_s']):.3f} | {f['share_wall']} | {f['share_cpu']} |")
print()
print(f"Peak memory (maximum resident set) of the run: {peak('run-1GiB.txt'):.1f} MiB on the 1 GiB file, "
      f"{peak('run-6GiB.txt'):.1f} MiB on the 6 GiB sparse file.")
PY

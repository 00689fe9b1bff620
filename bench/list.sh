#!/usr/bin/env bash
# The list window's work (bench_list: the run over many files, planned as the
# window plans it) beside sha256sum -c, rhash -c and rhash --sha256 -r, in one
# run on this machine, on (a) a folder of 10,000 files of 1 to 64 KiB and (b)
# 16 files of 64 MiB, all in the page cache; on every CPU and on two
# (taskset -c 0,1, as CI and the users' reference machine have), beside the
# physical limit: the SHA-256 engine's work spread over the CPUs, or reading
# alone (the same run with CRC-32 only, whose 12 GB/s cost next to nothing:
# opening, reading and closing every file). Then the memory for 10,000,
# 100,000 and 16 files. Prints
# Markdown tables (docs/benchmarks.md holds a copy). RUNS sets the rounds,
# each timing every command once (default 5); the median counts.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}

for tool in hyperfine rhash sha256sum taskset python3; do
  command -v "$tool" >/dev/null || { echo "list.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
[ "$(nproc)" -ge 2 ] || { echo "list.sh: needs two CPUs for its taskset -c 0,1 rows" >&2; exit 1; }

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_list bench_engines >&2
bin=$PWD/build/bench/bench

work=$(mktemp -d "${TMPDIR:-/tmp}/dulo-list-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
python3 - "$work" <<'PY'
import os, random, sys
work = sys.argv[1]
random.seed(21)
for folder, count, size in (("small", 10000, None), ("large", 16, 64 << 20), ("names", 100000, 0)):
    os.makedirs(f"{work}/{folder}")
    for i in range(count):
        n = random.randint(1 << 10, 64 << 10) if size is None else size
        with open(f"{work}/{folder}/f{i:06d}.bin", "wb") as f:
            f.write(random.randbytes(n))
PY
for folder in small large names; do
  (cd "$work/$folder" && find . -maxdepth 1 -name 'f*.bin' -printf '%P\n' | sort | xargs -d '\n' sha256sum >SHA256SUMS)
done
# In the page cache: the work is measured, not the disk.
find "$work/small" "$work/large" -name 'f*.bin' -exec cat {} + >/dev/null

# The run must agree with the peers before its time means anything.
for folder in small large; do
  "$bin/bench_list" --check "$work/$folder/SHA256SUMS" >"$work/check-$folder.txt" ||
    { echo "list.sh: bench_list --check $folder does not find every file OK" >&2; exit 1; }
  (cd "$work/$folder" && sha256sum --quiet -c SHA256SUMS && rhash -c --skip-ok SHA256SUMS >/dev/null) ||
    { echo "list.sh: a peer does not find every file of $folder OK" >&2; exit 1; }
  diff <("$bin/bench_list" --lines --hash "$work/$folder" | grep -v 'SHA256SUMS$' | head -n -2 | sort) \
    <(rhash --sha256 -r "$work/$folder" | grep -v 'SHA256SUMS$' | sort) >/dev/null ||
    { echo "list.sh: bench_list --hash and rhash -r differ on $folder" >&2; exit 1; }
done
"$bin/bench_list" --check "$work/names/SHA256SUMS" >"$work/check-names.txt"

"$bin/bench_engines" --benchmark_filter='^BM_AdapterDigest/SHA256$' --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$work/engines.json" 2>/dev/null

commands=()
for folder in small large; do
  d="$work/$folder"
  for cpus in all two; do
    t=
    [ "$cpus" = two ] && t="taskset -c 0,1 "
    commands+=(
      "$folder-$cpus-ours-check" "${t}$bin/bench_list --check $d/SHA256SUMS"
      "$folder-$cpus-sha256sum-c" "cd $d && ${t}sha256sum --quiet -c SHA256SUMS"
      "$folder-$cpus-rhash-c" "cd $d && ${t}rhash -c --skip-ok SHA256SUMS"
      "$folder-$cpus-ours-hash" "${t}$bin/bench_list --hash $d"
      "$folder-$cpus-rhash-r" "${t}rhash --sha256 -r $d"
      "$folder-$cpus-read" "${t}$bin/bench_list --checksums crc32 --hash $d")
  done
done
arguments=()
for ((i = 0; i < ${#commands[@]}; i += 2)); do
  arguments+=(-n "${commands[i]}" "${commands[i + 1]} >/dev/null")
done
hyperfine --style none --runs 1 "${arguments[@]}" >/dev/null  # warm-up
for ((round = 1; round <= runs; ++round)); do
  hyperfine --style none --runs 1 --export-json "$work/round-$round.json" "${arguments[@]}" >/dev/null
done

python3 - "$work" "$(nproc)" "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | xargs)" \
  "$(grep -qw sha_ni /proc/cpuinfo && echo with || echo without)" <<'PY'
import glob, json, os, re, statistics, sys
work, cores, cpu_name, sha_ni = sys.argv[1:5]
times, cpus = {}, {}
rounds = sorted(glob.glob(f"{work}/round-*.json"))
for name in rounds:
    for r in json.load(open(name))["results"]:
        times.setdefault(r["command"], []).extend(r["times"])
        cpus.setdefault(r["command"], []).append(r["user"] + r["system"])
wall = {n: statistics.median(t) for n, t in times.items()}
cpu = {n: statistics.median(c) for n, c in cpus.items()}
spread = {n: (min(t), max(t)) for n, t in times.items()}
sha256 = next(b["bytes_per_second"] for b in json.load(open(f"{work}/engines.json"))["benchmarks"]
              if b.get("aggregate_name") == "median")

def figures(name):
    text = open(f"{work}/{name}").read()
    return {k: float(v) for k, v in re.findall(r"(\w+) ([0-9.]+)", text.splitlines()[-1])}

def size(folder):
    return sum(os.path.getsize(f"{work}/{folder}/{f}") for f in os.listdir(f"{work}/{folder}") if f.startswith("f"))

print(f"Machine: {cpu_name}, {cores} CPUs, {sha_ni} SHA extensions; files in the page cache; {len(rounds)} rounds; "
      f"SHA-256 engine {sha256 / 1e9:.2f} GB/s on one CPU.\n")
goals = []
for folder, title in (("small", "10,000 files of 1 to 64 KiB"), ("large", "16 files of 64 MiB")):
    data = size(folder)
    for cpus_label, key, n in (("every CPU", "all", int(cores)), ("two CPUs (`taskset -c 0,1`)", "two", 2)):
        p = f"{folder}-{key}-"
        base = wall[p + "sha256sum-c"]
        print(f"| {title}, {data / 1e6:,.0f} MB, {cpus_label} | wall s (median) | min - max | CPU s | "
              f"x `sha256sum -c` |")
        print("|---|---|---|---|---|")
        for name, label in (("ours-check", "`bench_list --check SHA256SUMS` (the list window's check)"),
                            ("sha256sum-c", "`sha256sum -c SHA256SUMS`"),
                            ("rhash-c", "`rhash -c SHA256SUMS`"),
                            ("ours-hash", "`bench_list --hash FOLDER` (SHA-256)"),
                            ("rhash-r", "`rhash --sha256 -r FOLDER`"),
                            ("read", "reading alone: the same with CRC-32 only (`--checksums crc32`)")):
            low, high = spread[p + name]
            print(f"| {label} | {wall[p + name]:.3f} | {low:.3f} - {high:.3f} | {cpu[p + name]:.3f} | "
                  f"{wall[p + name] / base:.2f} |")
        limit = max(data / sha256 / n, wall[p + "read"])
        print(f"| limit: the SHA-256 work spread over {n} CPUs, or the reading alone | {limit:.3f} | | | "
              f"{limit / base:.2f} |")
        print()
        if key == "two":
            goals.append((f"{title}, two CPUs: the check at most 0.55 x `sha256sum -c`",
                          f"{wall[p + 'ours-check'] / base:.2f} x", wall[p + "ours-check"] <= 0.55 * base))
            goals.append((f"{title}, two CPUs: the check faster than `rhash -c`",
                          f"{wall[p + 'ours-check'] / wall[p + 'rhash-c']:.2f} x",
                          wall[p + "ours-check"] < wall[p + "rhash-c"]))
            goals.append((f"{title}, two CPUs: hashing faster than `rhash --sha256 -r`",
                          f"{wall[p + 'ours-hash'] / wall[p + 'rhash-r']:.2f} x",
                          wall[p + "ours-hash"] < wall[p + "rhash-r"]))

small, names, large = figures("check-small.txt"), figures("check-names.txt"), figures("check-large.txt")
print("| memory of a check | rows | data | peak (maximum resident set) MiB | kept after the run (heap in use) MiB |")
print("|---|---|---|---|---|")
for label, f in (("16 files of 64 MiB", large), ("10,000 files of 1 to 64 KiB", small), ("100,000 empty files", names)):
    print(f"| {label} | {int(f['rows']):,} | {f['bytes'] / 1e6:,.0f} MB | {f['peak_rss_kib'] / 1024:.1f} | "
          f"{f['live_heap_kib'] / 1024:.1f} |")
rows = names["rows"] - small["rows"]
per_row = (names["peak_rss_kib"] - small["peak_rss_kib"]) * 1024 / rows
kept = (names["live_heap_kib"] - small["live_heap_kib"]) * 1024 / rows
print(f"\nA row costs about {per_row:.0f} bytes at the peak (100,000 rows against 10,000), while the checksum "
      f"file's lines are turned into rows, and {kept:.0f} bytes once the run has ended: its name, the file's "
      "path, its digests and its state.\n")

print("| goal | measured | |")
print("|---|---|---|")
for text, value, met in goals:
    print(f"| {text} | {value} | {'met' if met else 'not met'} |")
grow = large["peak_rss_kib"] - small["peak_rss_kib"]
print(f"| peak memory does not grow with the data: 1 GiB in 16 files against 333 MB in 10,000 | "
      f"{grow / 1024:+.1f} MiB | {'met' if grow <= 0 else 'not met'} |")
PY

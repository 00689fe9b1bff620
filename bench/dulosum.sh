#!/usr/bin/env bash
# The terminal companion beside the tools it stands in for, in one run on
# this machine, on every CPU and on two (taskset -c 0,1): `dulosum -c`
# against `sha256sum -c` and `rhash -c`, and `dulosum` hashing against
# `sha256sum` and (BLAKE3) `b3sum`, on (a) 10,000 files of 1 to 64 KiB and
# (b) 16 files of 64 MiB, all in the page cache. Then the peak memory
# (/usr/bin/time -v) of checking and hashing 10,000 small files, 100,000
# empty ones and the 16 large ones, beside `sha256sum -c` and `rhash -c`:
# it should not grow with the number of files. Prints Markdown tables
# (docs/benchmarks.md holds a copy).
#
# RUNS sets the rounds, each timing every command once (default 5); the
# median counts. SMALL_FILES, LARGE_FILES, LARGE_MIB and EMPTY_FILES set the
# sizes (defaults 10000, 16, 64, 100000), for a quick try of the script.
# DULOSUM names the program to measure instead of the one built here;
# DULOSUM_BEFORE another (an earlier build) whose peak memory is measured
# beside it in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}
small_files=${SMALL_FILES:-10000}
large_files=${LARGE_FILES:-16}
large_mib=${LARGE_MIB:-64}
empty_files=${EMPTY_FILES:-100000}

for tool in hyperfine rhash sha256sum b3sum taskset python3; do
  command -v "$tool" >/dev/null || { echo "dulosum.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "dulosum.sh: /usr/bin/time is missing (scripts/setup.sh installs time)" >&2; exit 1; }
[ "$(nproc)" -ge 2 ] || { echo "dulosum.sh: needs two CPUs for its taskset -c 0,1 rows" >&2; exit 1; }

if [ -n "${DULOSUM:-}" ]; then
  dulosum=$(command -v "$DULOSUM")
else
  export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}
  cmake --preset bench >/dev/null
  cmake --build --preset bench --target dulosum >&2
  dulosum=$PWD/build/bench/cli/dulosum
fi
before=
[ -n "${DULOSUM_BEFORE:-}" ] && before=$(command -v "$DULOSUM_BEFORE")
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

work=$(mktemp -d "${TMPDIR:-/tmp}/dulosum-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
python3 - "$work" "$small_files" "$large_files" "$large_mib" "$empty_files" <<'PY'
import os, random, sys
work, small, large, mib, empty = sys.argv[1], *map(int, sys.argv[2:])
random.seed(32)
for folder, count, size in (("small", small, None), ("large", large, mib << 20), ("empty", empty, 0)):
    os.makedirs(f"{work}/{folder}")
    for i in range(count):
        n = random.randint(1 << 10, 64 << 10) if size is None else size
        with open(f"{work}/{folder}/f{i:06d}.bin", "wb") as f:
            f.write(random.randbytes(n))
PY
for folder in small large empty; do
  (cd "$work/$folder" && printf '%s\0' f*.bin | xargs -0 sha256sum >SHA256SUMS)
done
# In the page cache: the work is measured, not the disk.
find "$work/small" "$work/large" -name 'f*.bin' -exec cat {} + >/dev/null

# Every tool must agree before its time means anything.
for folder in small large; do
  d=$work/$folder
  (cd "$d" && "$dulosum" -c --quiet SHA256SUMS) ||
    { echo "dulosum.sh: dulosum -c does not find every file of $folder OK" >&2; exit 1; }
  (cd "$d" && sha256sum --quiet -c SHA256SUMS && rhash -c --skip-ok SHA256SUMS >/dev/null) ||
    { echo "dulosum.sh: a peer does not find every file of $folder OK" >&2; exit 1; }
  (cd "$d" && cmp -s <(printf '%s\0' f*.bin | xargs -0 "$dulosum") SHA256SUMS) ||
    { echo "dulosum.sh: dulosum does not print what sha256sum prints for $folder" >&2; exit 1; }
  (cd "$d" && cmp -s <(printf '%s\0' f*.bin | xargs -0 "$dulosum" -a blake3) <(printf '%s\0' f*.bin | xargs -0 b3sum)) ||
    { echo "dulosum.sh: dulosum -a blake3 does not print what b3sum prints for $folder" >&2; exit 1; }
done

# Peak memory: checking and hashing, few large files and many small or empty ones.
peak() {
  local name=$1
  shift
  /usr/bin/time -v "$@" >/dev/null 2>"$work/time-$name.txt" ||
    { cat "$work/time-$name.txt" >&2; echo "dulosum.sh: $* failed" >&2; exit 1; }
}
for folder in small large empty; do
  d=$work/$folder
  peak "check-$folder" sh -c "cd '$d' && exec '$dulosum' -c --quiet SHA256SUMS"
  # The folder walked by the program itself: 100,000 names would not fit on a command line.
  peak "hash-$folder" sh -c "cd '$d' && exec '$dulosum' -r ."
  peak "sha256sum-c-$folder" sh -c "cd '$d' && exec sha256sum --quiet -c SHA256SUMS"
  peak "rhash-c-$folder" sh -c "cd '$d' && exec rhash -c --skip-ok SHA256SUMS"
  if [ -n "$before" ]; then
    peak "before-check-$folder" sh -c "cd '$d' && exec '$before' -c --quiet SHA256SUMS"
    peak "before-hash-$folder" sh -c "cd '$d' && exec '$before' -r ."
  fi
done

commands=()
for folder in small large; do
  d=$work/$folder
  for cpus in all two; do
    t=
    [ "$cpus" = two ] && t="taskset -c 0,1 "
    commands+=(
      "$folder-$cpus-dulosum-c" "cd $d && ${t}$dulosum -c --quiet SHA256SUMS"
      "$folder-$cpus-sha256sum-c" "cd $d && ${t}sha256sum --quiet -c SHA256SUMS"
      "$folder-$cpus-rhash-c" "cd $d && ${t}rhash -c --skip-ok SHA256SUMS"
      "$folder-$cpus-dulosum" "cd $d && ${t}$dulosum f*.bin"
      "$folder-$cpus-sha256sum" "cd $d && ${t}sha256sum f*.bin"
      "$folder-$cpus-dulosum-blake3" "cd $d && ${t}$dulosum -a blake3 f*.bin"
      "$folder-$cpus-b3sum" "cd $d && ${t}b3sum f*.bin")
  done
done
arguments=()
for ((i = 0; i < ${#commands[@]}; i += 2)); do
  arguments+=(-n "${commands[i]}" "${commands[i + 1]} >/dev/null")
done
hyperfine --style none --runs 1 "${arguments[@]}" >/dev/null  # warm-up
# Round by round, every command once per round: a slow spell of the shared
# machine then costs every command alike instead of the one it fell on.
for ((round = 1; round <= runs; ++round)); do
  hyperfine --style none --runs 1 --export-json "$work/round-$round.json" "${arguments[@]}" >/dev/null
done

python3 - "$work" "$(nproc)" "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | xargs)" \
  "$(grep -qw sha_ni /proc/cpuinfo && echo with || echo without)" "$load_before" "$(cut -d' ' -f1-3 /proc/loadavg)" \
  "$before" <<'PY'
import glob, json, os, re, statistics, sys
work, cores, cpu_name, sha_ni, load_before, load_after, before = sys.argv[1:8]
times, cpus = {}, {}
rounds = sorted(glob.glob(f"{work}/round-*.json"))
for name in rounds:
    for r in json.load(open(name))["results"]:
        times.setdefault(r["command"], []).extend(r["times"])
        cpus.setdefault(r["command"], []).append(r["user"] + r["system"])
wall = {n: statistics.median(t) for n, t in times.items()}
cpu = {n: statistics.median(c) for n, c in cpus.items()}
spread = {n: (min(t), max(t)) for n, t in times.items()}

def files(folder):
    return [f for f in os.listdir(f"{work}/{folder}") if f.startswith("f")]

def size(folder):
    return sum(os.path.getsize(f"{work}/{folder}/{f}") for f in files(folder))

def peak_mib(name):
    text = open(f"{work}/time-{name}.txt").read()
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1)) / 1024

print(f"Machine: {cpu_name}, {cores} CPUs, {sha_ni} SHA extensions; files in the page cache; {len(rounds)} rounds; "
      f"load average (1, 5, 15 min) {load_before} before, {load_after} after.\n")
goals = []
for folder in ("small", "large"):
    count, data = len(files(folder)), size(folder)
    for cpus_label, key in (("every CPU", "all"), ("two CPUs (`taskset -c 0,1`)", "two")):
        p = f"{folder}-{key}-"
        print(f"| {count:,} files, {data / 1e6:,.0f} MB, {cpus_label} | wall s (median) | min - max | CPU s | "
              f"x the peer |")
        print("|---|---|---|---|---|")
        for name, label, peer in (("dulosum-c", "`dulosum -c SHA256SUMS`", "sha256sum-c"),
                                  ("sha256sum-c", "`sha256sum -c SHA256SUMS`", "sha256sum-c"),
                                  ("rhash-c", "`rhash -c SHA256SUMS`", "sha256sum-c"),
                                  ("dulosum", "`dulosum FILE...` (SHA-256)", "sha256sum"),
                                  ("sha256sum", "`sha256sum FILE...`", "sha256sum"),
                                  ("dulosum-blake3", "`dulosum -a blake3 FILE...`", "b3sum"),
                                  ("b3sum", "`b3sum FILE...`", "b3sum")):
            low, high = spread[p + name]
            print(f"| {label} | {wall[p + name]:.3f} | {low:.3f} - {high:.3f} | {cpu[p + name]:.3f} | "
                  f"{wall[p + name] / wall[p + peer]:.2f} |")
        print()
        if key == "two":
            base = wall[p + "sha256sum-c"]
            goals.append((f"{count:,} files, two CPUs: `dulosum -c` at most 0.5 x `sha256sum -c`",
                          f"{wall[p + 'dulosum-c'] / base:.2f} x", wall[p + "dulosum-c"] <= 0.5 * base))
            goals.append((f"{count:,} files, two CPUs: `dulosum -c` faster than `rhash -c`",
                          f"{wall[p + 'dulosum-c'] / wall[p + 'rhash-c']:.2f} x",
                          wall[p + "dulosum-c"] < wall[p + "rhash-c"]))

columns = [("`dulosum -c SHA256SUMS`", "check-")]
if before:
    columns.append(("before: `-c`", "before-check-"))
columns += [("`sha256sum -c`", "sha256sum-c-"), ("`rhash -c`", "rhash-c-"), ("`dulosum -r FOLDER`", "hash-")]
if before:
    columns.append(("before: `-r`", "before-hash-"))
print("| peak memory (maximum resident set) MiB | files | data | " + " | ".join(c[0] for c in columns) + " |")
print("|---|---|---|" + "---|" * len(columns))
for folder in ("large", "small", "empty"):
    print(f"| {folder} | {len(files(folder)):,} | {size(folder) / 1e6:,.0f} MB | " +
          " | ".join(f"{peak_mib(prefix + folder):.1f}" for _, prefix in columns) + " |")
print()

print("| goal | measured | |")
print("|---|---|---|")
for text, value, met in goals:
    print(f"| {text} | {value} | {'met' if met else 'not met'} |")
# Flat: ten times the files costs no more than a few MiB (the names the
# program is given, and its own line buffers).
for kind, label in (("check", "`dulosum -c`"), ("hash", "`dulosum -r`")):
    grow = peak_mib(f"{kind}-empty") - peak_mib(f"{kind}-small")
    print(f"| {label}: peak memory flat from {len(files('small')):,} to {len(files('empty')):,} files "
          f"(within 8 MiB) | {grow:+.1f} MiB | {'met' if grow <= 8 else 'not met'} |")
PY

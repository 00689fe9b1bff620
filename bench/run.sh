#!/usr/bin/env bash
# Engine speeds and the whole calculation run next to 7-Zip, rhash and
# coreutils, and BLAKE3, XXH128 and SHA3-256 next to b3sum, xxhsum, rhash and
# openssl, in one run on this machine, on all CPUs and on two. Prints Markdown tables
# (docs/benchmarks.md holds a copy). RUNS sets the rounds, each timing every
# command once (default 5); the median counts.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}

for tool in hyperfine 7zz rhash md5sum sha1sum sha256sum sha384sum sha512sum b2sum taskset python3 xvfb-run b3sum \
  xxhsum openssl; do
  command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

# Two jobs unless told otherwise: the benchmark should not starve its own machine.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_engines bench_enginefile bench_run bench_window bench_signature
bin=build/bench/bench

work=$(mktemp -d "${TMPDIR:-/tmp}/dulo-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
random_file=$work/random-1GiB.bin
sparse_file=$work/sparse-6GiB.bin
head -c 1G /dev/urandom >"$random_file"
truncate -s 6G "$sparse_file"
cat "$random_file" >/dev/null  # warm the page cache: the engines are measured, not the disk

# Every checksum of the table (BM_Checksum/<option name>): the table's costs.
# Without the SHA extensions as well, where the CPU has them: OpenSSL is told
# to leave them unused.
engines() {
  "$bin/bench_engines" --benchmark_filter='^BM_Checksum/' --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null
}
engines >"$work/engines.json"
if grep -qw sha_ni /proc/cpuinfo; then
  OPENSSL_ia32cap=":~0x20000000" engines >"$work/engines-nosha.json"
else
  cp "$work/engines.json" "$work/engines-nosha.json"
fi

# The run must agree with a peer before its time means anything: every
# checksum of the table at once, each against a tool of its own.
"$bin/bench_run" "$random_file" >"$work/run-1GiB.txt"
"$bin/bench_run" --checksums all "$random_file" >"$work/run-1GiB-all.txt"
for pair in "CRC32:rhash --printf=%c" "MD5:md5sum" "SHA-1:sha1sum" "SHA-256:sha256sum" "SHA-512:sha512sum" \
  "BLAKE2b:b2sum" "SHA-384:sha384sum" "SHA3-256:rhash --sha3-256" "SHA3-512:rhash --sha3-512" "BLAKE3:b3sum" \
  "XXH3:xxhsum -H3" "XXH128:xxhsum -H2"; do
  name=${pair%%:*}
  ours=$(awk -v name="$name" '$1 == name {print $2}' "$work/run-1GiB-all.txt")
  # GNU lines give the digits first; xxhsum -H3 writes "XXH3 (file) = <digits>".
  theirs=$(${pair#*:} "$random_file" | awk '{print / = / ? $NF : $1}' | tr 'A-F' 'a-f')
  [ -n "$ours" ] && [ "$ours" = "$theirs" ] || { echo "run.sh: $name differs: ours $ours, ${pair#*:} $theirs" >&2; exit 1; }
  if [ "$(awk -v name="$name" '$1 == name {print $2}' "$work/run-1GiB.txt")" != "" ] &&
    [ "$(awk -v name="$name" '$1 == name {print $2}' "$work/run-1GiB.txt")" != "$ours" ]; then
    echo "run.sh: $name of the first start's run differs" >&2
    exit 1
  fi
done
one=$bin/bench_enginefile
"$bin/bench_run" "$sparse_file" >"$work/run-6GiB.txt"
"$bin/bench_run" --workers none "$random_file" >"$work/run-1GiB-single.txt"
"$bin/bench_run" --workers none "$sparse_file" >"$work/run-6GiB-single.txt"

three="--checksums CRC32,MD5,SHA-1"
six="--checksums CRC32,MD5,SHA-1,SHA-256,SHA-512,BLAKE2b"
four_fast="--checksums CRC32,MD5,SHA-1,SHA-256,BLAKE3,XXH128"
two="taskset -c 0,1"
run="$bin/bench_run"
f="'$random_file'"
# The two-core limit with the cores' real contention: the run's own split of
# the work on two CPUs (ChoosePlacement's, as `bench_run --split 2` prints
# it), as two processes that share nothing (each reads the file itself).
four_split=$("$run" --split 2)
six_split=$("$run" $six --split 2)
all_split=$("$run" --checksums all --split 2)
side_by_side() { echo "$run --checksums $1 $f >/dev/null & $run --checksums $2 $f >/dev/null; wait"; }
# Every checksum of the table alone: the slowest one bounds a run of all on
# enough CPUs, and their CPU times summed are what all of them cost apart.
names=$("$run" --checksums all --split 1 | tr ',' ' ')
commands=(
  three "$run $three $f"
  three-single "$run $three --workers none $f"
  three-cpu0 "taskset -c 0 $run $three $f"
  md5 "$run --checksums md5 $f"
  sha256 "$run --checksums sha256 $f"
  7zz "7zz h -scrcCRC32 -scrcMD5 -scrcSHA1 $f"
  rhash "rhash --crc32 --md5 --sha1 $f"
  md5sum+sha1sum "md5sum $f && sha1sum $f"
  three-side "$(side_by_side md5 crc32,sha1)"
  four-side "$(side_by_side $four_split)"
  four "$run $f"
  four-single "$run --workers none $f"
  four-cpu0 "taskset -c 0 $run $f"
  7zz-four "7zz h -scrcCRC32 -scrcMD5 -scrcSHA1 -scrcSHA256 $f"
  rhash-four "rhash --crc32 --md5 --sha1 --sha256 $f"
  four-md5 "$run --workers md5 $f"
  four-sha256 "$run --workers sha256 $f"
  four-md5-sha256 "$run --workers md5,sha256 $f"
  four-all "$run --workers md5,sha1,sha256 $f"
  sha512 "$run --checksums sha512 $f"
  blake2b "$run --checksums blake2b $f"
  7zz-sha512 "7zz h -scrcSHA512 $f"
  rhash-sha512-blake2b "rhash --sha512 --blake2b $f"
  six "$run $six $f"
  six-single "$run $six --workers none $f"
  six-cpu0 "taskset -c 0 $run $six $f"
  six-side "$(side_by_side $six_split)"
  six-md5 "$run $six --workers md5 $f"
  six-md5-blake2b "$run $six --workers md5,blake2b $f"
  six-md5-sha512 "$run $six --workers md5+sha512 $f"
  7zz-five "7zz h -scrcCRC32 -scrcMD5 -scrcSHA1 -scrcSHA256 -scrcSHA512 $f"
  rhash-six "rhash --crc32 --md5 --sha1 --sha256 --sha512 --blake2b $f"
  # BLAKE3, XXH128 and SHA3-256 alone in the run, on all CPUs and on two,
  # beside their peers; BLAKE3's engine alone in 64 KiB and 1 MiB pieces.
  blake3 "$run --checksums BLAKE3 $f"
  b3sum "b3sum $f"
  b3sum-1 "b3sum --num-threads 1 $f"
  blake3-2cpu "$two $run --checksums BLAKE3 $f"
  blake3-engine-2cpu "$two $one BLAKE3 $f"
  blake3-engine-1m-2cpu "$two $one --piece 1048576 BLAKE3 $f"
  b3sum-2cpu "$two b3sum $f"
  b3sum-1-2cpu "$two b3sum --num-threads 1 $f"
  xxh128 "$run --checksums XXH128 $f"
  xxhsum "xxhsum -H2 $f"
  xxh128-2cpu "$two $run --checksums XXH128 $f"
  xxhsum-2cpu "$two xxhsum -H2 $f"
  sha3-256 "$run --checksums SHA3-256 $f"
  rhash-sha3-256 "rhash --sha3-256 $f"
  openssl-sha3-256 "openssl dgst -sha3-256 $f"
  sha3-256-2cpu "$two $run --checksums SHA3-256 $f"
  rhash-sha3-256-2cpu "$two rhash --sha3-256 $f"
  openssl-sha3-256-2cpu "$two openssl dgst -sha3-256 $f"
  # The designed four with BLAKE3 and XXH128 added, on all CPUs and on two.
  four-2cpu "$two $run $f"
  four-fast "$run $four_fast $f"
  four-fast-2cpu "$two $run $four_fast $f"
  # Every checksum at once, on all CPUs and on two; on two against the same
  # split as two processes on those two CPUs.
  all "$run --checksums all $f"
  all-2cpu "$two $run --checksums all $f"
  all-side-2cpu "$two sh -c \"$(side_by_side $all_split)\"")
for name in $names; do commands+=("alone-$name" "$run --checksums $name $f"); done
arguments=()
for ((i = 0; i < ${#commands[@]}; i += 2)); do arguments+=(-n "${commands[i]}" "${commands[i + 1]}"); done
# Round by round, every command once per round: a slow spell of the shared
# machine then costs every command alike instead of the one it fell on.
hyperfine --style none --runs 1 "${arguments[@]}" >/dev/null  # warm-up
for ((round = 1; round <= runs; ++round)); do
  hyperfine --style none --runs 1 --export-json "$work/round-$round.json" "${arguments[@]}" >/dev/null
done

# Cold reads: the page cache dropped before every command (root only), on
# the same file; reading it alone is the disk's limit.
cold=0
if [ -w /proc/sys/vm/drop_caches ]; then
  cold=1
  cold_commands=(
    cold-read "cat $f >/dev/null"
    cold-four "$run $f"
    cold-md5 "$run --checksums md5 $f"
    cold-7zz "7zz h -scrcCRC32 -scrcMD5 -scrcSHA1 -scrcSHA256 $f"
    cold-rhash "rhash --crc32 --md5 --sha1 --sha256 $f")
  cold_arguments=()
  for ((i = 0; i < ${#cold_commands[@]}; i += 2)); do cold_arguments+=(-n "${cold_commands[i]}" "${cold_commands[i + 1]}"); done
  for ((round = 1; round <= runs; ++round)); do
    hyperfine --style none --runs 1 --prepare 'sync; echo 3 >/proc/sys/vm/drop_caches' \
      --export-json "$work/cold-$round.json" "${cold_arguments[@]}" >/dev/null
  done
  cat "$random_file" >/dev/null
fi

# The window's share: the same file through the checksum window and through
# the run alone, alternating; more rounds than above, as the share is small
# beside the machine's noise.
window_rounds=$((2 * runs + 1))
QT_QPA_PLATFORM=offscreen "$bin/bench_window" "$random_file" "$window_rounds" >"$work/window-offscreen.txt" 2>/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb \
  "$bin/bench_window" "$random_file" "$window_rounds" >"$work/window-xvfb.txt" 2>/dev/null

# Signatures: a signed checksum file checked as a run's end checks it, and the
# file's own signature checked in the same read as its SHA-256, beside that
# read alone and `gpg --verify` of the file.
"$bin/bench_signature" "$random_file" "$runs" >"$work/signature.txt"

python3 - "$work" "$(nproc)" "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | xargs)" \
  "$(grep -qw sha_ni /proc/cpuinfo && echo with || echo without)" <<'PY'
import glob, json, statistics, sys, re
work, cores, cpu_name, sha_ni = sys.argv[1:5]
GB = 1e9
size = 1 << 30

def engine_rates(name):
    rates = {}
    for b in json.load(open(f"{work}/{name}"))["benchmarks"]:
        if b.get("aggregate_name") == "median":
            rates[b["run_name"].removeprefix("BM_Checksum/")] = b["bytes_per_second"] / GB
    return rates
engines, engines_nosha = engine_rates("engines.json"), engine_rates("engines-nosha.json")
crc, md5, sha1, sha256, sha512, blake2b = (engines[n] for n in ("CRC32", "MD5", "SHA", "SHA256", "SHA512", "BLAKE2b"))

# Wall time is what the user waits; CPU time (user + system) is what the
# work costs and stays honest when other jobs share the cores. Medians over
# the rounds.
rounds = sorted(glob.glob(f"{work}/round-*.json"))
times, cpus = {}, {}
for name in rounds + sorted(glob.glob(f"{work}/cold-*.json")):
    for r in json.load(open(name))["results"]:
        times.setdefault(r["command"], []).extend(r["times"])
        cpus.setdefault(r["command"], []).append(r["user"] + r["system"])
wall = {n: statistics.median(t) for n, t in times.items()}
cpu = {n: statistics.median(c) for n, c in cpus.items()}
spread = {n: (min(t), max(t)) for n, t in times.items()}

def rate(seconds):
    return size / seconds / GB

def peak(name):
    return int(re.search(r"peak_rss_kib (\d+)", open(f"{work}/{name}").read()).group(1)) / 1024

def table(title, rows, base):
    print(f"| {title} | wall s (median) | min - max | GB/s | CPU s (median) | wall / ours |")
    print("|---|---|---|---|---|---|")
    for name, label in rows:
        low, high = spread[name]
        print(f"| {label} | {wall[name]:.3f} | {low:.2f} - {high:.2f} | {rate(wall[name]):.3f} | {cpu[name]:.3f} "
              f"| {wall[name] / wall[base]:.2f} |")
    print()

def goal(text, value, met):
    print(f"| {text} | {value} | {'met' if met else 'not met'} |")

print(f"Machine: {cpu_name}, {cores} cores, {sha_ni} SHA extensions; file in the page cache; "
      f"{len(rounds)} rounds.\n")
print("| engine (`BM_Checksum`, 64 KiB pieces, one thread) | GB/s | s/GB: the table's `CostWithSHA` | "
      "GB/s without the SHA extensions | s/GB: `CostWithoutSHA` |")
print("|---|---|---|---|---|")
for option, value in engines.items():
    print(f"| {option} | {value:.3f} | {1 / value:.3f} | {engines_nosha[option]:.3f} | {1 / engines_nosha[option]:.3f} |")
print(f"| one thread, CRC-32 + MD5 + SHA-1: 1/(1/crc+1/md5+1/sha1) | {1 / (1 / crc + 1 / md5 + 1 / sha1):.3f} |")
print(f"| one thread, all four | {1 / (1 / crc + 1 / md5 + 1 / sha1 + 1 / sha256):.3f} |")
print(f"| one thread, all six | {1 / (1 / crc + 1 / md5 + 1 / sha1 + 1 / sha256 + 1 / sha512 + 1 / blake2b):.3f} |")
print()

table("1 GiB random file, CRC-32 + MD5 + SHA-1", (
    ("three", "whole run (`bench_run`, placed by the CPUs)"),
    ("three-single", "the single-thread loop (`--workers none`)"),
    ("three-cpu0", "whole run under `taskset -c 0`"),
    ("md5", "MD5 alone, same 64 KiB reads (one-stream limit)"),
    ("7zz", "`7zz h -scrcCRC32 -scrcMD5 -scrcSHA1`"),
    ("rhash", "`rhash --crc32 --md5 --sha1`"),
    ("md5sum+sha1sum", "`md5sum` then `sha1sum`"),
    ("three-side", "two-core limit: MD5 and CRC-32 + SHA-1 in two processes side by side")), "three")

table("1 GiB random file, all four (CRC-32, MD5, SHA-1, SHA-256)", (
    ("four", "whole run (`bench_run`, placed by the CPUs)"),
    ("four-single", "the single-thread loop (`--workers none`)"),
    ("four-cpu0", "whole run under `taskset -c 0`"),
    ("md5", "MD5 alone, same 64 KiB reads"),
    ("sha256", "SHA-256 alone, same 64 KiB reads"),
    ("four-side", "two-core limit: the run's split in two processes side by side"),
    ("7zz-four", "`7zz h -scrcCRC32 -scrcMD5 -scrcSHA1 -scrcSHA256`"),
    ("rhash-four", "`rhash --crc32 --md5 --sha1 --sha256`")), "four")

table("all four, placement forced (`--workers`)", (
    ("four-single", "none: everything on the reading thread"),
    ("four-md5", "MD5 on a worker"),
    ("four-sha256", "SHA-256 on a worker"),
    ("four-md5-sha256", "MD5 and SHA-256 on workers"),
    ("four-all", "MD5, SHA-1 and SHA-256 on workers")), "four")

table("1 GiB random file, SHA-512 and BLAKE2b", (
    ("sha512", "SHA-512 alone (`--checksums sha512`)"),
    ("blake2b", "BLAKE2b alone (`--checksums blake2b`)"),
    ("7zz-sha512", "`7zz h -scrcSHA512`"),
    ("rhash-sha512-blake2b", "`rhash --sha512 --blake2b`")), "sha512")

table("1 GiB random file, all six (CRC-32, MD5, SHA-1, SHA-256, SHA-512, BLAKE2b)", (
    ("six", "whole run (`bench_run` with the six, placed by the CPUs)"),
    ("six-single", "the single-thread loop (`--workers none`)"),
    ("six-cpu0", "whole run under `taskset -c 0`"),
    ("six-side", "two-core limit: the run's split in two processes side by side"),
    ("six-md5", "placement forced: MD5 alone on a worker"),
    ("six-md5-blake2b", "placement forced: MD5 and BLAKE2b on a worker each"),
    ("six-md5-sha512", "placement forced: MD5 and SHA-512 sharing one worker"),
    ("7zz-five", "`7zz h` with the five it has (no BLAKE2b)"),
    ("rhash-six", "`rhash --crc32 --md5 --sha1 --sha256 --sha512 --blake2b`")), "six")

table("1 GiB random file, BLAKE3 alone (the run feeds it on one thread; b3sum uses every CPU it may)", (
    ("blake3", "`bench_run --checksums BLAKE3`, all CPUs"),
    ("b3sum", "`b3sum`, all CPUs"),
    ("b3sum-1", "`b3sum --num-threads 1`"),
    ("blake3-2cpu", "`bench_run --checksums BLAKE3` under `taskset -c 0,1`"),
    ("blake3-engine-2cpu", "its engine alone, 64 KiB pieces (`bench_enginefile`), 2 CPUs"),
    ("blake3-engine-1m-2cpu", "its engine alone, 1 MiB pieces (`bench_enginefile --piece 1048576`), 2 CPUs"),
    ("b3sum-2cpu", "`b3sum` under `taskset -c 0,1`"),
    ("b3sum-1-2cpu", "`b3sum --num-threads 1` under `taskset -c 0,1`")), "blake3")

table("1 GiB random file, XXH128 alone", (
    ("xxh128", "`bench_run --checksums XXH128`, all CPUs"),
    ("xxhsum", "`xxhsum -H2`, all CPUs"),
    ("xxh128-2cpu", "`bench_run --checksums XXH128` under `taskset -c 0,1`"),
    ("xxhsum-2cpu", "`xxhsum -H2` under `taskset -c 0,1`")), "xxh128")

table("1 GiB random file, SHA3-256 alone", (
    ("sha3-256", "`bench_run --checksums SHA3-256`, all CPUs"),
    ("rhash-sha3-256", "`rhash --sha3-256`"),
    ("openssl-sha3-256", "`openssl dgst -sha3-256`"),
    ("sha3-256-2cpu", "`bench_run --checksums SHA3-256` under `taskset -c 0,1`"),
    ("rhash-sha3-256-2cpu", "`rhash --sha3-256` under `taskset -c 0,1`"),
    ("openssl-sha3-256-2cpu", "`openssl dgst -sha3-256` under `taskset -c 0,1`")), "sha3-256")

table("1 GiB random file, the designed four with and without BLAKE3 and XXH128", (
    ("four", "the four, all CPUs"),
    ("four-fast", "the four with BLAKE3 and XXH128, all CPUs"),
    ("four-2cpu", "the four under `taskset -c 0,1`"),
    ("four-fast-2cpu", "the four with BLAKE3 and XXH128 under `taskset -c 0,1`")), "four")

alone = sorted((n for n in wall if n.startswith("alone-")), key=wall.get, reverse=True)
table(f"1 GiB random file, every checksum of the table at once ({'with' if sha_ni == 'with' else 'without'} the SHA extensions)",
      [("all", f"all {len(alone)}, all {cores} CPUs"),
       ("all-2cpu", "all under `taskset -c 0,1`"),
       ("all-side-2cpu", "two-CPU limit: the run's split on two CPUs as two processes, under `taskset -c 0,1`")] +
      [(n, f"{n.removeprefix('alone-')} alone") for n in alone], "all")

if "cold-four" in wall:
    table("1 GiB random file, all four, cold: the page cache dropped before each", (
        ("cold-four", "whole run (`bench_run`, placed by the CPUs)"),
        ("cold-md5", "MD5 alone, same 64 KiB reads"),
        ("cold-read", "`cat` alone: the disk's limit"),
        ("cold-7zz", "`7zz h -scrcCRC32 -scrcMD5 -scrcSHA1 -scrcSHA256`"),
        ("cold-rhash", "`rhash --crc32 --md5 --sha1 --sha256`")), "cold-four")
else:
    print("Cold reads not measured: dropping the page cache needs root.\n")

print("| the window's share of a run (1 GiB, all four) | run alone s | through the window s | share of wall time | share of CPU time |")
print("|---|---|---|---|---|")
share = {}
for name, label in (("window-offscreen.txt", "offscreen"), ("window-xvfb.txt", "Xvfb (real X server)")):
    f = dict(zip(*[iter(open(f"{work}/{name}").read().split())] * 2))
    share[name] = float(f["share_wall"].rstrip("%"))
    print(f"| {label} | {float(f['alone_wall_s']):.3f} | {float(f['window_wall_s']):.3f} | {f['share_wall']} | {f['share_cpu']} |")
print()

print("| peak memory (maximum resident set) | 1 GiB file | 6 GiB sparse file |")
print("|---|---|---|")
print(f"| placed by the CPUs (ring of 32 pieces) | {peak('run-1GiB.txt'):.1f} MiB | {peak('run-6GiB.txt'):.1f} MiB |")
print(f"| single-thread loop | {peak('run-1GiB-single.txt'):.1f} MiB | {peak('run-6GiB-single.txt'):.1f} MiB |")
print()

sig = {line.split()[0]: [float(v) for v in line.split()[1:]] for line in open(f"{work}/signature.txt")}
sig = {n: statistics.median(v) for n, v in sig.items()}
print("| signatures | median s |")
print("|---|---|")
for name, label in (("sums-first", "signed SHA256SUMS (40 lines, .sign): the process's first check"),
                    ("sums-later", "the same, a later check in the process"),
                    ("read-sha256", "1 GiB: 64 KiB reads and SHA-256, without the signature"),
                    ("read-sha256-signature", "1 GiB: the same read, each piece also fed to the file's own .sig"),
                    ("gpg-verify", "1 GiB: `gpg --verify` of the file alone"),
                    ("run", "1 GiB: the run of all four checksums, without a signature beside the file"),
                    ("run-signature", "1 GiB: the same run, the file's own .sig checked in the same read")):
    print(f"| {label} | {sig[name]:.3f} |")
print()

print("| goal | measured | |")
print("|---|---|---|")
goal("three: at most 0.65 x the time of `7zz h`", f"{wall['three'] / wall['7zz']:.2f} x", wall['three'] <= 0.65 * wall['7zz'])
goal("three: at least 85% of the throughput of MD5 alone", f"{wall['md5'] / wall['three']:.1%}",
     wall['md5'] / wall['three'] >= 0.85)
print(f"| three against the two-core limit (the same split side by side) | {wall['three-side'] / wall['three']:.1%} | |")
goal("under `taskset -c 0`: at least 0.97 x the throughput of the single-thread loop",
     f"{wall['three-single'] / wall['three-cpu0']:.3f} x", wall['three-single'] / wall['three-cpu0'] >= 0.97)
goal("the window's share within 1% of the run alone (offscreen / Xvfb)",
     f"{share['window-offscreen.txt']:.2f}% / {share['window-xvfb.txt']:.2f}%", max(share.values()) < 1)
grow = peak('run-6GiB.txt') - peak('run-1GiB.txt')
goal("peak memory flat between 1 GiB and 6 GiB (within 1 MiB)", f"{grow:+.1f} MiB", abs(grow) <= 1)
goal("checking a signed checksum file at a run's end: under 100 ms (first check / later)",
     f"{sig['sums-first'] * 1000:.0f} ms / {sig['sums-later'] * 1000:.0f} ms", sig['sums-first'] < 0.1)
print(f"| the download's own signature in the same read, against `gpg --verify` alone | "
      f"{sig['read-sha256-signature'] / sig['gpg-verify']:.2f} x | |")
print(f"| the run with the download's own signature, against the run without it / `gpg --verify` alone | "
      f"{sig['run-signature'] / sig['run']:.2f} x / {sig['run-signature'] / sig['gpg-verify']:.2f} x | |")
goal("all four: at most 1.15 x the time of MD5 alone", f"{wall['four'] / wall['md5']:.2f} x", wall['four'] <= 1.15 * wall['md5'])
print(f"| all four against the two-core limit (the same split side by side) | {wall['four-side'] / wall['four']:.1%} | |")
singles = {n: wall[n] for n in ("md5", "sha256", "sha512", "blake2b")}
slowest = max(singles, key=singles.get)
goal(f"all six on {cores} CPUs: at most 1.15 x the slowest single one ({slowest} alone, {singles[slowest]:.2f} s)",
     f"{wall['six'] / singles[slowest]:.2f} x", wall['six'] <= 1.15 * singles[slowest])
print(f"| all six against the two-core limit (the same split side by side) | {wall['six-side'] / wall['six']:.1%} | |")
goal("BLAKE3 alone on 2 CPUs: at most 1.3 x the time of `b3sum` (two threads)",
     f"{wall['blake3-2cpu'] / wall['b3sum-2cpu']:.2f} x", wall['blake3-2cpu'] <= 1.3 * wall['b3sum-2cpu'])
print(f"| BLAKE3 alone against `b3sum --num-threads 1` (2 CPUs) | {wall['blake3-2cpu'] / wall['b3sum-1-2cpu']:.2f} x | |")
print(f"| BLAKE3 alone against `b3sum` on all {cores} CPUs | {wall['blake3'] / wall['b3sum']:.2f} x | |")
goal("XXH128 alone: at most 1.3 x the time of `xxhsum -H2` (all CPUs / 2 CPUs)",
     f"{wall['xxh128'] / wall['xxhsum']:.2f} x / {wall['xxh128-2cpu'] / wall['xxhsum-2cpu']:.2f} x",
     max(wall['xxh128'] / wall['xxhsum'], wall['xxh128-2cpu'] / wall['xxhsum-2cpu']) <= 1.3)
print(f"| SHA3-256 alone against `rhash --sha3-256` / `openssl dgst -sha3-256` (all CPUs) | "
      f"{wall['sha3-256'] / wall['rhash-sha3-256']:.2f} x / {wall['sha3-256'] / wall['openssl-sha3-256']:.2f} x | |")
print(f"| SHA3-256 alone against `rhash --sha3-256` / `openssl dgst -sha3-256` (2 CPUs) | "
      f"{wall['sha3-256-2cpu'] / wall['rhash-sha3-256-2cpu']:.2f} x / "
      f"{wall['sha3-256-2cpu'] / wall['openssl-sha3-256-2cpu']:.2f} x | |")
# "No slower" within the rounds' noise on a shared machine: 3%.
goal("the four with BLAKE3 and XXH128 no slower than the four alone (all CPUs / 2 CPUs; within 3%)",
     f"{wall['four-fast'] / wall['four']:.2f} x / {wall['four-fast-2cpu'] / wall['four-2cpu']:.2f} x",
     max(wall['four-fast'] / wall['four'], wall['four-fast-2cpu'] / wall['four-2cpu']) <= 1.03)
slowest_alone = alone[0]
goal(f"all {len(alone)} on {cores} CPUs: at most 1.05 x the slowest one alone ({slowest_alone.removeprefix('alone-')}, "
     f"{wall[slowest_alone]:.2f} s)", f"{wall['all'] / wall[slowest_alone]:.2f} x", wall['all'] <= 1.05 * wall[slowest_alone])
cpu_alone = sum(cpu[n] for n in alone)
goal(f"all {len(alone)}: CPU time at most 1.15 x the sum of each alone ({cpu_alone:.2f} s)",
     f"{cpu['all'] / cpu_alone:.2f} x", cpu['all'] <= 1.15 * cpu_alone)
goal("all on 2 CPUs: at most 1.05 x the two-CPU split limit", f"{wall['all-2cpu'] / wall['all-side-2cpu']:.2f} x",
     wall['all-2cpu'] <= 1.05 * wall['all-side-2cpu'])
if "cold-four" in wall:
    goal("cold: all four no longer than MD5 alone over the same cold reads",
         f"{wall['cold-four'] / wall['cold-md5']:.2f} x", wall['cold-four'] <= wall['cold-md5'])
# What no placement can beat on this machine: the slowest single stream, or
# all the engines' work shared out evenly over the cores.
work_s = size / GB * (1 / crc + 1 / md5 + 1 / sha1 + 1 / sha256)
limit_s = max(size / GB / min(md5, sha1, sha256), work_s / int(cores))
print()
print(f"All four against what {cores} cores allow (the slowest stream, or the engines' work spread evenly): "
      f"limit {limit_s:.2f} s, the run {wall['four']:.2f} s ({limit_s / wall['four']:.0%} of the limit).")
work6_s = work_s + size / GB * (1 / sha512 + 1 / blake2b)
limit6_s = max(size / GB / min(md5, sha1, sha256, sha512, blake2b), work6_s / int(cores))
print(f"All six likewise: limit {limit6_s:.2f} s, the run {wall['six']:.2f} s ({limit6_s / wall['six']:.0%} of the limit); "
      f"the slowest single one alone takes {singles[slowest]:.2f} s.")
PY

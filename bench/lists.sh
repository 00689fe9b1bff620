#!/usr/bin/env bash
# Lists that must not trip the window, measured on this machine:
# (a) Save in a folder of 100,000 files: how long the window's thread is
#     held from the click until the dialog is up, at most at a stretch while
#     it lists the folder, and from Enter until the file is written
#     (bench_savedialog; the files hashed first with SHA-256 only);
# (b) the memory of checking a checksum file of 100,000 and of 1,000,000
#     names (26 files there, the others missing), and of refusing one of
#     64 MiB (6.1 million one-letter names):
#     peak resident set, and the time (bench_list);
# (c) Abort and close of the window in the middle of the 1,000,000-name
#     check, at several moments (bench_listclose).
# Prints Markdown tables. RUNS sets the rounds of (a) (default 3); BENCH_BIN
# names a folder that holds the three programs already built (else the bench
# preset builds them).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-3}
bin=${BENCH_BIN:-}
if [ -z "$bin" ]; then
  export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}
  cmake --preset bench >/dev/null
  cmake --build --preset bench --target bench_savedialog bench_listclose bench_list >&2
  bin=$PWD/build/bench/bench
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/dulo-lists-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
python3 - "$work" <<'PY'
import os, sys
work = sys.argv[1]
os.makedirs(f"{work}/folder")
for i in range(100000):
    open(f"{work}/folder/f{i:06d}.bin", "w").close()
for i in range(26):
    open(f"{work}/{chr(97 + i)}", "w").write("x")
cycle = b"".join(bytes([97 + i]) + b" 8CDC1683\n" for i in range(26))
# A row per listed file: long lists name distinct files, the 26 first there.
for name, lines in (("100k.sfv", 100000), ("1m.sfv", 1000000)):
    names = [chr(97 + i) for i in range(26)] + [f"n{i:07d}" for i in range(26, lines)]
    open(f"{work}/{name}", "wb").write(b"".join(n.encode() + b" 8CDC1683\n" for n in names))
open(f"{work}/hostile.sfv", "wb").write(cycle * ((64 << 20) // len(cycle)))
PY

echo "| Save in a folder of 100,000 files | dialog up s | longest stall s | Enter to written s |"
echo "|---|---|---|---|"
for ((round = 1; round <= runs; ++round)); do
  rm -f "$work/folder/checksums.sfv" "$work/folder/SHA256SUMS"
  "$bin/bench_savedialog" "$work/folder" 2>/dev/null | awk -v r="$round" '/^rows/ {print "| round " r " | " $6 " | " $8 " | " $10 " |"}'
done
echo
echo "| checking a checksum file | rows | wall s | peak MiB |"
echo "|---|---|---|---|"
for name in 100k 1m hostile; do
  /usr/bin/time -f "%e %M" -o "$work/time" "$bin/bench_list" --checksums crc32 --check "$work/$name.sfv" \
    >"$work/out" 2>&1 || true
  read -r wall peak < <(tail -n1 "$work/time")
  rows=$(awk '/^rows/ {print $2}' "$work/out")
  echo "| $name.sfv | ${rows:-refused: $(tail -n1 "$work/out")} | $wall | $((peak / 1024)) |"
done
echo
echo "| 1,000,000 names: aborted after ms | still running | abort s | close s |"
echo "|---|---|---|---|"
MALLOC_ARENA_MAX=1 "$bin/bench_listclose" "$work/1m.sfv" 250 1000 2000 4000 2>/dev/null |
  awk '/^after_ms/ {print "| " $2 " | " $4 " | " $8 " | " $10 " |"}'

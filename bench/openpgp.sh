#!/usr/bin/env bash
# A download's detached signature: the program's run with and without the
# download's .sig beside it (`dulosum --verify`, which checks the signature in
# process with the run's own digest), against `gpg --verify` alone and
# `sha256sum` then `gpg --verify` one after the other; on all CPUs and on two
# (taskset -c 0,1), with signatures over SHA-256 and SHA-512 (Ed25519), the
# latter a digest the run turns on for the signature. Also what the
# in-process check costs besides the digest: reading the signer's key (the
# two gpg calls GPGME makes). SIZES_MIB sets the files' sizes (default
# "1024"; "1024 4096" for both), RUNS the rounds (default 3). The files are
# made in TMPDIR and read from the page cache. Prints a Markdown table of the
# medians, wall time beside CPU time (user + system), and the load average,
# since the machine may be shared.
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=${SIZES_MIB:-1024}
runs=${RUNS:-3}
for tool in hyperfine gpg openssl sha256sum taskset python3; do
  command -v "$tool" >/dev/null || { echo "openpgp.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
# BUILD names a build folder that holds dulosum already; otherwise the bench preset builds it.
if [ -z "${BUILD:-}" ]; then
  export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}
  cmake --preset bench >/dev/null
  cmake --build --preset bench --target dulosum dulo-gpg >/dev/null
  BUILD=build/bench
fi
dulosum=$(realpath "$BUILD/cli/dulosum")
[ -x "$dulosum" ] || { echo "openpgp.sh: no $dulosum" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/dulo-openpgp.XXXXXX")
trap 'gpgconf --homedir "$work/home" --kill all 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -m 700 "$work/home"
export GNUPGHOME=$work/home
gpg --batch --passphrase '' --quick-gen-key 'Bench <bench@example.org>' ed25519 sign never 2>/dev/null
fpr=$(gpg --batch --with-colons --list-keys bench@example.org | awk -F: '/^fpr/ { print $10; exit }')
g="gpg --batch"
two="taskset -c 0,1"

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) CPUs ($(grep -m1 'model name' /proc/cpuinfo |
  cut -d: -f2- | xargs)), SHA extensions: $(grep -qw sha_ni /proc/cpuinfo && echo yes || echo no)"
for size in $sizes; do
  # The same bytes three times over, by links: without a signature, signed over SHA-256, over SHA-512.
  mkdir "$work/plain" "$work/sha256" "$work/sha512"
  head -c "$((size << 20))" /dev/urandom >"$work/plain/file"
  for digest in sha256 sha512; do
    ln "$work/plain/file" "$work/$digest/file"
    $g --digest-algo "${digest^^}" --detach-sign -o "$work/$digest/file.sig" "$work/$digest/file"
  done
  cat "$work/plain/file" >/dev/null # into the page cache
  # Timed only once the signatures are found good.
  for digest in sha256 sha512; do
    "$dulosum" --verify "$work/$digest/file" | grep -q "file is signed by Bench" ||
      { echo "openpgp.sh: dulosum --verify did not find the $digest signature good" >&2; exit 1; }
  done
  arguments=()
  for cpus in all 2; do
    pin=""
    [ "$cpus" = 2 ] && pin="$two "
    arguments+=(
      -n "run, no .sig, $cpus" "$pin$dulosum --verify $work/plain/file"
      -n "run, .sig over SHA-256, $cpus" "$pin$dulosum --verify $work/sha256/file"
      -n "run, .sig over SHA-512, $cpus" "$pin$dulosum --verify $work/sha512/file"
      -n "gpg --verify, $cpus" "$pin$g --verify $work/sha256/file.sig $work/sha256/file"
      -n "sha256sum then gpg --verify, $cpus"
      "$pin sh -c 'sha256sum $work/sha256/file >/dev/null && $g --verify $work/sha256/file.sig $work/sha256/file'"
    )
  done
  arguments+=(-n "key from keyring alone" "$g --with-colons --list-keys $fpr >/dev/null && $g --export $fpr >/dev/null")
  # The run without a signature has nothing to vouch for the file: its exit status is 2.
  hyperfine --style none --ignore-failure --runs "$runs" --warmup 1 --export-json "$work/$size.json" \
    "${arguments[@]}" >/dev/null
  echo "load average after $size MiB: $(cut -d' ' -f1-3 /proc/loadavg)"
  python3 - "$work/$size.json" "$size" <<'PY'
import json, statistics, sys
results = json.load(open(sys.argv[1]))["results"]
size = int(sys.argv[2])
print(f"\n{size} MiB, {len(results[0]['times'])} runs\n")
print("| command | wall s (median) | CPU s (user + system, mean) | wall vs the run without .sig |")
print("|---|---:|---:|---:|")
wall = {r["command"]: statistics.median(r["times"]) for r in results}
for r in results:
    name = r["command"]
    cpu = r["user"] + r["system"]
    cpus = name.rsplit(", ", 1)[-1]
    base = wall.get(f"run, no .sig, {cpus}")
    ratio = f"{wall[name] / base:.2f} x" if base and name != f"run, no .sig, {cpus}" else ""
    print(f"| {name} | {wall[name]:.3f} | {cpu:.3f} | {ratio} |")
PY
  rm -rf "$work/plain" "$work/sha256" "$work/sha512"
done

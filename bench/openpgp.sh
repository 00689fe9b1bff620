#!/usr/bin/env bash
# A download's detached signature, checked by gpg against what the in-process
# check costs: the run's SHA-256 of the file (OpenSSL, as openssl dgst runs
# it) plus reading the signer's key from the keyring (the two gpg calls GPGME
# makes: a key listing and an export; the public-key operation itself takes
# well under a millisecond). SIZE_MIB sets the file's size (default 1024),
# RUNS the rounds (default 3). The file is made in TMPDIR and read from the
# page cache; the load average is printed beside the table, since the
# machine may be shared.
set -euo pipefail
size=${SIZE_MIB:-1024}
runs=${RUNS:-3}
for tool in hyperfine gpg openssl; do
  command -v "$tool" >/dev/null || { echo "openpgp.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'gpgconf --homedir "$work/home" --kill all 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -m 700 "$work/home"
head -c "$((size << 20))" /dev/urandom >"$work/file"
gpg --batch --homedir "$work/home" --passphrase '' --quick-gen-key 'Bench <bench@example.org>' ed25519 sign never 2>/dev/null
fpr=$(gpg --batch --homedir "$work/home" --with-colons --list-keys bench@example.org | awk -F: '/^fpr/ { print $10; exit }')
gpg --batch --homedir "$work/home" --digest-algo SHA256 --detach-sign -o "$work/file.sig" "$work/file"
cat "$work/file" >/dev/null  # into the page cache
g="gpg --batch --homedir $work/home"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) CPUs, SHA extensions: $(grep -qw sha_ni /proc/cpuinfo && echo yes || echo no)"
hyperfine --style basic --runs "$runs" --warmup 1 \
  -n 'gpg --verify' "$g --verify $work/file.sig $work/file" \
  -n 'SHA-256 + key from keyring' "openssl dgst -sha256 $work/file >/dev/null && $g --with-colons --list-keys $fpr >/dev/null && $g --export $fpr >/dev/null" \
  -n 'key from keyring alone' "$g --with-colons --list-keys $fpr >/dev/null && $g --export $fpr >/dev/null"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

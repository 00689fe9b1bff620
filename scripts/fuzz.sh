#!/usr/bin/env bash
# Fuzzes the parsers for a bounded time each (default 60 s):
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Targets: regfile (the settings file), expected (checksum text), checklist
# (checksum files written and read back), openpgp (a download's signature
# checked in process); all when none is named. Seeds come from tests/data/registry and tests/data/checksums;
# new corpus entries stay in build/fuzz/corpus-<target>. A crashing input is
# saved in build/fuzz/ and must be copied to the target's data folder
# (tests/data/registry/fuzz/, tests/data/checksums/fuzz/) once fixed, so the
# tests keep it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(regfile expected checklist openpgp)
build=${DULO_FUZZ_BUILD:-build/fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDULO_BUILD_FUZZ=ON -DDULO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}" -j2
for target in "${targets[@]}"; do
  corpus="$build/corpus-$target"
  mkdir -p "$corpus"
  case "$target" in
    regfile)
      cp -n tests/data/registry/*.reg tests/data/registry/fuzz/* "$corpus/" 2>/dev/null || true
      dict=('"["' '"]"' '"\\\\"' '"@="' '"dword:"' '"str(2):"' '"hex:"' '"\\\\u"' '"\\\\n"' '"\\x22"'
            '"Ombrisk settings store, version 1\\x0a"')
      ;;
    expected)
      find tests/data/checksums -type f -exec cp -n {} "$corpus/" \; 2>/dev/null || true
      dict=('"SHA256 ("' '") = "' '"MD5 ("' '"SHA1  ("' '"sha256:"' '"SHA512:"' '"BLAKE2b ("' '"blake2b:"' '"  "' '" *"' '"\\\\"' '"\\\\n"'
            '"\\\\r"' '"\\x0d\\x0a"' '"./"' '"; "' '"# "' '"\\xe2\\x80\\x8b"' '"\\xc2\\xa0"' '"\\xef\\xbb\\xbf"'
            '"-----BEGIN PGP SIGNED MESSAGE-----\\x0a"' '"-----BEGIN PGP SIGNATURE-----"' '"- "'
            '"0123456789abcdef"' '"15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225"')
      ;;
    checklist)
      # The first byte picks the checksum; names are the pieces between "|".
      find tests/data/checksums -type f -exec cp -n {} "$corpus/" \; 2>/dev/null || true
      dict=('"|"' '";"' '"#"' '" "' '"\\x09"' '"*"' '"\\\\"' '"\\x0a"' '"\\x0d"' '"./"' '"\\xe2\\x80\\x8b"' '"\\xc2\\xa0"'
            '"\\xef\\xbb\\xbf"' '"deadbeef"' '"0123456789abcdef "' '"SHA256 ("' '") = "' '"-----BEGIN PGP SIGNED MESSAGE-----\\x0a"')
      ;;
    openpgp)
      # Genuine signatures by keys of every kind gpg makes, over the file the
      # target checks, each with its key: mode, length, signature, key.
      home=$(mktemp -d)
      yes 'the signed file' | head -c 4096 >"$home/file" || true
      for algo in ed25519 rsa2048 nistp256 nistp384; do
        gpg --batch --homedir "$home" --passphrase '' --quick-gen-key "$algo <$algo@example.org>" "$algo" sign never 2>/dev/null
        for armour in "" --armor; do
          gpg --batch --yes --homedir "$home" --local-user "$algo@example.org" $armour --detach-sign -o "$home/sig" "$home/file"
          gpg --batch --homedir "$home" --export "$algo@example.org" >"$home/key"
          for mode in 0 1; do
            python3 -c 'import sys; s=open(sys.argv[1],"rb").read(); k=open(sys.argv[2],"rb").read()
sys.stdout.buffer.write(bytes([int(sys.argv[3]), len(s) >> 8, len(s) & 255]) + s + k)' \
              "$home/sig" "$home/key" "$mode" >"$corpus/seed-$algo${armour:+-armoured}-$mode"
          done
        done
      done
      gpgconf --homedir "$home" --kill all
      rm -rf "$home"
      dict=('"\\x04\\x00"' '"\\x21\\x04"' '"\\x82"' '"-----BEGIN PGP SIGNATURE-----\\x0a"' '"-----END PGP SIGNATURE-----"')
      ;;
    *) echo "fuzz: no target $target" >&2; exit 1 ;;
  esac
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=5 -max_len=4096 \
    -artifact_prefix="$build/$target-" -dict=<(printf '%s\n' "${dict[@]}") "$corpus"
done

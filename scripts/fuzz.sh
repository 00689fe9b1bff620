#!/usr/bin/env bash
# Fuzzes the settings file parser for a bounded time (default 60 s):
#   scripts/fuzz.sh [SECONDS]
# Seeds come from tests/data/registry; new corpus entries stay in
# build/fuzz/corpus. A crashing input is saved in build/fuzz/ and must be
# copied to tests/data/registry/fuzz/ once fixed, so the tests keep it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${DULO_FUZZ_BUILD:-build/fuzz}
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDULO_BUILD_FUZZ=ON -DDULO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_regfile -j2
mkdir -p "$build/corpus"
cp -n tests/data/registry/*.reg tests/data/registry/fuzz/* "$build/corpus/" 2>/dev/null || true
"$build/fuzz/fuzz_regfile" -max_total_time="$seconds" -timeout=5 -max_len=4096 \
  -artifact_prefix="$build/" -dict=<(printf '%s\n' '"["' '"]"' '"\\\\"' '"@="' '"dword:"' '"str(2):"' '"hex:"' \
  '"\\\\u"' '"\\\\n"' '"\\x22"' '"Ombrisk settings store, version 1\\x0a"') \
  "$build/corpus"

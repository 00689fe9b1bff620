#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build,
# then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the run's and the checksum window's tests under ThreadSanitizer.
# DULO_SKIP_SANITIZE=1 runs the normal build only.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

presets=(default)
[ "${DULO_SKIP_SANITIZE:-0}" = 1 ] || presets+=(asan tsan)
for preset in "${presets[@]}"; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "== $preset tests"
  ctest --preset "$preset"
done

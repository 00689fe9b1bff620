#!/usr/bin/env bash
# Installs what is missing, builds Ombrisk and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target dulo
exec build/default/app/dulo "$@"

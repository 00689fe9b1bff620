#!/usr/bin/env bash
# Runs a checker and fails when it fails or says anything at all: some
# checkers print warnings and hints with a success status.
set -uo pipefail
output=$("$@" 2>&1)
status=$?
[ -n "$output" ] && echo "$output"
[ "$status" = 0 ] && [ -z "$output" ]

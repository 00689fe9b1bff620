#!/usr/bin/env bash
# The cost of the window's save at close on this machine's disk, by history
# size: one commit per value (as the save was before it became one
# transaction), the window's save now, and the limit (the same bytes written
# once, synced, renamed, the folder synced). Prints a Markdown table
# (docs/benchmarks.md holds a copy). RUNS sets the timed saves per case
# (default 5; median); PER_VALUE_MAX the largest history saved one commit per
# value (default 1000: that one takes about half a minute a save).
# The store is written under TMPDIR: point it at the disk to measure.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}
per_value_max=${PER_VALUE_MAX:-1000}

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_settings >/dev/null
bin=build/bench/bench/bench_settings
export QT_QPA_PLATFORM=offscreen

tmp=${TMPDIR:-/tmp}
echo "Store folder under $tmp: $(df --output=fstype,source "$tmp" | tail -1 | xargs)"
echo
echo "| history entries | one commit per value: ms (median) | fsyncs | one transaction (the window's save): ms | fsyncs | limit: ms | fsyncs | transaction / limit |"
echo "|---|---|---|---|---|---|---|---|"
field() { sed -E "s/.* $1 ([^ ]+).*/\1/" <<<"$2"; }
for history in 20 200 1000 10000; do
  window=$("$bin" window "$history" "$runs" 2>/dev/null)
  limit=$("$bin" limit "$history" "$runs" 2>/dev/null)
  if [ "$history" -le "$per_value_max" ]; then
    rounds=$runs
    [ "$history" -lt 1000 ] || rounds=$(( runs < 3 ? runs : 3 ))
    per_value=$("$bin" per-value "$history" "$rounds" 2>/dev/null)
    before="$(field median_ms "$per_value") | $(field fsyncs "$per_value")"
  else
    before="(not run) | –"
  fi
  ratio=$(awk -v a="$(field median_ms "$window")" -v b="$(field median_ms "$limit")" 'BEGIN { printf "%.2f", a / b }')
  echo "| $history | $before | $(field median_ms "$window") | $(field fsyncs "$window") | $(field median_ms "$limit") | $(field fsyncs "$limit") | ${ratio}x |"
done

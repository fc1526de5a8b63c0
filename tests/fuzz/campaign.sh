#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A long fuzzing campaign: every target at once, each on one core, for the given seconds (default one
# hour), from a build of the sanitized tier. New corpus inputs stay in <build>/fuzz-campaign/<target>
# (merge the useful ones into tests/fuzz/corpus/ with libFuzzer's -merge=1); findings are named in the
# output and kept beside the target binaries. Ends with each target's executions, corpus size and
# findings.
#   tests/fuzz/campaign.sh [build folder, default build-asan] [seconds, default 3600]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build-asan}
seconds=${2:-3600}
export LSAN_OPTIONS="suppressions=$here/../sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The game's own limits: an input that runs past 2 s, or asks for more memory at once than the
# picture budget (600 MB), is a finding. The whole process may hold the budget plus what the
# sanitizer keeps for itself (its quarantine of freed memory, 256 MB).
limits=(-timeout=2 -malloc_limit_mb=600 -rss_limit_mb=1024)
pids=()
for binary in "$build"/tests/fuzz/fuzz_*; do
  target=${binary##*/fuzz_}
  work=$build/fuzz-campaign/$target
  mkdir -p "$work" "$build/tests/fuzz/artifacts-$target"
  # A finding ends libFuzzer's run; -fork keeps the campaign going and counts them instead.
  ( "$binary" "${limits[@]}" -fork=1 -ignore_timeouts=0 -ignore_ooms=0 -ignore_crashes=1 \
      -print_final_stats=1 -max_total_time="$seconds" \
      -artifact_prefix="$build/tests/fuzz/artifacts-$target/" "$work" "$here/corpus/$target" \
      >"$work.log" 2>&1 || true ) &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || true; done
printf '%-10s %12s %8s %9s\n' target executions corpus findings
for binary in "$build"/tests/fuzz/fuzz_*; do
  target=${binary##*/fuzz_}
  log=$build/fuzz-campaign/$target.log
  last=$(grep -E '^#[0-9]+:? .*corp: ' "$log" | tail -n 1)
  runs=$(sed -E 's/^#([0-9]+).*/\1/' <<<"$last")
  corpus=$(sed -E 's/.*corp: ([0-9]+).*/\1/' <<<"$last")
  findings=$(find "$build/tests/fuzz/artifacts-$target" -type f | wc -l)
  printf '%-10s %12s %8s %9s\n' "$target" "${runs:-0}" "$corpus" "$findings"
done
grep -H -E '^==[0-9]+==ERROR|SUMMARY|ERROR: libFuzzer' "$build"/fuzz-campaign/*.log | sort | uniq -c | tail -n 40 || true

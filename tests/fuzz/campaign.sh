#!/usr/bin/env bash
# A long fuzzing campaign: every target at once, each on one core, for the given seconds (default one
# hour), from a build of the sanitized tier. New corpus inputs stay in <build>/fuzz-campaign/<target>
# (merge the useful ones into tests/fuzz/corpus/ with libFuzzer's -merge=1); findings are named in the
# output and kept beside the target binaries.
#   tests/fuzz/campaign.sh [build folder, default build-asan] [seconds, default 3600]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build-asan}
seconds=${2:-3600}
export LSAN_OPTIONS="suppressions=$here/../sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
pids=()
for binary in "$build"/tests/fuzz/fuzz_*; do
  target=${binary##*/fuzz_}
  work=$build/fuzz-campaign/$target
  mkdir -p "$work" "$build/tests/fuzz/artifacts-$target"
  ( "$binary" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 -max_total_time="$seconds" \
      -artifact_prefix="$build/tests/fuzz/artifacts-$target/" "$work" "$here/corpus/$target" \
      >"$work.log" 2>&1; echo "$target: exit $? ($(grep -E '^stat::number_of_executed_units' "$work.log" | awk '{print $2}') runs)" ) &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || true; done
grep -H -E 'ERROR|SUMMARY|exec/s' "$build"/fuzz-campaign/*.log | grep -v INFO | tail -n 40 || true

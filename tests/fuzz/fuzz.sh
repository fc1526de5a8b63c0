#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One fuzz target: `replay` runs every file of its corpus and reproducers once; `run` fuzzes for the
# given seconds from a scratch copy of the corpus (the committed corpus is never written) and prints
# the executions per second. A crash, leak, undefined behaviour or failed check fails the run and
# leaves the input that caused it in the build folder, named in the output.
#   fuzz.sh replay <binary> <tests/fuzz folder> <target>
#   fuzz.sh run    <binary> <tests/fuzz folder> <target> <seconds> [more libFuzzer flags]
set -euo pipefail
mode=$1 binary=$2 here=$3 target=$4
corpus=$here/corpus/$target
reproducers=$here/reproducers/$target
# Slow inputs are told apart from faults: a decoder that runs past this many seconds on one input
# is reported as a timeout (the game cuts such a decoder off in its child process).
flags=(-timeout=10 -rss_limit_mb=2560 -print_final_stats=1)
case $mode in
  replay)
    files=("$corpus"/*)
    [ -d "$reproducers" ] && files+=("$reproducers"/*)
    exec "$binary" "${flags[@]}" "${files[@]}"
    ;;
  run)
    seconds=$5
    shift 5
    scratch=$(mktemp -d "/tmp/vxfuzz-$target.XXXXXX")
    artifacts=$(dirname "$binary")/artifacts-$target
    mkdir -p "$artifacts"
    trap 'rm -rf "$scratch"' EXIT
    status=0
    "$binary" "${flags[@]}" -max_total_time="$seconds" -artifact_prefix="$artifacts/" "$@" \
      "$scratch" "$corpus" >"$scratch/log" 2>&1 || status=$?
    grep -E '^(stat::|#[0-9]+ +DONE)|ERROR|SUMMARY|Test unit written' "$scratch/log" || true
    # A slow input alone ends the run without failing it: libwmf can draw a huge pen for seconds,
    # which the game contains with its metafile child's limits. Crashes, leaks, undefined
    # behaviour and failed checks fail.
    if [ $status -ne 0 ] && grep -q 'ERROR: libFuzzer: timeout' "$scratch/log" &&
      ! grep -q -E 'ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer: (deadly|out-of-memory|fuzz target))' "$scratch/log" &&
      ! grep -q 'runtime error:' "$scratch/log"; then
      echo "fuzz $target: stopped at a slow input (timeout), kept in $artifacts/"
      exit 0
    fi
    if [ $status -ne 0 ]; then
      tail -n 60 "$scratch/log"
      echo "fuzz $target: failed, input kept in $artifacts/"
    fi
    exit $status
    ;;
esac

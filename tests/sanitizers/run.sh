#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The sanitized tier: the unit and integration tests once more, built with AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer in a second build folder (build-asan), warnings as
# errors like the ordinary build; with clang, the fuzz targets too (each replays its corpus and
# reproducers, then fuzzes for 20 s). Extra arguments go to CTest; the journeys stay out whatever
# they say, since they die inside the X libraries under the sanitizers. Leaks inside system
# libraries are suppressed by lsan.supp, never by turning LSan off.
set -euo pipefail
cd "$(dirname "$0")/../.."
here=$PWD/tests/sanitizers
cxx=g++ fuzz=OFF
for c in clang++-14 clang++; do
  if command -v "$c" >/dev/null 2>&1; then
    cxx=$c fuzz=ON
    break
  fi
done

# The caller's exclusions join the tier's own instead of replacing it (CTest keeps only the last -E).
exclude='^e2e\.'
args=()
while (($#)); do
  case "$1" in
    -E | --exclude-regex)
      (($# >= 2)) || { echo "sanitized tier: $1 needs a regular expression" >&2; exit 2; }
      exclude="$exclude|($2)"
      shift 2
      ;;
    --exclude-regex=*)
      exclude="$exclude|(${1#*=})"
      shift
      ;;
    *)
      args+=("$1")
      shift
      ;;
  esac
done

# The build runs test binaries too (test discovery, asset generators), so the options hold for it.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-asan -G Ninja -DBUILD_TESTING=ON -DVX_STRICT=ON -DVX_SANITIZE=ON -DVX_FUZZ=$fuzz \
  -DCMAKE_CXX_COMPILER="$cxx"
cmake --build build-asan --parallel
cd build-asan
ctest --output-on-failure --parallel "$(nproc)" -E "$exclude" "${args[@]}"

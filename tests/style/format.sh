#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every C++ source git tracks follows .clang-format. Reads the files and writes none: a file that
# differs fails the test, named with clang-format's own account of the first lines that differ
# (tools/format.sh mends them).
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v clang-format-14 >/dev/null || { echo "FAIL: clang-format-14 is missing (tools/deps.sh installs it)"; exit 1; }
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "FAIL: not a git checkout: no list of tracked files"; exit 1; }
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
((${#files[@]} > 0)) || { echo "FAIL: no tracked C++ file found"; exit 1; }
report=$(clang-format-14 --dry-run --Werror "${files[@]}" 2>&1) && status=0 || status=$?
if ((status != 0)); then
  bad=$(grep -oE '^[^:]+\.(cpp|h):[0-9]+' <<<"$report" | cut -d: -f1 | sort -u)
  [[ -n "$bad" ]] || { echo "FAIL: clang-format-14 failed:"; echo "$report" | head -n 20; exit 1; }
  echo "FAIL: these files do not follow .clang-format (run tools/format.sh):"
  sed 's/^/  /' <<<"$bad"
  echo "$report" | head -n 40
  exit 1
fi
echo "${#files[@]} files follow .clang-format"

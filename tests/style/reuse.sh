#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file git tracks, and every file not yet added that git does not ignore, names its licence and
# copyright the REUSE way: SPDX lines in its comments, or .reuse/dep5 for what cannot carry them.
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v reuse >/dev/null || { echo "FAIL: reuse is missing (tools/deps.sh installs it)"; exit 1; }
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "FAIL: not a git checkout: reuse would read the build folders too"; exit 1; }
report=$(reuse lint 2>&1) && status=0 || status=$?
if ((status != 0)); then
  echo "FAIL: reuse lint: files without licence or copyright information, or a LICENSES/ text wrong:"
  sed -n '/^# SUMMARY/q; /^# /p; /^\* /p' <<<"$report" | head -n 60
  sed -n '/^# SUMMARY/,$p' <<<"$report"
  exit 1
fi
grep "^\* Files with license information" <<<"$report"
tail -n 1 <<<"$report"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds everything and runs every test tier through CTest: the ordinary
# tiers (unit, integration, journeys, assets, style) from build/, then the sanitized tier from
# build-asan/ (VX_SANITIZED=0 leaves it out). Both tiers run whatever the first gives; the run fails
# if either failed, after one summary line per tier.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh test
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON -DVX_STRICT=ON
cmake --build build --parallel

ordinary=0
(cd build && ctest --output-on-failure --parallel "$(nproc)" "$@") || ordinary=$?
sanitized=skipped
if [ "${VX_SANITIZED:-1}" != 0 ]; then
  sanitized=0
  ./tests/sanitizers/run.sh "$@" || sanitized=$?
fi

verdict() { case "$1" in 0) echo passed ;; skipped) echo "skipped (VX_SANITIZED=0)" ;; *) echo "FAILED (status $1)" ;; esac; }
echo "tier ordinary (build/): $(verdict "$ordinary")"
echo "tier sanitized (build-asan/): $(verdict "$sanitized")"
[ "$ordinary" = 0 ] && { [ "$sanitized" = 0 ] || [ "$sanitized" = skipped ]; }

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test tier through CTest.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON
cmake --build build --parallel
cd build
ctest --output-on-failure --parallel "$(nproc)" "$@"

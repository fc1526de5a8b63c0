#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test tier through CTest.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh test
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON -DVX_STRICT=ON
cmake --build build --parallel
cd build
ctest --output-on-failure --parallel "$(nproc)" "$@"
# The sanitized tier and the fuzz targets, from a second build folder; VX_SANITIZED=0 leaves it out.
cd ..
if [ "${VX_SANITIZED:-1}" != 0 ]; then
  ./tests/sanitizers/run.sh "$@"
fi

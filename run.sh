#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the game and starts it from its program folder build/app/.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh play
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF
cmake --build build --parallel
exec ./build/app/voldrix "$@"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The scroll step as a player's desktop runs it: BM_ScrollStep on the xcb platform under a private
# Xvfb, next to the memcpy of a frame. With MIT-SHM Qt's xcb backing store moves the shifted pixels
# in the X server (a copy inside its pixmap), so the benchmark adds `server_us`, the X server's CPU
# per step, to the game's own (the CPU column, the whole process).
# Usage: bench/scroll_xcb.sh [build dir] [benchmark arguments...]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
shift || true
source "$here/../tests/e2e/lib.sh"
vx_init "$build/app" "$build"
vx_start_xvfb

VX_XSERVER_PID=$VX_XVFB_PID "$build/bench/voldrix_bench" \
  --benchmark_filter='ScrollStep|MemcpyFrame' --benchmark_min_time=0.5 "$@"

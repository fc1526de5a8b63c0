#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up times under Xvfb, the median of five runs each:
#   launch → the splash's window on the screen (mapped; the splash draws its first frame as it maps);
#   a key on the splash → the game window on the screen with a restored 20 × 20 game.
# Usage: bench/startup.sh [build dir] [family] [speed]   (defaults: build, 1 "Irregulares", 100;
# family 2 to 5 are the two-piece ones, 800 pieces)
# The journey harness provides the private display and program folder; the times are wall-clock,
# taken by polling the window list every 2 ms.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
tipo=${2:-1} velocidad=${3:-100}
source "$here/../tests/e2e/lib.sh"
vx_init "$build/app" "$build"
vx_start_xvfb

N=20 PIC_W=1024 PIC_H=768
W=$((PIC_W / N)) H=$((PIC_H / N))
vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
piezas=$((tipo >= 2 ? 2 * N * N : N * N))
{
  vx_session_head 4 '#FALSE#' "$piezas" "$N" "$tipo" | sed "1s/,100,2,2\r\$/,$velocidad,2,2\r/"
  for ((i = 1; i <= piezas; i++)); do
    # The inner shapes of a two-piece family share their frame's cell.
    cell=$((N * N - 1 - (i - 1) % (N * N))) x=$((W * (cell % N))) y=$((H * (cell / N)))
    # Every piece one cell away from home, so the restore draws them all.
    printf '%d,%d,%d,%d,%d\r\n' "$x" $((y + 2)) "$x" "$y" "$i"
  done
} >"$(vx_file VOLDRIX.INI)"
cp "$(vx_file VOLDRIX.INI)" "$VX_TMP/session.ini"

now() { date +%s%N; }
wait_mapped() { until xdotool search --onlyvisible "$@" >/dev/null 2>&1; do sleep 0.002; done; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

splash=() board=()
for run in 1 2 3 4 5; do
  cp "$VX_TMP/session.ini" "$(vx_file VOLDRIX.INI)"
  t0=$(now)
  vx_launch
  wait_mapped --class '^es\.volderix\.Volderix$'
  t1=$(now)
  sleep 0.3  # let the splash settle into its animation before the key
  t2=$(now)
  xdotool key space
  wait_mapped --name '^Volderix$'
  t3=$(now)
  splash+=($(((t1 - t0) / 1000000)))
  board+=($(((t3 - t2) / 1000000)))
  vx_end_game
done
echo "launch → splash on screen: median $(printf '%s\n' "${splash[@]}" | median) ms (runs: ${splash[*]})"
echo "key on splash → restored 20 × 20 board (family $tipo, $piezas pieces, speed $velocidad) on screen: median $(printf '%s\n' "${board[@]}" | median) ms (runs: ${board[*]})"

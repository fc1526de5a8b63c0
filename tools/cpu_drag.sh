#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's own CPU per pointer step while dragging the largest piece (3 × 3 Irregulares of a
# 1024 × 768 picture) under Xvfb: utime + stime of the game from /proc/<pid>/stat over 500 xdotool
# moves, divided by the moves, and its peak memory (VmHWM) after them. Then the floor: a bare Qt
# widget (build/bench/voldrix_floor) driven by the same moves under the same server, so that the
# game's figures are also given as a ratio to it. Not a test: it prints the figures.
# Usage: tools/cpu_drag.sh <app dir> <build dir> [moves] [pieces per side, 3 by default]
# VX_SERVER=weston-desktop (or weston-kiosk) runs both as Wayland clients of weston nested in that
# Xvfb (see vx_start_display); weston's own CPU is printed too.
source "$(dirname "$0")/../tests/e2e/lib.sh"
MOVES=${3:-500}
vx_init "$1" "$2"
FLOOR="$VX_BUILD/bench/voldrix_floor"
[[ -x "$FLOOR" ]] || vx_fail "no $FLOOR (build with BUILD_TESTING=ON)"
vx_start_display

N=${4:-3} PIC_W=1024 PIC_H=768
W=$((PIC_W / N)) H=$((PIC_H / N))
vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
LX=400 LY=300
# Every piece home but piece 1 (the bottom-right cell), which lies on top in the middle of the view.
vx_session_one_away "$N" "$W" "$H" "$LX" "$LY"
# The empty home of piece 1 shows the blue background once the board is up.
vx_start_game $((W * (N - 1) + W / 2)) $((H * (N - 1) + H / 2)) 0000FF
sleep 1

ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
x0=$((LX + W / 2)) y0=$((LY + H / 2))
# drive <pid>: presses, makes the moves, releases; prints the client's ticks, the compositor's ticks
# (0 without weston), the client's VmHWM in KiB and its threads.
drive() {
  local pid=$1 t0 w0=0 t1 w1=0 i d hwm threads
  vx_press "$x0" "$y0"
  sleep 0.5
  t0=$(ticks "$pid")
  [[ -z "$VX_WESTON_PID" ]] || w0=$(ticks "$VX_WESTON_PID")
  for ((i = 1; i <= MOVES; i++)); do
    # Back and forth by 9 pixels, each move a real motion of the pointer.
    d=$(((i % 8 < 4 ? i % 8 : 8 - i % 8) * 9))
    xdotool mousemove --sync $((x0 + d)) $((y0 + d)) >/dev/null 2>&1
  done
  sleep 0.5
  t1=$(ticks "$pid")
  [[ -z "$VX_WESTON_PID" ]] || w1=$(ticks "$VX_WESTON_PID")
  vx_release "$x0" "$y0"
  hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  threads=$(find "/proc/$pid/task" -mindepth 1 -maxdepth 1 | wc -l)
  echo $((t1 - t0)) $((w1 - w0)) "$hwm" "$threads"
}
read -r game gweston ghwm gthreads < <(drive "$VX_GAME_PID")
vx_stop_game
vx_wait_until 10 vx_window_gone . || vx_fail "the game's windows stayed on the screen"

# The floor, a client of the same server, full screen like the game (looked at clear of the pointer,
# which weston draws into its output).
if [[ -n "$VX_WAYLAND" ]]; then
  env -u DISPLAY WAYLAND_DISPLAY="$VX_WAYLAND" QT_QPA_PLATFORM=wayland "$FLOOR" >"$VX_TMP/floor.log" 2>&1 &
else
  "$FLOOR" >"$VX_TMP/floor.log" 2>&1 &
fi
floor_pid=$!
vx_wait_until 20 vx_pixel_is $((x0 - 40)) $((y0 - 40)) 0000FF || vx_fail "the floor's window did not appear"
sleep 1
read -r floor fweston fhwm fthreads < <(drive "$floor_pid")
kill "$floor_pid" 2>/dev/null || true
wait "$floor_pid" 2>/dev/null || true

awk -v g="$game" -v f="$floor" -v gw="$gweston" -v fw="$fweston" -v gh="$ghwm" -v fh="$fhwm" \
  -v gt="$gthreads" -v ft="$fthreads" -v hz="$hz" -v n="$MOVES" -v weston="${VX_WESTON_PID:+1}" 'BEGIN {
  ms = 1000 / hz / n
  printf "game CPU:  %.3f ms per move (%d ticks over %d moves); floor %.3f ms; ratio %.2f\n", g * ms, g, n, f * ms, f ? g / f : 0
  if (weston) printf "weston CPU: %.3f ms per move with the game, %.3f ms with the floor\n", gw * ms, fw * ms
  printf "peak memory (VmHWM): game %d MiB, floor %d MiB; threads: game %d, floor %d\n", gh / 1024, fh / 1024, gt, ft
}'
